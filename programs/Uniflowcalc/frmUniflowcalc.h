#pragma once
// "等流計算": the step panel of the uniform flow program: the river sections, their
// correction in the viewer, the section graphics, the calculation conditions, the report
// in the viewer, and the end. Each button marks its panel green and first closes the
// windows of the other steps.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::corridor::forms {
class frmGR_Oudan;
}

namespace zv::uniflowcalc {

class frmUniflowcalcKeisan;

class frmUniflowcalc : public ui::Form {
    Q_OBJECT
public:
    explicit frmUniflowcalc(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmUniflowcalc() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    ui::Panel* SSPanel6;
    QPushButton* cmdData;
    QPushButton* cmdKyorihyoData;
    QPushButton* cmdOudanGR;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKyorihyoData_Click();
    void cmdOudanGR_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEND_Click();
    void SelectStep(ui::Panel* panel);

    // The conditions window and the section graphics while they are open.
    frmUniflowcalcKeisan* conditionsWindow() const;
    corridor::forms::frmGR_Oudan* graphics() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<frmUniflowcalcKeisan> keisan_;
    QPointer<corridor::forms::frmGR_Oudan> graphics_;
    bool ending_ = false;
};

}  // namespace zv::uniflowcalc
