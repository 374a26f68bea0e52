#pragma once
// "器高式レベル計算": the frame of the height-of-instrument levelling program. "計算の種類":
// "計算書有り" (at start) shows the step panel frmInstheight over InstheightData.dat (entry
// window frmInstheightData, options window frmInstheightKeisan, the field book and the
// results table in the viewer); "計算書無し" the levelling grid frmInstheightKeisan2.
#include "forms/CalcModeProgram.h"

namespace zv::instheight {

class MDIInstheight : public forms::CalcModeFrame {
    Q_OBJECT
public:
    explicit MDIInstheight(QWidget* parent = nullptr);
    forms::ReportStepPanel* frmInstheight() const { return stepPanel(); }

protected:
    forms::ReportStepPanel* makeStepPanel() override;
    ui::Form* makeSinglePointWindow() override;
};

}  // namespace zv::instheight
