#pragma once
// Points placed on or beside a straight line through two points: a point at a signed
// distance along the line, the middle of two points, the two points of a parallel line,
// and the two ends of a corner cut between two legs meeting at a vertex. Directions are
// decimal degrees clockwise from +X (north); a positive offset lies to the right of the
// direction of travel. Numeric faults raise RuntimeError.
#include "calc/PlanePoint.h"

namespace zv::prepcalc::LineConstructions {

using calc::PlanePoint;

// The point at distance s from base towards toward (a negative s lies behind base).
// Coincident points give the direction 0, so the point lies s north of base.
PlanePoint pointOnLine(const PlanePoint& base, const PlanePoint& toward, double s);

struct Midpoint {
    PlanePoint point;
    double halfDistance = 0;   // half the distance of the two points
};
Midpoint midpoint(const PlanePoint& p1, const PlanePoint& p2);

struct PointPair {
    PlanePoint first, second;
};
// The points of the parallel to p1-p2 at offset w opposite p1 and opposite p2.
PointPair parallelLine(const PlanePoint& p1, const PlanePoint& p2, double w);

struct CornerCut {
    double angle = 0;      // between the legs at the vertex, 0 to 180 degrees
    double distance = 0;   // from the vertex to each cut point along its leg
    PointPair points;      // on the leg towards p1, on the leg towards p2
};
// The cut of length l between the legs vertex-p1 and vertex-p2, equally inclined to
// both. Legs in one direction (angle 0) divide by zero: RuntimeError DivisionByZero.
// A negative l puts the cut points on the legs' extensions beyond the vertex.
CornerCut cornerCut(const PlanePoint& p1, const PlanePoint& vertex, const PlanePoint& p2, double l);

}  // namespace zv::prepcalc::LineConstructions
