#pragma once
// The footpoint latitude: the latitude whose meridian arc matches a plane X.
//
// Method: Halley's iteration on the meridian arc (sub_IdoSigo) from the system's origin
// latitude, with the arc's first and second derivatives in closed form; it converges
// cubically, one to three rounds within a system.
//
// Validity: X of a point within its system (any X whose latitude lies between the poles);
// at most 100 rounds, then the overflow fault.
//
// Accuracy: the latitude to the 0.000002" the iteration stops at (some 0.06 mm), and below
// that to the arc's 0.1 micrometre.

namespace zv::calc::sub_SigoIdo {

// Footpoint latitude (degrees) of X (metres) in the given coordinate system, iterated
// until the change is below 0.000002 seconds of arc (one to three rounds within a
// system). Raises the overflow fault when the iteration does not settle.
double SigoIdo(int system, double X);

}  // namespace zv::calc::sub_SigoIdo
