#include "PolywalkSteps.h"

#include <QPointer>
#include <memory>

#include "forms/FixedChild.h"
#include "frmI_Koutei.h"

namespace zv::polywalk {

PolywalkSteps makePolywalkSteps(ui::MdiFrame* frame, PolywalkState& state) {
    auto koutei = std::make_shared<QPointer<frmI_Koutei>>();
    PolywalkSteps steps;
    steps.approxHeights = [frame, &state, koutei] {
        delete koutei->data();
        auto* panel = new frmI_Koutei(state, frame);
        panel->setDeleteOnUnload(true);
        *koutei = panel;
        forms::showFixedChild(frame, panel);
    };
    steps.closeAll = [koutei] {
        if (*koutei && (*koutei)->isLoaded()) (*koutei)->unload();
    };
    return steps;
}

}  // namespace zv::polywalk
