#pragma once
// Area of a polygon from its corners.
#include "calc/PlanePoint.h"

#include <span>

namespace zv::calc::sub_Z_Area {

// The n corners in order, the first not repeated. The area is never negative,
// whichever way the polygon runs.
double Z_Area(std::span<const PlanePoint> corners);

}  // namespace zv::calc::sub_Z_Area
