#pragma once
// "面積分割": a parcel polygon cut by one line so that the part on the side of P2 .. Pn-1
// has a typed area. The corners P1 .. Pn are picked counter-clockwise in the main
// window's plot into the shared pick list; PlotTool (120 to 123, set by the menu item
// that opens the window) chooses how the line is fixed: a typed direction, perpendicular
// to side Pn-1-Pn, parallel to a typed side direction, or through P1.
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class PictureBox;
}

namespace zv::replotting {

class frmGR_Kukaku;

class frmL_TeiBun : public ui::Form {
    Q_OBJECT
public:
    explicit frmL_TeiBun(frmGR_Kukaku& main, QWidget* parent = nullptr);

    QGroupBox* Frame1;   // "入力データ"
    ui::PictureBox* Picture1;   // slanted line (120, 122)
    ui::PictureBox* Picture2;   // perpendicular to side Pn-1-Pn (121)
    ui::PictureBox* Picture3;   // through P1 (123)
    QLineEdit* txtArea1;
    QLineEdit* txtArea2;
    QLineEdit* txtArea3;
    QLineEdit* txtKaku;
    QLabel* Label4;      // "方向角" / "対辺方向角"
    QLabel* lblComent;
    QPushButton* cmdClear;
    QPushButton* cmdKeisan;
    QPushButton* cmdEND;
    QGroupBox* FrameKekka;   // "計算結果"
    QLineEdit* txtPX1;
    QLineEdit* txtPY1;
    QLineEdit* txtPX2;
    QLineEdit* txtPY2;
    QLabel* Label12;     // "Ｘ1 ="
    QLabel* Label11;     // "Ｙ1 ="
    QLineEdit* txtPNo1;
    QLineEdit* txtPName1;
    QLineEdit* txtPNo2;
    QLineEdit* txtPName2;
    QPushButton* cmdToroku;

    void cmdClear_Click();
    void cmdKeisan_Click();
    void cmdToroku_Click();
    void cmdEND_Click();
    void ClearInputs();
    int16_t mode() const { return mode_; }

protected:
    void Form_Load() override;

private:
    QLineEdit* areaBox() const;
    void calculate(double area, double direction);
    frmGR_Kukaku& main_;
    int16_t mode_ = 120;
    // The result boxes hold the division of the last calculation: a refused or failed
    // one withdraws them from registration, although their text stays.
    bool offered_ = false;
};

}  // namespace zv::replotting
