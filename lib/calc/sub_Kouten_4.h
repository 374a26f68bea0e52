#pragma once
// Intersection of line P1P2 with line P3P4 (each line given by two points).
//
// Method: each line in slope form, Y = Y1 + l (X - X1) with l = dY/dX (a line whose points
// differ in X by less than 1e-14 taken as X = X1), and the crossing of the two forms
// solved in closed form.
//
// Validity: any two lines that are not parallel; slopes within 1e-14 of each other are
// taken as parallel and answered with (0, 0) (Parallel tells them apart).
//
// Accuracy: to the rounding of the slope form, a few units in the last place of the
// coordinates for lines that cross at a fair angle; the error grows as 1/sin of the
// crossing angle, and with the slope for a line close to constant X.
#include "calc/PlanePoint.h"

namespace zv::calc::sub_Kouten_4 {

// A line whose points differ in X by less than 1e-14 is a line of constant X. Two
// such lines, or parallel lines (slopes within 1e-14), give (0, 0); callers test for
// it. The intersection may lie outside both segments.
PlanePoint Kouten_4(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
                    double Y4);

// True when these lines have no intersection (two lines of constant X, slopes within
// 1e-14, or a line whose two points are equal), so that a caller can tell it from a true
// intersection at (0, 0) and refuse a line that is not one.
bool Parallel(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4);

}  // namespace zv::calc::sub_Kouten_4
