/*
 * Computes clothoid and arc points from their arguments alone, with no state kept between calls. A
 * spiral point takes two steps: ClothoidXY gives the local x, y and tau, which ClothoidPoint then
 * turns into the plane. Both placements swing a chord from the start point, and the sign of the
 * side, held in d, decides which way.
 */
#include "calc/bas_RD_Curve.h"

#include "calc/Numeric.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::bas_RD_Curve {

ClothoidLocal ClothoidXY(double A, double L)
{
    ClothoidLocal r;
    // Without this return L = 0 would fault in the inner division of A * A by L.
    if (std::fabs(L) < 1e-10)
        return r;
    // a = L^2 / A^2, twice the tangent angle; written as L / (A^2 / L) so that A = 0
    // is the division fault it always was.
    const double a = text::checkedDiv(L, text::checkedDiv(A * A, L));
    r.tau = a / 2;
    const double a2 = a * a;
    const double a4 = std::pow(a, 4), a6 = std::pow(a, 6), a8 = std::pow(a, 8), a10 = std::pow(a, 10);
    r.x = L * ((1 - a2 / 40) + a4 / 3456 - a6 / 599040 + a8 / 175472640 - a10 / 78033715200.0);
    r.y = (a * L / 6) * ((1 - a2 / 56) + a4 / 7040 - a6 / 1612800 + a8 / 588349440 - a10 / 313373491200.0);
    r.c = text::checked(std::sqrt(r.x * r.x + r.y * r.y));
    return r;
}

TangentPoint ClothoidPoint(double T0, double side, double X0, double Y0, double x, double y, double tau)
{
    const int d = signOf(side);
    const double c = std::sqrt(x * x + y * y);
    const double sigma = std::fabs(x) >= 1e-10 ? std::atan(y / x) : 0.0;
    TangentPoint p;
    p.X = X0 + c * std::cos(T0 + d * sigma);
    p.Y = Y0 + c * std::sin(T0 + d * sigma);
    p.T = T0 + d * tau;
    return p;
}

ArcResult ArcPoint(double T0, double side, double R, double X0, double Y0, double L)
{
    const int d = signOf(side);
    const double phi = text::checkedDiv(L, R);
    // The chord leaves the start at half the turned angle: R = 100 and L = 50 give phi = 0.5 and a
    // chord of 49.48, laid 0.25 rad off T0.
    const double chord = 2 * R * std::sin(phi / 2);
    ArcResult r;
    r.X = X0 + chord * std::cos(T0 + d * phi / 2);
    r.Y = Y0 + chord * std::sin(T0 + d * phi / 2);
    r.Tx = 100000 * std::cos(T0 + d * phi);
    r.Ty = 100000 * std::sin(T0 + d * phi);
    return r;
}

}  // namespace zv::calc::bas_RD_Curve
