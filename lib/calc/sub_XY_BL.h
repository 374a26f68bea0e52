#pragma once
// Plane coordinates to latitude/longitude: the inverse Gauss-Krueger (transverse
// Mercator) projection on GRS80, the inverse of sub_Latlonplane.
//
// Method: the footpoint latitude of X (sub_SigoIdo, iterated on the meridian arc), then
// the series in y = Y / m0 about it: the latitude through y^8, the longitude difference
// through y^7, the terms in eta^2 = e'^2 cos^2 B kept through eta^4 in the y^4 term of the
// latitude; the convergence through y^5 without eta^4 terms; the point scale factor from
// Y through Y^4 with M, N at the latitude found.
//
// Validity: as sub_Latlonplane, a point within its system (up to some 250 km from the
// central meridian). A point whose footpoint latitude does not settle, a cosine of zero
// and a result that overflows raise the overflow or division-by-zero fault.
//
// Accuracy: the forward projection's latitude and longitude come back to 1e-7 seconds of
// arc (about 3 micrometres); the convergence agrees with the forward series to about
// 1e-7 degrees at 250 km from the meridian (the inverse stops before its eta^4 terms);
// the scale factor to 1e-9. The reference's plane points come back within 1e-13 degrees
// (programs/Zoneswitch/tests/ProjectionAgreementTest.cpp).
//
// Units: X, Y in metres; B, L and the convergence in degrees, m unitless.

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
