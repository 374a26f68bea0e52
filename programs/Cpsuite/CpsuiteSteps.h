#pragma once
// The windows of the result-table step, built apart from the frame: the result-table
// menu of the panel and the two table viewers of the results list. A step without one
// stops after what the panel or the list does itself.
#include <functional>

namespace zv::ui {
class MdiFrame;
}

namespace zv::cpsuite {

struct CpsuiteSteps {
    // The result-table menu (the calculation date has been checked).
    std::function<void()> resultMenu;
    // The result table of a rigorous adjustment, or of a simple adjustment or traverse,
    // marked read-only and opened in the viewer.
    std::function<void()> showRigorousTable;
    std::function<void()> showSimpleTable;
    // Closes the windows of these steps.
    std::function<void()> closeAll;
};

// The steps built so far, for the frame.
CpsuiteSteps makeCpsuiteSteps(ui::MdiFrame* frame);

}  // namespace zv::cpsuite
