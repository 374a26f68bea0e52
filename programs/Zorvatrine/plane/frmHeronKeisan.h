#pragma once
// "ヘロン面積計算", the calculate step of the Heron step window: shows the work name, asks
// the decimals (1 to 3, 3 when it opens) and runs the calculation of "HeronData.dat" into
// "Heron.txt" and "HeronSyukei.txt" as often as the user starts it. Modeless; the step
// window closes it with its next step.
#include "ui/Form.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::plane {

class frmHeronKeisan : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmHeronKeisan(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;     // the work name, shown only
    QGroupBox* Frame5;        // "計算桁 小数第"
    QRadioButton* Option1;    // "１位"
    QRadioButton* Option2;    // "２位"
    QRadioButton* Option3;    // "３位"
    QPushButton* cmdKeisan;   // "計算開始"
    QPushButton* cmdEnd;      // "CAN"

    // The decimals chosen (1 to 3).
    int decimals() const { return decimals_; }

    void Option_Click(int decimals);
    void cmdKeisan_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void ShowTriangleError(const std::string& group, const std::string& mark);
    int decimals_ = 3;
};

}  // namespace zv::zorvatrine::plane
