#pragma once
// "三角形の解法": a plane triangle from three sides, two sides and the included angle, or
// a side and its two adjacent angles. It needs no site and writes no file; it calculates
// when the focus leaves the third box.
#include "ui/Form.h"

#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::plane {

class frmSankaku : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmSankaku(QWidget* parent = nullptr);

    QRadioButton* Option[4]{};    // 1 三辺, 2 二辺夾角, 3 一辺とその両端の角
    QLineEdit* Text[4]{};         // 1 to 3
    QLabel* Lbl[7]{};             // Lbl_1 to Lbl_6
    QListWidget* List[5]{};       // 1 to 4
    QLabel* angleHint[4]{};
    QPushButton* cmdEnd;

    int16_t CalcKind = 1;

    void OptionClick(int kind);
    void field_LostFocus(QLineEdit* box);
    void SolveTriangle();
    void ClearResults();

protected:
    void Form_Load() override;
};

}  // namespace zv::zorvatrine::plane
