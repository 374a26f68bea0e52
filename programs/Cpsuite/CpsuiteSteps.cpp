/*
 * Builds the result-table steps as closures for the frame; opening the menu replaces the previous
 * one, and closeAll unloads it through the same shared pointer.
 */
#include "CpsuiteSteps.h"

#include "control/forms/frmT_Seika.h"
#include "control/forms/RigorousAdjustmentRun.h"
#include "ui/FixedChild.h"

#include <QPointer>

#include <memory>

namespace zv::cpsuite {

CpsuiteSteps makeCpsuiteSteps(ui::MdiFrame* frame)
{
    // Both lambdas share this holder after the function returns, and QPointer becomes null when
    // the menu is deleted.
    auto menu = std::make_shared<QPointer<control::forms::frmT_Seika>>();
    CpsuiteSteps steps;
    steps.resultMenu = [frame, menu] {
        // Deleting null does nothing, so a first opening needs no check.
        delete menu->data();
        auto* w = new control::forms::frmT_Seika(frame);
        w->setDeleteOnUnload(true);
        w->setRigorousFormatWriter([] { control::forms::RunRigorousResultFormats(); });
        *menu = w;
        ui::showFixedChild(frame, w);
    };
    steps.showRigorousTable = [] { control::forms::T_Seika::ShowRigorousTable(); };
    steps.showSimpleTable = [] { control::forms::T_Seika::ShowSimpleTable(); };
    steps.closeAll = [menu] {
        if (*menu && (*menu)->isLoaded())
            (*menu)->unload();
    };
    return steps;
}

}  // namespace zv::cpsuite
