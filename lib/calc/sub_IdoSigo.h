#pragma once
// The meridian arc of the GRS80 ellipsoid.

namespace zv::calc::sub_IdoSigo {

// Arc length in metres from the equator to latitude `phi` (radians), by the series
// in e^2 through e^16.
double IdoSigo(double phi);

}  // namespace zv::calc::sub_IdoSigo
