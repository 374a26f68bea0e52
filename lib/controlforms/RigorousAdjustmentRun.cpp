/*
 * Connects the rigorous adjustment calculations to the program's list window and global settings.
 * The horizontal, height and format runs pass a callable to runAdjustmentStep and return their
 * result through it. Storing the coordinates has no such result and handles its errors and
 * AbortFlag here.
 */
#include "controlforms/RigorousAdjustmentRun.h"

#include "control/bas_Komou_Keisan.h"
#include "control/bas_T_Suihei_Ho_Kek.h"
#include "control/bas_XYmou_Keisan.h"
#include "control/bas_XYmou_seika_13.h"
#include "controlforms/SimpleAdjustmentRun.h"
#include "site/frmKaniGosa.h"
#include "site/frmProgressBar.h"
#include "text/LegacyText.h"

namespace zv::controlforms {

void RunRigorousHorizontal(site::frmKaniGosa& list) {
    const auto common = adjustmentHooks(list);
    control::bas_XYmou_Keisan::Hooks hooks;
    // The horizontal step has a Hooks type of its own with a solver added, so the common hooks are
    // carried over one by one.
    hooks.clearList = common.clearList;
    hooks.addLine = common.addLine;
    hooks.ask = common.ask;
    hooks.administrator = common.administrator;
    // A network the observations do not determine becomes the step's own data-error list.
    hooks.solve = [](const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A) {
        return site::solveShowingProgress(P, L, A);
    };
    runAdjustmentStep([&] {
        return control::bas_XYmou_Keisan::AdjustHorizontalNetwork(site::gs().GenbaFolder, control::bas_XYmou_Keisan::programSettings(),
                                                                   hooks);
    });
}

void RunRigorousHeight(site::frmKaniGosa& list) {
    const auto hooks = adjustmentHooks(list);
    runAdjustmentStep([&] {
        auto& g = site::gs();
        const auto result = control::bas_Komou_Keisan::AdjustHeightNetwork(
            g.GenbaFolder, {g.GradeCode, text::Val(g.CalcDate), g.WorkName}, hooks);
        // Reached only when the calculation returns; if it throws, the old area number stays.
        g.AreaNo = static_cast<int16_t>(result.areaNo);
        return result;
    });
}

void RunRigorousFormats() {
    runAdjustmentStep([] {
        auto& g = site::gs();
        const auto written = control::bas_XYmou_seika_13::WriteResultFormats(g.GenbaFolder, g.WorkName, 1);
        // The writer's result is recast in the form the common runner takes: a box to show means
        // abortFlag 1, no box means 0.
        control::bas_Komou_Keisan::RunResult result;
        result.box = written.box;
        result.abortFlag = written.box ? 1 : 0;
        // Area and grade are taken over only from a run without a box, so a refused one leaves the
        // settings as they were.
        if (!written.box) {
            g.AreaNo = static_cast<int16_t>(written.areaNo);
            g.GradeCode = static_cast<int16_t>(written.gradeCode);
        }
        return result;
    });
}

void StoreRigorousXY() {
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        control::bas_T_Suihei_Ho_Kek::StoreAdjustedXY(g.GenbaFolder, control::bas_T_Suihei_Ho_Kek::kRigorousKind);
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
}

}  // namespace zv::controlforms
