#include "PrepcalcWindows.h"

#include "CalcWindow.h"
#include "PrepcalcState.h"

namespace zv::prepcalc {

CalcWindow* makeCalcWindow(int kind, PrepcalcState& state)
{
    switch (kind) {
    default: return nullptr;
    }
}

}  // namespace zv::prepcalc
