/*
 * Builds the method, result and DXF windows and returns them as plain ui::Form pointers, so
 * callers need not include the window classes; a method other than 11 or 12 gives nullptr.
 */
#include "VerazovWindows.h"

#include "ContourMethodWindow.h"
#include "frmCont_toDXF.h"
#include "frmGR_Contour.h"
#include "VerazovState.h"

namespace zv::verazov {

ui::Form* makeMethodWindow(int method, VerazovState& state, ui::MdiFrame* frame)
{
    if (method == GridMethod)
        return new frmContour_1(state, frame);
    if (method == TriangleMethod)
        return new frmContour_2(state, frame);
    return nullptr;
}

ui::Form* makeResultView(VerazovState& state) { return new frmGR_Contour(state); }

ui::Form* makeDxfWindow(VerazovState& state) { return new frmCont_toDXF(state); }

}  // namespace zv::verazov
