#pragma once
// The simple horizontal and height adjustments as a run form starts it (the control-point total
// system and the simple-network program): its lines go to the result list, its
// questions and stop boxes through the dialog service, the report cover takes the
// administrator of the program folder, and the solve shows the progress window.
#include "control/adjust/bas_Kani_XY.h"

#include <functional>

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::control::forms {

// The window's side of an adjustment: the result list, the questions through the dialog
// service, the administrator of the program folder and the solve with its progress window.
control::bas_Kani_XY::Hooks adjustmentHooks(site::forms::frmKaniGosa& list);
// Runs one adjustment step: its stop box through the dialog service, a run-time fault as
// the common error box; gs().AbortFlag is the step's answer (0 complete, 1 stopped).
void runAdjustmentStep(const std::function<control::bas_Kani_XY::RunResult()>& step);

// Runs the adjustment on the current site; gs().AbortFlag is 0 after a complete run and
// 1 after any stop (a run-time fault shows the common error box). The caller clears and
// shows the result list.
void RunHorizontalAdjustment(site::forms::frmKaniGosa& list, const control::bas_Kani_XY::Settings& settings);
// The height adjustment the same way; the program's zone and grade take those of the
// coordinate file the step read.
void RunHeightAdjustment(site::forms::frmKaniGosa& list, const std::string& workName);

}  // namespace zv::control::forms
