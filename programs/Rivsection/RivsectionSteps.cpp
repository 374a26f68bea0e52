#include "RivsectionSteps.h"

#include <QPointer>
#include <memory>

#include "forms/FixedChild.h"
#include "frmRivsectionKeisan.h"
#include "frmRivsectionPitch.h"
#include "site/frmKaniGosa.h"

namespace zv::rivsection {

RivsectionSteps makeRivsectionSteps(ui::MdiFrame* frame)
{
    // The graphics, sounding, pitch and longitudinal windows join here.
    struct Open {
        QPointer<frmRivsectionKeisan> calculation;
        QPointer<site::frmKaniGosa> list;
        QPointer<frmRivsectionPitch> pitch;
    };
    auto open = std::make_shared<Open>();
    RivsectionSteps steps;
    steps.calculation = [frame, open] {
        auto* w = new frmRivsectionKeisan(open->list, frame);
        w->setDeleteOnUnload(true);
        open->calculation = w;
        forms::showFixedChild(frame, w);
    };
    steps.pitch = [frame, open] {
        auto* w = new frmRivsectionPitch();
        w->setDeleteOnUnload(true);
        open->pitch = w;
        forms::showFixedChild(frame, w);
    };
    steps.closeAll = [open] {
        for (ui::Form* w : {static_cast<ui::Form*>(open->calculation.data()), static_cast<ui::Form*>(open->list.data()),
                            static_cast<ui::Form*>(open->pitch.data())})
            if (w && w->isLoaded())
                w->unload();
    };
    return steps;
}

}  // namespace zv::rivsection
