/*
 * Turns the typed inputs and picked points of the open window into result texts for the kinds that
 * end in a fixed set of fields. Calculate withdraws the offered result, chooses one handler by
 * CalcKind, and the handler reads its points through ReadPoint, runs a geometry module and writes
 * the texts. ReadPoint goes through the shared gs().TrvRecord, so a handler keeps the returned
 * coordinates and finds only the last point still in that record. A construction without a
 * solution ends in a message box and an early return, while empty records and run-time faults
 * travel as exceptions to Calculate. Only ShowResultPoint and ShowResultPoints offer a result
 * again.
 */
#include "bas_Z_PrepcalcKeisan.h"

#include "AngleConstructions.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "CalcFields.h"
#include "CircleConstructions.h"
#include "LineConstructions.h"
#include "LineIntersections.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_Str_Scan.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <cmath>
#include <string>

namespace zv::prepcalc::bas_Z_PrepcalcKeisan {

namespace {

using calc::PlanePoint;
namespace LI = LineIntersections;

// The leading number of a field (0 when it holds none).
double number(const CalcFields& w, std::string_view name) { return text::Val(w.text(name)); }
// A packed angle field in decimal degrees, with its sign.
double angle(const CalcFields& w, std::string_view name) { return calc::sub_Hr::Hr(number(w, name)).degrees; }

// Text already at or beyond the width comes back whole and is never cut, so a long value widens
// the column instead of losing digits. For example "7" at width 2 becomes " 7".
std::string padLeft(const std::string& s, std::size_t width)
{
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Every line intersection ends alike: the message when the lines do not meet, else the
// result point.
void showIntersection(CalcFields& w, const PrepcalcState& s, const PlanePoint& p)
{
    // The line constructions mark "no solution" inside the returned point itself, so this test
    // must come before any display; otherwise the marker would be shown as coordinates.
    if (LI::noIntersection(p)) {
        ShowNoIntersection();
        return;
    }
    ShowResultPoint(w, s, p.X, p.Y);
}

// Inputs are read in the order of the slots and before anything is written. An empty point
// therefore leaves by exception with the result fields untouched, and the first empty slot is the
// one that stops the calculation.
void twoPointsTwoDirections(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    const double t1 = angle(w, "txtT1");
    const PlanePoint p2 = ReadPoint(w, 2);
    const double t2 = angle(w, "txtT2");
    showIntersection(w, s, LI::twoPointsTwoDirections(p1, t1, p2, t2));
}

void threePointsOneDirection(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    const PlanePoint p2 = ReadPoint(w, 2);
    const PlanePoint p3 = ReadPoint(w, 3);
    const double t = angle(w, "txtT");
    showIntersection(w, s, LI::threePointsOneDirection(p1, p2, p3, t));
}

void perpendicularFoot(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    const PlanePoint p2 = ReadPoint(w, 2);
    const PlanePoint p3 = ReadPoint(w, 3);
    showIntersection(w, s, LI::perpendicularFoot(p1, p2, p3));
}

void parallelOffsets(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    // Both offsets keep the sign that was typed, unlike the radii of the circle kinds, which lose
    // it in radius().
    const double w1 = number(w, "txtW1");
    const PlanePoint p2 = ReadPoint(w, 2);
    const PlanePoint p3 = ReadPoint(w, 3);
    const double w2 = number(w, "txtW2");
    showIntersection(w, s, LI::parallelOffsets(p1, w1, p2, p3, w2));
}

void fourPoints(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    const PlanePoint p2 = ReadPoint(w, 2);
    const PlanePoint p3 = ReadPoint(w, 3);
    const PlanePoint p4 = ReadPoint(w, 4);
    showIntersection(w, s, LI::fourPoints(p1, p2, p3, p4));
}

void pointOnLine(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint base = ReadPoint(w, 1);
    const PlanePoint toward = ReadPoint(w, 2);
    // The distance goes in with its sign, and the point is shown without an intersection test
    // because this construction does not go through showIntersection.
    const PlanePoint p = LineConstructions::pointOnLine(base, toward, number(w, "txtS"));
    ShowResultPoint(w, s, p.X, p.Y);
}

void midpoint(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    const PlanePoint p2 = ReadPoint(w, 2);
    const auto m = LineConstructions::midpoint(p1, p2);
    ShowResultPoint(w, s, m.point.X, m.point.Y);
    // The half distance is rounded before it is formatted, as the coordinates are. It is written
    // after ShowResultPoint, which does not know this extra field.
    w.setText("txtPS", calc::fun_Dbl_Format::Dbl_Format(calc::sub_Marume::Marume(m.halfDistance, s.CalcDecimals), 16,
                                                        s.CalcDecimals));
    w.setFocusTo("txtPName");
}

void parallelLine(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    const PlanePoint p2 = ReadPoint(w, 2);
    const auto q = LineConstructions::parallelLine(p1, p2, number(w, "txtW"));
    ShowResultPoints(w, s, q.first.X, q.first.Y, q.second.X, q.second.Y);
}

void cornerCut(CalcFields& w, PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    const PlanePoint vertex = ReadPoint(w, 2);
    const PlanePoint p2 = ReadPoint(w, 3);
    const auto cut = LineConstructions::cornerCut(p1, vertex, p2, number(w, "txtL"));
    // Index 1 of the result arrays receives the values as computed, while the window only gets
    // formatted text. This is why the state is not const here, as in circleTangents.
    s.ResultAngle[1] = cut.angle;
    s.ResultDist[1] = cut.distance;
    w.setText("txtAngl", DirectionText(cut.angle, s.CalcDecimals));
    ShowResultPoints(w, s, cut.points.first.X, cut.points.first.Y, cut.points.second.X, cut.points.second.Y);
}

// A radius is taken without its sign.
double radius(const CalcFields& w, std::string_view name) { return std::fabs(number(w, name)); }

// Formats the value directly, without the Marume rounding that coordinateText applies first.
std::string lengthText(double value, int decimals) { return calc::fun_Dbl_Format::Dbl_Format(value, 16, decimals); }

void circleAndLine(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint centre = ReadPoint(w, 1);
    const double r = radius(w, "txtR");
    LineConstructions::PointPair p;
    // Only the slots of the chosen mode are read: 2 and 3 for the line through two points, 4 and
    // txtT for the direction. The slots of the other mode may stay blank, since reading them would
    // stop the calculation.
    if (w.isChecked("Option1")) {   // "点指定": the line through two points
        const PlanePoint p2 = ReadPoint(w, 2);
        const PlanePoint p3 = ReadPoint(w, 3);
        p = CircleConstructions::circleAndLineByPoints(centre, r, p2, p3);
    } else {                        // "方向角指定": a point and the line's direction
        const PlanePoint p4 = ReadPoint(w, 4);
        p = CircleConstructions::circleAndLineByDirection(centre, r, p4, angle(w, "txtT"));
    }
    ShowResultPoints(w, s, p.first.X, p.first.Y, p.second.X, p.second.Y);
}

void circleTangents(CalcFields& w, PrepcalcState& s)
{
    const PlanePoint centre = ReadPoint(w, 1);
    const double r = radius(w, "txtR");
    const PlanePoint p = ReadPoint(w, 2);
    const auto t = CircleConstructions::tangents(centre, r, p);
    // The test comes before the state is written, so a calculation without tangents leaves
    // ResultAngle and ResultDist with their earlier values.
    if (!t) {
        ShowNoIntersection();
        return;
    }
    s.ResultAngle[1] = t->angle1;
    s.ResultAngle[2] = t->angle2;
    s.ResultDist[1] = t->length;
    ShowResultPoints(w, s, t->points.first.X, t->points.first.Y, t->points.second.X, t->points.second.Y);
    w.setText("txtPT1", TangentDirectionText(t->angle1, s.CalcDecimals));
    w.setText("txtPT2", TangentDirectionText(t->angle2, s.CalcDecimals));
    w.setText("txtPS", lengthText(t->length, s.CalcDecimals));
}

void twoCircles(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint c1 = ReadPoint(w, 1);
    const double r1 = radius(w, "txtR1");
    const PlanePoint c2 = ReadPoint(w, 2);
    const double r2 = radius(w, "txtR2");
    // Two kinds of failure are kept apart: an empty result gives the "no intersection" box here,
    // while a run-time fault passes on to Calculate, which adds the explanation for kind 10.
    const auto p = CircleConstructions::twoCircles(c1, r1, c2, r2);
    if (!p) {
        ShowNoIntersection();
        return;
    }
    ShowResultPoints(w, s, p->first.X, p->first.Y, p->second.X, p->second.Y);
}

void threePointCircle(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint p1 = ReadPoint(w, 1);
    const PlanePoint p2 = ReadPoint(w, 2);
    const PlanePoint p3 = ReadPoint(w, 3);
    const auto c = CircleConstructions::throughThreePoints(p1, p2, p3);
    if (!c) {
        ShowNoIntersection();
        return;
    }
    ShowResultPoint(w, s, c->centre.X, c->centre.Y);
    w.setText("txtPR", lengthText(c->radius, s.CalcDecimals));
    // Reached only with a circle found; the early return above leaves the label as it was.
    w.setVisible("lblComent", true);
}

void openTraverse(CalcFields& w, const PrepcalcState& s)
{
    PlanePoint base;
    double backsight = 0;
    // The station sits in slot 2 when the backsight is a point and in slot 3 when it is a typed
    // direction, so base is read in both branches from different slots.
    if (w.isChecked("Option1")) {   // "点指定": the backsight is a point
        const PlanePoint sight = ReadPoint(w, 1);
        base = ReadPoint(w, 2);
        // The backsight runs from the station to the sighted point. Exchanging the two arguments
        // would turn it by 180 degrees and put the new point on the opposite side.
        backsight = LineIntersections::direction(base, sight);
    } else {
        backsight = angle(w, "txtT");
        base = ReadPoint(w, 3);
    }
    const PlanePoint p =
        AngleConstructions::openTraversePoint(base, backsight, angle(w, "txtA"), number(w, "txtS"));
    ShowResultPoint(w, s, p.X, p.Y);
}

// Writes a distance and a direction but no point. The result therefore stays withdrawn, as
// Calculate left it, and the focus is not moved.
void inverse(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint base = ReadPoint(w, 1);
    const PlanePoint sight = ReadPoint(w, 2);
    const auto r = AngleConstructions::inverse(base, sight);
    // Six decimals take more room: 16 columns would leave 9 for the whole part and its sign, 19
    // leave 12.
    const int width = s.CalcDecimals == 6 ? 19 : 16;
    w.setText("txtPS", calc::fun_Dbl_Format::Dbl_Format(r.distance, width, s.CalcDecimals) + "m");
    w.setText("txtPT", DirectionText(r.direction, s.CalcDecimals));
}

void triangle(CalcFields& w, const PrepcalcState& s)
{
    const PlanePoint a = ReadPoint(w, 1);
    const PlanePoint b = ReadPoint(w, 2);
    const PlanePoint c = ReadPoint(w, 3);
    // The test on t guards every field below, so a triangle that does not exist leaves all seven
    // texts unchanged. As with inverse, nothing is offered for registration.
    const auto t = AngleConstructions::triangle(a, b, c);
    if (!t) {
        ui::MsgBox("三角形が存在しませんでした。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return;
    }
    w.setText("txtA", AngleText(t->A, s.CalcDecimals));
    w.setText("txtB", AngleText(t->B, s.CalcDecimals));
    w.setText("txtC", AngleText(t->C, s.CalcDecimals));
    w.setText("txtaa", lengthText(t->a, s.CalcDecimals) + "m");
    w.setText("txtbb", lengthText(t->b, s.CalcDecimals) + "m");
    w.setText("txtcc", lengthText(t->c, s.CalcDecimals) + "m");
    // The area keeps 7 decimals whatever the coordinates show.
    w.setText("txtArea", calc::fun_Dbl_Format::Dbl_Format(t->area, 17, 7) + "㎡");
}

std::string coordinateText(double value, int decimals)
{
    return calc::fun_Dbl_Format::Dbl_Format(calc::sub_Marume::Marume(value, decimals), 16, decimals);
}

std::string dmsText(double degrees, int decimals, int degreeWidth)
{
    // The split already takes the number of decimals, so the seconds fit the format used below.
    // The width decimals + 3 holds two digits, the point and the decimals. With 3 decimals and
    // degree width 4, 35 degrees 4 minutes 23 seconds gives "  35° 4′23.000″".
    const auto [D, M, S] = calc::sub_HmsCut::HmsCut(degrees, decimals);
    return padLeft(std::to_string(D), static_cast<std::size_t>(degreeWidth)) + "°" + padLeft(std::to_string(M), 2) +
           "′" + calc::fun_Dbl_Format::Dbl_Format(S, decimals + 3, decimals) + "″";
}

}  // namespace

calc::PlanePoint ReadPoint(const CalcFields& window, int k)
{
    auto& g = site::gs();
    // Only the leading number of the field counts. A blank slot becomes number 0 and goes on to
    // the file like any other number.
    const int32_t no = text::CLng(text::Val(window.text("txtNo" + std::to_string(k))));
    // Set before the file is opened, so the shared record still names the wanted point if opening
    // or reading throws.
    g.TrvRecord.No = no;
    site::TrvFile file = site::TrvFile::openCurrent(false);
    // Replaces the whole shared record. A caller that needs the previous contents of
    // gs().TrvRecord must copy them first.
    g.TrvRecord = file.read(no);
    // EmptyPoint is a type of its own and no RuntimeError, so a caller has to catch it separately
    // to show the right box.
    if (g.TrvRecord.empty())
        throw EmptyPoint{no};
    return {g.TrvRecord.X, g.TrvRecord.Y};
}

void Calculate(CalcFields& window, PrepcalcState& state)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    // Withdrawn before any input is read. If the calculation then fails, the old texts may still
    // stand in the window but can no longer be registered as if they belonged to the new input.
    window.offerResult(false);
    try {
        switch (state.CalcKind) {
        case 1: openTraverse(window, state); break;
        case 2: inverse(window, state); break;
        case 3: twoPointsTwoDirections(window, state); break;
        case 4: threePointsOneDirection(window, state); break;
        case 5: perpendicularFoot(window, state); break;
        case 6: parallelOffsets(window, state); break;
        case 7: fourPoints(window, state); break;
        case 8: circleAndLine(window, state); break;
        case 9: circleTangents(window, state); break;
        case 10: twoCircles(window, state); break;
        case 12: threePointCircle(window, state); break;
        case 13: pointOnLine(window, state); break;
        case 14: midpoint(window, state); break;
        case 15: parallelLine(window, state); break;
        case 16: cornerCut(window, state); break;
        case 23: triangle(window, state); break;
        // A kind computed elsewhere (11, 17 to 22) or none changes nothing.
        default: break;
        }
    } catch (const EmptyPoint&) {
        // The point was deleted from the point file since it was picked: its empty record
        // would enter the construction as (0, 0).
        ui::MsgBox("登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        g.AbortFlag = 0;
    } catch (const text::RuntimeError& e) {
        // A circle that its construction cannot meet stops on a root of a negative number
        // or a division by zero: the box says so, naming the typed radius.
        const char* why = nullptr;
        // For the other kinds why stays null and the error is shown as it came. Kind 10 reads the
        // first radius again from the window, because a radius of 0 and two identical circles need
        // different texts.
        if (state.CalcKind == 8)
            why = "「半径」の円と直線が交わりません。";
        else if (state.CalcKind == 9)
            why = "点が「半径」の円の上にあります。";
        else if (state.CalcKind == 10)
            why = radius(window, "txtR1") == 0 ? "「半径 1」が 0 です。" : "「半径 1」と「半径 2」の円が同じ円です。";
        // The replacement error keeps the original number and only adds a second line to the
        // description.
        site::bas_GenbaKanri::ShowError(why ? text::RuntimeError(e.number(), e.description() + "\n" + why) : e);
        g.AbortFlag = 0;
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        g.AbortFlag = 0;
    }
}

void ShowResultPoint(CalcFields& window, const PrepcalcState& state, double X, double Y)
{
    window.setText("txtPX", coordinateText(X, state.CalcDecimals));
    window.setText("txtPY", coordinateText(Y, state.CalcDecimals));
    // Widened to 64 bits before the addition, so 2147483647 gives 2147483648 instead of
    // overflowing. The number is only a proposal; TrvLastNo itself does not change here.
    window.setText("txtPNo", std::to_string(static_cast<int64_t>(site::gs().TrvLastNo) + 1));
    window.setText("txtPName", text::trimmed(state.NextPointName));
    // Offered only after all result fields are filled, so a fault in one of the steps above leaves
    // the result withdrawn.
    window.offerResult(true);
    window.setFocusTo("txtPName");
}

void ShowResultPoints(CalcFields& window, const PrepcalcState& state, double X1, double Y1, double X2, double Y2)
{
    window.setText("txtPX1", coordinateText(X1, state.CalcDecimals));
    window.setText("txtPY1", coordinateText(Y1, state.CalcDecimals));
    window.setText("txtPX2", coordinateText(X2, state.CalcDecimals));
    window.setText("txtPY2", coordinateText(Y2, state.CalcDecimals));
    // Both numbers come from one copy of the last number: 12 proposes 13 and 14.
    const int64_t last = site::gs().TrvLastNo;
    window.setText("txtPNo1", std::to_string(last + 1));
    window.setText("txtPNo2", std::to_string(last + 2));
    window.setText("txtPName1", text::trimmed(state.NextPointName));
    std::string second;
    // Counts on from the name as it now stands in the window, so "K5" proposes "K6" for the second
    // point. The state is const here, hence NextPointName is not moved on.
    site::sub_Str_Scan::Str_Scan(window.text("txtPName1"), 1, second);
    window.setText("txtPName2", second);
    window.offerResult(true);
    window.setFocusTo("txtPName1");
}

void ShowNoIntersection()
{
    ui::MsgBox("交点が存在しませんでした。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
}

std::string DirectionText(double degrees, int decimals) { return dmsText(degrees, decimals, 4); }

std::string TangentDirectionText(double degrees, int decimals) { return " " + DirectionText(degrees, decimals); }

// Up to three digits of degrees this gives the same text as DirectionText, since the blank and 3
// columns add up to its 4.
std::string AngleText(double degrees, int decimals) { return " " + dmsText(degrees, decimals, 3); }

}  // namespace zv::prepcalc::bas_Z_PrepcalcKeisan
