#pragma once
// "成果改正座標変換": the frame of the revision-of-results correction: the step panel
// frmPatch over PatchData.dat and Gridshift.txt, its entry window frmPatch_Data and its
// calculation window frmPatch_Keisan.
#include "forms/CorrectionProgram.h"

namespace zv::gridshift {

class MDI_Patch : public forms::CorrectionFrame {
    Q_OBJECT
public:
    explicit MDI_Patch(QWidget* parent = nullptr);
    forms::CorrectionStepPanel* frmPatch() const { return stepPanel(); }
};

}  // namespace zv::gridshift
