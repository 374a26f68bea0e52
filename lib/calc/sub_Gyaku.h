#pragma once
// The inverse calculation: direction angle and distance of a coordinate difference.

namespace zv::calc::sub_Gyaku {

struct Result {
    double T = 0;  // direction angle, degrees clockwise from +X, in [0, 360)
    double S = 0;  // distance, metres
};

// Coincident points (|dX| + |dY| <= 1e-13) give T = 0 and S = 0; callers test for it.
Result Gyaku(double dX, double dY);

}  // namespace zv::calc::sub_Gyaku
