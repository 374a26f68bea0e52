#pragma once
// "街区点　直線部隅切計算": the block corner where two straight roads meet and its two cut
// points. The three centre-line points come from picks in the main window's plot
// (PlotTool 113); Enter in the second half width calculates; "登録" registers the points
// whose number box is filled.
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::replotting {

class frmGR_Kukaku;

class frmL_TSumikiri : public ui::Form {
    Q_OBJECT
public:
    explicit frmL_TSumikiri(frmGR_Kukaku& main, QWidget* parent = nullptr);

    QGroupBox* Frame1;   // "入力データ"
    QLineEdit* txtNo1;   // centre point 1
    QLineEdit* txtName1;
    QLineEdit* txtW1;    // half width of road 1
    QLineEdit* txtNo2;   // centre vertex
    QLineEdit* txtName2;
    QLineEdit* txtL;     // cut length
    QLineEdit* txtNo3;   // centre point 2
    QLineEdit* txtName3;
    QLineEdit* txtW2;    // half width of road 2
    QGroupBox* Frame2;   // "計算結果"
    QLineEdit* txtPX1;
    QLineEdit* txtPY1;
    QLineEdit* txtPX2;
    QLineEdit* txtPY2;
    QLineEdit* txtPNo1;
    QLineEdit* txtPName1;
    QLineEdit* txtPNo2;
    QLineEdit* txtPName2;
    QPushButton* cmdToroku;   // "登録"
    QLabel* lblNote;

    // Enter in txtW2: the checks, then the calculation.
    void txtW2_Enter();
    void cmdToroku_Click();
    void ClearInputs();

protected:
    void Form_Load() override;

private:
    void calculate();
    frmGR_Kukaku& main_;
    bool offered_ = false;   // the result boxes hold the corner of the last calculation
};

}  // namespace zv::replotting
