#include "LineConstructions.h"

#include <cmath>

#include "LineIntersections.h"
#include "calc/sub_Deg_Rad.h"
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

PointPair parallelLine(const PlanePoint& p1, const PlanePoint& p2, double w)
{
    const double t = LI::direction(p1, p2);
    return {LI::moved(p1, w, t + 90), LI::moved(p2, w, t + 90)};
}

CornerCut cornerCut(const PlanePoint& p1, const PlanePoint& vertex, const PlanePoint& p2, double l)
{
    const double t1 = LI::direction(vertex, p1);
    const double t2 = LI::direction(vertex, p2);
    double angle = t2 - t1;
    if (angle < 0)
        angle += 360;
    if (angle > 180)
        angle = 360 - angle;
    const double d = checkedDiv(l / 2, std::sin(calc::sub_Deg_Rad::Deg_Rad(angle / 2)));
    return {angle, d, {LI::moved(vertex, d, t1), LI::moved(vertex, d, t2)}};
}

}  // namespace zv::prepcalc::LineConstructions
