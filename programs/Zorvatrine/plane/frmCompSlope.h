#pragma once
// "合成勾配の計算": the composite slope of two slopes and the horizontal angle between
// them. It needs no site and writes no file; it calculates when the focus leaves the
// third box.
#include "ui/Form.h"

#include <cstdint>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::plane {

class frmCompSlope : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmCompSlope(QWidget* parent = nullptr);

    QLineEdit* Text1;        // θ
    QLineEdit* Text2;        // i1
    QLineEdit* Text3;        // i2
    QRadioButton* Option1;   // "角度勾配（°′″）"
    QRadioButton* Option2;   // "分 勾 配 （割分厘）"
    QListWidget* List1;      // α
    QListWidget* List2;      // β
    QListWidget* List3;      // γ
    QPushButton* cmdEnd;

    int16_t SlopeUnit = 1;

    void Text1_LostFocus();
    void Text2_LostFocus();
    void Text3_LostFocus();
    void Compute();
    void ClearResults();
    void ClearAll();
    QLineEdit* nextField(QLineEdit* box) const;
    // Marks the boxes with the rule of the slope unit chosen.
    void nameFields();

protected:
    void Form_Load() override;
};

}  // namespace zv::zorvatrine::plane
