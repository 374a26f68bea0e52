#pragma once
// "貯水容量計算": the step panel of the reservoir capacity program: create the water
// levels, edit them in the viewer, calculate, show the book and the summary, show the
// H-V curve, and the end, which closes the program.
#include "hydraulics/forms/VolumeStepPanel.h"

namespace zv::reservoirvol {

class frmReservoirvolData;
class frmReservoirvolKeisan;

class frmReservoirvol : public hydraulics::forms::VolumeStepPanel {
    Q_OBJECT
public:
    explicit frmReservoirvol(ui::MdiFrame* frame, QWidget* parent = nullptr);

    // The step windows while they are open (nullptr otherwise).
    frmReservoirvolData* dataWindow() const;
    frmReservoirvolKeisan* calculationWindow() const;

protected:
    ui::Form* openDataWindow() override;
    ui::Form* openCalculationWindow() override;
};

}  // namespace zv::reservoirvol
