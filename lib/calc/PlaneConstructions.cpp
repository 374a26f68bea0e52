/*
 * Both constructions take their bearings from direction and place their points through moved,
 * whose checked sums raise a fault instead of returning a bad coordinate.
 */
#include "calc/PlaneConstructions.h"

#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::PlaneConstructions {

double direction(const PlanePoint& a, const PlanePoint& b)
{
    return sub_Gyaku::Gyaku(text::checked(b.X - a.X), text::checked(b.Y - a.Y)).T;
}

PlanePoint moved(const PlanePoint& p, double d, double t)
{
    const double r = sub_Deg_Rad::Deg_Rad(t);
    return {text::checked(p.X + d * std::cos(r)), text::checked(p.Y + d * std::sin(r))};
}

PointPair parallelLine(const PlanePoint& p1, const PlanePoint& p2, double w)
{
    const double t = direction(p1, p2);
    // The sum t + 90 may pass 360; only its cosine and sine are used, so it needs no reduction.
    return {moved(p1, w, t + 90), moved(p2, w, t + 90)};
}

CornerCut cornerCut(const PlanePoint& p1, const PlanePoint& vertex, const PlanePoint& p2, double l)
{
    const double t1 = direction(vertex, p1);
    const double t2 = direction(vertex, p2);
    // The order of the legs does not matter: directions 350 and 10 give -340, then 20; 10 and 350
    // give 340, then 20.
    double angle = t2 - t1;
    if (angle < 0)
        angle += 360;
    if (angle > 180)
        angle = 360 - angle;
    const double d = text::checkedDiv(l / 2, std::sin(sub_Deg_Rad::Deg_Rad(angle / 2)));
    return {angle, d, {moved(vertex, d, t1), moved(vertex, d, t2)}};
}

}  // namespace zv::calc::PlaneConstructions
