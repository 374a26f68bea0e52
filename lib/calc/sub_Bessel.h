#pragma once
// The radii of curvature of the GRS80 ellipsoid, and its constants for every caller.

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
