#pragma once
// "ﾃﾞｨｼﾞ読取点 座標ファイル登録": the readings of DiziKekka.sav written into the site's
// point file under consecutive numbers from a start number, with point code 18. A start
// number beyond the last usable one, or below 1, is refused before anything is written;
// too little room asks first and then writes up to the last usable number. After the
// registration the file is deleted and the reading window starts again from 1.
#include "ui/Form.h"

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::digitizer {

class frmDizi_toTrv : public zv::ui::Form {
    Q_OBJECT
public:
    // `readingCount`: the readings in DiziKekka.sav (the reading window's next number - 1).
    explicit frmDizi_toTrv(int readingCount, QWidget* parent = nullptr);

    QLabel *Label1, *Label2;
    QLineEdit* Text1;
    QPushButton *cmdOK, *cmdCAN;

    void cmdOK_Click();
    void cmdCAN_Click();

    // Runs after a registration has completed, before the dialog closes.
    std::function<void()> Registered;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void proposeStart();
    int count_;
};

}  // namespace zv::digitizer
