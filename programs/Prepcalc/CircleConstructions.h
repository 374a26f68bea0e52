#pragma once
// Points on circles: where a circle meets a straight line, the tangents from a point to
// a circle, where two circles meet, and the circle through three points. Directions are
// decimal degrees clockwise from +X (north); radii are taken as given (the windows make
// them positive). Numeric faults raise RuntimeError: a line that misses the circle, a
// point exactly on the circle for its tangents, two identical circles.
//
// Method: a circle and a line solved along the line's unit vector relative to the centre
// (the foot of the perpendicular from the centre moved by sqrt(r^2 - d^2) both ways), so a
// line close to constant X is as exact as any other; the tangents from the distance s to
// the centre, length sqrt(s^2 - r^2) at the angle asin(r / s); two circles by the law of
// cosines at the first centre; the circle through three points as the crossing of two
// perpendicular bisectors (LineIntersections).
//
// Validity: a line that meets the circle (within 1e-12 r^2 of touching counts as
// touching), a point outside the circle, circles that meet, three points not on one line.
//
// Accuracy: to rounding where the figures cross at a fair angle; near touching the
// crossing points move along the line by r e / h for an error e across it (h the half
// chord), so a nearly touching line or nearly touching circles give points good to the
// square root of the rounding there.
#include "calc/PlanePoint.h"
#include "LineConstructions.h"

#include <optional>

namespace zv::prepcalc::CircleConstructions {

using calc::PlanePoint;
using LineConstructions::PointPair;

// The circle about `centre` with radius r and the line through p2 and p3. The first
// point has the larger X; on a line of constant X (|X3 - X2| < 1e-10) it has the
// smaller Y. A touching line gives the same point twice; a missing one raises
// RuntimeError InvalidCall.
PointPair circleAndLineByPoints(const PlanePoint& centre, double r, const PlanePoint& p2, const PlanePoint& p3);
// The same with the line through p with direction t. A direction within about 2″ of 90
// or 270 degrees (its cosine below 1e-5) counts as a line of constant X for the order of
// the two points; the points themselves are exact at every direction.
PointPair circleAndLineByDirection(const PlanePoint& centre, double r, const PlanePoint& p, double t);

struct Tangents {
    PointPair points;        // on the left, on the right of the line from p to the centre
    double angle1 = 0;       // directions from p to them, 0 to 360
    double angle2 = 0;
    double length = 0;       // p to either tangent point
};
// The tangents from p to the circle; none when p lies inside it. A p exactly on the
// circle raises RuntimeError DivisionByZero.
std::optional<Tangents> tangents(const PlanePoint& centre, double r, const PlanePoint& p);

// The points where the circles meet: on the left, on the right of the line from c1 to
// c2; none when they do not meet. Identical circles raise RuntimeError.
std::optional<PointPair> twoCircles(const PlanePoint& c1, double r1, const PlanePoint& c2, double r2);

struct Circle {
    PlanePoint centre;
    double radius = 0;
};
// The circle through three points; none when they lie on one straight line (or its
// centre falls within 1e-6 of the origin of the coordinates, which reads the same).
std::optional<Circle> throughThreePoints(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3);

}  // namespace zv::prepcalc::CircleConstructions
