#pragma once
// The rubber-band pick line of the plot (PickLine, PickLineShown of the program-wide
// state). It lives on the overlay of the picture (see PlotRubberBand.h).
namespace zv::ui {
class PictureBox;
}

namespace zv::plot {
class PlotCanvas;
}

namespace zv::plot::bas_Kakuti {

// When the line is shown, takes the red line PickLine off the overlay; then the copy pen
// (13) and PickLineShown := 0.
void ErasePickLine(ui::PictureBox& picture);
void ErasePickLine(PlotCanvas& plot);
// What a window that took the picks leaves when it goes: the pick line and the red trail
// from each of its picked points to the next leave the overlay.
void ErasePicks(ui::PictureBox& picture);
// Closes the plot window that is open, with its distance and area tools.
void UnloadPlotWindows();

}  // namespace zv::plot::bas_Kakuti
