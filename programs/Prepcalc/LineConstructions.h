#pragma once
// Points placed on or beside a straight line through two points: a point at a signed
// distance along the line, the middle of two points, the two points of a parallel line,
// and the two ends of a corner cut between two legs meeting at a vertex (the last two
// are calc/PlaneConstructions, shared with other programs). Directions are
// decimal degrees clockwise from +X (north); a positive offset lies to the right of the
// direction of travel. Numeric faults raise RuntimeError.
//
// Method: points moved along a direction by its cosine and sine (directions by sub_Gyaku);
// the middle as the mean of the two points; the parallel and the corner cut as
// calc/PlaneConstructions states them.
//
// Validity and accuracy: any plane points, to rounding (below 1e-10 m at site
// coordinates); a corner cut of nearly coinciding legs loses digits as PlaneConstructions
// says.
#include "calc/PlaneConstructions.h"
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

// The parallel line and the corner cut (calc/PlaneConstructions).
using calc::PlaneConstructions::CornerCut;
using calc::PlaneConstructions::cornerCut;
using calc::PlaneConstructions::parallelLine;
using calc::PlaneConstructions::PointPair;

}  // namespace zv::prepcalc::LineConstructions
