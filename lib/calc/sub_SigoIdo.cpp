#include "calc/sub_SigoIdo.h"

#include "calc/Numeric.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Genten.h"
#include "calc/sub_IdoSigo.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_SigoIdo {

namespace {
// Far more rounds than any input needs; it only keeps a value that cannot settle
// (NaN or an absurd X) from hanging the program.
constexpr int MaxRounds = 100;
}  // namespace

double SigoIdo(int system, double X)
{
    const sub_Genten::Result origin = sub_Genten::Genten(system);
    const sub_Bessel::Result ellipsoid = sub_Bessel::Bessel(0);
    const double a = ellipsoid.a;
    const double e2 = ellipsoid.e2;

    const double target = text::checkedDiv(X, origin.m0) + sub_IdoSigo::OriginArc(system);
    double phi = origin.phi0 / Rho;
    for (int round = 0; round < MaxRounds; ++round) {
        const double diff = sub_IdoSigo::IdoSigo(phi) - target;
        const double s = std::sin(phi);
        const double c = std::cos(phi);
        const double w2 = 1 - e2 * s * s;
        const double w = text::checkedSqrt(w2);  // w2^1.5 as w2 w: a power costs more than a round
        const double next = text::checked(phi + text::checkedDiv(2 * diff * (w2 * w), 3 * e2 * diff * s * c * w - 2 * a * (1 - e2)));
        const bool settled = std::fabs(next - phi) * Rho * 3600 < 2e-6;
        phi = next;
        if (settled)
            return phi * Rho;
    }
    throw text::RuntimeError::of(text::err::Overflow);
}

}  // namespace zv::calc::sub_SigoIdo
