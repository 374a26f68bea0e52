#pragma once
// "面積分割　三角形の３分割": a triangle P1, P2, P3 (picked counter-clockwise in the main
// window's plot, PlotTool 124) parted into three areas by an inner point and its
// perpendiculars to the sides; the two typed areas go to the parts at P2 and at P3. The
// four points are listed and registered from a start number with names counted on.
#include "calc/PlanePoint.h"
#include "ui/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::ui {
class PictureBox;
}

namespace zv::replotting {

class frmGR_Kukaku;

class frmL_SanBun : public ui::Form {
    Q_OBJECT
public:
    explicit frmL_SanBun(frmGR_Kukaku& main, QWidget* parent = nullptr);

    ui::PictureBox* Picture1;
    QLineEdit* txtNo1;   // hidden point numbers
    QLineEdit* txtNo2;
    QLineEdit* txtNo3;
    QLineEdit* txtName1;
    QLineEdit* txtName2;
    QLineEdit* txtName3;
    QLineEdit* txtArea1;
    QLineEdit* txtArea2;
    QLabel* lblCment;
    QPushButton* cmdClear;
    QPushButton* cmdKeisan;
    QPushButton* cmdEND;
    QGroupBox* FrameKekka;   // "計算結果"
    QListWidget* List1;
    QLineEdit* txtPNo;
    QLineEdit* txtPName;
    QPushButton* cmdToroku;

    void cmdClear_Click();
    void cmdKeisan_Click();
    void cmdToroku_Click();
    void cmdEND_Click();
    void ClearInputs();

protected:
    void Form_Load() override;

private:
    void CalculateDivision();
    frmGR_Kukaku& main_;
    std::array<calc::PlanePoint, 4> ResultPoints{};
    bool calculated_ = false;   // ResultPoints hold the listed points
};

}  // namespace zv::replotting
