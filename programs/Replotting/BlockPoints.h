#pragma once
// The block-point calculations of a land readjustment layout, without the windows: the
// corner and its cut points where two straight roads meet, the 13-point corner sets
// where two curved roads or a straight and a curved road meet, and the points at a
// pitch along a curved road. Coordinates are metres (X north, Y east), directions
// decimal degrees clockwise from +X. A calculation that cannot be done raises
// zv::text::RuntimeError (roads that do not meet, a zero radius) or, for input the user can
// correct, returns its refusal.
//
// Method: the straight-road corner as the crossing of the two road edges (sub_Kouten_2)
// and the cut points on them by (l / 2) / sin(half the corner angle); the corner sets of
// curved roads from the triangle of the two centres and the radii of the edges (Heron's
// formula for the angles at the centres), of a straight and a curved road from the edge's
// offset against the circle; the points along a curve at the angle pitch whose chord about
// the outer line exceeds its arc by the tolerance, found by steps of 0.00001 m of arc.
//
// Validity: roads that meet (edges not parallel, circles that cross, a cut that fits its
// corner; anything else refused or RuntimeError); up to CurvePointCapacity points along a
// curve.
//
// Accuracy: closed forms to rounding (below 1e-9 m at site coordinates); the curve's pitch
// to its 0.00001 m step of arc; points rounded to the decimals of the list.
#include "calc/PlanePoint.h"
#include "text/RuntimeError.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zv::replotting::block_points {

using calc::PlanePoint;

// --- Two straight roads --------------------------------------------------------------

// bas_L_TSumikiriKeisan.CornerCut (the straight-road corner cut of frmL_TSumikiri).
// The block corner K where the edges of road 1 (centre line P2-P1, half width w1) and
// road 2 (P2-P3, half width w2) meet on the side of the smaller angle between them, and
// the cut points on each edge, `l` apart. With l below 0.0001 there is no cut: only K.
struct StraightCorner {
    PlanePoint corner;
    PlanePoint cut1;       // on road 1's edge, towards P1
    PlanePoint cut2;       // on road 2's edge, towards P3
    bool cut = false;      // false: K alone
};
// Nothing when the two centre lines run in one straight line (their edges are parallel
// and have no corner).
std::optional<StraightCorner> straightRoadCorner(const PlanePoint& p1, const PlanePoint& vertex, const PlanePoint& p3,
                                                 double w1, double w2, double l);

// --- 13-point corner sets --------------------------------------------------------------

// Index 0 the crossing of the centre lines, 1 to 4 the block vertices, 5 to 12 the cut
// points of corners 1 to 4, each rounded to the decimals of the list.
struct CornerSet {
    std::array<PlanePoint, 13> points{};
    std::vector<std::string> lines;   // the result list
};
extern const char* const CornerLabels[13];   // "0" .. "4", "1-1" .. "4-2"

// A corner set that cannot be calculated from what was typed (circles that do not meet, a
// circle that misses the straight road, a cut that does not fit its corner): the common
// error text with the boxes that make it named, and the box to go back to.
class CornerFault : public text::RuntimeError {
public:
    CornerFault(const text::RuntimeError& cause, const std::string& named, std::string box)
        : text::RuntimeError(cause.number(), cause.description() + "\n" + named), box(std::move(box)) {}
    std::string box;   // the object name of the box (txtR1 ...)
};

// Two curved roads: centre lines about p1 (radius r1, width w1) and p2 (r2, w2), cut
// lengths l[0..3] of corners 1 to 4.
CornerSet twoCurveCorners(const PlanePoint& p1, const PlanePoint& p2, double r1, double r2, double w1, double w2,
                          const std::array<double, 4>& l, int decimals = 6);
// A straight road through p1 and p2 (width w1) and a curved road about p3 (radius r,
// width w2).
CornerSet straightCurveCorners(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double r, double w1,
                               double w2, const std::array<double, 4>& l, int decimals = 6);

// --- Block points along a curve --------------------------------------------------------

inline constexpr int CurvePointCapacity = 3000;

struct CurvePitch {
    std::vector<std::string> lines;   // the result list
    std::vector<PlanePoint> points;   // the centre, then the three sides, rounded
    double IA = 0;                    // intersection angle
    double theta = 0;                 // pitch angle on the outer radius
    int n = 0;                        // whole pitches in the curve
    bool overflow = false;            // stopped at the 3000th point: `points` is not usable
};
// The curve through the IP p2 between the legs p1-p2 and p2-p3, centre-line radius r,
// road width w, tolerance in millimetres; `staggered` is "千鳥型", else "両側同一型".
CurvePitch curvePitch(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double r, double w,
                      double toleranceMm, bool staggered, int decimals = 6);

}  // namespace zv::replotting::block_points
