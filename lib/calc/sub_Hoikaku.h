#pragma once
// Geodesic distance and azimuths between two points on GRS80. Gauss's mid-latitude method
// in series gives them wherever it prints every digit the suite prints as the exact
// geodesic does (the millimetre; the hundredth and the ten-thousandth of a second): all
// lines within Japan up to several hundred kilometres. Elsewhere (long lines, far from
// Japan, near the poles, near antipodes) the exact geodesic is returned instead.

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
