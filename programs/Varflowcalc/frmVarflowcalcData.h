#pragma once
// "不等流データ作成": the data menu of the non-uniform flow program: new river sections in
// the flow programs' entry grid, the sections in the viewer, the section graphics, new
// discharge and roughness data, that data in the viewer, and the end of the menu. Each
// button marks its panel cyan and first closes the windows of the other steps.
#include "ui/Form.h"

#include <QPointer>

class QLabel;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::corridor::forms {
class frmGR_Oudan;
}

namespace zv::varflowcalc {

class frmVarflowcalcData : public ui::Form {
    Q_OBJECT
public:
    explicit frmVarflowcalcData(ui::MdiFrame* frame, QWidget* parent = nullptr);

    QLabel* Label1;   // "（断面データ）"
    QLabel* Label2;   // "（流量データ）"
    ui::Panel* SSPanel1;
    ui::Panel* SSPanel2;
    ui::Panel* SSPanel3;
    ui::Panel* SSPanel4;
    ui::Panel* SSPanel5;
    ui::Panel* SSPanel6;
    QPushButton* cmdDan_Data;
    QPushButton* cmdDan_Hyouzi;
    QPushButton* cmdOudanGR;
    QPushButton* cmdQ_Data;
    QPushButton* cmdQ_Hyouzi;
    QPushButton* cmdEnd;

    void cmdDan_Data_Click();
    void cmdDan_Hyouzi_Click();
    void cmdOudanGR_Click();
    void cmdQ_Data_Click();
    void cmdQ_Hyouzi_Click();
    void cmdEnd_Click();
    void SelectStep(ui::Panel* panel);

    // The section graphics while it is open.
    corridor::forms::frmGR_Oudan* graphics() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<corridor::forms::frmGR_Oudan> graphics_;
};

}  // namespace zv::varflowcalc
