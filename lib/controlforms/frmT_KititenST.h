#pragma once
// "既知点 S・T計算": the user picks pairs of known points (a base point, then a sight
// point) from "全既知点"; "計算開始" writes the data file "T_KititenST_Data.dat" from the
// picks and the S・T report "T_KititenST_Keisan.txt" from it. The picks are column 1 of
// gs().PlotPickStations, rows 1 to InputRow - 1, an empty row after each pair.
#include <cstdint>
#include <vector>

#include "control/KnownPointData.h"
#include "ui/Form.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::controlforms {

class frmT_KititenST : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KititenST(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;   // its text becomes the work name of the data file
    QLineEdit* txtArea;     // disabled
    QListWidget* List2;     // "全既知点"
    QListWidget* List1;     // "入力データ": the newest picks
    QPushButton* cmdAllClear;
    QPushButton* cmdST_Keisan;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    // 1 when the next pick is a base point, 2 when it is a sight point.
    int16_t PairPosition = 1;

    void List2_Click();
    void cmdAllClear_Click();
    void cmdST_Keisan_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();
    void ResetPickList();

protected:
    void Form_Load() override;

private:
    std::vector<control::KnownPointRow> table_;
};

}  // namespace zv::controlforms
