/*
 * Computes a height by measuring the signed distance from the IP, picking the grade on that side
 * and subtracting the parabola's correction, which stays 0 outside the curve. A VCL of 0 never
 * reaches the division by it.
 */
#include "bas_RoadprofilePlan.h"

#include "calc/fun_Dbl_Format2.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::route::bas_RoadprofilePlan {

PlanHeight ComputePlanHeight(const Curve& curve, double TD)
{
    const double h = curve.VCL * 0.5;
    const double l = zv::text::checked(TD - curve.TD0);
    const double d = curve.i1 - curve.i2;
    PlanHeight r;
    double y = 0;
    if (l >= 0) {
        r.G = curve.FH0 + curve.i2 * l * 0.01;
        // At the IP itself, with grades 3 and -2, VCL 100 and FH0 50: y = 50 * 50 * 5 / 20000 =
        // 0.625, FH = 49.375.
        if (std::abs(l) < h)
            y = (h - l) * (h - l) * d / (curve.VCL * 200);
    } else {
        r.G = curve.FH0 - curve.i1 * std::abs(l) * 0.01;
        if (std::abs(l) < h)
            y = (l + h) * (l + h) * d / (curve.VCL * 200);
    }
    r.y = d >= 0 ? std::abs(y) : -std::abs(y);
    r.FH = r.G - r.y;
    r.onCurve = h - std::abs(l) >= 0;
    for (double v : {r.G, r.y, r.FH})
        zv::text::checked(v);
    return r;
}

double VerticalRadius(double i1, double i2, double VCL)
{
    return std::abs(zv::text::checkedDiv(VCL * 100, zv::text::checked(i1 - i2)));
}

std::string HeightText(double value) { return zv::calc::fun_Dbl_Format2::Dbl_Format2(value, 8, 3); }

}  // namespace zv::zorvatrine::route::bas_RoadprofilePlan
