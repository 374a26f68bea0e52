/*
 * Maps a kind number to a newly made calculation window and hands it the shared state. The kind
 * itself is not passed on, so classes that serve several kinds find theirs in that state.
 */
#include "PrepcalcWindows.h"

#include "CalcWindow.h"
#include "CircleWindows.h"
#include "CornerCutWindow.h"
#include "LineIntersectionWindows.h"
#include "OpenTraverseWindow.h"
#include "ParallelLineWindows.h"
#include "PointOnLineWindows.h"
#include "PrepcalcState.h"
#include "SeriesWindows.h"
#include "ValueWindows.h"

namespace zv::prepcalc {

CalcWindow* makeCalcWindow(int kind, PrepcalcState& state)
{
    switch (kind) {
    case 1: return new frmZ_Open(state);
    case 2: return new frmZ_ST_Keisan(state);
    case 3: return new frmZ_2Ten_2Hou(state);
    case 4: return new frmZ_3Ten_1Hou(state);
    case 5: return new frmZ_3Ten_Tyoku(state);
    case 6: return new frmZ_3Ten_Hei(state);
    case 7: return new frmZ_4Ten(state);
    case 8: return new frmZ_En_Tyoku(state);
    case 9: return new frmZ_En_Sessen(state);
    case 10: return new frmZ_En_En(state);
    case 11: return new frmZ_2En_Sessen(state);
    case 12: return new frmZ_3Ten_En(state);
    case 13: return new frmZ_Tyoku_Zyou(state);
    case 14: return new frmZ_Tyoku_Tyukan(state);
    case 15: return new frmZ_Tyoku_Hei(state);
    case 16: return new frmZ_Sumikiri(state);
    case 17:
    // The constructor reads state.CalcKind, not the kind given here, so CalcKind must already be
    // set; with any value but 18 the window behaves as kind 17.
    case 18: return new frmZ_Tyoku_Pitch(state);
    case 19:
    case 20:
    // The same holds here: a CalcKind outside 19 to 21 is treated as 19.
    case 21: return new frmZ_En_Pitch(state);
    case 22: return new frmZ_Area(state);
    case 23: return new frmZ_Sankaku(state);
    default: return nullptr;
    }
}

}  // namespace zv::prepcalc
