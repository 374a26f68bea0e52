#pragma once
// "厳密網 座標ﾌｧｲﾙ登録": the points of the last rigorous adjustment ("XYmou_Kekka.sav",
// with the heights of the height adjustment) go into the point file under consecutive
// numbers from a start number the user chooses; the known points may be left out. A
// registration deletes the result file, so one adjustment is registered once.
#include <vector>

#include "control/RigorousResultFiles.h"
#include "site/TrvFile.h"
#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::controlforms {

class frmGenmitu_toTrv : public ui::Form {
    Q_OBJECT
public:
    explicit frmGenmitu_toTrv(QWidget* parent = nullptr);

    static constexpr const char* Title = "厳密網 座標ﾌｧｲﾙ登録";

    QLabel* Label1;   // calculated points
    QLabel* Label2;   // registered so far
    QLabel* Label3;   // known points
    QLabel* Label4;   // new points
    QLineEdit* Text1; // start number
    QCheckBox* Check1;
    QGroupBox* Frame1;
    QPushButton* cmdOK;
    QPushButton* cmdCAN;

    void cmdOK_Click();
    void cmdCAN_Click();

    // The point-file records of the adjusted points from number `first` on: the second
    // name, X and Y to millimetres, the height to millimetres (0 where none was computed),
    // code 1; the known points only when `includeKnown`.
    static std::vector<site::TrvRecord> records(const control::AdjustedPoints& points, bool includeKnown, int32_t first);

protected:
    void Form_Load() override;

private:
    int known_ = 0, total_ = 0;
};

}  // namespace zv::controlforms
