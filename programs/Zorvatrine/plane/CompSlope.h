#pragma once
// The composite slope without its window: from two slopes i1, i2 and the horizontal
// angle theta between their directions, the composite slope gamma and the horizontal
// angles alpha (from the side of i1) and beta (from the side of i2), alpha + beta =
// 360 - theta. Slopes are slope angles or ratios in 割分厘.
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
