#pragma once
// The one rounding rule of the suite: half away from zero after lifting the magnitude
// by 1e-11, b = |v| + 1e-11, then Int(b) + Int(10^d (b - Int(b)) + 0.5) / 10^d, so that
// a stored double just below a half (1.005 is 1.00499999...) rounds the way the typed
// decimal reads wherever the double can hold the lift.
#include <cstdint>

namespace zv::calc::sub_Marume {

// A rounded magnitude split into its integer part and its decimals:
// |rounded value| = integer + fraction / 10^decimals, 0 <= fraction < 10^decimals.
// The number formatters print these parts, so their text is always the rounded value.
struct Parts {
    bool negative = false;      // the value was below 0
    std::int64_t integer = 0;   // may reach 2^31 when the decimals carry into it
    std::int64_t fraction = 0;
};

// Rounds |value| to `decimals` places. Raises the overflow fault when the magnitude
// is 2^31 or more, or when 10^decimals times the fraction reaches 2^31.
Parts Split(double value, int decimals);

// value rounded to `decimals` places, half away from zero after the 1e-11 nudge:
// 2.5 -> 3, -2.5 -> -3 (0 decimals), 1.2345 -> 1.235 (3 decimals).
double Marume(double value, int decimals);

}  // namespace zv::calc::sub_Marume
