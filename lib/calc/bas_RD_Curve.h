#pragma once
// The curve primitives of a road centreline: local coordinates of a clothoid, a
// clothoid point placed in the plane, and a point on a circular arc. Directions are
// radians clockwise from +X (north); a side value turns right when positive, left when
// negative and not at all when 0 (only its sign is used).
//
// Method: the clothoid's x and y by the first six terms of the Fresnel power series in
// the tangent angle tau = L^2 / (2 A^2) (x = L (1 - tau^2/10 + tau^4/216 - ...), y = L
// (tau/3 - tau^3/42 + ...)); the arc point in closed form from its chord.
// Validity: the tangent angles a road uses, up to about 0.72 rad (L up to 1.2 A); the
// series lose accuracy as tau grows past that. Accuracy: within that range x and y agree
// with the integrated curvature to 1e-7 m; the worked values to 5e-9 m. Units: metres and
// radians.
#include "calc/PlanePoint.h"

namespace zv::calc::bas_RD_Curve {

struct ClothoidLocal {
    double x = 0;    // along the start tangent
    double y = 0;    // towards the side the clothoid turns to
    double tau = 0;  // tangent angle L^2 / (2 A^2), radians
    double c = 0;    // chord from the start
};

// The clothoid of parameter A at arc length L from its start, by the first six terms of
// each power series (no iteration: it is called for every spiral point). |L| < 1e-10
// gives all zeros; a negative L gives negative x and y with the same tau. A = 0 raises
// the division-by-zero fault.
ClothoidLocal ClothoidXY(double A, double L);

// A point of the plane with the curve's tangent direction there.
struct TangentPoint : PlanePoint {
    double T = 0;  // tangent direction, radians, not reduced to [0, 2*pi)
};

// The local clothoid point (x, y, tau) of a clothoid starting at (X0, Y0) in direction
// T0, turning to `side`. x is expected positive; |x| < 1e-10 puts the point on the start
// direction at distance |y|.
TangentPoint ClothoidPoint(double T0, double side, double X0, double Y0, double x, double y, double tau);

struct ArcResult {
    double X = 0, Y = 0;
    double Tx = 0, Ty = 0;  // the tangent at the point as a vector of length 100000
};

// The point at arc length L on a circle of radius R starting at (X0, Y0) in direction
// T0, turning to `side`. Side 0 keeps the chord on the start tangent. R = 0 raises the
// division-by-zero fault.
ArcResult ArcPoint(double T0, double side, double R, double X0, double Y0, double L);

}  // namespace zv::calc::bas_RD_Curve
