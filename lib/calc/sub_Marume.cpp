#include "calc/sub_Marume.h"

#include <cmath>

#include "text/RuntimeError.h"

namespace zv::calc::sub_Marume {

namespace {
constexpr double Limit = 2147483648.0;  // 2^31: the rounding holds its parts in 32 bits
}

Parts Split(double value, int decimals)
{
    Parts parts;
    parts.negative = value < 0;
    const double magnitude = std::fabs(value);
    if (!(magnitude < Limit))
        throw RuntimeError::of(err::Overflow);

    // The nudge is added to the fraction, not to the whole magnitude: above 2^17 a
    // double cannot hold |value| + 1e-11 and the nudge would vanish, so that the
    // integer part and the decimals could round differently. The fraction of a
    // double is exact, and below 1 it keeps the nudge to full precision.
    double whole = std::floor(magnitude);
    double fraction = (magnitude - whole) + 1e-11;
    if (fraction >= 1.0) {
        whole += 1.0;
        fraction -= 1.0;
        if (!(whole < Limit))
            throw RuntimeError::of(err::Overflow);
    }

    const double scale = std::pow(10.0, decimals);
    const double scaled = std::floor(scale * fraction + 0.5);
    if (!(scaled < Limit))
        throw RuntimeError::of(err::Overflow);

    parts.integer = static_cast<std::int64_t>(whole);
    parts.fraction = static_cast<std::int64_t>(scaled);
    if (decimals >= 0 && static_cast<double>(parts.fraction) >= scale) {
        // The decimals rounded up to a whole unit: carry it into the integer part.
        parts.integer += 1;
        parts.fraction -= static_cast<std::int64_t>(scale);
    }
    return parts;
}

double Marume(double value, int decimals)
{
    const Parts parts = Split(value, decimals);
    if (parts.integer == 0 && parts.fraction == 0)
        return 0.0;
    const double scale = std::pow(10.0, decimals);
    const double magnitude =
        static_cast<double>(parts.integer) + static_cast<double>(parts.fraction) / scale;
    return parts.negative ? -magnitude : magnitude;
}

}  // namespace zv::calc::sub_Marume
