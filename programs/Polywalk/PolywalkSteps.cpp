#include "PolywalkSteps.h"

namespace zv::polywalk {

PolywalkSteps makePolywalkSteps(ui::MdiFrame*, PolywalkState&) { return {}; }

}  // namespace zv::polywalk
