#pragma once
// "オープントラバース座標計算": the frame of the open traverse program. "計算の種類":
// "計算書無し" shows the point-by-point window frmFreewalk2, "計算書有り" the step panel
// frmFreewalk over "FreewalkData.dat" (entry window frmFreewalk_Data), the report
// "Freewalk.txt" and "座標ファイルへ登録", the shared route registration in its open
// traverse kind.
#include "forms/CalcModeProgram.h"

namespace zv::freewalk {

class MDIFreewalk : public forms::CalcModeFrame {
    Q_OBJECT
public:
    explicit MDIFreewalk(QWidget* parent = nullptr);
    forms::ReportStepPanel* frmFreewalk() const { return stepPanel(); }

protected:
    forms::ReportStepPanel* makeStepPanel() override;
    ui::Form* makeSinglePointWindow() override;

private:
    bool runCalculation();
};

}  // namespace zv::freewalk
