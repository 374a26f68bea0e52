#include "HeightnetSteps.h"

namespace zv::heightnet {

HeightnetSteps makeHeightnetSteps(ui::MdiFrame*, HeightnetState&)
{
    return {};
}

}  // namespace zv::heightnet
