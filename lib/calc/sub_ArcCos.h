#pragma once
// Arccosine in degrees and radians. Never fails: the law-of-cosines callers pass -1
// for a straight angle and may pass values a rounding beyond 1.

namespace zv::calc::sub_ArcCos {

struct Result {
    double degrees = 0;
    double radians = 0;
};

// x = 1 gives 0; x = -1 gives 180 degrees and pi radians; |x| > 1 gives 0 and 0.
Result ArcCos(double x);

}  // namespace zv::calc::sub_ArcCos
