/*
 * Splits the magnitude of an angle into fields, once as computed and once rounded to whole
 * seconds, and puts the sign back on the degrees last.
 */
#include "calc/sub_Hms.h"

#include "calc/Numeric.h"

#include <cmath>
#include <cstdlib>

namespace zv::calc::sub_Hms {

Result Hms(double degrees)
{
    const int s = signOf(degrees);
    // The nudge keeps an angle held a hair below a whole degree or minute from losing one in the
    // truncations below.
    double g = std::fabs(degrees) + 1e-13;
    if (g >= 360)
        g -= 360;

    Result r;
    r.D = intToInt16(g);
    const double m = (g - r.D) * 60;
    r.M = intToInt16(m);
    r.S = (m - r.M) * 60;

    r.Dr = r.D;
    r.Mr = r.M;
    r.Sr = intToInt16(r.S + 0.5);
    // Carries of the rounded set, in this order.
    if (r.Sr == 60)
        ++r.Mr;
    // Each field is tested for its carry before it is reset: 29.99999 degrees splits into 29, 59
    // and 59.964, the seconds round to 60, and the set ends as 30, 0, 0.
    if (r.Mr == 60)
        ++r.Dr;
    if (r.Dr == 360)
        r.Dr = 0;
    if (r.Mr == 60)
        r.Mr = 0;
    if (r.Sr == 60)
        r.Sr = 0;

    r.D = static_cast<std::int16_t>(s * r.D);
    r.Dr = static_cast<std::int16_t>(s * r.Dr);
    return r;
}

double PackWholeSeconds(double degrees)
{
    const Result h = Hms(std::fabs(degrees));
    const double packed = std::abs(h.Dr) + h.Mr / 100.0 + h.Sr / 10000.0;
    return degrees < 0 ? -packed : packed;
}

}  // namespace zv::calc::sub_Hms
