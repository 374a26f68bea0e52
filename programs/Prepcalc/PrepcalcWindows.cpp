#include "PrepcalcWindows.h"

#include "CalcWindow.h"
#include "LineIntersectionWindows.h"
#include "ParallelLineWindows.h"
#include "PointOnLineWindows.h"
#include "PrepcalcState.h"

namespace zv::prepcalc {

CalcWindow* makeCalcWindow(int kind, PrepcalcState& state)
{
    switch (kind) {
    case 3: return new frmZ_2Ten_2Hou(state);
    case 4: return new frmZ_3Ten_1Hou(state);
    case 5: return new frmZ_3Ten_Tyoku(state);
    case 6: return new frmZ_3Ten_Hei(state);
    case 7: return new frmZ_4Ten(state);
    case 13: return new frmZ_Tyoku_Zyou(state);
    case 14: return new frmZ_Tyoku_Tyukan(state);
    case 15: return new frmZ_Tyoku_Hei(state);
    default: return nullptr;
    }
}

}  // namespace zv::prepcalc
