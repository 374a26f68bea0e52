#pragma once
// Centroid of a closed polygon.
#include "calc/PlanePoint.h"

#include <span>

namespace zv::calc::sub_Jyuusin {

// `closed` holds the n corners followed by the first corner again (n + 1 points).
// Each coordinate is divided by its own signed sum, so the orientation does not
// matter; a coordinate whose sum is exactly 0 is 0.
PlanePoint Jyuusin(std::span<const PlanePoint> closed);

}  // namespace zv::calc::sub_Jyuusin
