/*
 * Computes the point lists of variable length: touching points of common tangents, and points set
 * out along a line or the shorter arc by pitch or by equal division. The builders take plain
 * numbers and fill a Series with points, list lines and totals, without touching window or state.
 * Calculate reads the inputs, runs the builder for the kind, copies the lines into List1 and the
 * totals into the state, and proposes the next number and name. Inputs that allow no points, or
 * too many, come back as an outcome, whereas a zero divisor or an overflow leaves as a
 * RuntimeError that Calculate shows.
 */
#include "bas_Z_PrepcalcKeisan_Pitch.h"

#include "bas_Z_PrepcalcKeisan.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_ArcSin.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Marume.h"
#include "CalcFields.h"
#include "LineIntersections.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_Str_Scan.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <cmath>

namespace zv::prepcalc::bas_Z_PrepcalcKeisan_Pitch {

namespace {

namespace LI = LineIntersections;
constexpr double DegPerRad = 57.2957795130823;
using Outcome = Series::Outcome;

// Corrects by one turn at most, so the input must lie from -360 to below 720. For example 450
// gives 90 and -30 gives 330.
double withinTurn(double angle)
{
    if (angle >= 360)
        angle -= 360;
    if (angle < 0)
        angle += 360;
    return angle;
}

std::string numberText(double value, int width, int decimals)
{
    return calc::fun_Dbl_Format::Dbl_Format(value, width, decimals);
}

// The whole part of a quotient as a count: beyond a 16-bit count it is an overflow.
int countOf(double quotient)
{
    // Rounds down, so a remainder shorter than one pitch gets no point: 10 / 3 counts 3. The range
    // test must precede the cast, because converting a double that does not fit an int is
    // undefined.
    const double whole = std::floor(text::checked(quotient));
    if (whole > 32767 || whole < -32768)
        throw text::RuntimeError::of(text::err::Overflow);
    return static_cast<int>(whole);
}

// Keeps the totals already entered in the series, so direction and length still reach the state
// although there are no points.
void noPoint(Series& s)
{
    s.outcome = Outcome::NoPoint;
    s.lines.emplace_back();
    s.lines.emplace_back("計算点が存在しませんでした。");
}

// The caller sets count to the refused number first, as it is printed here: 1200 m at a pitch of 2
// m reports 600.
void tooManyByPitch(Series& s)
{
    s.outcome = Outcome::TooManyByPitch;
    s.lines.emplace_back();
    s.lines.emplace_back("計算点 Over Flow Max = 500点");
    s.lines.push_back(std::to_string(s.count) + "点計算しようとしました。");
    s.lines.emplace_back("計算ピッチを変えてください。");
}

// Needs the final count, so it has to run after count is set and before the first point is added.
void countLines(Series& s)
{
    s.lines.push_back(text::padLeft(std::to_string(s.count), 3) + "点計算されました。");
    s.lines.emplace_back();
}

// One point of the series, rounded to the decimals shown, and its list line.
void addPoint(Series& s, double X, double Y, int decimals)
{
    // The stored point is the rounded one, so it agrees with the list line. The number in the line
    // is the size after the push, which makes it start at 1.
    const double x = calc::sub_Marume::Marume(X, decimals);
    const double y = calc::sub_Marume::Marume(Y, decimals);
    s.points.push_back({x, y});
    s.lines.push_back(text::padLeft(std::to_string(s.points.size()), 3) + numberText(x, 16, decimals) + " " +
                      numberText(y, 16, decimals));
}

// Equal divisions as typed: the nearest whole numberText, halves to even.
int divisionsOf(double typed) { return text::CInt(typed); }

// The points every `pitch` metres from p1 in direction t, after the lines already there.
void lineSeries(Series& s, const PlanePoint& p1, double t, double pitch, int decimals)
{
    // Each point is measured from p1 and not from the point before, so rounding does not add up
    // along the line. A pitch of 3 gives 3, 6, 9.
    countLines(s);
    for (int i = 1; i <= s.count; ++i) {
        const PlanePoint p = LI::moved(p1, i * pitch, t);
        addPoint(s, p.X, p.Y, decimals);
    }
}

// The start of every series along a line: its direction and length.
Series lineTotals(const PlanePoint& p1, const PlanePoint& p2)
{
    Series s;
    const auto ts = calc::sub_Gyaku::Gyaku(text::checked(p2.X - p1.X), text::checked(p2.Y - p1.Y));
    // The totals are used from index 1, matching the copy loop in Calculate.
    s.angle[1] = ts.T;
    s.dist[1] = ts.S;
    return s;
}

}  // namespace

// Half the chord over the radius is the sine of half the central angle, so the result holds only
// for arcs up to 180 degrees. A chord of 10 at radius 10 gives 60 degrees and an arc of about
// 10.472.
ArcPart ChordToArc(double chord, double r)
{
    const double angle = 2 * calc::sub_ArcSin::ArcSin(text::checkedDiv(chord * 0.5, r)).degrees;
    return {text::checked(angle * r / DegPerRad), angle};
}

// The inverse of ChordToArc: an arc of 10.472 at radius 10 gives 60 degrees and a chord of 10. The
// returned length is the chord here, but the arc there.
ArcPart ArcToChord(double arc, double r)
{
    const double angle = text::checked(text::checkedDiv(arc, r) * DegPerRad);
    return {text::checked(r * 2 * std::sin(angle * 0.5 / DegPerRad)), angle};
}

Series linePitch(const PlanePoint& p1, const PlanePoint& p2, double pitch, int decimals)
{
    Series s = lineTotals(p1, p2);
    // A pitch equal to the length passes and gives one point, on p2. A pitch of 0 passes too and
    // is stopped by the checked division below.
    if (s.dist[1] < pitch) {
        noPoint(s);
        return s;
    }
    s.count = countOf(text::checkedDiv(s.dist[1], pitch));
    if (s.count > MaxPoints) {
        tooManyByPitch(s);
        return s;
    }
    lineSeries(s, p1, s.angle[1], pitch, decimals);
    return s;
}

Series lineDivision(const PlanePoint& p1, const PlanePoint& p2, double divisions, int decimals)
{
    Series s = lineTotals(p1, p2);
    const int n = divisionsOf(divisions);
    // The end points are not listed, so n parts have n - 1 points: 12 m in 4 parts gives 3, 6 and
    // 9. One part gives a valid series without points.
    s.count = n - 1;
    if (s.count > MaxPoints) {
        s.outcome = Outcome::TooManyByDivision;
        return s;
    }
    const double pitch = text::checkedDiv(s.dist[1], n);
    s.lines.push_back("計算ピッチは、[" + numberText(pitch, 10, decimals) + " ]です。");
    s.lines.emplace_back();
    lineSeries(s, p1, s.angle[1], pitch, decimals);
    return s;
}

Series arcSeries(int kind, const PlanePoint& p1, const PlanePoint& p2, double R, double pitch, int decimals)
{
    Series s;
    // The sign of R only tells the side of the centre; all lengths use the magnitude.
    const double r = std::fabs(R);
    const auto ts = calc::sub_Gyaku::Gyaku(text::checked(p2.X - p1.X), text::checked(p2.Y - p1.Y));
    // A chord longer than the diameter fits no such circle. The test also keeps the sine in
    // ChordToArc from exceeding 1.
    if (2 * r < ts.S) {
        noPoint(s);
        return s;
    }
    // Only the shorter arc: its central angle is at most 180 degrees.
    const ArcPart whole = ChordToArc(ts.S, r);
    s.lines.push_back("全体の弧長は[" + numberText(whole.length, 10, decimals) + " ]弧長です。");
    s.angle[1] = ts.T;
    s.dist[1] = ts.S;
    s.dist[2] = whole.length;

    double arc = 0, chord = 0, step = 0;
    // The same input means a chord for kind 19, an arc for kind 20 and a number of parts for kind
    // 21. Each branch reduces it to an arc and a central angle, so the code below need not
    // distinguish them.
    if (kind == 19) {
        chord = pitch;
        const ArcPart a = ChordToArc(chord, r);
        arc = a.length;
        step = a.angle;
    } else if (kind == 20) {
        arc = pitch;
        const ArcPart c = ArcToChord(arc, r);
        chord = c.length;
        step = c.angle;
    } else {
        const int n = divisionsOf(pitch);
        s.count = n - 1;
        if (s.count > MaxPoints) {
            s.outcome = Outcome::TooManyByDivision;
            return s;
        }
        arc = text::checkedDiv(whole.length, n);
        const ArcPart c = ArcToChord(arc, r);
        chord = c.length;
        step = c.angle;
    }
    // Kind 21 has its count from the divisions. The others count by arc length, also for a chord
    // pitch, because equal chords cut off equal arcs: 10.472 / 3 counts 3.
    if (kind != 21) {
        if (whole.length < arc) {
            noPoint(s);
            return s;
        }
        s.count = countOf(text::checkedDiv(whole.length, arc));
        if (s.count > MaxPoints) {
            tooManyByPitch(s);
            return s;
        }
    }
    if (kind == 19)
        s.lines.push_back("計算ピッチは、[" + numberText(chord, 10, decimals) + " ]弦長です。");
    else
        s.lines.push_back("計算ピッチは、[" + numberText(arc, 10, decimals) + " ]弧長です。");
    s.lines.emplace_back();
    countLines(s);
    s.dist[3] = arc;

    // A positive radius turns right: the centre lies to the right of the chord.
    const bool right = R > 0;
    // The radius at p1 makes an angle of 90 minus half the central angle with the chord. With T =
    // 0, 60 degrees and a right turn, toCentre is 60, start 240, the tangent at p1 330 and at p2
    // 30.
    double toCentre = 0;
    if (right) {
        toCentre = ts.T + 90 - whole.angle / 2;
    } else {
        toCentre = ts.T - 90 + whole.angle / 2;
        // A left turn runs round the centre the other way, so the points need a negative step.
        step = -step;
    }
    toCentre = withinTurn(toCentre);
    const PlanePoint centre = LI::moved(p1, r, toCentre);
    // The direction from the centre back to p1, from which the steps are counted.
    const double start = withinTurn(toCentre + 180);
    s.angle[2] = withinTurn(right ? start + 90 : start - 90);
    s.angle[3] = withinTurn(right ? s.angle[2] + whole.angle : s.angle[2] - whole.angle);
    // Point and tangent are added in the same pass, so both lists share one index. The tangent
    // stands at right angles to the radius, on the side of travel.
    for (int i = 1; i <= s.count; ++i) {
        const double phi = withinTurn(i * step + start);
        const PlanePoint p = LI::moved(centre, r, phi);
        addPoint(s, p.X, p.Y, decimals);
        s.tangents.push_back(withinTurn(right ? phi + 90 : phi - 90));
    }
    return s;
}

Series commonTangents(const PlanePoint& c1, double r1, const PlanePoint& c2, double r2, int decimals)
{
    Series s;
    r1 = std::fabs(r1);
    r2 = std::fabs(r2);
    const auto ts = calc::sub_Gyaku::Gyaku(text::checked(c2.X - c1.X), text::checked(c2.Y - c1.Y));
    const double T = ts.T;
    // One circle inside the other (touching from inside, or one centre) has no tangent.
    if (std::fabs(r1 - r2) >= ts.S) {
        noPoint(s);
        return s;
    }
    std::vector<PlanePoint> p;
    // The sign of r1 - r2 matters: the touching points lean towards the smaller circle. With radii
    // 3 and 1 at distance 4, a is 30, and both circles are touched at T - 60 and T + 60. Points 1
    // and 3 form one tangent, 2 and 4 the other.
    const double a = calc::sub_ArcSin::ArcSin(text::checkedDiv(r1 - r2, ts.S)).degrees;
    p.push_back(LI::moved(c1, r1, T - 90 + a));
    p.push_back(LI::moved(c1, r1, T + 90 - a));
    p.push_back(LI::moved(c2, r2, T - 90 + a));
    p.push_back(LI::moved(c2, r2, T + 90 - a));
    // Separate circles also have the two tangents crossing between them.
    if (r1 + r2 < ts.S) {
        const double b = calc::sub_ArcSin::ArcSin(text::checkedDiv(r1 + r2, ts.S)).degrees;
        p.push_back(LI::moved(c1, r1, T - 90 + b));
        p.push_back(LI::moved(c1, r1, T + 90 - b));
        p.push_back(LI::moved(c2, r2, T - 90 - b));
        p.push_back(LI::moved(c2, r2, T + 90 + b));
    }
    s.count = static_cast<int>(p.size());
    countLines(s);
    for (const PlanePoint& q : p)
        addPoint(s, q.X, q.Y, decimals);
    return s;
}

Series Calculate(CalcFields& window, PrepcalcState& state)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    Series s;
    // Set beforehand so that a kind not handled here returns as NoPoint, with the list untouched.
    s.outcome = Outcome::NoPoint;
    const int kind = state.CalcKind;
    if (kind != 11 && (kind < 17 || kind > 21))
        return s;
    // Cleared before the inputs are read, so a failed calculation leaves an empty list and not the
    // previous points.
    window.clearList("List1");
    const int decimals = state.CalcDecimals;
    auto value = [&](const char* name) { return text::Val(window.text(name)); };
    try {
        const PlanePoint p1 = bas_Z_PrepcalcKeisan::ReadPoint(window, 1);
        const PlanePoint p2 = bas_Z_PrepcalcKeisan::ReadPoint(window, 2);
        if (kind == 11)
            s = commonTangents(p1, value("txtR1"), p2, value("txtR2"), decimals);
        else if (kind == 17)
            s = linePitch(p1, p2, value("txtPitch"), decimals);
        else if (kind == 18)
            s = lineDivision(p1, p2, value("txtPitch"), decimals);
        else
            s = arcSeries(kind, p1, p2, value("txtR"), value("txtPitch"), decimals);
    } catch (const bas_Z_PrepcalcKeisan::EmptyPoint&) {
        ui::MsgBox("登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        g.AbortFlag = 0;
        s = Series{};
        s.outcome = Outcome::NoPoint;
        return s;
    } catch (const text::RuntimeError& e) {
        // A pitch, a division count or a radius of 0 divides by zero: the box names it.
        std::string zero;
        // The radius is tested first for the arc kinds. Divisions are rounded again as in the
        // calculation, so a typed 0.4 is also named as 0. If nothing is zero, the error is shown
        // unchanged.
        if (kind >= 19 && value("txtR") == 0)
            zero = "±半径";
        else if (kind == 18 || kind == 21)
            zero = divisionsOf(value("txtPitch")) == 0 ? "分割数" : "";
        else if (kind != 11 && value("txtPitch") == 0)
            zero = kind == 17 ? "ピッチ" : kind == 19 ? "弦ピッチ" : "弧ピッチ";
        site::bas_GenbaKanri::ShowError(
            zero.empty() ? e : text::RuntimeError(e.number(), e.description() + "\n「" + zero + "」が 0 です。"));
        g.AbortFlag = 0;
        s = Series{};
        s.outcome = Outcome::NoPoint;
        return s;
    } catch (...) {
        site::bas_GenbaKanri::ShowError();
        g.AbortFlag = 0;
        s = Series{};
        s.outcome = Outcome::NoPoint;
        return s;
    }
    // Runs for refused series as well, since their lines tell the reason.
    for (const std::string& line : s.lines)
        window.addListItem("List1", line);
    // The tangents of kind 11 have no totals, so the state keeps its earlier values.
    if (kind != 11) {
        for (int i = 1; i <= 3; ++i) {
            state.ResultAngle[static_cast<std::size_t>(i)] = s.angle[i];
            state.ResultDist[static_cast<std::size_t>(i)] = s.dist[i];
        }
    }
    if (s.outcome == Outcome::TooManyByDivision)
        ui::MsgBox("計算点 Over Flow Max = 500点", ui::Icon::Critical, ui::Buttons::OK, "エラー");
    if (!s.valid())
        return s;
    window.setText("txtPNo", std::to_string(static_cast<int64_t>(g.TrvLastNo) + 1));
    window.setText("txtPName", text::trimmed(state.NextPointName));
    try {
        // A calculation not followed by a registration already moves the proposal on.
        site::sub_Str_Scan::Str_Scan(window.text("txtPName"), 1, state.NextPointName);
    } catch (...) {
        // The series stays valid here: a failure in counting the name on affects only the next
        // proposal.
        site::bas_GenbaKanri::ShowError();
        g.AbortFlag = 0;
    }
    window.setFocusTo("txtPName");
    return s;
}

}  // namespace zv::prepcalc::bas_Z_PrepcalcKeisan_Pitch
