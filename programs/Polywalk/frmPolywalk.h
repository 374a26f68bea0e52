#pragma once
// "トラバース測量": the main step panel of the traverse program, seven large buttons in the
// order of the job: observations, known points, the calculation panel, the result
// table, the registration into the point file, the books, the end. Each button marks its
// panel green and closes every window another step opened, so that one step's windows
// are open at a time.
#include "PolywalkSteps.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class Panel;
}
namespace zv::control::forms {
class frmT_Data;
class frmT_Kititen;
}  // namespace zv::control::forms

namespace zv::polywalk {

struct PolywalkState;
class MDI_Polywalk;
class frmI_HoseiKeisan;

class frmPolywalk : public ui::Form {
    Q_OBJECT
public:
    frmPolywalk(PolywalkState& state, MDI_Polywalk* frame, PolywalkSteps steps = {}, QWidget* parent = nullptr);
    ~frmPolywalk() override;

    static constexpr int StepCount = 7;
    ui::Panel* SSPanel[StepCount + 1];   // 1 to 7
    QPushButton* cmdKansoku;
    QPushButton* cmdKititen;
    QPushButton* cmdKeisan;
    QPushButton* cmdSeika;
    QPushButton* cmdZahyou;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdKansoku_Click();
    void cmdKititen_Click();
    void cmdKeisan_Click();
    void cmdSeika_Click();
    void cmdZahyou_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // Marks panel `panel` (1 to 7) and closes the windows of every step.
    void HighlightStep(int panel);

    // The step windows while they are open (nullptr otherwise).
    control::forms::frmT_Data* observationMenu() const;
    control::forms::frmT_Kititen* knownPointMenu() const;
    frmI_HoseiKeisan* calculationPanel() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    template <class W>
    void showStepWindow(QPointer<W>& window, W* made);

    PolywalkState& state_;
    MDI_Polywalk* frame_;
    PolywalkSteps steps_;
    QPointer<control::forms::frmT_Data> data_;
    QPointer<control::forms::frmT_Kititen> kititen_;
    QPointer<frmI_HoseiKeisan> keisan_;
};

}  // namespace zv::polywalk
