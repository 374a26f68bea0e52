#include "CpsuiteSteps.h"

#include <QPointer>
#include <memory>

#include "control/forms/RigorousAdjustmentRun.h"
#include "control/forms/frmT_Seika.h"
#include "ui/FixedChild.h"

namespace zv::cpsuite {

CpsuiteSteps makeCpsuiteSteps(ui::MdiFrame* frame)
{
    auto menu = std::make_shared<QPointer<controlforms::frmT_Seika>>();
    CpsuiteSteps steps;
    steps.resultMenu = [frame, menu] {
        delete menu->data();
        auto* w = new controlforms::frmT_Seika(frame);
        w->setDeleteOnUnload(true);
        w->setRigorousFormatWriter([] { controlforms::RunRigorousResultFormats(); });
        *menu = w;
        forms::showFixedChild(frame, w);
    };
    steps.showRigorousTable = [] { controlforms::T_Seika::ShowRigorousTable(); };
    steps.showSimpleTable = [] { controlforms::T_Seika::ShowSimpleTable(); };
    steps.closeAll = [menu] {
        if (*menu && (*menu)->isLoaded())
            (*menu)->unload();
    };
    return steps;
}

}  // namespace zv::cpsuite
