#pragma once
// The simple horizontal and height adjustments as a run form starts it (the control-point total
// system and the simple-network program): its lines go to the result list, its
// questions and stop boxes through the dialog service, the report cover takes the
// administrator of the program folder, and the solve shows the progress window.
#include "control/bas_Kani_XY.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::site {
class frmKaniGosa;
}

namespace zv::controlforms {

// The window's side of an adjustment step: the result list, the questions through the
// dialog service, the administrator of the program folder and the solve with its
// progress window (a failed solve has shown the common error box).
control::bas_Kani_XY::Hooks adjustmentHooks(site::frmKaniGosa& list);

// Runs one step that returns { abortFlag, box }: its stop box through the dialog service
// (critical icon), a run-time fault as the common error box; gs().AbortFlag is the step's
// answer.
template <typename Step>
void runAdjustmentStep(Step step) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        const auto result = step();
        if (result.box) ui::MsgBox(result.box->text, ui::Icon::Critical, ui::Buttons::OK, result.box->title);
        g.AbortFlag = static_cast<int16_t>(result.abortFlag);
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
}

// Runs the adjustment on the current site; gs().AbortFlag is 0 after a complete run and
// 1 after any stop (a run-time fault shows the common error box). The caller clears and
// shows the result list.
void RunHorizontalAdjustment(site::frmKaniGosa& list, const control::bas_Kani_XY::Settings& settings);
// The height adjustment the same way; the program's zone and grade take those of the
// coordinate file the step read.
void RunHeightAdjustment(site::frmKaniGosa& list, const std::string& workName);

}  // namespace zv::controlforms
