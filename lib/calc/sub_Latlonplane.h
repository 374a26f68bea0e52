#pragma once
// Latitude/longitude to plane coordinates (Gauss-Krueger projection on GRS80).

namespace zv::calc::sub_Latlonplane {

struct Result {
    double X = 0;      // metres north of the origin (UTM: of the equator, no false northing)
    double Y = 0;      // metres east of the central meridian (no false easting)
    double gamma = 0;  // meridian convergence, degrees (negative east of the central meridian)
    double m = 0;      // point scale factor
};

// B, L in degrees (east positive). System 0 gives X = Y = gamma = 0 and m = 1.
Result Latlonplane(int system, double B, double L);

}  // namespace zv::calc::sub_Latlonplane
