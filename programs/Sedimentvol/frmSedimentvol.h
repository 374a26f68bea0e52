#pragma once
// "河川堆砂量計算": the step panel of the sedimentation volume program: the previous-survey
// data, their correction in the viewer, the calculation window, and the end. Each button
// marks its panel green and first closes the working window of another step.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::sedimentvol {

class frmSedimentvolKeisan;

class frmSedimentvol : public ui::Form {
    Q_OBJECT
public:
    explicit frmSedimentvol(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmSedimentvol() override;

    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    QPushButton* cmdData;
    QPushButton* cmdDataHyouzi;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdDataHyouzi_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();

    // The calculation window while it is open.
    frmSedimentvolKeisan* calculationWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void Highlight(ui::Panel* panel);

    ui::MdiFrame* frame_;
    QPointer<frmSedimentvolKeisan> keisan_;
    bool ending_ = false;
};

}  // namespace zv::sedimentvol
