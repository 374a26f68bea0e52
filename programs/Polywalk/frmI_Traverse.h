#pragma once
// "トラバース計算": the step panel of the traverse calculation: the route data (the editor
// in its traverse mode), the route file in the viewer, the settings window that starts the
// calculation, the end.
#include "RouteStepPanel.h"

namespace zv::polywalk {

class frmPolywalkKeisan;

class frmI_Traverse : public RouteStepPanel {
    Q_OBJECT
public:
    frmI_Traverse(PolywalkState& state, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmI_Traverse() override;

    void cmdKeisan_Click() override;
    frmPolywalkKeisan* settingsWindow() const;

protected:
    void closeSteps() override;

private:
    QPointer<frmPolywalkKeisan> settings_;
};

}  // namespace zv::polywalk
