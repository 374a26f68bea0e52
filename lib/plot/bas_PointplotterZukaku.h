#pragma once
// Fitting the plot picture to a coordinate extent: the picture gets its 9000 x 6000
// user scale, is cleared, the map is fitted, and the grid crosses and the north arrow
// are drawn.
#include "plot/PlotGeometry.h"

#include <cstdint>

namespace zv::ui {
class PictureBox;
}

namespace zv::plot::bas_PointplotterZukaku {

// `map` keeps its scale and centre when the extent has no width in X or Y; then nothing
// but the cleared picture is left (no grid, no north arrow). `maximised` chooses the
// smaller grid crosses of a maximised plot window.
void FitPlot(ui::PictureBox& picture, bool maximised, double xMin, double yMin, double xMax, double yMax,
             PlotMap& map, int16_t orientation);

}  // namespace zv::plot::bas_PointplotterZukaku
