#pragma once
// The constructions of the preparation program, run on the open calculation window
// once its input is complete (Enter in its last field, or the pick that fills its last
// point). The kind comes from the state; the inputs are read from the window's controls
// by their names, the points from the current site's point file, and the results are
// written into the window's result controls, from which registration and report take
// them. Nothing is written to a file.
//
// A calculation ends in one of three ways: its results are shown; a box tells that there
// is no solution and no result control changes (but the result is no longer offered for
// registration, CalcFields::offerResult); or a run-time fault (a point number
// naming no record, the root of a negative number, an overflow ...) shows the common
// error box, with AbortFlag back to 0 and the window left as it was.
//
// Method, validity and accuracy: those of the constructions it runs (LineIntersections,
// LineConstructions, CircleConstructions, AngleConstructions, bas_Z_PrepcalcKeisan_Pitch),
// each stated in its header; results shown rounded to the decimals of the window.
#include "calc/PlanePoint.h"

#include <string>

namespace zv::prepcalc {

class CalcFields;
struct PrepcalcState;

namespace bas_Z_PrepcalcKeisan {

void Calculate(CalcFields& window, PrepcalcState& state);

// The X and Y of the point whose number is the leading number of txtNo1 .. txtNo4
// (k = 1 .. 4), read from the current site's point file into gs().TrvRecord. A number
// outside the file's usable range raises RuntimeError; an empty record (a point deleted
// since it was picked) raises EmptyPoint.
calc::PlanePoint ReadPoint(const CalcFields& window, int k);
struct EmptyPoint {
    int32_t number;
};

// One result point: X and Y rounded to CalcDecimals and shown 16 wide, txtPNo the number
// after TrvLastNo, txtPName the proposed name; the focus goes to txtPName.
void ShowResultPoint(CalcFields& window, const PrepcalcState& state, double X, double Y);
// Two result points: as above into txtPX1 .. txtPY2, the numbers TrvLastNo + 1 and + 2,
// the proposed name and that name counted on by one (empty when it holds no digit);
// the focus goes to txtPName1.
void ShowResultPoints(CalcFields& window, const PrepcalcState& state, double X1, double Y1, double X2, double Y2);
// "交点が存在しませんでした。" (critical, "エラー").
void ShowNoIntersection();

// Angle texts, the seconds with CalcDecimals decimals: the direction text
// ("  35° 4′23.000″"), the tangent direction text (one blank more in front) and the
// triangle's angle text (one blank, degrees in 3 columns).
std::string DirectionText(double degrees, int decimals);
std::string TangentDirectionText(double degrees, int decimals);
std::string AngleText(double degrees, int decimals);

}  // namespace bas_Z_PrepcalcKeisan
}  // namespace zv::prepcalc
