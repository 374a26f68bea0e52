#include "LineIntersections.h"

#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Kouten_2.h"
#include "calc/sub_Kouten_4.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv::prepcalc::LineIntersections {

namespace {

// Lines parallel but for the rounding their coordinates carry. The slopes' fixed 1e-14
// of sub_Kouten_4 is no measure at survey coordinates: the differences of two 5-digit
// coordinates are rounded to some 1e-11 m, enough to tilt a parallel copy of a line by
// more than that, and the "intersection" then lands some 1e16 m away. The cross product
// of the two directions is held against what the rounding of every coordinate can give.
bool parallelUpToRounding(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, const PlanePoint& p4)
{
    const double ax = p2.X - p1.X, ay = p2.Y - p1.Y, bx = p4.X - p3.X, by = p4.Y - p3.Y;
    double size = 0;
    for (const PlanePoint* p : {&p1, &p2, &p3, &p4})
        size = std::max({size, std::fabs(p->X), std::fabs(p->Y)});
    const double rounding = 64 * std::numeric_limits<double>::epsilon() * size;
    return std::fabs(ax * by - ay * bx) <= rounding * (std::hypot(ax, ay) + std::hypot(bx, by));
}

}  // namespace

bool noIntersection(const PlanePoint& p) { return std::fabs(p.X) + std::fabs(p.Y) < 1e-6; }

PlanePoint twoPointsTwoDirections(const PlanePoint& p1, double t1, const PlanePoint& p2, double t2)
{
    return calc::sub_Kouten_2::Kouten_2(p1.X, p1.Y, t1, p2.X, p2.Y, t2);
}

PlanePoint threePointsOneDirection(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double t3)
{
    const double t = direction(p2, p1);
    return calc::sub_Kouten_2::Kouten_2(p2.X, p2.Y, t, p3.X, p3.Y, t3);
}

PlanePoint perpendicularFoot(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3)
{
    const double t = direction(p2, p1);
    return calc::sub_Kouten_2::Kouten_2(p2.X, p2.Y, t, p3.X, p3.Y, t + 90);
}

PlanePoint parallelOffsets(const PlanePoint& p1, double w1, const PlanePoint& p2, const PlanePoint& p3, double w2)
{
    const double t1 = direction(p1, p2);
    const PlanePoint a = moved(p1, w1, t1 + 90);
    const double t2 = direction(p2, p3);
    const PlanePoint b = moved(p3, w2, t2 + 90);
    return calc::sub_Kouten_2::Kouten_2(a.X, a.Y, t1, b.X, b.Y, t2);
}

PlanePoint fourPoints(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, const PlanePoint& p4)
{
    if (calc::sub_Kouten_4::Parallel(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y) || parallelUpToRounding(p1, p2, p3, p4))
        return {};
    return calc::sub_Kouten_4::Kouten_4(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y);
}

}  // namespace zv::prepcalc::LineIntersections
