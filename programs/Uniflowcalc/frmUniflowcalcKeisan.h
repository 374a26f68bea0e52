#pragma once
// "等流計算": the calculation conditions. The section kind (irregular sections of the
// site, a rectangle or a pipe with their dimensions), roughness and slope, and the method
// (a table at a pitch or the level of a given discharge); "計算開始" writes the report
// Uniflowcalc.txt and "結果表示" opens it in the viewer.
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Panel;
}

namespace zv::uniflowcalc {

class frmUniflowcalcKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmUniflowcalcKeisan(QWidget* parent = nullptr);

    ui::Panel* Panel1;
    QLineEdit* txtSagyou;
    QGroupBox* Frame1;
    QRadioButton* Option1;   // irregular sections
    QLabel* lbl_Kai;
    QRadioButton* Option2;   // rectangle
    QLabel* lbl_W;
    QLineEdit* txt_W;
    QLabel* lbl_H;
    QLineEdit* txt_H;
    QRadioButton* Option3;   // pipe
    QLabel* lbl_Kan;
    QLineEdit* txt_Pai;
    QGroupBox* Frame2;
    QLineEdit* txt_N;
    QLineEdit* txt_I;
    QGroupBox* Frame3;
    QRadioButton* Option4;   // table at a pitch
    QLabel* lbl_Pitch1;
    QLineEdit* txt_Pitch;
    QLabel* lbl_Pitch2;
    QRadioButton* Option5;   // given discharge
    QLabel* lbl_Q1;
    QLineEdit* txt_Q;
    QLabel* lbl_Q2;
    QLabel* lbl_Q3;
    QLabel* lbl_Q4;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void HideSectionFields();
    void HideMethodFields();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEND_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::uniflowcalc
