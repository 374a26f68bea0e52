/*
 * Fits a coordinate range into the picture and converts in both directions. toCoord undoes
 * toPicture only with the same map and orientation, and a map fits its extent only in the
 * orientation it was made for.
 */
#include "plot/PlotGeometry.h"

#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace zv::plot {

bool fitMap(const PlotExtent& e, int orientation, PlotMap& map) {
    const double x0 = std::floor(e.xMin), y0 = std::floor(e.yMin);
    // Flooring comes before the width test: 10.2 to 10.9 has span 0 and is refused, 10.9 to 11.1
    // has span 1.
    const double spanX = std::floor(e.xMax) - x0;
    const double spanY = std::floor(e.yMax) - y0;
    map.px = kPlotWidth / 2;
    map.py = kPlotHeight / 2;
    if (std::abs(spanX) < 1e-6 || std::abs(spanY) < 1e-6) return false;
    // The smaller ratio keeps both axes inside: spans X 100 and Y 50 give min(90, 120) = 90 here,
    // min(180, 60) = 60 otherwise.
    if (orientation == 1)
        map.s = std::min(kPlotWidth / spanX, kPlotHeight / spanY);
    else
        map.s = std::min(kPlotWidth / spanY, kPlotHeight / spanX);
    map.cx = spanX / 2 + x0;
    map.cy = spanY / 2 + y0;
    text::checked(map.s);
    return true;
}

PicturePoint toPicture(const PlotMap& m, int orientation, double X, double Y) {
    if (orientation == 1) return {m.px + m.s * (X - m.cx), m.py + m.s * (Y - m.cy)};
    return {m.px + m.s * (Y - m.cy), m.py - m.s * (X - m.cx)};
}

PlotCoord toCoord(const PlotMap& m, int orientation, double x, double y) {
    if (orientation == 1) return {m.cx + text::checkedDiv(x - m.px, m.s), m.cy + text::checkedDiv(y - m.py, m.s)};
    return {m.cx - text::checkedDiv(y - m.py, m.s), m.cy + text::checkedDiv(x - m.px, m.s)};
}

}  // namespace zv::plot
