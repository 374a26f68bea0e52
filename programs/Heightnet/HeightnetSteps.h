#pragma once
// The windows and runs of the later steps of the step panel (the data check, the check
// calculation, the adjustment, the mean-result tables, the accuracy-control tables).
// A step is enabled by giving it here; a step without one stops after its requirement
// test.
#include <functional>

namespace zv::ui {
class MdiFrame;
}

namespace zv::heightnet {

struct HeightnetState;

struct HeightnetSteps {
    // Fills and shows the check's result window (after the old summaries are deleted).
    std::function<void()> dataCheck;
    std::function<void()> checkCalculation;
    std::function<void()> adjustment;
    std::function<void()> meanResults;
    // Writes the accuracy-control tables; AbortFlag 0 when they were written.
    std::function<void()> accuracyTables;
    // Closes the windows of these steps.
    std::function<void()> closeAll;
};

// The steps built so far, for the frame and its state.
HeightnetSteps makeHeightnetSteps(ui::MdiFrame* frame, HeightnetState& state);

}  // namespace zv::heightnet
