#pragma once
// Arcsine in degrees and radians.
//
// Method: atan(x / sqrt(1 - x^2)).
//
// Validity: |x| < 1; at |x| = 1 the quotient divides by zero and beyond it the root is of
// a negative number: both raise their fault.
//
// Accuracy: to a few units in the last place for |x| up to some 0.99; towards 1 the
// argument 1 - x^2 loses digits, so an angle within 1e-8 rad of 90 degrees keeps only
// about half of them, as any arcsine of a rounded value does.

namespace zv::calc::sub_ArcSin {

struct Result {
    double degrees = 0;
    double radians = 0;
};

// Defined for |x| < 1. At x = +-1 raises the division-by-zero fault, beyond it the
// invalid-argument fault (RuntimeError).
Result ArcSin(double x);

}  // namespace zv::calc::sub_ArcSin
