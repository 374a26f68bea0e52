#pragma once
// The triangle solution without its window: from three sides, two sides and the angle
// between them, or one side and the angles at both its ends, the three missing parts and
// the area (Heron's formula). Vertex A lies opposite side a = BC, B opposite b = CA, C
// opposite c = AB.
//
// Method: the missing sides by the law of cosines or the law of sines, the angles by the
// law of cosines (sub_ArcCos), the area by Heron's formula.
//
// Validity: parts that make a triangle (sides that satisfy the triangle inequality, angles
// below 180 degrees in sum).
//
// Accuracy: to rounding for triangles of fair shape; the law of cosines loses digits for
// an angle near 0 or 180 degrees and Heron's formula for a needle-shaped triangle.
#include <optional>
#include <string>

namespace zv::zorvatrine::plane::Sankaku {

constexpr int ThreeSides = 1;         // 三辺: a, b, c
constexpr int TwoSidesAngle = 2;      // 二辺夾角: a, B, c
constexpr int SideTwoAngles = 3;      // 一辺とその両端の角: a, B, C

struct Result {
    bool noTriangle = false;   // three sides that close no triangle
    // The three missing parts in the order of the result boxes (angles in degrees, sides
    // in metres) and the area.
    double part[3]{};
    double area = 0;
};

// Angles typed packed d.mmss. Nothing when the calculation meets a zero divisor; an area
// whose Heron product is negative raises InvalidCall.
std::optional<Result> Solve(int kind, double v1, double v2, double v3);

// The result texts: an angle as dmsText, a side in 16 columns with 6 decimals and " m",
// the area in 15 columns with 6 decimals and " ㎡".
std::string SideText(double metres);
std::string AreaText(double area);
// Which result boxes hold sides for a kind (index 0 to 2).
bool isSide(int kind, int index);

}  // namespace zv::zorvatrine::plane::Sankaku
