#include "RivsectionSteps.h"

#include <QPointer>
#include <memory>

#include "forms/FixedChild.h"
#include "frmRivsectionKeisan.h"
#include "section/bas_K_MizugiwaSeika.h"
#include "site/Globals.h"
#include "site/frmKaniGosa.h"
#include "ui/DialogService.h"

namespace zv::rivsection {

RivsectionSteps makeRivsectionSteps(ui::MdiFrame* frame)
{
    // The graphics, sounding, pitch and longitudinal windows join here.
    struct Open {
        QPointer<frmRivsectionKeisan> calculation;
        QPointer<site::frmKaniGosa> list;
    };
    auto open = std::make_shared<Open>();
    RivsectionSteps steps;
    steps.calculation = [frame, open] {
        auto* w = new frmRivsectionKeisan(open->list, frame);
        w->setDeleteOnUnload(true);
        open->calculation = w;
        forms::showFixedChild(frame, w);
    };
    steps.closeAll = [open] {
        for (ui::Form* w : {static_cast<ui::Form*>(open->calculation.data()), static_cast<ui::Form*>(open->list.data())})
            if (w && w->isLoaded())
                w->unload();
    };
    steps.waterEdgeTable = [] {
        if (const auto m = section::bas_K_MizugiwaSeika::K_MizugiwaSeika(site::siteFolder()))
            ui::MsgBox(m->text, ui::Icon::Critical, ui::Buttons::OK, m->title);
    };
    return steps;
}

}  // namespace zv::rivsection
