#pragma once
// "砂防ダム貯砂量計算": the step panel of the dam sediment program: create the water
// levels at the dam, edit them in the viewer, calculate, show the book and the summary,
// show the storage-effect curves, and the end, which closes the program.
#include "hydraulics/forms/VolumeStepPanel.h"

namespace zv::damsediment {

class frmDamsedimentData;
class frmDamsedimentKeisan;

class frmDamsediment : public hydraulics::forms::VolumeStepPanel {
    Q_OBJECT
public:
    explicit frmDamsediment(ui::MdiFrame* frame, QWidget* parent = nullptr);

    // The step windows while they are open (nullptr otherwise).
    frmDamsedimentData* dataWindow() const;
    frmDamsedimentKeisan* calculationWindow() const;

protected:
    ui::Form* openDataWindow() override;
    ui::Form* openCalculationWindow() override;
};

}  // namespace zv::damsediment
