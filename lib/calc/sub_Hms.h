#pragma once
// Decimal degrees split into degrees, minutes and seconds.
#include <cstdint>

namespace zv::calc::sub_Hms {

struct Result {
    std::int16_t D = 0;   // degrees, carrying the sign of the angle
    std::int16_t M = 0;   // minutes, never negative
    double S = 0;         // seconds with their fraction, as computed (not carried)
    std::int16_t Dr = 0;  // the set rounded to whole seconds and carried: degrees (signed;
    std::int16_t Mr = 0;  //   360 becomes 0), minutes
    std::int16_t Sr = 0;  //   and seconds
};

// An angle of 360 or more has 360 taken off once. Only the degrees carry the sign, so
// an angle between -1 and 0 gives D = 0 and callers take the sign from the angle.
// Raises the overflow fault when the degrees exceed a 16-bit integer.
Result Hms(double degrees);

// Decimal degrees packed as d.mmss with the seconds rounded to whole seconds and carried;
// the sign is kept apart, so that an angle between -1 and 0 keeps it.
double PackWholeSeconds(double degrees);

}  // namespace zv::calc::sub_Hms
