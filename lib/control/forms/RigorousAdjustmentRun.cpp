/*
 * Runs the stages of a rigorous network adjustment on the current site and turns each outcome into
 * true or false. Stages whose calculation returns a stop box go through runAdjustmentStep, while
 * those that only throw or set the flag go through the local guarded wrapper. Both report through
 * the program-wide AbortFlag, which is cleared at the start of a stage and read at its end. The
 * stages hand data on through files in the site folder and through AreaNo and GradeCode, so a
 * later stage relies on what an earlier one stored.
 */
#include "control/forms/RigorousAdjustmentRun.h"

#include "control/adjust/bas_Komou_Keisan.h"
#include "control/adjust/bas_T_Suihei_Ho_Kek.h"
#include "control/adjust/bas_XYmou_Geoid.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "control/adjust/GeoidModel.h"
#include "control/adjust/sub_Geoid.h"
#include "control/books/bas_XYmou_Seika_1.h"
#include "control/books/bas_XYmou_seika_13.h"
#include "control/files/RigorousResultFiles.h"
#include "control/forms/SimpleAdjustmentRun.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_ProgramKanrisya.h"
#include "site/forms/frmProgressBar.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <memory>

namespace zv::control::forms {

namespace {

// A step without boxes of its own: a run-time fault is the common error box.
template <typename Step>
bool guarded(Step step) {
    // Clearing the flag first keeps an earlier stop from being taken for this one. The step may
    // fail in two ways, by throwing or by setting AbortFlag itself, and the final test covers
    // both.
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        step();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
    return g.AbortFlag == 0;
}

}  // namespace

bool RunRigorousHorizontalAdjustment(site::forms::frmKaniGosa& list) {
    const auto shared = adjustmentHooks(list);
    // The rigorous calculation has its own hook type, so the four common callbacks are copied
    // over. Only solve differs, since it takes a sparse design matrix and a repeat argument. The
    // callbacks refer to the list window, which must therefore outlive the run.
    control::bas_XYmou_Keisan::Hooks hooks;
    hooks.clearList = shared.clearList;
    hooks.addLine = shared.addLine;
    hooks.ask = shared.ask;
    hooks.administrator = shared.administrator;
    hooks.solve = [](const Eigen::VectorXd& P, const Eigen::VectorXd& L, const calc::sub_Matrix::SparseDesign& A,
                     const calc::sub_Matrix::Repeat& repeat) { return site::forms::solveShowingProgress(P, L, A, repeat); };
    runAdjustmentStep([&] {
        // The check stands inside the step so that a RuntimeError from it reaches the common error
        // box like one from the adjustment.
        site::bas_ProgramKanrisya::CheckAdministratorFile();
        return control::bas_XYmou_Keisan::AdjustHorizontalNetwork(site::gs().GenbaFolder,
                                                                   control::bas_XYmou_Keisan::programSettings(), hooks);
    });
    return site::gs().AbortFlag == 0;
}

bool RunRigorousGeoidHeights() {
    auto& g = site::gs();
    // ReadGeoidPath is called outside guarded, so the flag is cleared by hand before it and tested
    // after it.
    g.AbortFlag = 0;
    control::sub_Geoid::ReadGeoidPath();
    if (g.AbortFlag != 0) return false;
    int zone = 0;
    if (!guarded([&] { zone = control::readAdjustedPointHeader(g.GenbaFolder).zone(); })) return false;
    // The pointer stays null for zone 0, and AddGeoidHeights is then called with a null model.
    // Otherwise the grid is owned here until that call has returned.
    std::unique_ptr<control::geoid::GeoidGrid> model;
    if (zone != 0) {
        model = std::make_unique<control::geoid::GeoidGrid>();
        if (!control::sub_Geoid::LoadModel(g.GeoidFile3, *model)) return false;
    }
    return guarded([&] { control::bas_XYmou_Geoid::AddGeoidHeights(g.GenbaFolder, model.get()); });
}

bool RunRigorousResultSheets(int adjacentZone) {
    auto& g = site::gs();
    return guarded([&] {
        control::bas_XYmou_Seika_1::WritePointSheets(g.GenbaFolder, adjacentZone, g.WorkName, g.SolutionMode);
    });
}

bool RunRigorousHeightAdjustment(site::forms::frmKaniGosa& list) {
    const auto hooks = adjustmentHooks(list);
    runAdjustmentStep([&]() -> control::bas_Kani_XY::RunResult {
        site::bas_ProgramKanrisya::CheckAdministratorFile();
        auto& g = site::gs();
        const auto result = control::bas_Komou_Keisan::AdjustHeightNetwork(
            g.GenbaFolder, {g.GradeCode, text::Val(g.CalcDate), g.WorkName}, hooks);
        // The zone is taken over before the abort flag is passed on, so it is stored for a stopped
        // run too.
        g.AreaNo = static_cast<int16_t>(result.areaNo);
        return {result.abortFlag, result.box};
    });
    return site::gs().AbortFlag == 0;
}

bool RunRigorousResultFormats() {
    runAdjustmentStep([]() -> control::bas_Kani_XY::RunResult {
        auto& g = site::gs();
        const auto written = control::bas_XYmou_seika_13::WriteResultFormats(g.GenbaFolder, g.WorkName, 1);
        // A stop box ends the step here with flag 1, before AreaNo and GradeCode are touched, so
        // both keep their former values.
        if (written.box) return {1, written.box};
        g.AreaNo = static_cast<int16_t>(written.areaNo);
        g.GradeCode = static_cast<int16_t>(written.gradeCode);
        return {0, std::nullopt};
    });
    return site::gs().AbortFlag == 0;
}

bool StoreRigorousXY() {
    auto& g = site::gs();
    return guarded([&] {
        control::bas_T_Suihei_Ho_Kek::StoreAdjustedXY(g.GenbaFolder, control::bas_T_Suihei_Ho_Kek::kRigorousKind);
    });
}

}  // namespace zv::control::forms
