#pragma once
// The geometry of the plot picture: 9000 x 6000 drawing units, origin top-left, y
// downwards. A coordinate pair (X north, Y east, metres) maps to it by the centre of
// the fitted extent, one scale for both axes and the picture centre (4500, 3000).
// Orientation 2 (and any value but 1) shows north up, orientation 1 north to the right.
#include <optional>

namespace zv::plot {

inline constexpr double kPlotWidth = 9000;
inline constexpr double kPlotHeight = 6000;

// A coordinate range (metres).
struct PlotExtent {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The map from coordinates to picture units. All zero before the first fit.
struct PlotMap {
    double cx = 0, cy = 0;   // centre of the extent (metres)
    double s = 0;            // picture units per metre
    double px = 0, py = 0;   // picture centre
};

struct PicturePoint {
    double x = 0, y = 0;
};

struct PlotCoord {
    double X = 0, Y = 0;
};

// Fits `map` to `extent`: the extent's values are floored to whole metres; the picture
// centre becomes (4500, 3000). When the floored extent has no width in X or in Y the
// scale and centre keep their values and false is returned (nothing can be drawn).
bool fitMap(const PlotExtent& extent, int orientation, PlotMap& map);

// Coordinates to picture units and back.
PicturePoint toPicture(const PlotMap& map, int orientation, double X, double Y);
PlotCoord toCoord(const PlotMap& map, int orientation, double x, double y);

}  // namespace zv::plot
