#pragma once
// The footpoint latitude: the latitude whose meridian arc matches a plane X.

namespace zv::calc::sub_SigoIdo {

// Footpoint latitude (degrees) of X (metres) in the given coordinate system, iterated
// until the change is below 0.000002 seconds of arc (one to three rounds within a
// system). Raises the overflow fault when the iteration does not settle.
double SigoIdo(int system, double X);

}  // namespace zv::calc::sub_SigoIdo
