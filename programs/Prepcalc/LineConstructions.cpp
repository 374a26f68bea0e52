/*
 * Finds a point along a line by its direction and the middle of two points; differences, means and
 * the half distance go through text::checked.
 */
#include "LineConstructions.h"

#include "LineIntersections.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::prepcalc::LineConstructions {

namespace LI = LineIntersections;

PlanePoint pointOnLine(const PlanePoint& base, const PlanePoint& toward, double s)
{
    return LI::moved(base, s, LI::direction(base, toward));
}

Midpoint midpoint(const PlanePoint& p1, const PlanePoint& p2)
{
    // Points (0, 0) and (6, 8) give -6 and -8, so the half distance is 5.
    const double dX = text::checked(p1.X - p2.X);
    const double dY = text::checked(p1.Y - p2.Y);
    return {{text::checked((p1.X + p2.X) / 2), text::checked((p1.Y + p2.Y) / 2)}, text::checked(std::sqrt(dX * dX + dY * dY) / 2)};
}

}  // namespace zv::prepcalc::LineConstructions
