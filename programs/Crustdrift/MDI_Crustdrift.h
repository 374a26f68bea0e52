#pragma once
// "セミ・ダイナミック補正計算": the frame of the semi-dynamic correction: the step panel
// frmCrustdrift over CrustdriftData.dat and Crustdrift.txt, its entry window
// frmCrustdrift_Data and its correction window frmCrustdrift_Keisan.
#include "forms/CorrectionProgram.h"

namespace zv::crustdrift {

class MDI_Crustdrift : public forms::CorrectionFrame {
    Q_OBJECT
public:
    explicit MDI_Crustdrift(QWidget* parent = nullptr);
    forms::CorrectionStepPanel* frmCrustdrift() const { return stepPanel(); }
};

}  // namespace zv::crustdrift
