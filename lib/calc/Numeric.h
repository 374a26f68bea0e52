#pragma once
// Numeric helpers shared by the calculation modules: the degree/radian factor, the
// rounded constants of the inverse calculation, and the checked integer conversions
// that stand for the legacy 16- and 32-bit integers (a value out of range, infinite
// or NaN raises the overflow fault instead of wrapping silently).
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdint>

namespace zv::calc {

// Degrees per radian. This 15-digit literal, not 180/pi, is the factor of every
// conversion in both directions, so that printed angles agree across programs.
inline constexpr double Rho = 57.2957795130823;
// 2*pi and pi as 15-digit literals (used by the inverse calculation).
inline constexpr double TwoPi15 = 6.28318530717958;
inline constexpr double Pi15 = 3.14159265358979;

// Int(): rounds toward minus infinity into a 16-bit signed integer.
inline std::int16_t intToInt16(double value)
{
    const double f = std::floor(value);
    if (!(f >= -32768.0 && f <= 32767.0))
        throw text::RuntimeError::of(text::err::Overflow);
    return static_cast<std::int16_t>(f);
}

// Int(): rounds toward minus infinity into a 32-bit signed integer.
inline std::int32_t intToInt32(double value)
{
    const double f = std::floor(value);
    if (!(f >= -2147483648.0 && f <= 2147483647.0))
        throw text::RuntimeError::of(text::err::Overflow);
    return static_cast<std::int32_t>(f);
}

// The sign of a value: -1, 0 or +1.
inline int signOf(double value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

}  // namespace zv::calc
