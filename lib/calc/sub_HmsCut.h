#pragma once
// Degrees, minutes and seconds rounded for print: the angle printer of the reports.
#include <cstdint>

namespace zv::calc::sub_HmsCut {

struct Result {
    std::int16_t D = 0;  // degrees, with the sign of the angle (360 becomes 0)
    std::int16_t M = 0;  // minutes
    double S = 0;        // seconds rounded to the requested decimals
};

// 123.9999999 at 1 decimal gives 124, 0, 0.0.
Result HmsCut(double degrees, int decimals);

}  // namespace zv::calc::sub_HmsCut
