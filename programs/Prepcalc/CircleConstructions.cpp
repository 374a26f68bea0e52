#include "CircleConstructions.h"

#include "calc/sub_ArcCos.h"
#include "calc/sub_ArcSin.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "LineIntersections.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::prepcalc::CircleConstructions {

namespace LI = LineIntersections;

namespace {

double distance(const PlanePoint& a, const PlanePoint& b)
{
    return calc::sub_Gyaku::Gyaku(text::checked(b.X - a.X), text::checked(b.Y - a.Y)).S;
}

// The circle about the origin with radius r and the line through (x0, y0) along the
// unit vector (ux, uy): the foot of the perpendicular from the centre, moved both ways
// along the line. Solving along the line, rather than through its slope, keeps lines
// close to constant X as exact as any other.
PointPair chord(double r, double x0, double y0, double ux, double uy)
{
    const double along = text::checked(x0 * ux + y0 * uy);
    const double across = text::checked(x0 * uy - y0 * ux);
    double d = text::checked(r * r - across * across);
    // A touching line comes out a rounding below zero as often as above it.
    if (d < 0 && d > -1e-12 * std::max(1.0, r * r))
        d = 0;
    const double h = text::checkedSqrt(d);
    const double fx = x0 - along * ux, fy = y0 - along * uy;
    return {{text::checked(fx + h * ux), text::checked(fy + h * uy)}, {text::checked(fx - h * ux), text::checked(fy - h * uy)}};
}

// The two points in the order the window shows them, moved back from the centre.
PointPair ordered(const PlanePoint& centre, PointPair p, bool constantX)
{
    const bool swap = constantX ? p.first.Y > p.second.Y : p.first.X < p.second.X;
    if (swap)
        std::swap(p.first, p.second);
    return {{text::checked(centre.X + p.first.X), text::checked(centre.Y + p.first.Y)},
            {text::checked(centre.X + p.second.X), text::checked(centre.Y + p.second.Y)}};
}

double normalised(double angle)
{
    if (angle < 0)
        return angle + 360;
    if (angle >= 360)
        return angle - 360;
    return angle;
}

}  // namespace

PointPair circleAndLineByPoints(const PlanePoint& centre, double r, const PlanePoint& p2, const PlanePoint& p3)
{
    const double x2 = text::checked(p2.X - centre.X), y2 = text::checked(p2.Y - centre.Y);
    const double dx = text::checked(p3.X - p2.X), dy = text::checked(p3.Y - p2.Y);
    const bool constantX = std::fabs(dx) < 1e-10;
    double ux = dx, uy = dy;
    if (constantX) {
        ux = 0;
        uy = 1;
    } else {
        const double n = std::hypot(dx, dy);
        ux = dx / n;
        uy = dy / n;
    }
    return ordered(centre, chord(r, x2, y2, ux, uy), constantX);
}

PointPair circleAndLineByDirection(const PlanePoint& centre, double r, const PlanePoint& p, double t)
{
    const double x0 = text::checked(p.X - centre.X), y0 = text::checked(p.Y - centre.Y);
    const double rad = calc::sub_Deg_Rad::Deg_Rad(t);
    const double ux = std::cos(rad), uy = std::sin(rad);
    return ordered(centre, chord(r, x0, y0, ux, uy), std::fabs(ux) < 1e-5);
}

std::optional<Tangents> tangents(const PlanePoint& centre, double r, const PlanePoint& p)
{
    const double t = LI::direction(p, centre);
    const double s = distance(p, centre);
    if (s < r)
        return std::nullopt;
    Tangents result;
    result.length = text::checkedSqrt(text::checked(s * s - r * r));
    const double alpha = calc::sub_ArcSin::ArcSin(text::checkedDiv(r, s)).degrees;
    result.angle1 = normalised(t - alpha);
    result.angle2 = normalised(t + alpha);
    result.points = {LI::moved(p, result.length, result.angle1), LI::moved(p, result.length, result.angle2)};
    return result;
}

std::optional<PointPair> twoCircles(const PlanePoint& c1, double r1, const PlanePoint& c2, double r2)
{
    const double t = LI::direction(c1, c2);
    const double s = distance(c1, c2);
    if (!(r1 + r2 >= s && std::fabs(r1 - r2) <= s))
        return std::nullopt;
    const double cosAlpha = text::checkedDiv(text::checked(r1 * r1 + s * s - r2 * r2), text::checked(2 * r1 * s));
    double alpha = 0;
    if (cosAlpha <= -1)
        alpha = 180;
    else if (cosAlpha < 1)
        alpha = calc::sub_ArcCos::ArcCos(cosAlpha).degrees;
    return PointPair{LI::moved(c1, r1, t - alpha), LI::moved(c1, r1, t + alpha)};
}

std::optional<Circle> throughThreePoints(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3)
{
    const PlanePoint o = LI::bisectors(p1, p2, p3);
    if (LI::noIntersection(o))
        return std::nullopt;
    return Circle{o, distance(o, p2)};
}

}  // namespace zv::prepcalc::CircleConstructions
