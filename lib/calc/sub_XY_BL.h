#pragma once
// Plane coordinates to latitude/longitude (inverse Gauss-Krueger projection on GRS80).

namespace zv::calc::sub_XY_BL {

struct Result {
    double B = 0;      // latitude, degrees
    double L = 0;      // longitude, degrees (east positive)
    double gamma = 0;  // meridian convergence, degrees
    double m = 0;      // point scale factor
};

// X, Y in metres from the origin of the system. System 0 gives B = L = gamma = 0, m = 1.
Result XY_BL(int system, double X, double Y);

}  // namespace zv::calc::sub_XY_BL
