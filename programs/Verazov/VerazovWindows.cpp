#include "VerazovWindows.h"

#include "ContourMethodWindow.h"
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

ui::Form* makeResultView(VerazovState&) { return nullptr; }

ui::Form* makeDxfWindow(VerazovState&) { return nullptr; }

}  // namespace zv::verazov
