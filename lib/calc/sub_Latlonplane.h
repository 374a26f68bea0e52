#pragma once
// Latitude/longitude to plane coordinates: the Gauss-Krueger (transverse Mercator)
// projection on GRS80, for the 19 plane rectangular systems and the UTM zones (sub_Genten).
//
// Method: the series in the longitude difference l from the central meridian, X through
// l^8 and Y through l^7 (the terms in eta^2 = e'^2 cos^2 B kept through eta^4 in the l^4
// term and eta^2 in the l^5 and l^6 terms), X from the meridian arc of sub_IdoSigo less
// the origin's; the convergence through l^5; the point scale factor from Y through Y^4,
// m = m0 (1 + Y^2 / (2 M N m0^2) + Y^4 / (24 M^2 N^2 m0^4)), with M, N at B.
//
// Validity: a point within its system, that is up to some 250 km from the central
// meridian (a plane system spans about 130 km each side, a UTM zone 3 degrees each side);
// the series lose accuracy fast beyond that and are not meant for it. A result that is
// not a finite number raises the overflow fault.
//
// Accuracy: the worked examples of the plane systems to the printed digits (X, Y to
// 0.5 mm, the convergence and the scale factor to 0.5e-7); with sub_XY_BL it returns the
// latitude and longitude to 1e-7 seconds of arc over the systems; on the central
// meridian X is m0 times the meridian arc to 1 micrometre; against an independent
// transverse Mercator (GeographicLib's) X and Y agree within 0.02 micrometres and the
// convergence within 2e-10 degrees up to 1.1 degrees from the central meridian in every
// plane system (programs/Zoneswitch/tests/ProjectionAgreementTest.cpp).
//
// Units: B, L and the convergence in degrees, X and Y in metres, m unitless.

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
