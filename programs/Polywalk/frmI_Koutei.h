#pragma once
// "概算標高の計算": the step panel of the approximate heights: the route data (the editor
// in its approximate-height mode), the data file in the viewer, the calculation with its
// result list, the end.
#include "RouteStepPanel.h"

namespace zv::polywalk {

class frmI_Koutei : public RouteStepPanel {
    Q_OBJECT
public:
    frmI_Koutei(PolywalkState& state, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    void cmdKeisan_Click() override;
};

}  // namespace zv::polywalk
