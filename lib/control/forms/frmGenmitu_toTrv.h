#pragma once
// "厳密網 座標ﾌｧｲﾙ登録": the points of the last rigorous adjustment ("XYmou_Kekka.sav",
// with the heights of the height adjustment) go into the point file under consecutive
// numbers from a start number the user chooses; the known points may be left out. A
// registration deletes the result file, so one adjustment is registered once.
#include "control/files/RigorousResultFiles.h"
#include "control/forms/RegistrationForm.h"
#include "site/TrvFile.h"

#include <vector>

namespace zv::control::forms {

class frmGenmitu_toTrv : public RegistrationForm {
    Q_OBJECT
public:
    explicit frmGenmitu_toTrv(QWidget* parent = nullptr);

    static constexpr const char* Title = "厳密網 座標ﾌｧｲﾙ登録";

    void cmdOK_Click() override;

    // The point-file records of the adjusted points from number `first` on: the second
    // name, X and Y to millimetres, the height to millimetres (0 where none was computed),
    // code 1; the known points only when `includeKnown`.
    static std::vector<site::TrvRecord> records(const control::AdjustedPoints& points, bool includeKnown, int32_t first);

protected:
    void Form_Load() override;

private:
    int known_ = 0, total_ = 0;
};

}  // namespace zv::control::forms
