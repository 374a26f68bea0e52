#pragma once
// "点検測量観測データ作成": the step menu of the check survey: choose the instrument
// model, import the raw check-survey data, show it, make the check handbook (only once
// the main observation has been reduced) and show it.
#include "control/forms/frmT_Syubo.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "ui/Form.h"

#include <QPointer>

class QComboBox;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {

class frmT_TenkenData : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_TenkenData(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_TenkenData() override;

    QComboBox* Combo1;
    ui::Panel* SSPanel[6];   // 1 to 5
    QPushButton* cmdFcDatain;
    QPushButton* cmdDataMi;
    QPushButton* cmdSyubo;
    QPushButton* cmdSyuboMi;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void cmdFcDatain_Click();
    void cmdDataMi_Click();
    void cmdSyubo_Click();
    void cmdSyuboMi_Click();
    void cmdEnd_Click();
    void HighlightPanel(int panel);

    control::forms::frmT_Syubo* syuboWindow() const { return syubo_; }
    fieldbook::forms::frmHT_Tuusin* importWindow() const { return tuusin_; }

protected:
    void Form_Load() override;

private:
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<control::forms::frmT_Syubo> syubo_;
    QPointer<fieldbook::forms::frmHT_Tuusin> tuusin_;
};

}  // namespace zv::cpsuite
