/*
 * Computes the place and tangent direction at chainage TD on a straight, an arc or a clothoid,
 * from the element's base point. The signed distance L drives all three cases, and the results
 * pass a common range check before they are returned.
 */
#include "bas_RD_TyukanKeisan.h"

#include "calc/bas_RD_Curve.h"
#include "calc/Numeric.h"
#include "calc/sub_Hr.h"
#include "RouteMath.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::route::bas_RD_TyukanKeisan {

Point ComputePoint(Element kind, double radiusOrA, double TD0, double X0, double Y0, double T0packed, double TD)
{
    const double T0 = zv::calc::sub_Hr::Hr(T0packed).degrees;
    Point p;
    p.L = zv::text::checked(TD - TD0);
    const double L = p.L;
    switch (kind) {
    case Element::Straight:
        p.X = X0 + L * std::cos(T0 / zv::calc::Rho);
        p.Y = Y0 + L * std::sin(T0 / zv::calc::Rho);
        p.T = reduced(T0);
        break;
    case Element::Arc: {
        const double R = radiusOrA;
        const double r = std::abs(R);
        // The centre lies a quarter turn to the right of the tangent for a positive R, otherwise
        // to the left.
        const double Tc = R > 0 ? T0 + 90 : T0 + 270;
        const double Cx = X0 + r * std::cos(Tc / zv::calc::Rho);
        const double Cy = Y0 + r * std::sin(Tc / zv::calc::Rho);
        const double phi0 = Tc + 180;
        const double theta = zv::text::checkedDiv(std::abs(L) * zv::calc::Rho, r);
        // Going back along a left curve also turns clockwise about the centre. With T0 = 0, base
        // (0, 0), R = 100 and L = 157.08, the centre is (0, 100), phi runs from 270 to 360, and
        // the point is (100, 100) with direction 90.
        const bool clockwise = (R > 0 && L > 0) || (R <= 0 && L <= 0);
        const double phi = clockwise ? phi0 + theta : phi0 - theta;
        p.X = Cx + r * std::cos(phi / zv::calc::Rho);
        p.Y = Cy + r * std::sin(phi / zv::calc::Rho);
        p.T = reduced(clockwise ? T0 + theta : T0 - theta);
        break;
    }
    case Element::Clothoid: {
        const double A = radiusOrA;
        const double s = sign(A);
        const auto local = zv::calc::bas_RD_Curve::ClothoidXY(A, L);
        // The sign puts a point with negative L behind the base point.
        const double c = local.c * sign(L);
        const double sigma = std::abs(local.x) > 1e-10 ? std::atan(local.y / local.x) * s : 0.0;
        p.X = X0 + c * std::cos(T0 / zv::calc::Rho + sigma);
        p.Y = Y0 + c * std::sin(T0 / zv::calc::Rho + sigma);
        p.T = reduced(T0 + s * local.tau * zv::calc::Rho);
        // The radius takes the side from A: A = -100 and L = 50 give -200. It has no finite value
        // at L = 0, where the division raises.
        p.R = s * std::abs(zv::text::checkedDiv(A * A, L));
        break;
    }
    }
    for (double v : {p.X, p.Y, p.T, p.R})
        zv::text::checked(v);
    return p;
}

}  // namespace zv::zorvatrine::route::bas_RD_TyukanKeisan
