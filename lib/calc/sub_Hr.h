#pragma once
// A packed degree-minute-second value (35.302012 = 35 deg 30 min 20.12 s) read as
// decimal degrees. Every angle a user types or a data file holds goes through here.
#include <cstdint>

namespace zv::calc::sub_Hr {

struct Result {
    double degrees = 0;   // decimal degrees, with the sign of the packed value
    std::int16_t D = 0;   // degrees, with the sign
    std::int16_t M = 0;   // minutes
    std::int16_t Sr = 0;  // seconds rounded to whole seconds
    double S = 0;         // seconds with their fraction
};

// A stored 35.3 (held as slightly less) reads as 35 deg 30 min 0 s, not as 29 min
// 99.99 s. Minutes and seconds are not checked to be below 60. Raises the overflow
// fault when the degrees exceed a 16-bit integer.
Result Hr(double packed);

}  // namespace zv::calc::sub_Hr
