#include "controlforms/SimpleAdjustmentRun.h"

#include "forms/bas_ProgramKanrisya.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/frmKaniGosa.h"
#include "site/frmProgressBar.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

namespace zv::controlforms {

void RunHorizontalAdjustment(site::frmKaniGosa& list, const control::bas_Kani_XY::Settings& settings) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    control::bas_Kani_XY::Hooks hooks;
    hooks.clearList = [&list] { list.clearList(); };
    hooks.addLine = [&list](const std::string& line) { list.addLine(line); };
    hooks.ask = [](const std::string& prompt, const std::string& title) {
        return ui::MsgBox(prompt, ui::Icon::Question, ui::Buttons::YesNo, title) == ui::Answer::Yes;
    };
    hooks.administrator = [&g](std::string& organisation, std::string& administrator) {
        g.AbortFlag = 0;
        forms::bas_ProgramKanrisya::ReadAdministrator(organisation, administrator);
        return g.AbortFlag == 0;
    };
    hooks.solve = [](const Eigen::VectorXd& P, const Eigen::VectorXd& W, const Eigen::MatrixXd& A) {
        return site::solveWithProgress(P, W, A);
    };
    try {
        const auto result = control::bas_Kani_XY::AdjustHorizontalNetwork(g.GenbaFolder, settings, hooks);
        if (result.box) ui::MsgBox(result.box->text, ui::Icon::Critical, ui::Buttons::OK, result.box->title);
        g.AbortFlag = static_cast<int16_t>(result.abortFlag);
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
}

}  // namespace zv::controlforms
