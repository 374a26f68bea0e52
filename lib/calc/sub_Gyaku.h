#pragma once
// The inverse calculation: direction angle and distance of a coordinate difference.
//
// Method: the distance as sqrt(dX^2 + dY^2), the direction as atan(dY/dX) brought into its
// quadrant; a difference along an axis (the other component below 1e-13) gives the axis
// direction exactly.
//
// Validity: any difference of plane coordinates; |dX| + |dY| up to 1e-13 counts as one
// point.
//
// Accuracy: to rounding: the distance to a unit in the last place, the direction to a few
// 1e-15 radians (1e-9 seconds of arc), far below the 0.0001" the windows print.

namespace zv::calc::sub_Gyaku {

struct Result {
    double T = 0;  // direction angle, degrees clockwise from +X, in [0, 360)
    double S = 0;  // distance, metres
};

// Coincident points (|dX| + |dY| <= 1e-13) give T = 0 and S = 0; callers test for it.
Result Gyaku(double dX, double dY);

}  // namespace zv::calc::sub_Gyaku
