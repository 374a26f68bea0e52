#pragma once
// "座標による距離・方向角の計算": for two typed points on the plane of one coordinate
// system, the direction angles at both ends corrected to the projected line, the plane
// distance and the distance on the ellipsoid. No site, no file; choosing a system from
// the list sets the program's system number for the rest of the run.
#include "ui/Form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::zorvatrine::geodesy {

class frmST_Keisan2 : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmST_Keisan2(QWidget* parent = nullptr);

    QComboBox* Combo1;
    QLabel* lblSekaiSokuti;
    QLineEdit* txtX1;
    QLineEdit* txtY1;
    QLineEdit* txtX2;
    QLineEdit* txtY2;
    QLineEdit* txtT12;
    QLineEdit* txtS1;
    QLineEdit* txtS2;
    QLineEdit* txtT21;
    QPushButton* cmdClear;
    QPushButton* cmdEnd;

    // A choice from the list (index into its 21 entries).
    void Combo1_Click(int index);
    void Combo1_LostFocus();
    void boxEnter(QLineEdit* box);
    void txtX1_LostFocus();
    void txtY1_LostFocus();
    void txtX2_LostFocus();
    void txtY2_LostFocus();
    void cmdClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ShowDatumLabel();
    void ClearResults();
    void Calculate();
};

}  // namespace zv::zorvatrine::geodesy
