#include "calc/sub_Marume.h"

#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_Marume {

namespace {
constexpr double Limit = 2147483648.0;  // 2^31: the rounding holds its parts in 32 bits

// 10^decimals. The powers up to 10^22 are exact doubles, the same that pow gives, taken
// from a table: a list of a whole site rounds a few hundred thousand figures.
double tenTo(int decimals)
{
    static constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (decimals >= 0 && decimals <= 22)
        return Powers[decimals];
    return std::pow(10.0, decimals);
}
}

Parts Split(double value, int decimals)
{
    Parts parts;
    parts.negative = value < 0;
    const double magnitude = std::fabs(value);
    if (!(magnitude < Limit))
        throw text::RuntimeError::of(text::err::Overflow);

    // The nudge goes onto the whole magnitude before it is split. Below about 2^17
    // the addition rounds a product held just under a decimal half (77249.285 is
    // 77249.28499999999) up onto the half, which a nudge of the fraction alone cannot
    // do; above it the double cannot hold the nudge and the stored value rounds as it
    // stands. Every printed figure of the suite follows this one rule, so that a
    // figure reads the same in every program and report that prints it.
    const double nudged = magnitude + 1e-11;
    const double whole = std::floor(nudged);
    if (!(whole < Limit))
        throw text::RuntimeError::of(text::err::Overflow);
    const double fraction = nudged - whole;  // exact: the low bits of the same double

    const double scale = tenTo(decimals);
    const double scaled = std::floor(scale * fraction + 0.5);
    if (!(scaled < Limit))
        throw text::RuntimeError::of(text::err::Overflow);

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
    const double scale = tenTo(decimals);
    const double magnitude =
        static_cast<double>(parts.integer) + static_cast<double>(parts.fraction) / scale;
    return parts.negative ? -magnitude : magnitude;
}

}  // namespace zv::calc::sub_Marume
