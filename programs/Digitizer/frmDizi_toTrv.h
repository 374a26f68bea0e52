#pragma once
// "ﾃﾞｨｼﾞ読取点 座標ファイル登録": the readings of DiziKekka.sav written into the site's
// point file under consecutive numbers from a start number, with point code 18. A start
// number beyond the last usable one, or below 1, is refused before anything is written;
// too little room asks first and then writes up to the last usable number. After the
// registration the file is deleted and the reading window starts again from 1.
#include "site/forms/RegistrationWindow.h"

#include <cstdint>
#include <functional>

namespace zv::digitizer {

class frmDizi_toTrv : public zv::site::forms::RegistrationWindow {
    Q_OBJECT
public:
    // `readingCount`: the readings in DiziKekka.sav (the reading window's next number - 1).
    explicit frmDizi_toTrv(int readingCount, QWidget* parent = nullptr);

    void cmdOK_Click() override;

    // Runs after a registration has completed, before the dialog closes.
    std::function<void()> Registered;

protected:
    void Form_Load() override;

private:
    int count_;
};

}  // namespace zv::digitizer
