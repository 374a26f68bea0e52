#pragma once
// Centroid of a closed polygon.
//
// Method: the signed trapezoids of each side against the two axes and their centroids
// summed to the area moments, each coordinate of the centroid their quotient.
//
// Validity: a simple polygon (a polygon that crosses itself gives the centroid of its
// signed parts); the corners in either order.
//
// Accuracy: to the rounding of the moment sums, which grows with the polygon's distance R
// from the origin against its size a: about eps n R^2 / a (eps the unit of rounding, n the
// corners), some 0.04 mm for a 1 m square 300 km from the origin of its plane system and
// far less for any larger one.
#include "calc/PlanePoint.h"

#include <span>

namespace zv::calc::sub_Jyuusin {

// `closed` holds the n corners followed by the first corner again (n + 1 points).
// Each coordinate is divided by its own signed sum, so the orientation does not
// matter; a coordinate whose sum is exactly 0 is 0.
PlanePoint Jyuusin(std::span<const PlanePoint> closed);

}  // namespace zv::calc::sub_Jyuusin
