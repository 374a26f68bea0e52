/*
 * Finds where a clothoid meets a line, a circle or another clothoid, and writes the result list.
 * ComputeIntersections unpacks the directions once, samples the curves into tables of 1001 points
 * and keeps each pair of crossing chords as a candidate of row numbers. Refiner takes the arc
 * lengths of those rows as starting values and walks along the tangents of the true curves, which
 * ClothoidPointAt supplies. Repeated results are dropped before the limit of two crossings is
 * applied, and the first refinement that does not settle ends the run with its message.
 */
#include "bas_RD_CloKoutenKeisan.h"

#include "calc/bas_RD_Curve.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::route::bas_RD_CloKoutenKeisan {

namespace {

using zv::text::checkedDiv;
namespace Curve = zv::calc::bas_RD_Curve;

constexpr int kChords = 1000;
constexpr double kTolerance = 1e-7;
// A refinement that has not settled after this many steps never will (a tangent
// parallel to the other element, or a guess that runs away).
constexpr int kMaxSteps = 1000;
// Refined crossings closer than this are one crossing found by two chords (a crossing
// on a polygon vertex lies in the box of both chords that meet there).
constexpr double kSamePoint = 1e-6;

// l is the arc length that refine starts from; points built just for a line crossing carry 0
// there.
struct Pt {
    double X, Y, l;
};

struct Table {
    std::vector<Pt> rows;   // 0 .. 1000
};

Table clothoidTable(const ClothoidElement& c, double step)
{
    Table t;
    t.rows.reserve(kChords + 1);
    t.rows.push_back({c.X, c.Y, 0});
    double l = 0;
    for (int i = 1; i <= kChords; ++i) {
        l += step;
        const CurvePoint p = ClothoidPointAt(c, l);
        t.rows.push_back({p.X, p.Y, l});
    }
    return t;
}

// Row i stands at i times 0.36 degrees with l = theta * R, which refine turns back into an angle
// by dividing by R. Row 0 copies the place of row 1000, so rounding leaves no gap where the
// polygon closes.
Table circleTable(double Xm, double Ym, double R)
{
    Table t;
    t.rows.resize(kChords + 1);
    const double step = (360.0 / kChords) / zv::calc::Rho;
    double theta = step;
    for (int i = 1; i <= kChords; ++i) {
        t.rows[static_cast<size_t>(i)] = {Xm + R * std::cos(theta), Ym + R * std::sin(theta), theta * R};
        theta += step;
    }
    t.rows[0] = {t.rows[kChords].X, t.rows[kChords].Y, 0};
    return t;
}

// The crossing of the lines through a1-a2 and b1-b2; nothing for parallel lines.
std::optional<Pt> lineCrossing(const Pt& a1, const Pt& a2, const Pt& b1, const Pt& b2)
{
    const double ax = a2.X - a1.X, ay = a2.Y - a1.Y, bx = b2.X - b1.X, by = b2.Y - b1.Y;
    const double det = ax * by - ay * bx;
    // The limit scales with both lengths, so it bounds the sine of the angle between the lines
    // however short the chords are. Two equal points give a zero direction and so no crossing.
    if (std::fabs(det) <= 1e-12 * std::hypot(ax, ay) * std::hypot(bx, by) || det == 0)
        return std::nullopt;
    // t is 0 at a1 and 1 at a2 but is not held to that range. For (0,0)-(2,0) and (1,-1)-(1,1),
    // det is 4 and t is 2 / 4, which gives (1, 0).
    const double t = ((b1.X - a1.X) * by - (b1.Y - a1.Y) * bx) / det;
    return Pt{a1.X + t * ax, a1.Y + t * ay, 0};
}

// The crossing of two lines given by a point and a direction (degrees).
std::optional<Pt> tangentCrossing(double X1, double Y1, double T1, double X2, double Y2, double T2)
{
    const Pt a1{X1, Y1, 0}, a2{X1 + std::cos(T1 / zv::calc::Rho), Y1 + std::sin(T1 / zv::calc::Rho), 0};
    const Pt b1{X2, Y2, 0}, b2{X2 + std::cos(T2 / zv::calc::Rho), Y2 + std::sin(T2 / zv::calc::Rho), 0};
    return lineCrossing(a1, a2, b1, b2);
}

// Whether the point lies in the box of the chord (ends included).
bool inChordBox(const Pt& p1, const Pt& p2, const Pt& q)
{
    // q already lies on the chord's line, so the box decides whether it lies on the chord itself.
    // The strict comparisons keep a crossing that falls exactly on a vertex.
    if ((p1.X < q.X && p2.X < q.X) || (p1.X > q.X && p2.X > q.X))
        return false;
    if ((p1.Y < q.Y && p2.Y < q.Y) || (p1.Y > q.Y && p2.Y > q.Y))
        return false;
    return true;
}

// Whether direction b points forward along direction a (degrees).
bool isAhead(double a, double b)
{
    // The wrap handles directions on both sides of 0: a = 10 and b = 350 give -340, then 20, which
    // is ahead. Exactly 90 or 270 counts as not ahead.
    double d = a - b;
    if (d < 0)
        d += 360;
    return d < 90 || d > 270;
}

struct Candidate {
    int row1;   // first row of the clothoid chord
    int row2;   // first row of the second element's chord
};

ClothoidElement inDegrees(const ClothoidElement& c)
{
    // Hr unpacks degrees, minutes and seconds, so 35.3 becomes 35.5. Apply it once only, before a
    // table is built or a point is computed.
    ClothoidElement d = c;
    d.T = zv::calc::sub_Hr::Hr(c.T).degrees;
    return d;
}

struct Refiner {
    Kind kind;
    ClothoidElement c1, c2;   // tangent directions in decimal degrees
    // Its clothoid member still holds the packed direction, so the refinement reads c2 instead.
    SecondElement second;

