#pragma once
// The composite slope without its window: from two slopes i1, i2 and the horizontal
// angle theta between their directions, the composite slope gamma and the horizontal
// angles alpha (from the side of i1) and beta (from the side of i2), alpha + beta =
// 360 - theta. Slopes are slope angles or ratios in 割分厘.
//
// Method: each slope's horizontal run for a unit rise, k = 1 / tan i, turned into the
// sides a = k1 / sin c and b = k2 / sin c (c = |180 - theta|) of the triangle the
// unit-height lines of both slopes span; its third side n by the law of cosines; the
// composite slope 1 / n (as the angle atan(1 / n) or as the ratio), alpha and beta from
// the triangle's angles by the law of cosines.
//
// Validity: slopes that are not level, theta not 180 degrees (slopes in one line have no
// composite and are refused).
//
// Accuracy: to rounding, except as the law of cosines loses digits for angles near 0 or
// 180 degrees.
#include <string>

namespace zv::zorvatrine::plane::CompSlope {

constexpr int Angle = 1;   // 角度勾配: packed degrees-minutes-seconds
constexpr int Ratio = 2;   // 割分厘: horizontal run per unit of rise

struct Result {
    double alpha = 0, beta = 0;   // degrees
    double gamma = 0;             // degrees (Angle) or a ratio (Ratio)
};

// theta packed d.mmss; slopes taken without their sign. theta = 180 (or 0, 360: the two
// directions in one line) and a slope of 0 raise DivisionByZero.
Result Compute(double thetaPacked, double i1, double i2, int unit);
// Whether theta (packed) lays the two directions in one line, 180 or 0 degrees apart, to
// within the rounding of the packed angle.
bool inOneLine(double thetaPacked);

// 1.54032 gives " 1割 5分 4厘 032"; below 1 the 割 is left out (" 5分 4厘 032"). A 割
// of 32768 or more raises Overflow.
std::string WariText(double ratio);

}  // namespace zv::zorvatrine::plane::CompSlope
