#pragma once
// The windows and runs of the steps built apart from the step panels: the approximate
// heights along routes, the traverse calculation, the result tables, the registration
// into the point file and the books list. A step is enabled by giving it here; a step
// without one stops after what its panel does itself.
#include <functional>

namespace zv::ui {
class MdiFrame;
}

namespace zv::polywalk {

struct PolywalkState;

struct PolywalkSteps {
    // The approximate-height panel (RouteEditorMode is 101 when it is called).
    std::function<void()> approxHeights;
    // The traverse step panel (RouteEditorMode is 102).
    std::function<void()> traverse;
    // The ruled result table and the S-T page; AbortFlag 0 when both were made.
    std::function<void()> resultTables;
    // The registration window of the route results (AdjustKind and GradeCode read).
    std::function<void()> registration;
    // The books list.
    std::function<void()> booksList;
    // Closes the windows of these steps.
    std::function<void()> closeAll;
};

// The steps built so far, for the frame and its state.
PolywalkSteps makePolywalkSteps(ui::MdiFrame* frame, PolywalkState& state);

}  // namespace zv::polywalk
