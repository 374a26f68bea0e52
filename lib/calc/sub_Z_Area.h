#pragma once
// Area of a polygon from its corners.
//
// Method: the coordinate (shoelace) formula, A = |sum of X(i) (Y(i-1) - Y(i+1))| / 2 over
// the corners in order, the neighbours taken round the polygon, summed in doubles in that
// order.
//
// Validity: a simple polygon (no side crosses another), given once round in either sense;
// a polygon whose sides cross gets the difference of its loops, not their sum. Fewer than
// three corners give 0. A sum that is not a finite number raises the overflow fault.
//
// Accuracy: each term carries a rounding of about 1.1e-16 of |X(i)| |Y(i-1) - Y(i+1)|, the
// coordinates being taken as they stand (not from a corner): for a parcel 300 km from the
// origin of its system with sides of 100 m, some 3e-9 m² a corner.
#include "calc/PlanePoint.h"

#include <span>

namespace zv::calc::sub_Z_Area {

// The n corners in order, the first not repeated. The area is never negative,
// whichever way the polygon runs.
double Z_Area(std::span<const PlanePoint> corners);

}  // namespace zv::calc::sub_Z_Area
