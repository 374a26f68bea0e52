#pragma once
// The crossings of a clothoid with a straight line, a circle or a second clothoid. Each
// curve is replaced by a polygon of 1000 chords; the chords that cross give first
// guesses, and each is refined on the true curves by moving along the tangents until
// the points agree within 1e-7 m. The result is the text of the result list: per
// crossing the arc length from KA, the coordinates and the tangent direction (for a
// line also the distances from its two points). No window, no file.
//
// Method: as above: 1000 chords per curve for the first guesses, then steps along the
// tangents of the true curves (calc::bas_RD_Curve's series) until two points agree within
// 1e-7 m, a bounded number of steps.
//
// Validity: clothoids of road design (tangent angles up to about 0.72 rad); crossings at a
// fair angle (two curves that touch, or meet at a very small angle, may give no crossing
// or one guess for two); a crossing between two chords' neighbours found only where the
// chords themselves cross, so two crossings closer than a chord may be taken for one.
//
// Accuracy: the crossing to 1e-7 m on the series' curves (themselves to 1e-7 m).
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::zorvatrine::route::bas_RD_CloKoutenKeisan {

enum Kind { Line = 1, Circle = 2, Clothoid = 3 };

// A clothoid: parameter A, KA, the tangent direction at KA (packed degrees, 35.042318
// is 35 deg 04 min 23.18 s) and the radius at KE (+ turns right, - left).
struct ClothoidElement {
    double A = 0, X = 0, Y = 0, T = 0, R = 0;
};

// The second element: a line through (X1, Y1) and (X2, Y2); a circle of centre (X1, Y1)
// and radius R; or a second clothoid.
struct SecondElement {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, R = 0;
    ClothoidElement clothoid;
};

// A point on a clothoid: arc length from KA, coordinates, tangent direction (degrees).
struct CurvePoint {
    double l = 0, X = 0, Y = 0, T = 0;
};

struct Crossing {
    CurvePoint first;                  // on the clothoid (clothoid 1)
    std::optional<CurvePoint> second;  // on clothoid 2
    double fromP1 = 0, fromP2 = 0;     // a line: distances from its two points
};

struct CrossingRun {
    std::vector<std::string> lines;    // the result list
    std::vector<Crossing> crossings;
    // A crossing whose refinement did not settle: the run stops with this box ("エラー").
    std::optional<std::string> failure;
};

// The point of the clothoid at arc length l (any l, also outside KA to KE).
CurvePoint ClothoidPointAt(const ClothoidElement& c, double l);

// One run. `decimals` (3 or 6) of the listed values. `progress` is told the chord of
// the second element being searched (1 to 1000) in kinds 2 and 3. A zero radius at KE
// raises RuntimeError (division by zero); more than two distinct crossings raise
// RuntimeError (subscript out of range).
CrossingRun ComputeIntersections(Kind kind, const ClothoidElement& first, const SecondElement& second, int decimals,
                         const std::function<void(int)>& progress = {});

}  // namespace zv::zorvatrine::route::bas_RD_CloKoutenKeisan
