#pragma once
// Small steps the foot-of-perpendicular and intermediate-point calculations share.

namespace zv::zorvatrine::route {

// -1, 0 or 1 by the sign of v.
inline double sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// A direction carried one turn into 0 <= degrees < 360 (it is off by less than a turn).
inline double reduced(double degrees)
{
    if (degrees < 0)
        degrees += 360;
    if (degrees >= 360)
        degrees -= 360;
    return degrees;
}

}  // namespace zv::zorvatrine::route
