#pragma once
// "トラバース計算": the calculation panel of the traverse program, run from the top down:
// tidying the observations into the observation records (with the known points, their
// check and the approximate coordinates), the approximate heights or the decision that
// none are needed ("I_Kyori.sav"), the distance reduction, and the traverse calculation.
#include "PolywalkSteps.h"
#include "ui/Form.h"

class QLabel;
class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::polywalk {

struct PolywalkState;
class MDI_Polywalk;

class frmI_HoseiKeisan : public ui::Form {
    Q_OBJECT
public:
    frmI_HoseiKeisan(PolywalkState& state, MDI_Polywalk* frame = nullptr, PolywalkSteps steps = {},
                     QWidget* parent = nullptr);
    ~frmI_HoseiKeisan() override;

    ui::Panel* SSPanel[6];   // 1 to 5
    QPushButton* cmdKoudo;
    QPushButton* cmdKoutei;
    QPushButton* cmdKyori;
    QPushButton* cmdHeikin;
    QPushButton* cmdEnd;
    QLabel* Label1;
    QLabel* Label2;

    void cmdKoudo_Click();
    void cmdKoutei_Click();
    void cmdKyori_Click();
    void cmdHeikin_Click();
    void cmdEnd_Click();
    // Colours the panel of the pressed step and closes the windows of the steps.
    void HighlightStep(int panel);

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeSteps();
    // True when the three known-point files the tidy step needs are there; otherwise
    // false after the box naming the first that is missing.
    bool knownPointFilesPresent();

    PolywalkState& state_;
    MDI_Polywalk* frame_;
    PolywalkSteps steps_;
};

}  // namespace zv::polywalk
