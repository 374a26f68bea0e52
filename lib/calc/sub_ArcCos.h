#pragma once
// Arccosine in degrees and radians. Never fails: the law-of-cosines callers pass -1
// for a straight angle and may pass values a rounding beyond 1.
//
// Method: atan(-x / sqrt(1 - x^2)) + pi / 2 for |x| < 1; -1 gives 180 degrees, and 1 or a
// value a rounding beyond +-1 gives 0 (a value below -1 gives 0 too: callers clamp first).
//
// Validity: the cosines of the law-of-cosines callers, which stay within a rounding of
// [-1, 1].
//
// Accuracy: to a few units in the last place in mid-range; an angle near 0 or 180 degrees
// keeps about half the digits of its cosine (a cosine's rounding of 1e-16 is an angle of
// 1.5e-8 rad, 0.003").

namespace zv::calc::sub_ArcCos {

struct Result {
    double degrees = 0;
    double radians = 0;
};

// x = 1 gives 0; x = -1 gives 180 degrees and pi radians; |x| > 1 gives 0 and 0.
Result ArcCos(double x);

}  // namespace zv::calc::sub_ArcCos
