#pragma once
// "高低計算": the frame of the trigonometric height program. "計算の種類": "計算書有り" (at
// start) shows the step panel frmVertical over VerticalData.dat (the data window
// frmVertical_Data shared with the traverse program, the calculation with its result list,
// the result form frmVertical_Kekka); "計算書無し" the interactive window frmVertical2.
// The toolbar starts the point-file program.
#include "forms/CalcModeProgram.h"

#include <string>
#include <vector>

namespace zv::vertical {

class MDI_Vertical : public forms::CalcModeFrame {
    Q_OBJECT
public:
    explicit MDI_Vertical(QWidget* parent = nullptr);
    forms::ReportStepPanel* frmVertical() const { return stepPanel(); }

protected:
    forms::ReportStepPanel* makeStepPanel() override;
    ui::Form* makeSinglePointWindow() override;

private:
    bool calculate();
};

}  // namespace zv::vertical
