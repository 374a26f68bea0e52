#include "calc/sub_IdoSigo.h"

#include "calc/Numeric.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Genten.h"
#include "text/RuntimeError.h"

#include <array>
#include <cmath>

namespace zv::calc::sub_IdoSigo {

namespace {

// The integrand (1 - e^2 sin^2)^(-3/2) expanded in powers of e^2 and each power of
// sin^2 written as cosines of multiple angles. Row k holds the coefficient of
// cos(2k psi) (A, B, C, ... I), column j that of e^(2j), through e^16.
constexpr double Coefficients[9][9] = {
    {1.0, 3.0 / 4, 45.0 / 64, 175.0 / 256, 11025.0 / 16384, 43659.0 / 65536,
     693693.0 / 1048576, 2760615.0 / 4194304, 703956825.0 / 1073741824},
    {0, 3.0 / 4, 15.0 / 16, 525.0 / 512, 2205.0 / 2048, 72765.0 / 65536, 297297.0 / 262144,
     19324305.0 / 16777216, 78217425.0 / 67108864},
    {0, 0, 15.0 / 64, 105.0 / 256, 2205.0 / 4096, 10395.0 / 16384, 1486485.0 / 2097152,
     6441435.0 / 8388608, 109504395.0 / 134217728},
    {0, 0, 0, 35.0 / 512, 315.0 / 2048, 31185.0 / 131072, 165165.0 / 524288,
     6441435.0 / 16777216, 29864835.0 / 67108864},
    {0, 0, 0, 0, 315.0 / 16384, 3465.0 / 65536, 99099.0 / 1048576, 585585.0 / 4194304,
     49774725.0 / 268435456},
    {0, 0, 0, 0, 0, 693.0 / 131072, 9009.0 / 524288, 585585.0 / 16777216,
     3828825.0 / 67108864},
    {0, 0, 0, 0, 0, 0, 3003.0 / 2097152, 45045.0 / 8388608, 1640925.0 / 134217728},
    {0, 0, 0, 0, 0, 0, 0, 6435.0 / 16777216, 109395.0 / 67108864},
    {0, 0, 0, 0, 0, 0, 0, 0, 109395.0 / 1073741824},
};

}  // namespace

const Series& series()
{
    static const Series s = [] {
        const sub_Bessel::Result ellipsoid = sub_Bessel::Bessel(0);
        const double e2 = ellipsoid.e2;
        Series r;
        r.scale = ellipsoid.a * (1 - e2);
        for (int k = 0; k < 9; ++k) {
            double coefficient = 0;
            for (int j = 8; j >= 0; --j)
                coefficient = coefficient * e2 + Coefficients[k][j];
            if (k == 0)
                r.A = coefficient;
            else
                r.b[k] = coefficient / (2 * k);
        }
        return r;
    }();
    return s;
}

double IdoSigo(double phi)
{
    // S = a(1 - e^2) [A phi - (B/2) sin 2phi + (C/4) sin 4phi - ... + (I/16) sin 16phi].
    // The sines of the multiples come from one sine and cosine of 2phi by the recurrence
    // sin((k+1)x) = 2 cos x sin kx - sin((k-1)x); the terms are added in order, so that
    // the sum rounds as it always has.
    const Series& s = series();
    const double cos2 = std::cos(2 * phi);
    double sinBefore = 0, sinK = std::sin(2 * phi);
    double sum = s.A * phi;
    for (int k = 1; k <= 8; ++k) {
        const double term = s.b[k] * sinK;
        sum += (k % 2 == 1) ? -term : term;
        const double sinNext = 2 * cos2 * sinK - sinBefore;
        sinBefore = sinK;
        sinK = sinNext;
    }
    return text::checked(s.scale * sum);
}

double OriginArc(int system)
{
    static const auto arcs = [] {
        std::array<double, 20> a{};
        for (int k = 1; k <= 19; ++k)
            a[static_cast<size_t>(k)] = IdoSigo(sub_Genten::Genten(k).phi0 / Rho);
        return a;
    }();
    if (system >= 1 && system <= 19)
        return arcs[static_cast<size_t>(system)];
    return IdoSigo(sub_Genten::Genten(system).phi0 / Rho);
}

}  // namespace zv::calc::sub_IdoSigo
