#pragma once
// The planned height on a parabolic vertical curve between two grades that meet at a
// vertical intersection point (IP), and the curve's radius.
//
// Method: the symmetric quadratic parabola of length VCL centred on the IP, in closed form:
// G on the grade line through the IP, y = x^2 (i1 - i2) / (200 VCL) with x the distance
// from the curve's nearer end, FH = G - y; the radius R = 100 VCL / |i1 - i2|. Exact for
// that parabola (the usual road design curve, the length measured along the chainage, not
// the arc). Units: metres, grades in per cent.
#include <string>

namespace zv::zorvatrine::route::bas_RoadprofilePlan {

struct Curve {
    double i1 = 0;   // grade before the IP, per cent, + rising with the chainage
    double i2 = 0;   // grade after the IP
    double TD0 = 0;  // chainage of the IP
    double FH0 = 0;  // planned height of the IP
    double VCL = 0;  // length of the curve along the chainage, centred on the IP
};

struct PlanHeight {
    bool onCurve = false;  // the chainage lies on the curve, its ends included
    double G = 0;          // height on the grade line
    double y = 0;          // curve correction, + on a crest, - in a sag
    double FH = 0;         // planned height, G - y
};

// Raises the overflow fault for numbers too large.
PlanHeight ComputePlanHeight(const Curve& curve, double TD);

// |100 VCL / (i1 - i2)|; equal grades raise the division-by-zero fault.
double VerticalRadius(double i1, double i2, double VCL);

// A height or correction as the window shows it: 3 decimals in 8 columns.
std::string HeightText(double value);

}  // namespace zv::zorvatrine::route::bas_RoadprofilePlan
