#pragma once
// The point series of the preparation program: points at a pitch or by equal division
// along a straight line (kinds 17, 18) and along a circular arc (kinds 19 chord pitch,
// 20 arc pitch, 21 division), and the tangent points of the common tangents of two
// circles (kind 11). The start point is never part of a series; at most 500 points.
//
// The series functions are window-free: they return the points (X and Y rounded to the
// decimals shown), the lines the window lists, and the totals its report prints. A
// series that cannot be made says why (Outcome); numeric faults raise RuntimeError.
// Calculate() runs the kind of the state on a window: it reads the picked points and
// typed values, lists the lines in List1 and proposes the registration.
//
// Method: points along a line by its direction (sub_Gyaku) at multiples of the pitch or of
// the length over the count; along an arc by the central angle of each step, 2 asin(c /
// 2r) for a chord c and s / r for an arc length s, the points on the circle from its
// centre; the common tangents of two circles at the angles asin((r1 - r2) / s) and
// asin((r1 + r2) / s) from the line of centres s.
//
// Validity: a pitch or count that gives at most 500 points; a chord up to the diameter;
// circles apart enough for the tangents asked (outer ones when neither holds the other,
// inner ones when they do not meet).
//
// Accuracy: to rounding at site coordinates; the count of whole pitches is taken from the
// quotient as it rounds, so a length that is a whole number of pitches up to rounding may
// end one short; points rounded to the decimals shown.
#include "calc/PlanePoint.h"

#include <string>
#include <vector>

namespace zv::prepcalc {

class CalcFields;
struct PrepcalcState;

namespace bas_Z_PrepcalcKeisan_Pitch {

using calc::PlanePoint;

inline constexpr int MaxPoints = 500;

struct Series {
    enum class Outcome {
        Points,          // the series (possibly of no point: a count of 0 or below)
        NoPoint,         // no solution: the list ends with "計算点が存在しませんでした。"
        TooManyByPitch,  // the list tells the count that was refused
        TooManyByDivision,  // the window shows the box "計算点 Over Flow Max = 500点"
    };
    Outcome outcome = Outcome::Points;
    int count = 0;                   // as computed; refused counts included
    std::vector<PlanePoint> points;  // the series when outcome is Points
    std::vector<double> tangents;    // arcs: the direction of travel at each point
    std::vector<std::string> lines;  // what List1 shows
    double angle[4] = {0, 0, 0, 0};  // report totals, elements 1 to 3 (degrees)
    double dist[4] = {0, 0, 0, 0};   // and metres

    bool valid() const { return outcome == Outcome::Points; }
};

// Kind 17: every `pitch` metres from p1 towards p2, as long as it does not pass p2.
Series linePitch(const PlanePoint& p1, const PlanePoint& p2, double pitch, int decimals);
// Kind 18: the inner points dividing p1-p2 into `divisions` (halves to even) equal parts.
Series lineDivision(const PlanePoint& p1, const PlanePoint& p2, double divisions, int decimals);
// Kinds 19 to 21 on the shorter arc from p1 to p2 of signed radius r (positive: turning
// right). `pitch` is the chord pitch (19), the arc pitch (20) or the divisions (21).
Series arcSeries(int kind, const PlanePoint& p1, const PlanePoint& p2, double r, double pitch, int decimals);
// Kind 11: the 4 outer tangent points (and 4 inner ones for separate circles).
Series commonTangents(const PlanePoint& c1, double r1, const PlanePoint& c2, double r2, int decimals);

// Chord and arc of a circle of radius r: the central angle in degrees with them.
struct ArcPart {
    double length = 0;
    double angle = 0;
};
ArcPart ChordToArc(double chord, double r);
ArcPart ArcToChord(double arc, double r);

// Runs the series of state.CalcKind (11, 17 to 21) on the window; any other kind does
// nothing. Returns the series; when it is valid, txtPNo and txtPName propose its
// registration and NextPointName moves on. A run-time fault shows the common error box
// and returns an invalid series. The totals go to state.ResultAngle and ResultDist.
Series Calculate(CalcFields& window, PrepcalcState& state);

}  // namespace bas_Z_PrepcalcKeisan_Pitch
}  // namespace zv::prepcalc
