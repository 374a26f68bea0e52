#pragma once
// The radii of curvature of the GRS80 ellipsoid, and its constants for every caller:
// a = 6378137 m, f = 1 / 298.257222101, e^2 = 0.00669438002290, e'^2 = 0.00673949677548.
// N = a / W and M = a (1 - e^2) / W^3 with W = sqrt(1 - e^2 sin^2 phi), in closed form:
// exact to rounding at every latitude (at the equator N = a, at the poles N = M = a^2 / b):
// validity every latitude, accuracy a few units in the last place.
// Radii in metres.

namespace zv::calc::sub_Bessel {

struct Result {
    double N = 0;    // radius of curvature in the prime vertical
    double M = 0;    // meridian radius of curvature
    double R = 0;    // mean radius sqrt(M N)
    double a = 0;    // semi-major axis (6378137 m)
    double e2 = 0;   // first eccentricity squared
    double ep2 = 0;  // second eccentricity squared
};

// Radii at latitude `phi` (degrees).
Result Bessel(double phi);

}  // namespace zv::calc::sub_Bessel
