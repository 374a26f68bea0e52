#include "bas_RD_SuisenKeisan.h"

#include "calc/bas_RD_Curve.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Kouten_2.h"
#include "RouteMath.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::route::bas_RD_SuisenKeisan {

namespace {

// Degrees within which two directions are the same one: far above the rounding of sums
// of directions near 360 and far below the tenth of a second that is shown.
constexpr double AngleRounding = 1e-9;
// Metres within which a point stands on a normal of the route: a tenth of the millimetre
// that is shown, far above the rounding of coordinates of a plane system.
constexpr double LengthRounding = 1e-4;

Foot onStraight(double TD0, double X0, double Y0, double T0, double X, double Y)
{
    const auto F = zv::calc::sub_Kouten_2::Kouten_2(X0, Y0, T0, X, Y, T0 + 90);
    Foot foot;
    foot.found = true;
    foot.X = F.X;
    foot.Y = F.Y;
    foot.W = zv::calc::sub_Gyaku::Gyaku(X - F.X, Y - F.Y).S;
    const double toPoint = zv::calc::sub_Gyaku::Gyaku(X - X0, Y - Y0).T;
    if (SideOfLine(T0, toPoint, 2) == 1)
        foot.W = -foot.W;
    const auto toFoot = zv::calc::sub_Gyaku::Gyaku(F.X - X0, F.Y - Y0);
    double delta = toFoot.T - T0;
    if (delta < 0)
        delta += 360;
    foot.TD = (delta >= 90 && delta <= 270) ? TD0 - toFoot.S : TD0 + toFoot.S;
    foot.T = reduced(T0);
    return foot;
}

Foot onArc(double R, double TD0, double X0, double Y0, double T0, double X, double Y)
{
    const double r = std::abs(R);
    const double Tc = R > 0 ? T0 + 90 : T0 + 270;
    const double Cx = X0 + r * std::cos(Tc / zv::calc::Rho);
    const double Cy = Y0 + r * std::sin(Tc / zv::calc::Rho);
    const auto CP = zv::calc::sub_Gyaku::Gyaku(X - Cx, Y - Cy);
    Foot foot;
    foot.found = true;
    foot.T = R > 0 ? CP.T + 90 : CP.T + 270;
    // A sum a rounding below 360 is the direction 0: directions run from 0 below 360.
    if (foot.T >= 360 - AngleRounding)
        foot.T -= 360;
    if (foot.T < 0)
        foot.T = 0;
    foot.X = Cx + r * std::cos(CP.T / zv::calc::Rho);
    foot.Y = Cy + r * std::sin(CP.T / zv::calc::Rho);
    // Outside a right-turning arc is its left side.
    foot.W = R > 0 ? r - CP.S : CP.S - r;
    // The whole circle ahead of the BC: the chainage never runs back from it.
    double alpha = R > 0 ? foot.T - T0 : T0 - foot.T;
    if (alpha < 0)
        alpha += 360;
    // Whether the foot lies behind the BC (a full circle on) is decided on lengths, not
    // on the angle: near the centre a rounding of the coordinates turns the angle by far
    // more than any fixed window, while the point's place along the BC's tangent and
    // toward the centre keeps the rounding of the coordinates. A point on the BC's side of
    // the centre less than the tolerance behind the BC's normal has its foot at the BC.
    if (alpha > 180) {
        const double dX = X - X0, dY = Y - Y0;
        const double along = dX * std::cos(T0 / zv::calc::Rho) + dY * std::sin(T0 / zv::calc::Rho);
        const double towardCentre = dX * std::cos(Tc / zv::calc::Rho) + dY * std::sin(Tc / zv::calc::Rho);
        if (along >= -LengthRounding && towardCentre < r) {
            alpha = 0;
            foot.X = X0;
            foot.Y = Y0;
            foot.T = reduced(T0);
        }
    }
    foot.TD = TD0 + r * alpha / zv::calc::Rho;
    return foot;
}

Foot onClothoid(double A, double TD0, double X0, double Y0, double T0, double X, double Y)
{
    const double s = sign(A);
    const double t0 = T0 / zv::calc::Rho;
    double l = 0;
    double sigma = 0;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const auto local = zv::calc::bas_RD_Curve::ClothoidXY(A, l);
        const double c = local.c * sign(l);
        if (std::abs(local.x) > 1e-10)
            sigma = std::atan(local.y / local.x) * s;
        const double Qx = X0 + c * std::cos(t0 + sigma);
        const double Qy = Y0 + c * std::sin(t0 + sigma);
        const double Tq = reduced(T0 + s * local.tau * zv::calc::Rho);
        const auto QP = zv::calc::sub_Gyaku::Gyaku(X - Qx, Y - Qy);
        const double delta = (QP.T - Tq) / zv::calc::Rho;
        const double p = QP.S * std::cos(delta);
        if (!std::isfinite(p) || !std::isfinite(Qx) || !std::isfinite(Qy))
            return {};
        if (std::abs(p) >= 1e-7) {
            l += p;
            continue;
        }
        Foot foot;
        foot.found = true;
        foot.X = Qx;
        foot.Y = Qy;
        foot.T = Tq;
        foot.W = std::sin(delta) > 0 ? QP.S : -QP.S;
        foot.TD = TD0 + l;
        return foot;
    }
    return {};
}

}  // namespace

int16_t SideOfLine(double T0, double direction, int16_t side)
{
    double d = direction - T0;
    if (d < 0)
        d += 360;
    if (d < 180)
        return 2;
    if (d > 180)
        return 1;
    return side;
}

Foot ComputeFoot(Element kind, double radiusOrA, double TD0, double X0, double Y0, double T0packed, double X,
                 double Y)
{
    const double T0 = zv::calc::sub_Hr::Hr(T0packed).degrees;
    Foot foot;
    switch (kind) {
    case Element::Straight: foot = onStraight(TD0, X0, Y0, T0, X, Y); break;
    case Element::Arc: foot = onArc(radiusOrA, TD0, X0, Y0, T0, X, Y); break;
    case Element::Clothoid: foot = onClothoid(radiusOrA, TD0, X0, Y0, T0, X, Y); break;
    }
    if (foot.found) {
        for (double v : {foot.TD, foot.X, foot.Y, foot.T, foot.W})
            zv::text::checked(v);
    }
    return foot;
}

std::string LengthText(double value, int decimals)
{
    return zv::calc::fun_Dbl_Format::Dbl_Format(value, 15, decimals) + "   ";
}

std::string AngleText(double degrees, int decimals)
{
    const auto dms = zv::calc::sub_HmsCut::HmsCut(degrees, decimals);
    auto right = [](const std::string& text, size_t width) {
        return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
    };
    return right(std::to_string(dms.D), 4) + "°" + right(std::to_string(dms.M), 2) + "′" +
           zv::calc::fun_Dbl_Format::Dbl_Format(dms.S, decimals + 3, decimals) + "″";
}

std::string OffsetText(double W, int decimals)
{
    return (W >= 0 ? "R " : "L ") + zv::text::trimmed(zv::calc::fun_Dbl_Format::Dbl_Format(std::abs(W), 15, decimals)) +
           "   ";
}

}  // namespace zv::zorvatrine::route::bas_RD_SuisenKeisan
