#pragma once
// "河川縦・横断データ　→ SIMAデータ 変換": chosen river longitudinal items and the river
// cross-sections of the site written into its river-bed SIMA file "K_JyuOudan.sim".
#include "river/RiverBedSima.h"
#include "ui/Form.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::exchange {

class frmK_toSima : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmK_toSima(QWidget* parent = nullptr);

    QLineEdit *txtSagyou, *txtKasenMei;
    QLabel* lblFileMei;
    std::array<QCheckBox*, zv::river::kRiverBedSimaItems + 1> Check0{};
    QRadioButton *Option1, *Option2, *Option3;
    QPushButton *cmdKaisi, *cmdList, *cmdCAN;

    void Check0_Click(int index);
    void cmdKaisi_Click();
    void cmdList_Click();
    void cmdCAN_Click();

    const zv::river::RiverBedSimaChoice& choice() const { return choice_; }

protected:
    void Form_Load() override;

private:
    void ResetChoices();

    zv::river::RiverBedSimaChoice choice_;
    bool settingAll_ = false;
};

}  // namespace zv::zorvatrine::exchange
