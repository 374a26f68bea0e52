#include "AngleConstructions.h"

#include "calc/sub_ArcCos.h"
#include "calc/sub_Gyaku.h"
#include "LineIntersections.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace zv::prepcalc::AngleConstructions {

namespace LI = LineIntersections;

namespace {

double sideLength(const PlanePoint& a, const PlanePoint& b)
{
    return calc::sub_Gyaku::Gyaku(text::checked(b.X - a.X), text::checked(b.Y - a.Y)).S;
}

// The angle of a cosine by the law of cosines, a rounding beyond +-1 counting as +-1.
double angleOf(double cosine)
{
    if (cosine >= 1)
        return 0;
    if (cosine <= -1)
        return 180;
    return calc::sub_ArcCos::ArcCos(cosine).degrees;
}

}  // namespace

PlanePoint openTraversePoint(const PlanePoint& base, double backsight, double angle, double s)
{
    return LI::moved(base, s, backsight + angle);
}

Inverse inverse(const PlanePoint& base, const PlanePoint& sight)
{
    const auto r = calc::sub_Gyaku::Gyaku(text::checked(sight.X - base.X), text::checked(sight.Y - base.Y));
    return {r.T, r.S};
}

std::optional<Triangle> triangle(const PlanePoint& A, const PlanePoint& B, const PlanePoint& C)
{
    Triangle t;
    t.c = sideLength(A, B);
    t.a = sideLength(B, C);
    t.b = sideLength(C, A);
    if (!(t.c * t.b >= 1e-6 && t.c * t.a >= 1e-6 && t.b * t.a >= 1e-6))
        return std::nullopt;
    t.A = angleOf(text::checkedDiv(t.b * t.b + t.c * t.c - t.a * t.a, 2 * t.b * t.c));
    t.B = angleOf(text::checkedDiv(t.c * t.c + t.a * t.a - t.b * t.b, 2 * t.c * t.a));
    t.C = angleOf(text::checkedDiv(t.a * t.a + t.b * t.b - t.c * t.c, 2 * t.a * t.b));
    const double s = (t.a + t.b + t.c) / 2;
    double product = text::checked((s - t.a) * s * (s - t.b) * (s - t.c));
    // Three points on one line leave the product a rounding either side of zero; a flat
    // triangle has the area 0, not a fault.
    if (product < 0 && product > -1e-12 * s * s * s * s)
        product = 0;
    t.area = text::checkedSqrt(product);
    return t;
}

}  // namespace zv::prepcalc::AngleConstructions
