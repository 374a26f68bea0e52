#pragma once
// Intersection of two lines, each given by a point and a direction angle.
//
// Method: each line in slope form through its point, Y = Y1 + tan T (X - X1) (a line
// within 1e-13 degrees of 90 or 270 taken as X = X1), the crossing solved in closed form.
//
// Validity: lines that are not parallel (tangents within 1e-11 of each other are taken as
// parallel and give (0, 0)).
//
// Accuracy: to the rounding of the slope form, a few units in the last place for lines
// that cross at a fair angle; the error grows as 1/sin of the crossing angle and with tan
// T for a line near constant X.
#include "calc/PlanePoint.h"

namespace zv::calc::sub_Kouten_2 {

// Directions within 1e-13 of 90 or 270 degrees are lines of constant X. Two lines of
// constant X, or parallel lines (|tan T1 - tan T2| < 1e-11, which includes directions
// 180 degrees apart), give (0, 0); callers test for it.
PlanePoint Kouten_2(double X1, double Y1, double T1, double X2, double Y2, double T2);

}  // namespace zv::calc::sub_Kouten_2
