#pragma once
// "逆座標（Ｓ・Ｔ）計算" from typed coordinates: distance and direction from a typed base
// to a typed sight point, singly, radially from one base or along a chain. It needs no
// site and writes no file.
#include "ui/Form.h"

#include <cstdint>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::plane {

class frmGyakuTrvST2 : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmGyakuTrvST2(QWidget* parent = nullptr);

    QRadioButton* Option1;   // "単独"
    QRadioButton* Option2;   // "放射"
    QRadioButton* Option3;   // "連続"
    QRadioButton* Opt3;      // "３位"
    QRadioButton* Opt6;      // "６位"
    QLineEdit* txtX1;
    QLineEdit* txtY1;
    QLineEdit* txtX2;
    QLineEdit* txtY2;
    QLineEdit* txtPS;
    QLineEdit* txtPT;
    QPushButton* cmdKitenHenkou;
    QPushButton* cmdNEXT;
    QPushButton* cmdEnd;

    int16_t CalcKind = 1;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Opt3_Click();
    void Opt6_Click();
    void txtX1_LostFocus();
    void txtX2_LostFocus();
    void txtY2_LostFocus();
    // Enter in a coordinate box: where the focus goes.
    void coordinateEnter(QLineEdit* box);
    void cmdKitenHenkou_Click();
    void cmdNEXT_Click();
    void cmdEnd_Click();
    void ClearInput();
    void ClearResult();
    void ShowResult();

protected:
    void Form_Load() override;
};

}  // namespace zv::zorvatrine::plane
