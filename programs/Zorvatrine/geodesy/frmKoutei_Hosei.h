#pragma once
// "高低角補正計算": reciprocal vertical angles between two stations reduced to the line
// of the distance measurement, with the height differences. Typed values only; no file.
// Enter in V1 computes the meter's side, leaving V2 the reflector's side.
#include "ui/Form.h"

class QLineEdit;
class QPushButton;

namespace zv::ui {
class PictureBox;
}

namespace zv::zorvatrine::geodesy {

class frmKoutei_Hosei : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmKoutei_Hosei(QWidget* parent = nullptr);

    QLineEdit* txt_g;
    QLineEdit* txt_m;
    QLineEdit* txt_D;
    QLineEdit* txt_i1;
    QLineEdit* txt_f2;
    QLineEdit* txt_V1;
    QLineEdit* txt_i2;
    QLineEdit* txt_f1;
    QLineEdit* txt_V2;
    QLineEdit* txt_x1;
    QLineEdit* txt_V12;
    QLineEdit* txt_dh1;
    QLineEdit* txt_x2;
    QLineEdit* txt_V22;
    QLineEdit* txt_dh2;
    zv::ui::PictureBox* picSketch;
    QPushButton* cmdDataClear;
    QPushButton* cmdEnd;

    // Enter in an input box (V1 computes its side).
    void boxEnter(QLineEdit* box);
    // Leaving a length box shows it with 3 decimals.
    void lengthLostFocus(QLineEdit* box);
    void txt_V2_LostFocus();
    void cmdDataClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ReadDistanceData();
    void CorrectEdmSide();
    void CorrectReflectorSide();
    void ClearAll();
    void ClearInputs();
    void ClearEdmSideResults();
    void ClearReflectorSideResults();
    void DrawSketch();

    double g_ = 0, m_ = 0, D_ = 0;
};

}  // namespace zv::zorvatrine::geodesy
