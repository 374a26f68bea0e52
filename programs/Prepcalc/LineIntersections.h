#pragma once
// The intersections of two straight lines that the preparation program constructs, each
// line given by a point and a direction, by two points, or as a parallel offset of a
// line through two points. Directions are decimal degrees clockwise from +X (north);
// offsets are metres to the right of the direction of travel.
//
// Lines that do not meet (parallel or coincident), and lines that meet only beyond the
// coordinates the point file holds (TrvCoordinateLimit), give (0, 0); noIntersection()
// tells such a result, and also a true intersection within 1e-6 of the origin, which is
// reported the same way. An intersection is computed relative to one of the given
// points, so that it is the one of the given coordinates to far below the millimetre
// however nearly parallel the lines are.
//
// Method: the crossing at the distance cross(d, v) / cross(u, v) along one line from its
// point (u, v the lines' unit directions, d between the given points), the sine of the
// crossing angle taken from the difference of the directions; no slope form, so lines
// near constant X are as exact as any other. Validity: lines
// that meet within the point file's coordinates. Accuracy: to rounding relative to the
// given point, the error growing as 1/sin of the crossing angle.
#include "calc/PlaneConstructions.h"
#include "calc/PlanePoint.h"

namespace zv::prepcalc::LineIntersections {

using calc::PlanePoint;

bool noIntersection(const PlanePoint& p);

// The line through p1 with direction t1 and the line through p2 with direction t2.
PlanePoint twoPointsTwoDirections(const PlanePoint& p1, double t1, const PlanePoint& p2, double t2);
// The line through p1 and p2 (taken at p2) and the line through p3 with direction t3.
// Coincident p1 and p2 make the first line run north through p2.
PlanePoint threePointsOneDirection(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double t3);
// The foot of the perpendicular from p3 onto the line through p1 and p2.
PlanePoint perpendicularFoot(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3);
// The corner near p2 of the line parallel to p1-p2 at offset w1 and the line parallel
// to p2-p3 at offset w2 (positive: right of the travel from p1 through p2 to p3).
PlanePoint parallelOffsets(const PlanePoint& p1, double w1, const PlanePoint& p2, const PlanePoint& p3, double w2);
// The infinite line through p1 and p2 with the infinite line through p3 and p4.
PlanePoint fourPoints(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, const PlanePoint& p4);
// Where the perpendicular bisectors of p2-p1 and p2-p3 meet: the centre of the circle
// through the three points (none for points on one line, or two of them equal).
PlanePoint bisectors(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3);

// The direction from a to b and the point moved from p (calc/PlaneConstructions).
using calc::PlaneConstructions::direction;
using calc::PlaneConstructions::moved;

}  // namespace zv::prepcalc::LineIntersections
