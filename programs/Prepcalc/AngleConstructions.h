#pragma once
// Angles and distances between points: a new point from a station, its backsight
// direction, an included angle and a distance (the open traverse point), the direction
// and distance from one point to another, and the angles, sides and area of a triangle.
// Directions are decimal degrees clockwise from +X (north). Numeric faults raise
// RuntimeError.
//
// Method: the open traverse point moved along backsight plus angle; the inverse by
// sub_Gyaku; the triangle's angles by the law of cosines and its area by Heron's formula.
//
// Validity: any points; a triangle whose sides are not of zero length (a product of two
// sides below 1e-6 m^2 has no triangle); three points on one line give the area 0.
//
// Accuracy: to rounding, except that the law of cosines loses digits for angles near 0 or
// 180 degrees (an angle of a few seconds keeps fewer than half the digits), and Heron's
// formula for a needle-shaped triangle (a side nearly the sum of the other two).
#include "calc/PlanePoint.h"

#include <optional>

namespace zv::prepcalc::AngleConstructions {

using calc::PlanePoint;

// The point at distance s from `base` in the direction backsight + angle (the included
// angle measured clockwise from the backsight); a negative s lies behind the base.
PlanePoint openTraversePoint(const PlanePoint& base, double backsight, double angle, double s);

struct Inverse {
    double direction = 0;   // 0 to 360; 0 for points closer than 1e-13
    double distance = 0;
};
Inverse inverse(const PlanePoint& base, const PlanePoint& sight);

struct Triangle {
    double A = 0, B = 0, C = 0;   // interior angles at the vertices, degrees
    double a = 0, b = 0, c = 0;   // the sides opposite them: BC, CA, AB
    double area = 0;
};
// None when a product of two sides is below 1e-6 square metres (two vertices the same
// or all but). Three points on one line give the angles 0, 180, 0 and the area 0.
std::optional<Triangle> triangle(const PlanePoint& A, const PlanePoint& B, const PlanePoint& C);

}  // namespace zv::prepcalc::AngleConstructions
