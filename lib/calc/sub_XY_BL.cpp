/*
 * Converts a plane point to latitude, longitude, convergence and scale factor. SigoIdo first turns
 * X into a latitude on the central meridian, Bessel supplies the radii there, and power series in
 * the unscaled y then correct for the distance from that meridian. The scale factor comes last
 * because it needs the radii at the corrected latitude.
 */
#include "calc/sub_XY_BL.h"

#include "calc/Numeric.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Genten.h"
#include "calc/sub_SigoIdo.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_XY_BL {

Result XY_BL(int system, double X, double Y)
{
    Result r;
    // Returns before the origin lookup; B, L and gamma keep their initial zeros.
    if (system == 0) {
        r.m = 1;
        return r;
    }
    const sub_Genten::Result origin = sub_Genten::Genten(system);
    const double m0 = origin.m0;
    const double phi1 = sub_SigoIdo::SigoIdo(system, X);
    const sub_Bessel::Result radii1 = sub_Bessel::Bessel(phi1);
    const double N1 = radii1.N;
    const double t = std::tan(phi1 / Rho);
    const double c = std::cos(phi1 / Rho);
    const double eta2 = radii1.ep2 * c * c;
    const double y = Y / m0;

    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double eta4 = eta2 * eta2;
    const double N2 = N1 * N1, N3 = N2 * N1, N4 = N2 * N2, N5 = N4 * N1, N6 = N4 * N2,
                 N7 = N6 * N1, N8 = N4 * N4;
    const double y2 = y * y, y3 = y2 * y, y4 = y2 * y2, y5 = y4 * y, y6 = y4 * y2, y7 = y6 * y,
                 y8 = y4 * y4;

    // Only even powers of y appear, so points mirrored about the central meridian share a
    // latitude. The bracket is in radians.
    r.B = phi1
          + Rho * (-0.5 * (t / N2) * (1 + eta2) * y2
                   + 1.0 / 24 * (t / N4)
                         * (5 + 3 * t2 + 6 * eta2 - 6 * t2 * eta2 - 3 * eta4 - 9 * t2 * eta4) * y4
                   - 1.0 / 720 * (t / N6)
                         * (61 + 90 * t2 + 45 * t4 + 107 * eta2 - 162 * t2 * eta2
                            - 45 * t4 * eta2)
                         * y6
                   + 1.0 / 40320 * (t / N8) * (1385 + 3633 * t2 + 4095 * t4 + 1575 * t6) * y8);
    // Odd powers make the longitude difference change sign with Y.
    r.L = origin.lambda0
          + Rho * text::checkedDiv(1.0, c)
                * (y / N1
                   - 1.0 / 6 * (1 / N3) * (1 + 2 * t2 + eta2) * y3
                   + 1.0 / 120 * (1 / N5) * (5 + 28 * t2 + 24 * t4 + 6 * eta2 + 8 * t2 * eta2) * y5
                   - 1.0 / 5040 * (1 / N7) * (61 + 662 * t2 + 1320 * t4 + 720 * t6) * y7);
    // The leading minus makes gamma negative for a point north of the equator with positive Y.
    r.gamma = -Rho * ((t / N1) * y
                      - 1.0 / 3 * (t / N3) * (1 + t2 - eta2) * y3
                      + 1.0 / 15 * (t / N5) * (1 + t2) * (2 + 3 * t2) * y5);

    const sub_Bessel::Result radii = sub_Bessel::Bessel(r.B);
    const double MN = radii.M * radii.N;
    const double Y2 = Y * Y;
    // Y = 0 gives exactly m0; at Y = 100000 with MN near 4.06e13 the first correction is about
    // 0.000123.
    r.m = m0 * (1 + Y2 / (2 * MN * m0 * m0) + Y2 * Y2 / (24 * MN * MN * m0 * m0 * m0 * m0));

    r.B = text::checked(r.B);
    r.L = text::checked(r.L);
    r.gamma = text::checked(r.gamma);
    r.m = text::checked(r.m);
    return r;
}

}  // namespace zv::calc::sub_XY_BL
