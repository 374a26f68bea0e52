/*
 * Builds the callbacks behind the steps of the levelling program: data check, adjustment, check
 * calculation, mean results, accuracy tables and closing. The callbacks that open or close windows
 * share one StepWindows, so a step can replace the window it opened before and closeAll can find
 * those still open. The calculation steps also share the caller's HeightnetState, while the data
 * check and the accuracy tables report their outcome through the global AbortFlag.
 */
#include "HeightnetSteps.h"

#include "bas_Level_SeidoKanri.h"
#include "control/checks/bas_Level_DataCheck.h"
#include "forms/CorrectionProgram.h"
#include "frmLevelHeikinSeika.h"
#include "frmLevelKeisan.h"
#include "frmLevelTenken.h"
#include "HeightnetState.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "ui/DialogService.h"
#include "ui/FixedChild.h"

#include <QPointer>

#include <memory>

namespace zv::heightnet {
namespace {

// The windows the steps keep between clicks.
struct StepWindows {
    // These are QPointers because a window set to delete itself on unload can vanish between
    // clicks; the slot then reads null instead of dangling.
    QPointer<site::forms::frmKaniGosa> list;
    QPointer<frmLevelKeisan> adjustment;
    QPointer<frmLevelTenken> checkRoutes;
    QPointer<frmLevelHeikinSeika> resultTables;
};

template <class W>
void showPanel(ui::MdiFrame* frame, QPointer<W>& slot, W* made)
{
    // Deleting null does nothing, so the first opening needs no special case. The new window
    // already exists at this point, as the caller built it for the argument.
    delete slot.data();
    slot = made;
    slot->setDeleteOnUnload(true);
    ui::showFixedChild(frame, slot);
}

}  // namespace

HeightnetSteps makeHeightnetSteps(ui::MdiFrame* frame, HeightnetState& state)
{
    // Each callback that captures this pointer keeps the slots alive after the function returns.
    // The state is captured by reference instead, so it must outlive the steps.
    auto windows = std::make_shared<StepWindows>();
    HeightnetSteps steps;
    steps.dataCheck = [frame, windows] {
        auto& g = site::gs();
        auto result = control::bas_Level_DataCheck::CheckData(g.GenbaFolder);
        if (result.fault)
            site::bas_GenbaKanri::ShowError(*result.fault);
        // After a fault an empty name keeps the current WorkName; without a fault the name is
        // taken over even when empty.
        if (!result.workName.empty() || !result.fault)
            g.WorkName = result.workName;
        g.AbortFlag = static_cast<int16_t>(result.outcome);
        // The box sends the user to the result list, so it is left out when the summary failed.
        if (result.outcome != 0 && !result.summaryFailed)
            ui::MsgBox("「チェック結果」を参照してください。", ui::Icon::Critical, ui::Buttons::OK, "水準網 データエラー");
        forms::showResultList(windows->list, frame, result.lines, 3050, 2100);
        // Must follow showResultList, which fills the list slot.
        windows->list->setCaption("水準網 観測データチェック");
    };
    steps.adjustment = [frame, windows, &state] {
        // Here the old window is destroyed before the new one is constructed, unlike in showPanel.
        // The list passed on is null if no data check has been shown.
        delete windows->adjustment.data();
        windows->adjustment = new frmLevelKeisan(state, frame, windows->list);
        windows->adjustment->setDeleteOnUnload(true);
        ui::showFixedChild(frame, windows->adjustment);
    };
    steps.checkCalculation = [frame, windows, &state] {
        showPanel(frame, windows->checkRoutes, new frmLevelTenken(state, frame));
    };
    steps.meanResults = [frame, windows, &state] {
        showPanel(frame, windows->resultTables, new frmLevelHeikinSeika(state, frame));
    };
    steps.accuracyTables = [&state] {
        auto& g = site::gs();
        const auto run = bas_Level_SeidoKanri::WriteAccuracyTable(g.GenbaFolder);
        // Grade 0 means none was found, so the grade of the last calculation stays.
        if (run.grade != 0)
            state.LevelGrade = run.grade;
        g.AbortFlag = run.written ? 0 : 1;
        // A fault takes precedence, so one failure brings up one box.
        if (run.fault)
            site::bas_GenbaKanri::ShowError(*run.fault);
        else if (!run.written)
            ui::MsgBox(run.missingSetting.empty() ? bas_Level_SeidoKanri::failureText() : run.missingSetting,
                       ui::Icon::Critical, ui::Buttons::OK, "エラー");
    };
    steps.closeAll = [windows] {
        for (ui::Form* w : {static_cast<ui::Form*>(windows->checkRoutes.data()),
                            static_cast<ui::Form*>(windows->resultTables.data())})
            if (w && w->isLoaded())
                w->unload();
        // The adjustment window was given the list, so it is unloaded before the list.
        if (windows->adjustment && windows->adjustment->isLoaded())
            windows->adjustment->unload();
        if (windows->list && windows->list->isLoaded())
            windows->list->unload();
    };
    return steps;
}

}  // namespace zv::heightnet
