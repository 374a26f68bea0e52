#pragma once
// The point at a chainage on one element of a road centreline (a straight, a circular
// arc from its BC or EC, a clothoid from a KA): its distance from the base point, place,
// tangent direction and, on a clothoid, radius.
//
// Method: on a straight by its direction; on an arc from the circle's centre, turned by
// the angle L / R from the base point; on a clothoid by its local coordinates at the
// length from its KA (calc::bas_RD_Curve's six-term series) turned onto the tangent at
// the KA; the radius R = A^2 / L.
//
// Validity: chainages on the element; the clothoid's tangent angles of road design (tau up
// to about 0.72 rad).
//
// Accuracy: the straight and the arc to rounding; the clothoid the series' 1e-7 m.
#include "bas_RD_SuisenKeisan.h"

namespace zv::zorvatrine::route::bas_RD_TyukanKeisan {

struct Point {
    double L = 0;        // TD - TD0, signed
    double X = 0, Y = 0;
    double T = 0;        // tangent direction, decimal degrees in [0, 360)
    double R = 0;        // radius at the point (clothoid only), with the sign of A
};

// `radiusOrA` and T0packed as for the foot. A clothoid point at the base point's own
// chainage has an infinite radius: it raises the division-by-zero fault, as do the
// other run-time faults (a clothoid of A = 0, a number too large).
Point ComputePoint(Element kind, double radiusOrA, double TD0, double X0, double Y0, double T0packed, double TD);

}  // namespace zv::zorvatrine::route::bas_RD_TyukanKeisan
