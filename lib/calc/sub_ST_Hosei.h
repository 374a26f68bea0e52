#pragma once
// Direction-angle corrections (the t - T reduction) and the line scale factor of a line
// on the projection plane of a plane rectangular system or UTM zone.
//
// Method: the closed terms of the first order in the line's length, with the mean radius
// R0 of the system's origin latitude: correction1 = -rho (X2 - X1)(2 Y1 + Y2) / (6 R0^2
// m0^2), correction2 likewise with the ends exchanged; s = m0 (1 + (Y1^2 + Y1 Y2 + Y2^2) /
// (6 R0^2 m0^2)), Simpson's mean of the point scale factors along the line.
//
// Validity: the lines of a control-point survey, some kilometres to a few tens of
// kilometres long, within their system.
//
// Accuracy: on a line of 37 km, 35 to 52 km from the central meridian, the direction angle less the correction and the convergence
// gives the geodesic azimuth of sub_Hoikaku to 0.01 seconds at either end; s agrees with
// the mean of the point scale factors at the ends and the middle to 2e-8, and plane
// distance / s the geodesic length to 2 mm.
//
// Units: X, Y in metres; corrections in degrees; s unitless.

namespace zv::calc::sub_ST_Hosei {

struct Result {
    double correction1 = 0;  // at point 1, degrees: subtract from the plane direction angle
    double correction2 = 0;  // at point 2, degrees: subtract from the reverse direction angle
    double s = 0;            // line scale factor: plane distance / s = ellipsoid distance
};

// System 0 gives 0, 0 and s = 1.
Result ST_Hosei(int system, double X1, double Y1, double X2, double Y2);

// The terms of a system that do not depend on the line (its origin's scale factor and
// mean radius): a network of thousands of lines in one system takes them once and gives
// each line the same figures as the call above.
struct System {
    int system = 0;
    double m0 = 1;
    double k = 0;   // 6 R0^2 m0^2
};
System systemTerms(int system);
Result ST_Hosei(const System& terms, double X1, double Y1, double X2, double Y2);

}  // namespace zv::calc::sub_ST_Hosei
