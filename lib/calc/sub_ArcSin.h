#pragma once
// Arcsine in degrees and radians.

namespace zv::calc::sub_ArcSin {

struct Result {
    double degrees = 0;
    double radians = 0;
};

// Defined for |x| < 1. At x = +-1 raises the division-by-zero fault, beyond it the
// invalid-argument fault (RuntimeError).
Result ArcSin(double x);

}  // namespace zv::calc::sub_ArcSin
