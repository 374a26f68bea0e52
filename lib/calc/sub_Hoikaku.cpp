#include "calc/sub_Hoikaku.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <GeographicLib/Geodesic.hpp>

namespace zv::calc::sub_Hoikaku {

namespace {

// The digits the results are printed with: the length to the millimetre, the azimuths to
// a hundredth of a second in the books and to a ten-thousandth in the window. The series
// stands where it prints every one of them as the exact geodesic does, so results match
// the published tables digit for digit; a series that is merely within half a unit of the
// exact value may still round the other way, and then the exact geodesic is printed.
bool printsAlike(double a, double b, int decimals)
{
    return fun_Dbl_Format::Dbl_Format(a, 20, decimals) == fun_Dbl_Format::Dbl_Format(b, 20, decimals);
}

bool anglePrintsAlike(double a, double b)
{
    for (int decimals : {2, 4}) {
        const sub_HmsCut::Result x = sub_HmsCut::HmsCut(a, decimals), y = sub_HmsCut::HmsCut(b, decimals);
        if (x.D != y.D || x.M != y.M || !printsAlike(x.S, y.S, decimals))
            return false;
    }
    return true;
}

Result series(double B1, double L1, double B2, double L2)
{
    const double phiM = (B1 + B2) / 2;
    const sub_Bessel::Result radii = sub_Bessel::Bessel(phiM);
    const double N = radii.N;
    const double M = radii.M;
    const double t = std::tan(phiM / Rho);
    const double c = std::cos(phiM / Rho);
    const double h = radii.ep2 * c * c;
    const double P = (B2 - B1) / Rho;
    const double La = (L2 - L1) / Rho;

    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double h2 = h * h, h3 = h2 * h;
    const double c2 = c * c, c3 = c2 * c, c4 = c2 * c2, c5 = c4 * c, c6 = c4 * c2, c7 = c6 * c;
    const double P2 = P * P, P3 = P2 * P, P4 = P2 * P2, P5 = P4 * P, P6 = P4 * P2;
    const double La2 = La * La, La3 = La2 * La, La4 = La2 * La2, La5 = La4 * La, La6 = La4 * La2,
                 La7 = La6 * La;

    // North component S cos A.
    const double u =
        M * P
        + N / 24
              * ((3 * h - 6 * h2 + 9 * h3 - 3 * t2 * h + 21 * t2 * h2 - 54 * t2 * h3) * P3
                 + (-2 - 3 * t2 + 3 * t2 * h - 3 * t2 * h2 + 3 * t2 * h3) * c2 * P * La2)
        + N / 5760
              * ((-36 * h + 207 * h2 + 36 * t2 * h - 1062 * t2 * h2 + 135 * t4 * h2) * P5
                 + (-16 - 60 * t2 + 4 * h - 4 * h2 + 102 * t2 * h + 48 * t2 * h2 + 90 * t4 * h
                    - 630 * t4 * h2)
                       * c2 * P3 * La2
                 + (-8 - 20 * t2 + 15 * t4 - 8 * h + 96 * t2 * h - 15 * t4 * h + 15 * t4 * h2)
                       * c4 * P * La4)
        + N / 1935360
              * ((-190 - 2016 * t2) * c2 * P5 * La2
                 + (256 + 784 * t2 + 4200 * t4) * c4 * P3 * La4
                 + (-64 - 224 * t2 + 1148 * t4 - 42 * t6) * c6 * P * La6);

    // East component S sin A.
    const double v =
        N * c * La
        + N / 24
              * ((1 - h + h2 - h3 - 9 * t2 * h + 18 * t2 * h2 - 27 * t2 * h3) * c * P2 * La
                 - t2 * c3 * La3)
        + N / 5760
              * ((7 + 10 * h - 27 * h2 - 54 * t2 * h - 642 * t2 * h2 + 675 * t4 * h2) * c * P4 * La
                 + (-16 - 70 * t2 - 158 * t2 * h + 158 * t2 * h2 + 90 * t4 * h - 180 * t4 * h2)
                       * c3 * P2 * La3
                 + (-24 * t2 + 3 * t4 - 24 * t2 * h) * c5 * La5)
        + N / 1935360
              * (62 * c * P6 * La
                 + (-416 - 2954 * t2) * c3 * P4 * La3
                 + (-192 - 1680 * t2 + 2560 * t4) * c5 * P2 * La5
                 + (-816 * t2 + 528 * t4 - 6 * t6) * c7 * La7);

    // Convergence of the meridians between the two points, radians.
    const double dA =
        t * c * La
        + 1.0 / 24
              * ((3 + 2 * h - 2 * h2 + 2 * h3) * t * c * P2 * La + (2 + 2 * h) * t * c3 * La3)
        + 1.0 / 5760
              * ((75 - 4 * h + 92 * h2 - 120 * t2 * h + 264 * t2 * h2) * t * c * P4 * La
                 + (60 - 120 * t2 + 52 * h - 320 * t2 * h - 112 * t2 * h2) * t * c3 * P2 * La3
                 + (48 - 24 * t2 + 96 * h - 48 * h2 - 120 * t2 * h - 96 * t2 * h2) * t * c5 * La5)
        + 1.0 / 967680
              * (1281 * t * c * P6 * La
                 + (1050 - 5880 * t2) * t * c3 * P4 * La3
                 + (1008 - 5544 * t2 + 1008 * t4) * t * c5 * P2 * La5
                 + (816 - 1248 * t2 + 96 * t4) * t * c7 * La7);

    const sub_Gyaku::Result mean = sub_Gyaku::Gyaku(text::checked(u), text::checked(v));
    const double d = text::checked(dA) * Rho / 2;
    Result r;
    r.S = mean.S;
    r.A12 = mean.T - d;
    if (r.A12 < 0)
        r.A12 += 360;
    r.A21 = mean.T + d + 180;
    if (r.A21 >= 360)
        r.A21 -= 360;
    return r;
}

const GeographicLib::Geodesic& grs80()
{
    static const GeographicLib::Geodesic g(6378137.0, 1 / 298.257222101);
    return g;
}

double circle(double degrees)
{
    const double d = std::fmod(degrees, 360.0);
    return d < 0 ? d + 360 : (d >= 360 ? d - 360 : d);
}

}  // namespace

Result Hoikaku(double B1, double L1, double B2, double L2)
{
    if (!(std::fabs(B1) <= 90 && std::fabs(B2) <= 90 && std::isfinite(L1) && std::isfinite(L2)))
        throw text::RuntimeError::of(text::err::InvalidCall);
    double s12 = 0, azi1 = 0, azi2 = 0;
    grs80().Inverse(B1, L1, B2, L2, s12, azi1, azi2);
    Result exact;
    exact.S = s12;
    exact.A12 = circle(azi1);
    exact.A21 = circle(azi2 + 180);
    try {
        const Result r = series(B1, L1, B2, L2);
        if (printsAlike(r.S, exact.S, 3)
            && (exact.S == 0 || (anglePrintsAlike(r.A12, exact.A12) && anglePrintsAlike(r.A21, exact.A21))))
            return r;
    } catch (const text::RuntimeError&) {
        // The series overflows near a pole: the exact geodesic stands.
    }
    return exact;
}

}  // namespace zv::calc::sub_Hoikaku
