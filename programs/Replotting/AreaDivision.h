#pragma once
// The area divisions of a land readjustment layout, without the windows: a parcel
// polygon cut by one straight line so that the part cut off has a required area (four
// ways of fixing the line), and a triangle parted into three given areas by an inner
// point and its perpendiculars to the sides. Coordinates are metres (X north, Y east),
// directions decimal degrees clockwise from +X. Input the construction cannot meet is
// refused with a message; arithmetic that breaks down (coincident points, a square root
// of a negative) raises zv::text::RuntimeError for the common error box.
//
// Method: a polygon's division line in closed form on the quadrilateral of its first and
// last sides (the trapezoid of the required area between the sides P1-P2 and Pn-1-Pn, the
// line's ends found from the cotangents of its angles with them); where those sides are
// within 1e-3 of parallel the same area is solved as a quadratic in the line's offset
// instead; either way the result is checked: the part cut off must have the required area
// within 1e-4 m^2 and the line's ends lie on their sides. The triangle's inner point by
// fixed-point iteration on its height h over the base (from 0.3 |P2 P1|): each round takes
// the feet on the two sides from h and the given areas, evens them about the base's middle
// and takes the mean of the two new heights, until two heights differ by less than 1e-6 m,
// at most TriangleRoundLimit rounds; the iteration converges linearly, a triangle it does
// not settle on is refused with NoConvergenceText.
//
// Validity: a convex parcel (corners counter-clockwise) whose division line meets its
// first and last sides; a triangle whose parts can be met with the inner point inside and
// the feet on their sides (anything else refused with OutOfRangeText).
//
// Accuracy: the polygon's cut off area to 1e-4 m^2 (checked), its points to rounding; the
// triangle's parts to the iteration's 1e-6 m in h, some 1e-4 m^2 on a side of 100 m
// (tests/AreaDivisionTest.cpp holds them to that on a triangle of 120 m), its points
// rounded to the decimals asked (6 by default).
#include "calc/PlanePoint.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zv::replotting::area_division {

using calc::PlanePoint;

// The box texts of a refusal ("エラー" box).
extern const char* const OutOfRangeText;   // "指定された多角形の範囲内に値が見つかりません。\n\n計算を中止します。"
extern const char* const NoConvergenceText;

// The four ways of fixing the division line, by their tool codes.
enum class PolygonMode { FixedDirection = 120, PerpendicularToSide = 121, ParallelToSide = 122, ThroughFixedPoint = 123 };

// The area of a polygon (any order of corners), m².
double polygonArea(const std::vector<PlanePoint>& corners);

struct PolygonDivision {
    std::optional<std::string> refusal;   // set: nothing computed, the "エラー" box text
    PlanePoint q1;   // on side P1-P2 (modes 120 to 122; unused in 123)
    PlanePoint q2;   // on side Pn-1-Pn
};
// `corners` P1 .. Pn picked counter-clockwise (at least four). `area` is the part to cut
// off, the side of P2 .. Pn-1; `direction` the line's direction (modes 120 and 122, from
// its end on Pn-1-Pn towards its end on P1-P2), ignored in the other modes. An end
// point off its side (before its start or beyond its end) is refused like an area larger
// than the polygon: such a line does not divide this parcel. The points are unrounded.
PolygonDivision dividePolygon(const std::vector<PlanePoint>& corners, PolygonMode mode, double area,
                              double direction);

struct TriangleDivision {
    std::optional<std::string> refusal;
    std::array<PlanePoint, 4> points{};   // 1 on P1-P2, 2 on the base P2-P3, 3 on P1-P3, 4 inside; rounded
    std::vector<std::string> lines;       // the result list
    int rounds = 0;
};
// The rounds the iteration may take before it gives up with NoConvergenceText.
inline constexpr int TriangleRoundLimit = 1000;
// Triangle P1, P2, P3 counter-clockwise; area1 the part at P2, area2 the part at P3.
// Each point is rounded to `decimals` as it is listed, point 4 built on rounded point 2.
TriangleDivision divideTriangle(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double area1,
                                double area2, int decimals = 6);

}  // namespace zv::replotting::area_division