    // nothing when the tangents do not settle
    std::optional<Crossing> refine(const Candidate& cand, const Table& t1, const Table& t2) const
    {
        Crossing out;
        if (kind == Line) {
            const Pt& a = t1.rows[static_cast<size_t>(cand.row1)];
            const Pt& b = t1.rows[static_cast<size_t>(cand.row1 + 1)];
            // The chord's direction stands for growing l near the crossing. The sense of TL does
            // not matter, because tangentCrossing treats the line as unbounded.
            const double Dc = zv::calc::sub_Gyaku::Gyaku(b.X - a.X, b.Y - a.Y).T;
            const double TL = zv::calc::sub_Gyaku::Gyaku(second.X1 - second.X2, second.Y1 - second.Y2).T;
            double l = a.l;
            for (int step = 0; step < kMaxSteps; ++step) {
                const CurvePoint p = ClothoidPointAt(c1, l);
                const auto q = tangentCrossing(p.X, p.Y, p.T, second.X1, second.Y1, TL);
                if (!q)
                    return std::nullopt;
                const auto g = zv::calc::sub_Gyaku::Gyaku(q->X - p.X, q->Y - p.Y);
                // g is the gap from the curve point to where its tangent meets the line; once it
                // is this small, p and q are the same point for the result.
                if (g.S < kTolerance) {
                    out.first = p;
                    out.fromP1 = zv::calc::sub_Gyaku::Gyaku(q->X - second.X1, q->Y - second.Y1).S;
                    out.fromP2 = zv::calc::sub_Gyaku::Gyaku(q->X - second.X2, q->Y - second.Y2).S;
                    return out;
                }
                // The gap becomes the next step in arc length, forward or back along the clothoid.
                // It shrinks as the tangent comes to match the curve near the crossing.
                l += isAhead(Dc, g.T) ? g.S : -g.S;
            }
            return std::nullopt;
        }
        double l = t1.rows[static_cast<size_t>(cand.row1)].l;
        // u is the arc length on the second curve: from KA on a clothoid, from angle 0 on a
        // circle.
        double u = t2.rows[static_cast<size_t>(cand.row2)].l;
        for (int step = 0; step < kMaxSteps; ++step) {
            const CurvePoint p = ClothoidPointAt(c1, l);
            CurvePoint q2;
            if (kind == Circle) {
                // The tangent is left unreduced and can pass 360. isAhead still judges it rightly,
                // since a difference between 360 and 450 counts as ahead.
                const double theta = u / second.R;
                q2 = {u, second.X1 + second.R * std::cos(theta), second.Y1 + second.R * std::sin(theta),
                      theta * zv::calc::Rho + 90};
            } else {
                q2 = ClothoidPointAt(c2, u);
            }
            const auto q = tangentCrossing(p.X, p.Y, p.T, q2.X, q2.Y, q2.T);
            if (!q)
                return std::nullopt;
            const auto g1 = zv::calc::sub_Gyaku::Gyaku(q->X - p.X, q->Y - p.Y);
            const auto g2 = zv::calc::sub_Gyaku::Gyaku(q->X - q2.X, q->Y - q2.Y);
            // Both gaps must close in the same pass: q near one curve point says nothing about how
            // far the other still has to move.
            if (g1.S < kTolerance && g2.S < kTolerance) {
                out.first = p;
                // ComputeIntersections dereferences second for this kind without a test, so it
                // must be set here.
                if (kind == Clothoid)
                    out.second = q2;
                return out;
            }
            l += isAhead(p.T, g1.T) ? g1.S : -g1.S;
            u += isAhead(q2.T, g2.T) ? g2.S : -g2.S;
        }
        return std::nullopt;
    }
};

bool samePoint(const Crossing& a, const Crossing& b)
{
    return std::hypot(a.first.X - b.first.X, a.first.Y - b.first.Y) < kSamePoint;
}

// The width grows with the decimals, 16 for 3 and 19 for 6, so the decimal points of a list stay
// in the same column.
std::string value(double v, int decimals) { return zv::calc::fun_Dbl_Format::Dbl_Format(v, decimals + 13, decimals); }

// Two clothoids need two calls per crossing: curve 1 writes the numbered heading and curve 2 adds
// only its own block.
void listCrossing(std::vector<std::string>& lines, Kind kind, int k, int curve, const CurvePoint& p, const Crossing& c,
                  int decimals)
{
    if (kind == Clothoid && curve == 1)
        lines.push_back(" 交点（" + std::to_string(k) + ")");
    if (kind == Clothoid)
        lines.push_back("   ｸﾛｿｲﾄﾞ曲線" + std::to_string(curve) + "               m");
    else
        lines.push_back(" 交点（" + std::to_string(k) + ")                    m");
    lines.push_back("     緩和曲線長 =" + value(p.l, decimals));
    lines.push_back("     交点座標Ｘ =" + value(p.X, decimals));
    lines.push_back("     交点座標Ｙ =" + value(p.Y, decimals));
    const auto a = zv::calc::sub_HmsCut::HmsCut(p.T, decimals);
    lines.push_back("     接線方向角 =" + zv::text::padLeft(std::to_string(a.D), 4) + "°" +
                    zv::text::padLeft(std::to_string(a.M), 2) + "′" +
                    zv::calc::fun_Dbl_Format::Dbl_Format(a.S, decimals + 3, decimals) + "″");
    if (kind == Line) {
        lines.push_back(std::string(29, ' ') + "m");
        lines.push_back("     Ｐ１～距離 =" + value(c.fromP1, decimals));
        lines.push_back("     Ｐ２～距離 =" + value(c.fromP2, decimals));
    }
    lines.push_back("");
}

}  // namespace

