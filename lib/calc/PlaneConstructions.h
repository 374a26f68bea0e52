#pragma once
// Points placed beside straight lines of the plane: the direction between two points,
// a point moved by a distance in a direction, the two points of a parallel line and the
// two ends of a corner cut between two legs meeting at a vertex. Directions are decimal
// degrees clockwise from +X (north); a positive offset lies to the right of the
// direction of travel. Numeric faults raise RuntimeError.
//
// Method: the direction by sub_Gyaku, a moved point by the cosine and sine of its
// direction; the corner cut's distance from the vertex along each leg is d = (l / 2) /
// sin(angle / 2), which makes the cut l long and equally inclined to both legs.
//
// Validity: any plane points; the corner cut needs legs that are not in one direction (an
// angle of 0 divides by zero), and its distance grows without bound as the angle closes.
//
// Accuracy: to rounding, a few units in the last place of the coordinates (below 1e-10 m
// in a plane system); the corner cut's distance loses digits as 1/tan(angle / 2) when the
// legs nearly coincide.
#include "calc/PlanePoint.h"

namespace zv::calc::PlaneConstructions {

// The direction from a to b (0 for points closer than 1e-13 in |dX| + |dY|).
double direction(const PlanePoint& a, const PlanePoint& b);
// The point at distance d and direction t (degrees) from p.
PlanePoint moved(const PlanePoint& p, double d, double t);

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

}  // namespace zv::calc::PlaneConstructions
