#pragma once
// "基準点測量トータルシステム": the workflow panel of the control-point total system, eleven
// large buttons in the order of the work: observations, known points, reductions and
// checks, network adjustment, result tables, registration into the point file, record
// book, check survey, accuracy-control tables, the list of every output, and the end.
// Each button marks its panel green and closes every other window of the program, then
// tests that the earlier steps have written their files and shows its step, or names
// the step to run first.
#include "CpsuiteSteps.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::cpsuite {

class MDICpsuite;
class frmT_KekkaLis;

class frmCpsuite : public ui::Form {
    Q_OBJECT
public:
    frmCpsuite(MDICpsuite* frame, CpsuiteSteps steps = {}, QWidget* parent = nullptr);
    ~frmCpsuite() override;

    static constexpr int StepCount = 11;
    ui::Panel* SSPanel[StepCount + 1];   // 1 to 11
    QPushButton* cmdKansoku;
    QPushButton* cmdKititen;
    QPushButton* cmdKeisan;
    QPushButton* cmdHeikin;
    QPushButton* cmdSeika;
    QPushButton* cmdZahyou;
    QPushButton* cmdKibo;
    QPushButton* cmdTenken;
    QPushButton* cmdSeido;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdKansoku_Click();
    void cmdKititen_Click();
    void cmdKeisan_Click();
    void cmdHeikin_Click();
    void cmdSeika_Click();
    void cmdZahyou_Click();
    void cmdKibo_Click();
    void cmdTenken_Click();
    void cmdSeido_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // Panels 1 to 10 back to the button face, `panel` green, and every window of the
    // program but the frame and this panel closed.
    void HighlightPanel(int panel);

    // The step window opened last, while it is open (nullptr otherwise).
    ui::Form* stepWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void showStep(ui::Form* form);

    MDICpsuite* frame_;
    CpsuiteSteps steps_;
    QPointer<ui::Form> step_;
};

}  // namespace zv::cpsuite
