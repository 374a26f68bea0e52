/*
 * Derives the ellipsoid's constants from a and f on each call, then the radii at the given
 * latitude. The constants do not depend on phi, so a caller that needs only them may pass any
 * latitude.
 */
#include "calc/sub_Bessel.h"

#include "calc/Numeric.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_Bessel {

Result Bessel(double phi)
{
    constexpr double a = 6378137.0;
    constexpr double f = 1.0 / 298.257222101;
    constexpr double b = a * (1 - f);

    Result r;
    r.a = a;
    r.e2 = (a * a - b * b) / (a * a);
    r.ep2 = (a * a - b * b) / (b * b);
    const double sinPhi = std::sin(phi / Rho);
    const double w = text::checkedSqrt(1 - r.e2 * sinPhi * sinPhi);
    r.N = a / w;
    r.M = a * (1 - r.e2) / (w * w * w);
    r.R = text::checked(std::sqrt(r.M * r.N));
    return r;
}

}  // namespace zv::calc::sub_Bessel
