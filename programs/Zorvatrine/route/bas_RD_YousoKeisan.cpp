/*
 * Reduces a typed angle and its parameters to one filled CurveElements. A circular curve is
 * finished at once; the other types first settle A, L and R of the entering clothoid, and a switch
 * then adds the leaving side and the tangent lengths. Units inside are radians and metres, so the
 * angle is converted before any trigonometry.
 */
#include "bas_RD_YousoKeisan.h"

#include "calc/bas_RD_Curve.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/Numeric.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::route::bas_RD_YousoKeisan {

using zv::text::checked;
using zv::text::checkedDiv;
using zv::text::checkedSqrt;
namespace Curve = zv::calc::bas_RD_Curve;

namespace {

struct Spiral {
    double x, y, tau, S0, dR, Xm;
};

// The clothoid of parameter A and length L ending in radius R.
Spiral spiral(double A, double L, double R)
{
    const Curve::ClothoidLocal c = Curve::ClothoidXY(A, L);
    // The arc's centre lies R along the normal at KE, at (x - R sin tau, y + R cos tau); its
    // height less R is the shift. With A = L = R = 100, tau is 0.5, x 97.529 and y 16.371, giving
    // dR = 4.130 and Xm = 49.586.
    return {c.x, c.y, c.tau, c.c, c.y + R * std::cos(c.tau) - R, c.x - R * std::sin(c.tau)};
}

}  // namespace

CurveElements ComputeCurveElements(int type, double iaPacked, double A1, double R, double A2)
{
    CurveElements e;
    e.type = type;
    e.IAdeg = zv::calc::sub_Hr::Hr(iaPacked).degrees;
    const double IA = e.IAdeg / zv::calc::Rho;
    const double h = IA / 2;
    if (type == 1) {
        e.R = R;
        e.TL = checked(R * std::tan(h));
        e.Lc = R * IA;
        e.SL = checked(R * (text::checkedDiv(1, std::cos(h)) - 1));
        e.CL = e.Lc;
        return e;
    }
    double tau1 = 0;
    if (type == 2 || type == 3 || type == 5) {
        e.A1 = A1;
        e.R = R;
        e.L1 = text::checkedDiv(A1 * A1, R);
    } else {   // type 4: each clothoid turns by half the angle
        e.A1 = A1;
        // From tau = L^2 / (2 A^2) = h follows L = A sqrt(2h), and R comes out as a result; the
        // typed R is not read. A1 = 100 at 60 deg gives L1 = 102.333 and R = 97.721.
        e.L1 = A1 * text::checkedSqrt(2 * h);
        e.R = text::checkedDiv(A1 * A1, e.L1);
    }
    const Spiral s1 = spiral(e.A1, e.L1, e.R);
    tau1 = s1.tau;
    e.x1 = s1.x, e.y1 = s1.y, e.S01 = s1.S0, e.dR1 = s1.dR, e.Xm1 = s1.Xm;
    e.W = checked((e.R + e.dR1) * std::tan(h));
    switch (type) {
    case 2:
    case 4:
        e.A2 = e.A1, e.L2 = e.L1, e.x2 = e.x1, e.y2 = e.y1, e.S02 = e.S01, e.dR2 = e.dR1, e.Xm2 = e.Xm1;
        e.Tc1 = e.Tc2 = e.W + e.Xm1;
        e.Lc = type == 2 ? R * (IA - 2 * tau1) : 0;
        break;
    case 3: {
        e.A2 = A2;
        e.L2 = text::checkedDiv(A2 * A2, R);
        const Spiral s2 = spiral(A2, e.L2, R);
        e.x2 = s2.x, e.y2 = s2.y, e.S02 = s2.S0, e.dR2 = s2.dR, e.Xm2 = s2.Xm;
        // Replaces the W taken from dR1: the leaving side is the reference, and K carries the
        // difference of the shifts to both tangents.
        e.W = checked((R + e.dR2) * std::tan(h));
        const double K = text::checkedDiv(e.dR1 - e.dR2, std::sin(IA));
        e.Tc1 = e.W + e.Xm1 - K * std::cos(IA);
        e.Tc2 = e.W + e.Xm2 + K;
        e.Lc = R * (IA - tau1 - s2.tau);
        break;
    }
    case 5: {
        // The leaving clothoid takes the angle left over, so A2 is derived and the typed one
        // ignored. A1 = R = 100 at 60 deg leaves tau2 = 0.5472 and A2 = 104.61.
        const double tau2 = IA - tau1;
        e.A2 = R * text::checkedSqrt(2 * tau2);
        e.L2 = text::checkedDiv(e.A2 * e.A2, R);
        const Curve::ClothoidLocal c2 = Curve::ClothoidXY(e.A2, e.L2);
        e.x2 = c2.x, e.y2 = c2.y, e.S02 = c2.c;
        e.dR2 = c2.y + R * std::cos(tau2) - R;
        e.Xm2 = c2.x - R * std::sin(tau2);
        const double U1 = e.x1 - text::checkedDiv(e.y1, std::tan(tau1));
        const double U2 = e.x2 - text::checkedDiv(e.y2, std::tan(tau2));
        const double V1 = text::checkedDiv(e.y1, std::sin(tau1));
        const double V2 = text::checkedDiv(e.y2, std::sin(tau2));
        // The common tangent at KE cuts both main tangents; V1 + V2 is its length between them,
        // and the sine rule gives the two sides up to the IP.
        const double K = text::checkedDiv(V1 + V2, std::sin(IA));
        e.Tc1 = U1 + K * std::sin(tau2);
        e.Tc2 = U2 + K * std::sin(tau1);
        e.W = 0;
        e.Lc = 0;
        break;
    }
    default:
        throw zv::text::RuntimeError::of(zv::text::err::InvalidCall);
    }
    e.CL = checked(e.L1 + e.L2 + e.Lc);
    for (double v : {e.Tc1, e.Tc2, e.W, e.Lc, e.x2, e.y2, e.dR2, e.Xm2})
        checked(v);
    return e;
}

std::string IaText(double degrees)
{
    const auto a = zv::calc::sub_HmsCut::HmsCut(degrees, 2);
    return zv::text::padLeft(std::to_string(a.D), 3) + "°" + zv::text::padLeft(std::to_string(a.M), 2) + "′" +
           zv::calc::fun_Dbl_Format2::Dbl_Format2(a.S, 5, 2) + "″";
}

std::string LengthText(double value, int width) { return zv::calc::fun_Dbl_Format2::Dbl_Format2(value, width, 4); }

}  // namespace zv::zorvatrine::route::bas_RD_YousoKeisan
