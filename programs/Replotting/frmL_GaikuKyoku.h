#pragma once
// "街区点　曲線部ピッチ計算": the block points along a curved road at a pitch that keeps the
// polygon within a tolerance of the arc. The leg point, the IP and the other leg point
// come from picks in the main window's plot (PlotTool 114); Enter in the road width
// calculates; "登録" registers the centre and every listed point from a start number.
#include "calc/PlanePoint.h"
#include "ui/Form.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::replotting {

class frmGR_Kukaku;

class frmL_GaikuKyoku : public ui::Form {
    Q_OBJECT
public:
    explicit frmL_GaikuKyoku(frmGR_Kukaku& main, QWidget* parent = nullptr);

    QGroupBox* Frame1;        // "計算条件"
    QRadioButton* Option1;    // "千鳥型"
    QRadioButton* Option2;    // "両側同一型"
    QLineEdit* txtKakusa;     // tolerance in millimetres
    QGroupBox* Frame2;        // "入力データ"
    QLineEdit* txtNo1;
    QLineEdit* txtName1;
    QLineEdit* txtNo2;
    QLineEdit* txtName2;
    QLineEdit* txtNo3;
    QLineEdit* txtName3;
    QLineEdit* txtR;
    QLineEdit* txtW;
    QGroupBox* Frame3;        // "計算結果"
    QListWidget* List1;
    QLineEdit* txtPNo;
    QLineEdit* txtPName;
    QPushButton* cmdToroku;   // "登録"

    // The points of the last complete calculation: the centre, then the three sides.
    // They stay for the program's run, also when the window is closed and opened again.
    std::vector<calc::PlanePoint> CurvePoints;

    void txtW_Enter();
    void cmdToroku_Click();
    void ClearForm();

protected:
    void Form_Load() override;

private:
    void calculate();
    frmGR_Kukaku& main_;
};

}  // namespace zv::replotting
