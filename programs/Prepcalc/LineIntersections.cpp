#include "LineIntersections.h"

#include <cmath>

#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Kouten_2.h"
#include "calc/sub_Kouten_4.h"
#include "text/RuntimeError.h"

namespace zv::prepcalc::LineIntersections {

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
    if (calc::sub_Kouten_4::Parallel(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y))
        return {};
    return calc::sub_Kouten_4::Kouten_4(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y);
}

}  // namespace zv::prepcalc::LineIntersections
