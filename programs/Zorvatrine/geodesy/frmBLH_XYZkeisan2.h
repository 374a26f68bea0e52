#pragma once
// "ＢＬＨ ←→ 地心直交座標 変換": one point at a time, without a site or a file. The
// direction option chooses the editable side; leaving the height box (B, L, H typed) or
// the Z box (X, Y, Z typed) converts the point into the other side's boxes.
#include "ui/Form.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::geodesy {

class frmBLH_XYZkeisan2 : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmBLH_XYZkeisan2(QWidget* parent = nullptr);

    QRadioButton* Option1;  // "ＢＬＨ → 地心直交座標"
    QRadioButton* Option2;  // "ＢＬＨ ← 地心直交座標"
    QLabel* lbl_Yazirusi;   // "→" or "←"
    QRadioButton* opt_N;
    QRadioButton* opt_S;
    QRadioButton* opt_E;
    QRadioButton* opt_W;
    QLineEdit* txt_B;
    QLineEdit* txt_L;
    QLineEdit* txt_H;
    QLineEdit* txt_X;
    QLineEdit* txt_Y;
    QLineEdit* txt_Z;
    QPushButton* cmdDataClear;
    QPushButton* cmdEnd;

    void Option1_Click();
    void Option2_Click();
    // Enter in a box: swallowed, the focus goes on round its side.
    void boxEnter(QLineEdit* box);
    void txt_B_LostFocus();
    void txt_L_LostFocus();
    void txt_H_LostFocus();
    void txt_X_LostFocus();
    void txt_Y_LostFocus();
    void txt_Z_LostFocus();
    void cmdDataClear_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ComputeXyz();
    void ComputeBlh();
    void ClearAll();
    void ClearHemispheres();
    void ClearTexts();
    void ClearBlhTexts();
    void ClearXyzTexts();
    void EnableByDirection();

    QButtonGroup* latitudeWords_;
    QButtonGroup* longitudeWords_;
};

}  // namespace zv::zorvatrine::geodesy
