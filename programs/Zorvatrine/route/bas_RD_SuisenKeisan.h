#pragma once
// The foot of the perpendicular from a point to one element of a road centreline (a
// straight from its base point, a circular arc from its BC, a clothoid from a KA): the
// chainage, place and tangent direction of the foot and the signed offset of the point.
// Also the result texts that the route calculators share.
//
// Method: on a straight the crossing with the normal through the point (sub_Kouten_2); on
// an arc the direction from the circle's centre; on a clothoid by iteration along the
// curve: each pass places the clothoid point at length l (calc::bas_RD_Curve), projects
// the point's distance onto that point's tangent and moves l by it, until the step is
// below 1e-7 m (at most MaxPasses passes; a foot not found then is reported as none). Far
// from the curve's centre of curvature the step shrinks by a large factor each pass (the
// iteration converges linearly, faster the smaller the offset against the radius).
//
// Validity: points near the element (offsets small against its radius of curvature; at or
// past the centre of an arc or clothoid the foot is not unique); the clothoid's tangent
// angles of road design (those of bas_RD_Curve).
//
// Accuracy: the straight and the arc to rounding; the clothoid foot to 1e-7 m along the
// curve and the series' 1e-7 m; the texts show the decimals the caller asks for.
#include <cstdint>
#include <string>

namespace zv::zorvatrine::route {

// The element kinds of the route calculators.
enum class Element : int16_t { Straight = 1, Arc = 2, Clothoid = 3 };

namespace bas_RD_SuisenKeisan {

struct Foot {
    bool found = false;  // false: the clothoid projection did not settle
    double TD = 0;       // chainage of the foot
    double X = 0, Y = 0;
    double T = 0;        // tangent direction at the foot, decimal degrees in [0, 360)
    double W = 0;        // offset of the point, + right of the centreline, - left
};

// Passes of the clothoid projection before it gives up; a point a few metres off a
// clothoid settles in about seven.
constexpr int MaxPasses = 200;

// `radiusOrA` is the signed radius (arc) or parameter (clothoid), + turning right, and
// is not used on a straight. T0 is the packed tangent direction at the base point, in
// the direction of increasing chainage. Raises the suite's run-time faults (a clothoid
// of A = 0, a number too large).
Foot ComputeFoot(Element kind, double radiusOrA, double TD0, double X0, double Y0, double T0packed, double X,
                 double Y);

// The side of a direction seen from a line of direction T0 (degrees): 2 right (straight
// ahead included), 1 left; straight behind (a difference of 180) keeps `side`.
int16_t SideOfLine(double T0, double direction, int16_t side);

// Result texts of the route calculators' fields.
// A length or coordinate: grouped digits right-aligned in 15 columns and three blanks.
std::string LengthText(double value, int decimals);
// A direction: degrees in 4 columns, minutes in 2, seconds in decimals + 3 columns.
std::string AngleText(double degrees, int decimals);
// An offset: "R " or "L " by its sign, the size without blanks, three blanks.
std::string OffsetText(double W, int decimals);

}  // namespace bas_RD_SuisenKeisan
}  // namespace zv::zorvatrine::route
