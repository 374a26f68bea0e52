/*
 * Connects the simple horizontal and height adjustments to the user interface. The calculation
 * gets a set of callbacks for list lines, questions, administrator data and solving, so it needs
 * no knowledge of the windows. Each run goes through runStep, which shows the returned stop box,
 * turns a RuntimeError into the common error box and leaves the answer in AbortFlag. The callbacks
 * and the step wrapper are also offered to other runs.
 */
#include "control/forms/SimpleAdjustmentRun.h"

#include "control/adjust/bas_Kani_H.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_ProgramKanrisya.h"
#include "site/forms/frmKaniGosa.h"
#include "site/forms/frmProgressBar.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::control::forms {

namespace {

// Runs one step: its stop box through the dialog service, a run-time fault as the common
// error box; gs().AbortFlag is the step's answer.
template <typename Step>
void runStep(Step step) {
    // A template is used because the steps return different result types; each needs only a box
    // and an abortFlag.
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        const auto result = step();
        if (result.box) ui::MsgBox(result.box->text, ui::Icon::Critical, ui::Buttons::OK, result.box->title);
        // The step's own answer replaces whatever the flag held, including values set by callbacks
        // during the calculation.
        g.AbortFlag = static_cast<int16_t>(result.abortFlag);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
}

}  // namespace

void runAdjustmentStep(const std::function<control::bas_Kani_XY::RunResult()>& step) { runStep(step); }


control::bas_Kani_XY::Hooks adjustmentHooks(site::forms::frmKaniGosa& list) {
    control::bas_Kani_XY::Hooks hooks;
    // The callbacks hold a reference to the list window, so they must not be used after it is
    // gone.
    hooks.clearList = [&list] { list.clearList(); };
    hooks.addLine = [&list](const std::string& line) { list.addLine(line); };
    hooks.ask = [](const std::string& prompt, const std::string& title) {
        return ui::MsgBox(prompt, ui::Icon::Question, ui::Buttons::YesNo, title) == ui::Answer::Yes;
    };
    hooks.administrator = [](std::string& organisation, std::string& administrator) {
        auto& g = site::gs();
        // The flag serves here as a short-lived signal from ReadAdministrator. It is turned into
        // the return value at once, because runStep overwrites the flag when the step ends.
        g.AbortFlag = 0;
        site::bas_ProgramKanrisya::ReadAdministrator(organisation, administrator);
        return g.AbortFlag == 0;
    };
    hooks.solve = [](const Eigen::VectorXd& P, const Eigen::VectorXd& W, const Eigen::MatrixXd& A) {
        return site::forms::solveWithProgress(P, W, A);
    };
    return hooks;
}

void RunHorizontalAdjustment(site::forms::frmKaniGosa& list, const control::bas_Kani_XY::Settings& settings) {
    const auto hooks = adjustmentHooks(list);
    runStep([&] {
        site::bas_ProgramKanrisya::CheckAdministratorFile();
        return control::bas_Kani_XY::AdjustHorizontalNetwork(site::gs().GenbaFolder, settings, hooks);
    });
}

void RunHeightAdjustment(site::forms::frmKaniGosa& list, const std::string& workName) {
    const auto hooks = adjustmentHooks(list);
    runStep([&] {
        site::bas_ProgramKanrisya::CheckAdministratorFile();
        auto& g = site::gs();
        const auto result = control::bas_Kani_H::AdjustHeightNetwork(g.GenbaFolder, workName, hooks);
        // Zone and grade are stored before runStep looks at abortFlag, so a stopped run that
        // returns a result sets them too.
        g.AreaNo = static_cast<decltype(g.AreaNo)>(result.areaNo);
        g.GradeCode = static_cast<int16_t>(result.gradeCode);
        return result;
    });
}

}  // namespace zv::control::forms