// Places the point by its straight distance loc.c from KA and the angle sigma between that chord
// and the tangent at KA. c.T must be in decimal degrees here; the sign of R sets the side of the
// turn, and its size is not used.
CurvePoint ClothoidPointAt(const ClothoidElement& c, double l)
{
    const double s = c.R > 0 ? 1 : c.R < 0 ? -1 : 0;
    const Curve::ClothoidLocal loc = Curve::ClothoidXY(c.A, l);
    // Close to KA the quotient y / x loses its meaning, and the chord runs along the tangent.
    const double sigma = std::fabs(loc.x) > 1e-10 ? s * std::atan(loc.y / loc.x) : 0;
    const double phi = c.T / zv::calc::Rho + sigma;
    CurvePoint p;
    p.l = l;
    p.X = c.X + loc.c * std::cos(phi);
    p.Y = c.Y + loc.c * std::sin(phi);
    double T = s * loc.tau * zv::calc::Rho + c.T;
    // One turn is enough for the small tangent angles of these curves: 350 plus 15 gives 365,
    // listed as 5.
    if (T < 0)
        T += 360;
    if (T >= 360)
        T -= 360;
    p.T = T;
    return p;
}

CrossingRun ComputeIntersections(Kind kind, const ClothoidElement& first, const SecondElement& second, int decimals,
                         const std::function<void(int)>& progress)
{
    CrossingRun run;
    Refiner r{kind, inDegrees(first), inDegrees(second.clothoid), second};
    // The length from KA to KE: A = 100 and R = -200 give 50 m and chords of 0.05 m. A zero R
    // raises here, before any table is built.
    const double L1 = text::checkedDiv(first.A * first.A, std::fabs(first.R));
    const Table t1 = clothoidTable(r.c1, L1 / kChords);
    run.lines = {"",
                 kind == Line     ? "ｸﾛｿｲﾄﾞ曲線と直線の交点計算"
                 : kind == Circle ? "ｸﾛｿｲﾄﾞ曲線と円の交点計算"
                                  : "ｸﾛｿｲﾄﾞ曲線1とｸﾛｿｲﾄﾞ曲線2の交点計算",
                 ""};

    std::vector<Candidate> candidates;
    // A polygon crossing the other more than a few times is no pair of route curves.
    auto add = [&](Candidate c) {
        // Candidates are counted before repeats are merged, so one crossing on a vertex can use up
        // several places.
        if (candidates.size() >= 64)
            throw zv::text::limitReached("交点の候補は 64 点まで", "要素の値を確かめてください");
        candidates.push_back(c);
    };
    Table t2;
    if (kind == Line) {
        const Pt p1{second.X1, second.Y1, 0}, p2{second.X2, second.Y2, 0};
        for (int a = 1; a <= kChords; ++a) {
            const Pt& c1 = t1.rows[static_cast<size_t>(a - 1)];
            const Pt& c2 = t1.rows[static_cast<size_t>(a)];
            // Only the clothoid chord is tested, so crossings beyond the two given points of the
            // line count too.
            if (const auto q = lineCrossing(p1, p2, c1, c2); q && inChordBox(c1, c2, *q))
                add({a - 1, 0});
        }
    } else {
        if (kind == Circle) {
            t2 = circleTable(second.X1, second.Y1, second.R);
        } else {
            const double L2 = text::checkedDiv(second.clothoid.A * second.clothoid.A, std::fabs(second.clothoid.R));
            t2 = clothoidTable(r.c2, L2 / kChords);
        }
        for (int i = 1; i <= kChords; ++i) {
            if (progress)
                progress(i);
            const Pt& e1 = t2.rows[static_cast<size_t>(i - 1)];
            const Pt& e2 = t2.rows[static_cast<size_t>(i)];
            for (int b = 1; b <= kChords; ++b) {
                const Pt& c1 = t1.rows[static_cast<size_t>(b - 1)];
                const Pt& c2 = t1.rows[static_cast<size_t>(b)];
                // Both chords are bounded here, unlike the line case, and q is tested before it is
                // read.
                if (const auto q = lineCrossing(e1, e2, c1, c2); q && inChordBox(e1, e2, *q) && inChordBox(c1, c2, *q))
                    add({b - 1, i - 1});
            }
        }
    }

    // Candidates are refined in the order found, which sets the numbers in the list: along the
    // clothoid for a line, along the second element otherwise.
    for (const Candidate& cand : candidates) {
        const auto c = r.refine(cand, t1, t2);
        if (!c) {
            run.failure = "交点の計算が収束しませんでした。\r\n\r\n要素の値を確かめてください。";
            return run;
        }
        bool known = false;
        for (const Crossing& seen : run.crossings)
            known = known || samePoint(seen, *c);
        // Skipping repeats before the limit lets many candidates of the same two crossings pass; a
        // third distinct one raises.
        if (known)
            continue;
        if (run.crossings.size() >= 2)
            throw zv::text::limitReached("交点は 2 点まで", "要素の値を確かめてください");
        run.crossings.push_back(*c);
    }
    if (run.crossings.empty()) {
        run.lines.push_back("交点は存在しませんでした。");
        return run;
    }
    int k = 0;
    for (const Crossing& c : run.crossings) {
        ++k;
        listCrossing(run.lines, kind, k, 1, c.first, c, decimals);
        if (kind == Clothoid)
            listCrossing(run.lines, kind, k, 2, *c.second, c, decimals);
    }
    run.lines.push_back(" " + std::to_string(run.crossings.size()) + "点計算されました。");
    run.lines.push_back("");
    return run;
}

}  // namespace zv::zorvatrine::route::bas_RD_CloKoutenKeisan
