#pragma once
// Intersection of two lines, each given by a point and a direction angle.
#include "calc/PlanePoint.h"

namespace zv::calc::sub_Kouten_2 {

// Directions within 1e-13 of 90 or 270 degrees are lines of constant X. Two lines of
// constant X, or parallel lines (|tan T1 - tan T2| < 1e-11, which includes directions
// 180 degrees apart), give (0, 0); callers test for it.
PlanePoint Kouten_2(double X1, double Y1, double T1, double X2, double Y2, double T2);

}  // namespace zv::calc::sub_Kouten_2
