#include "calc/sub_Hr.h"

#include "calc/Numeric.h"

#include <cmath>

namespace zv::calc::sub_Hr {

Result Hr(double packed)
{
    const int s = signOf(packed);
    const double b = std::fabs(packed) + 1e-13;

    Result r;
    r.D = intToInt16(b);
    const double c = (b - r.D) * 100;
    r.M = intToInt16(c);
    r.S = (c - r.M) * 100;
    r.Sr = intToInt16(r.S + 0.5);
    r.S -= 1e-9;  // takes the 1e-13 nudge out of the seconds again
    r.degrees = s * (r.D + r.M / 60.0 + r.S / 3600.0);
    r.D = static_cast<std::int16_t>(s * r.D);
    return r;
}

}  // namespace zv::calc::sub_Hr
