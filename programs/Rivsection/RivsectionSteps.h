#pragma once
// The windows and tables of the later steps of the river cross-section program: the
// cross-section calculation, the section graphics, the soundings, the pitch division,
// the longitudinal data, and the tables and panels the results list opens. A step is
// enabled by giving it here; until then its button (or list entry) stays disabled.
#include <functional>
#include <string>

namespace zv::ui {
class MdiFrame;
}

namespace zv::rivsection {

struct RivsectionSteps {
    // The step panel's steps: each shows its window in the frame.
    std::function<void()> calculation;          // "河川横断計算", after the file test
    std::function<void()> sectionGraphics;      // SurveyKind and ViewKind set; AbortFlag 1 when it closed itself
    std::function<void()> longitudinalLines;    // the line-choice panel of the longitudinal view
    std::function<void()> soundings;
    std::function<void()> pitch;
    std::function<void()> longitudinal;
    // Closes the windows of the steps above when they are open.
    std::function<void()> closeAll;

    // The results list: the water-edge pile table writer (AbortFlag 1 when it failed and
    // said so), the results-table writer (kind 0 plain, 1 with pitch values; the file name
    // in the site folder; AbortFlag 1 when it failed and said so), and the accuracy-control
    // table panel with its closing.
    std::function<void()> waterEdgeTable;
    std::function<void(int kind, const std::string& fileName)> resultsTable;
    std::function<void(ui::MdiFrame* frame)> accuracyPanel;
    std::function<void()> closeAccuracyPanel;
};

// The steps built so far.
RivsectionSteps makeRivsectionSteps(ui::MdiFrame* frame);

}  // namespace zv::rivsection
