#include "calc/sub_Latlonplane.h"

#include "calc/Numeric.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Genten.h"
#include "calc/sub_IdoSigo.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_Latlonplane {

Result Latlonplane(int system, double B, double L)
{
    Result r;
    if (system == 0) {
        r.m = 1;
        return r;
    }
    const sub_Genten::Result origin = sub_Genten::Genten(system);
    const sub_Bessel::Result radii = sub_Bessel::Bessel(B);
    const double N = radii.N;
    const double M = radii.M;
    const double m0 = origin.m0;

    const double phi = B / Rho;
    const double t = std::tan(phi);
    const double c = std::cos(phi);
    const double eta2 = radii.ep2 * c * c;
    const double l = (L - origin.lambda0) / Rho;

    const double t2 = t * t, t4 = t2 * t2, t6 = t4 * t2;
    const double c2 = c * c, c3 = c2 * c, c4 = c2 * c2, c5 = c4 * c, c6 = c4 * c2, c7 = c6 * c,
                 c8 = c4 * c4;
    const double l2 = l * l, l3 = l2 * l, l4 = l2 * l2, l5 = l4 * l, l6 = l4 * l2, l7 = l6 * l,
                 l8 = l4 * l4;
    const double eta4 = eta2 * eta2;

    r.X = m0 * (sub_IdoSigo::IdoSigo(phi) - sub_IdoSigo::OriginArc(system)
                + N / 2 * c2 * t * l2
                + N / 24 * c4 * t * (5 - t2 + 9 * eta2 + 4 * eta4) * l4
                - N / 720 * c6 * t * (-61 + 58 * t2 - t4 - 270 * eta2 + 330 * t2 * eta2) * l6
                - N / 40320 * c8 * t * (-1385 + 3111 * t2 - 543 * t4 + t6) * l8);
    r.Y = m0 * (N * c * l
                - N / 6 * c3 * (-1 + t2 - eta2) * l3
                - N / 120 * c5 * (-5 + 18 * t2 - t4 - 14 * eta2 + 58 * t2 * eta2) * l5
                - N / 5040 * c7 * (-61 + 479 * t2 - 179 * t4 + t6) * l7);
    r.gamma = -Rho * (t * c * l
                      + 1.0 / 3 * t * c3 * (1 + 3 * eta2 + 2 * eta4) * l3
                      + 1.0 / 15 * t * c5 * (2 - t2) * l5);
    const double MN = M * N;
    const double Y2 = r.Y * r.Y;
    r.m = m0 * (1 + Y2 / (2 * MN * m0 * m0) + Y2 * Y2 / (24 * MN * MN * m0 * m0 * m0 * m0));

    r.X = text::checked(r.X);
    r.Y = text::checked(r.Y);
    r.gamma = text::checked(r.gamma);
    r.m = text::checked(r.m);
    return r;
}

}  // namespace zv::calc::sub_Latlonplane
