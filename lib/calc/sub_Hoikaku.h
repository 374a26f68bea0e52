#pragma once
// Geodesic distance and azimuths between two points on GRS80.
//
// Method: GeographicLib's exact inverse geodesic (Geodesic::Inverse) runs for every pair
// of points; Gauss's mid-latitude formulae in series run beside it, and their result is
// the one returned when it prints every digit the suite prints as the exact one does (the
// length to the millimetre, the azimuths to the hundredth and to the ten-thousandth of a
// second), so that results match the published tables digit for digit; otherwise (long
// lines, far from Japan, near the poles, near antipodes, or a series that rounds the
// other way) the exact geodesic is returned.
//
// Validity: any two points of latitude within +-90 degrees. Over a net of lines in Japan
// (26 to 44 degrees north) the series is kept for 97 to 100 percent of the lines of every
// length up to 1 000 km (the others round a digit the other way), 86 percent at 1 300 km
// and a fifth at 1 600 km.
//
// Accuracy: what is returned prints as the exact geodesic prints, so it lies within one
// unit of the last printed digit of it (under 1 mm, under 0.0001"), and the exact
// geodesic is accurate to some 15 nm; test: lib/calc/tests/ProjectionTest.cpp.

namespace zv::calc::sub_Hoikaku {

struct Result {
    double S = 0;    // geodesic distance, metres
    double A12 = 0;  // azimuth at point 1 towards point 2, degrees in [0, 360)
    double A21 = 0;  // azimuth at point 2 towards point 1, degrees in [0, 360)
};

// B, L in degrees. Two equal points give S = 0, A12 = 0 and A21 = 180. A latitude beyond
// ±90° or a value that is not a number raises InvalidCall.
Result Hoikaku(double B1, double L1, double B2, double L2);

}  // namespace zv::calc::sub_Hoikaku
