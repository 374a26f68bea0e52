#pragma once
// The control-point plot as the data windows use it for picking stations: shown beside
// them in the station-picking mode, and its pick line taken off after a write or a clear.
namespace zv::ui {
class MdiFrame;
}

namespace zv::cpsuite {

// Shows the plot (PlotMode 14) at left 30, top 1100 twips, in `frame` when given; a plot
// already open is raised. A plot that cannot load leaves the entry to the lists.
void showNetworkPlot(ui::MdiFrame* frame);
// Takes the pick line off the plot when a plot opened since the window loaded
// (PlotOpen 1) is still loaded.
void eraseNetworkPickLine();

}  // namespace zv::cpsuite
