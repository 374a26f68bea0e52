#include "LineConstructions.h"

#include <cmath>

#include "LineIntersections.h"
#include "text/RuntimeError.h"

namespace zv::prepcalc::LineConstructions {

namespace LI = LineIntersections;

PlanePoint pointOnLine(const PlanePoint& base, const PlanePoint& toward, double s)
{
    return LI::moved(base, s, LI::direction(base, toward));
}

Midpoint midpoint(const PlanePoint& p1, const PlanePoint& p2)
{
    const double dX = checked(p1.X - p2.X);
    const double dY = checked(p1.Y - p2.Y);
    return {{checked((p1.X + p2.X) / 2), checked((p1.Y + p2.Y) / 2)}, checked(std::sqrt(dX * dX + dY * dY) / 2)};
}

}  // namespace zv::prepcalc::LineConstructions
