#pragma once
// The meridian arc of the GRS80 ellipsoid.
//
// Method: the series in sines of even multiples of the latitude, its coefficients summed
// in powers of e^2 through e^16 once for the ellipsoid (series()).
//
// Validity: every latitude from the equator to the pole (negative latitudes give the
// negative arc).
//
// Accuracy: within 0.1 micrometre of the numerical integral of the arc's definition at
// every latitude (the test sets it against the integral).

namespace zv::calc::sub_IdoSigo {

// Arc length in metres from the equator to latitude `phi` (radians), by the series
// in e^2 through e^16: it agrees with the numerical integral of the arc's definition,
// a (1 - e^2) Int (1 - e^2 sin^2)^(-3/2), to 0.1 micrometre at every latitude up to the pole.
double IdoSigo(double phi);

// The arc to the origin latitude of a coordinate system (sub_Genten): for the plane
// rectangular systems 1 to 19 worked out once and kept, as every projection needs it.
double OriginArc(int system);

// The coefficients of the series: IdoSigo(phi) = scale (A phi - b[1] sin 2phi + b[2]
// sin 4phi - ... + b[8] sin 16phi), each summed in powers of e^2 once for the ellipsoid.
struct Series {
    double scale = 0;  // a (1 - e^2)
    double A = 0;
    double b[9] = {};  // b[0] unused
};
const Series& series();

}  // namespace zv::calc::sub_IdoSigo
