/*
 * Rounds the seconds of a split angle to the requested decimals and carries a resulting 60
 * upwards. It starts from the unrounded fields, because the whole-second set has already been
 * carried for a different rounding.
 */
#include "calc/sub_HmsCut.h"

#include "calc/Numeric.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Marume.h"

#include <cmath>

namespace zv::calc::sub_HmsCut {

Result HmsCut(double degrees, int decimals)
{
    const int s = signOf(degrees);
    const sub_Hms::Result parts = sub_Hms::Hms(std::fabs(degrees));

    Result r;
    r.D = parts.D;
    r.M = parts.M;
    r.S = sub_Marume::Marume(parts.S, decimals);
    // The margin lets a rounded 60 held slightly low still count as 60; 59.97 at 1 decimal takes
    // this path.
    if (intToInt16(r.S + 1e-10) == 60) {
        r.S = 0;
        ++r.M;
        if (r.M == 60) {
            ++r.D;
            if (r.D == 360)
                r.D = 0;
            r.M = 0;
        }
    }
    r.D = static_cast<std::int16_t>(s * r.D);
    return r;
}

}  // namespace zv::calc::sub_HmsCut
