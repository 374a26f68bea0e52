#include "RivsectionSteps.h"

namespace zv::rivsection {

RivsectionSteps makeRivsectionSteps(ui::MdiFrame*)
{
    // The calculation, graphics, sounding, pitch and longitudinal windows join here.
    return RivsectionSteps{};
}

}  // namespace zv::rivsection
