/*
 * Computes where the edges of two crossing roads meet (straight with straight, curve with curve,
 * straight with curve), the ends of the corner cuts there, and the points that set out a curved
 * road by chords. Directions are degrees clockwise from +X, and each construction steps from a
 * known point by a distance and a direction. The curve functions also build the printed result
 * list as they go, and listing a point rounds it, so the order of listing and computing matters.
 * The two curve corner functions turn breakdowns in their crossing and cut steps into a
 * CornerFault that carries a message and a field key; elsewhere a RuntimeError passes to the
 * caller.
 */
#include "BlockPoints.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/PlaneConstructions.h"
#include "calc/sub_ArcSin.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Kouten_2.h"
#include "calc/sub_Marume.h"
#include "route/bas_AxialineKeisan.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::replotting::block_points {

namespace {

// Degrees per radian. curvePitch divides by it directly; the other trigonometry takes degrees
// through rad().
constexpr double kDeg = 57.2957795130823;

using calc::PlaneConstructions::moved;

double rad(double degrees) { return calc::sub_Deg_Rad::Deg_Rad(degrees); }
double asinDeg(double x) { return calc::sub_ArcSin::ArcSin(text::checked(x)).degrees; }
double direction(const PlanePoint& from, const PlanePoint& to)
{
    return calc::sub_Gyaku::Gyaku(to.X - from.X, to.Y - from.Y).T;
}
double below360(double t)
{
    // One turn is added or taken off, not more, so t must lie from -360 to below 720.
    if (t < 0) t += 360;
    if (t >= 360) t -= 360;
    return t;
}
// Rounded as the list shows it; a value that rounds to zero is zero, never "-0".
double rounded(double v, int decimals) { return calc::sub_Marume::Marume(v, decimals) + 0.0; }

// A point rounded in place and its list line: the label right-aligned in 4 columns, X and
// Y each `decimals` + 9 wide.
void addPointLine(std::vector<std::string>& lines, const std::string& label, PlanePoint& p, int decimals)
{
    // The caller's point itself changes, so whatever is built on it afterwards starts from the
    // listed value, not the full-precision one.
    p.X = rounded(p.X, decimals);
    p.Y = rounded(p.Y, decimals);
    lines.push_back(text::fun_Str_Format::Str_Format(label, 4, 1) +
                    calc::fun_Dbl_Format2::Dbl_Format2(p.X, decimals + 9, decimals) +
                    calc::fun_Dbl_Format2::Dbl_Format2(p.Y, decimals + 9, decimals));
}

// A cut of corner n that does not fit between its road edges.
CornerFault cutFault(const text::RuntimeError& e, int n)
{
    // n must be 1 to 4; the empty entry 0 keeps the index equal to the corner number. The message
    // needs the full-width digit, the field key the plain one.
    static const char* const digit[] = {"", "１", "２", "３", "４"};
    return CornerFault(e, std::string("「隅切長（Ｌ") + digit[n] + "）」の隅切が街区の角に収まりません。",
                       "txtL" + std::to_string(n));
}

}  // namespace

// Indexed like CornerSet::points: 0 the centre line crossing, 1 to 4 the road edge corners, then
// the two cut ends of corner n at 3 + 2n and 4 + 2n, so corner 4 has 11 and 12.
const char* const CornerLabels[13] = {"0", "1", "2", "3", "4", "1-1", "1-2", "2-1", "2-2", "3-1", "3-2", "4-1", "4-2"};

// Shifts both centre lines sideways, intersects the shifted lines and cuts the corner they form.
// w1 and w2 are used whole as the shift from the centre line, whereas the curve functions below
// halve their widths.
std::optional<StraightCorner> straightRoadCorner(const PlanePoint& p1, const PlanePoint& vertex, const PlanePoint& p3,
                                                 double w1, double w2, double l)
{
    const double ta = direction(vertex, p1);
    const double tb = direction(vertex, p3);
    double d = tb - ta;
    if (d < 0) d += 360;
    // Folded to the angle between the roads, 0 to 180: directions 350 and 20 give -330, then 30.
    if (d > 180) d = 360 - d;
    // Centre lines in one line (or one direction): the edges are parallel and meet nowhere.
    if (std::abs(std::sin(rad(d))) < 1e-12) return std::nullopt;
    // Side 1 shifts to the left of the road seen from the vertex, any other value to the right.
    // The second call swaps the two directions because the side is then wanted for the other road.
    int side = 0;
    route::bas_AxialineKeisan::TurnSide(ta, tb, side);
    const PlanePoint e1 = moved(vertex, w1, side == 1 ? ta + 270 : ta + 90);
    route::bas_AxialineKeisan::TurnSide(tb, ta, side);
    const PlanePoint e2 = moved(vertex, w2, side == 1 ? tb + 270 : tb + 90);
    StraightCorner c;
    c.corner = calc::sub_Kouten_2::Kouten_2(e1.X, e1.Y, ta, e2.X, e2.Y, tb);
    // The cut of length l between the two edges, from the corner along each.
    const auto cut = calc::PlaneConstructions::cornerCut(moved(c.corner, 1, ta), c.corner, moved(c.corner, 1, tb), l);
    c.cut1 = cut.points.first;
    c.cut2 = cut.points.second;
    c.cut = l >= 0.0001;
    // Under 0.0001 there is no cut and cut1 is the corner itself; cut2 stays as cornerCut gave it,
    // so test c.cut before using the pair.
    if (!c.cut) c.cut1 = c.corner;
    return c;
}

// Each crossing is the apex of a triangle with sides a, b and the centre distance D. The crossing
// taken lies to the left of the line from p1 to p2.
CornerSet twoCurveCorners(const PlanePoint& p1, const PlanePoint& p2, double r1, double r2, double w1, double w2,
                          const std::array<double, 4>& l, int decimals)
{
    r1 = std::abs(r1);
    r2 = std::abs(r2);
    // Index 0 is the centre line, 1 to 4 the corners: 1 lies on both outer edges, 3 on both inner
    // ones, 2 and 4 on one of each. ra and rb must keep the same order.
    const double ra[5] = {r1, r1 + w1 / 2, r1 - w1 / 2, r1 - w1 / 2, r1 + w1 / 2};
    const double rb[5] = {r2, r2 + w2 / 2, r2 + w2 / 2, r2 - w2 / 2, r2 - w2 / 2};
    const auto g = calc::sub_Gyaku::Gyaku(p2.X - p1.X, p2.Y - p1.Y);
    const double alpha = g.T, D = g.S;
    CornerSet set;
    double A1[5], A2[5];
    set.lines.push_back("中心線の交点座標");
    for (int j = 0; j <= 4; ++j) {
        if (j == 1) {
            set.lines.push_back("");
            set.lines.push_back("街区頂点座標");
        }
        const double a = ra[j], b = rb[j];
        double g1 = 0, g2 = 0;
        try {
            // Heron's formula: F is the triangle's area, and 2F / (aD) the sine of its angle at
            // p1. With a = 30, b = 40, D = 50: s = 60, F = 600, g1 = 53.13 and g2 = 36.87. Circles
            // that just touch give F = 0 and pass.
            const double s = (a + D + b) / 2;
            const double product = s * (s - D) * (s - a) * (s - b);
            if (product < 0) throw text::RuntimeError::of(text::err::InvalidCall);   // the circles do not meet
            const double F = std::sqrt(product);
            g1 = asinDeg(text::checkedDiv(2 * F, a * D));
            g2 = asinDeg(text::checkedDiv(2 * F, b * D));
        } catch (const text::RuntimeError& e) {
            // The centre lines, or the road edges half a width to each side of them.
            throw CornerFault(e,
                              j == 0 ? "「円１の半径（Ｒ１）」と「円２の半径（Ｒ２）」の円が交わりません。"
                                     : "「円１の半径（Ｒ１）」「円１の道路幅（Ｗ１）」と「円２の半径（Ｒ２）」"
                                       "「円２の道路幅（Ｗ２）」の道路端の円が交わりません。",
                              "txtR1");
        }
        if (D < r1) g2 = 180 - g2;
        if (D < r2) g1 = 180 - g1;
        // A1 is the direction from p1 to the crossing, A2 the one from p2; the cuts below take the
        // tangents of both circles from them.
        A1[j] = alpha - g1;
        if (A1[j] < 0) A1[j] += 360;
        A2[j] = alpha + g2 + 180;
        if (A2[j] >= 360) A2[j] -= 360;
        set.points[j] = moved(p1, a, A1[j]);
        addPointLine(set.lines, CornerLabels[j], set.points[j], decimals);
    }
    set.lines.push_back("");
    set.lines.push_back("隅切座標");
    for (int n = 1; n <= 4; ++n) {
        const double a = ra[n], b = rb[n], L = l[static_cast<size_t>(n - 1)];
        const bool odd = n == 1 || n == 3;
        const bool outer = n == 1 || n == 4;
        // The corner's angle between the tangents of the two edges. A1 - A2 = -270 gives 450, then
        // 90, at an odd corner, and 90 at an even one.
        const double theta = below360(odd ? 180 - (A1[n] - A2[n]) : A1[n] - A2[n]);
        const double h = theta / 2;
        double c = 0, b1 = 0, b2 = 0;
        try {
            // With L = 0, k, phi and c all become 0 and both cut ends fall on the corner.
            const double k = text::checkedDiv((odd ? 1 / a + 1 / b : 1 / a - 1 / b) * (L / 2), std::sin(rad(h)) * std::tan(rad(h)));
            // The root sqrt(1 + k) - 1 at corners 1 and 4, or 1 - sqrt(1 - k) at 2 and 3, expanded
            // to its second-order term. For k = 0.07 the first gives 0.0343875 against 0.0344080.
            const double m = outer ? k / 2 - k * k / 8 : k / 2 + k * k / 8;
            const double phi = asinDeg(std::tan(rad(h)) * m);
            // Equal chords c run from the corner to both cut ends, whose distance apart is to be
            // L. The edges' curvature opens the angle between the chords to theta + phi at corners
            // 1 and 4 and closes it to theta - phi at 2 and 3.
            c = text::checkedDiv(L / 2, std::sin(rad(outer ? (theta + phi) / 2 : (theta - phi) / 2)));
            // Half the central angle that chord c spans on each circle, which is also the angle
            // between chord and tangent. c = 6 on a = 30 gives 5.74 degrees.
            b1 = asinDeg(text::checkedDiv(c, 2 * a));
            b2 = asinDeg(text::checkedDiv(c, 2 * b));
        } catch (const text::RuntimeError& e) {
            throw cutFault(e, n);
        }
        double psi1 = 0, psi2 = 0;
        // From a point at direction A on a circle, a chord runs at A + 90 + b going clockwise and
        // at A + 270 - b going counter-clockwise. Keeping to these forms puts the cut ends on the
        // road edges.
        switch (n) {
        case 1: psi1 = A2[1] + 90 + b2; psi2 = A1[1] + 270 - b1; break;
        case 2: psi1 = A1[2] + 270 - b1; psi2 = A2[2] + 270 - b2; break;
        case 3: psi1 = A2[3] + 270 - b2; psi2 = A1[3] + 90 + b1; break;
        default: psi1 = A1[4] + 90 + b1; psi2 = A2[4] + 90 + b2; break;
        }
        const size_t i = static_cast<size_t>(3 + 2 * n);
        set.points[i] = moved(set.points[static_cast<size_t>(n)], c, psi1);
        set.points[i + 1] = moved(set.points[static_cast<size_t>(n)], c, psi2);
        addPointLine(set.lines, CornerLabels[i], set.points[i], decimals);
        addPointLine(set.lines, CornerLabels[i + 1], set.points[i + 1], decimals);
    }
    return set;
}

// The straight road runs from p1 towards p2 and the curve is centred on p3. Of the two places
// where the line meets the circle, the one further on in the direction p1 to p2 is taken, so
// swapping p1 and p2 selects the other.
CornerSet straightCurveCorners(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double r, double w1,
                               double w2, const std::array<double, 4>& l, int decimals)
{
    r = std::abs(r);
    // Corners 1 and 2 lie on the left edge of the straight road, 3 and 4 on the right. rho pairs
    // each with the outer or inner edge of the curve by the same index.
    const double delta[5] = {0, -w1 / 2, -w1 / 2, w1 / 2, w1 / 2};
    const double rho[5] = {r, r + w2 / 2, r - w2 / 2, r - w2 / 2, r + w2 / 2};
    const double T = direction(p1, p2);
    // Signed distance of the line from p3, positive when the line passes to the right of p3 as
    // seen along T.
    const double d = std::cos(rad(T)) * (p1.Y - p3.Y) - std::sin(rad(T)) * (p1.X - p3.X);
    // Every arcsine before the first line: a circle that misses a line leaves the list empty.
    double psi[5];
    for (int e = 0; e <= 4; ++e) {
        try {
            // The arcsine stays within 90 degrees of T, which is what picks the crossing ahead.
            // With T = 0, d = 30 and a radius of 50, psi is 36.87 and the point lies 40 ahead and
            // 30 to the right.
            psi[e] = below360(T + asinDeg(text::checkedDiv(d + delta[e], rho[e])));
        } catch (const text::RuntimeError& fault) {
            // The centre lines, or the road edges half a width to each side of them.
            throw CornerFault(fault,
                              e == 0 ? "「円の半径（Ｒ）」の円が直線と交わりません。"
                                     : "「円の半径（Ｒ）」「円の道路幅（Ｗ２）」の道路端の円が「直線の道路幅（Ｗ１）」の"
                                       "道路端と交わりません。",
                              "txtR");
        }
    }
    CornerSet set;
    set.lines.push_back("中心線の交点座標");
    for (int e = 0; e <= 4; ++e) {
        if (e == 1) {
            set.lines.push_back("");
            set.lines.push_back("街区頂点座標");
        }
        set.points[static_cast<size_t>(e)] = moved(p3, rho[e], psi[e]);
        addPointLine(set.lines, CornerLabels[e], set.points[static_cast<size_t>(e)], decimals);
    }
    set.lines.push_back("");
    set.lines.push_back("隅切座標");
    for (int n = 1; n <= 4; ++n) {
        const double L = l[static_cast<size_t>(n - 1)];
        const bool outer = n == 1 || n == 4;
        double theta = 0;
        switch (n) {
        case 1: theta = T - (psi[1] + 270); break;
        case 2: theta = psi[2] + 90 - T; break;
        case 3: theta = T - (psi[3] + 270); break;
        default: theta = psi[4] + 90 - T; break;
        }
        // Two turns can be needed: T = 0 and psi = 300 at corner 1 give -570, then -210, then 150.
        for (int k = 0; k < 2 && theta < 0; ++k) theta += 360;
        if (theta >= 360) theta -= 360;
        const double h = theta / 2;
        double c = 0, phi = 0;
        try {
            const double k = text::checkedDiv(text::checkedDiv(L, 2 * rho[n]), std::sin(rad(h)) * std::tan(rad(h)));
            const double m = outer ? k / 2 - k * k / 8 : k / 2 + k * k / 8;
            const double t = std::tan(rad(h)) * m;
            // The chord follows from the curve alone, c = 2 rho sin(phi), and the same length is
            // laid off along the straight edge. With L = 5, rho = 50 and theta = 90 at an outer
            // corner, t = 0.03473, c = 3.473 and phi = 1.99.
            c = std::abs(2 * rho[n] * t);
            phi = asinDeg(t);
        } catch (const text::RuntimeError& e) {
            throw cutFault(e, n);
        }
        double psi1 = 0, psi2 = 0;
        // The chord on the straight edge runs along T or back along it with no correction; only
        // the one on the curve is turned by phi from the tangent.
        switch (n) {
        case 1: psi1 = T; psi2 = psi[1] + 270 - phi; break;
        case 2: psi1 = psi[2] + 270 - phi; psi2 = T + 180; break;
        case 3: psi1 = T + 180; psi2 = psi[3] + 90 + phi; break;
        default: psi1 = psi[4] + 90 + phi; psi2 = T; break;
        }
        const size_t i = static_cast<size_t>(3 + 2 * n);
        set.points[i] = moved(set.points[static_cast<size_t>(n)], c, psi1);
        set.points[i + 1] = moved(set.points[static_cast<size_t>(n)], c, psi2);
        addPointLine(set.lines, CornerLabels[i], set.points[i], decimals);
        addPointLine(set.lines, CornerLabels[i + 1], set.points[i + 1], decimals);
    }
    return set;
}

// Finds the largest pitch angle the tolerance allows on the outer edge, then steps the inner,
// centre and outer lines round the curve with it. When staggered, the inner points fall midway
// between the outer ones.
CurvePitch curvePitch(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double R, double W,
                      double toleranceMm, bool staggered, int decimals)
{
    CurvePitch out;
    auto& lines = out.lines;
    const double t = toleranceMm * 0.001;
    const double w = W * 0.5;
    R = std::abs(R);
    const double T1 = direction(p1, p2);
    const double T2 = direction(p2, p3);
    double IA = T2 - T1;
    // Brought to -180 up to below 180 so that its sign tells the turn: 350 to 20 gives 30, a right
    // turn. The sign is kept in s before IA is made positive.
    if (IA < 0) IA += 360;
    if (IA >= 180) IA -= 360;
    const double s = IA > 0 ? 1 : -1;
    IA = std::abs(IA);
    out.IA = IA;
    const double TL = text::checked(R * std::tan(rad(IA / 2)));
    const double CL = IA * R / kDeg;
    const double SL = text::checked((1 / std::cos(rad(IA / 2)) - 1) * R);
    const PlanePoint bc = moved(p2, TL, T1 + 180);
    double a = s > 0 ? T1 + 90 : T1 + 270;
    if (a >= 360) a -= 360;
    PlanePoint centre = moved(bc, R, a);
    // The direction from the centre back to the curve's start, where all three lines begin.
    double a0 = a + 180;
    if (a0 >= 360) a0 -= 360;
    const double rIn = R - w, rOut = w + R;
    // The pitch: the first angle at which the polygon side about the outer line exceeds
    // its arc by the tolerance, found in arc steps of 0.00001 m.
    if (!(rOut > 0)) throw text::RuntimeError::of(text::err::DivisionByZero);
    const double step = 0.0005729577951308231 / rOut;
    double theta = 0;
    for (;;) {
        theta += step;
        const double arc = rOut * theta / kDeg;
        const double poly = 2 * rOut * std::tan(theta / 2 / kDeg);
        // Stops 0.00001 m short of the tolerance. For rOut = 100 and 10 mm that is about 6.09
        // degrees, after roughly a million steps. A zero tolerance stops at the first step, and
        // the tiny pitch then usually ends in the Overflow below.
        if (!((t - 0.00001) + arc >= poly)) break;
    }
    out.theta = theta;
    const double h = theta * 0.5;
    // Corners of the polygon lie outside the circle so that its sides touch the outer edge at
    // their middles.
    const double rPoly = text::checkedDiv(rOut, std::cos(rad(h)));
    const double whole = std::floor(IA / theta);
    // Tested while still a double, since the conversion to int is undefined for a value out of
    // range.
    if (whole > 32767) throw text::RuntimeError::of(text::err::Overflow);
    const int n = static_cast<int>(whole);
    out.n = n;
    // What whole pitches leave over is shared equally between both ends: IA = 30 and theta = 6.09
    // give n = 4 and r = 2.82.
    const double r = (IA - n * theta) * 0.5;

    const int width = decimals + 6;
    auto num = [&](double v) { return calc::fun_Dbl_Format::Dbl_Format(v, width, decimals); };
    const auto hms = calc::sub_HmsCut::HmsCut(IA, decimals);
    lines.push_back("曲線要素");
    lines.push_back("IA = " + text::fun_Str_Format::Str_Format(std::to_string(hms.D), 4, 1) + "°" +
                    text::fun_Str_Format::Str_Format(std::to_string(hms.M), 2, 1) + "′" +
                    calc::fun_Dbl_Format::Dbl_Format(hms.S, decimals + 3, decimals) + "″");
    lines.push_back(" R =" + num(R));
    lines.push_back("TL =" + num(TL));
    lines.push_back("CL =" + num(CL));
    lines.push_back("SL =" + num(SL));
    const struct {
        const char* name;
        double radius;
    } radii[] = {{"内側半径     =", rIn}, {"中心半径     =", R}, {"外側半径     =", rOut}};
    for (const auto& x : radii) {
        lines.push_back("");
        lines.push_back(x.name + num(x.radius));
        lines.push_back(" 〃 ﾋﾟｯﾁ(弧) =" + num(theta * x.radius / kDeg));
    }
    lines.push_back("");
    lines.push_back("");
    lines.push_back("円の中心座標");
    // The centre is rounded here, before any curve point is built on it. It is point 1, so the
    // curve points start at 2 and the closing count includes it.
    addPointLine(lines, "1", centre, decimals);
    lines.push_back("");
    out.points.push_back(centre);

    const char* const headings[2][3] = {{"内側街区点座標", "中心線座標", "外側街区点座標"},
                                        {"内側座標", "中心座標", "外側座標"}};
    for (int k = 1; k <= 3; ++k) {
        lines.push_back(headings[staggered ? 1 : 0][k - 1]);
        const bool inner = k == 1;
        // Either layout covers IA: steps r, n times theta, r take n + 3 points; when staggered,
        // the inner line takes r + h, n - 1 times theta, r + h, one point fewer. With n = 4 that
        // is 7 points against 6.
        const int m = staggered && inner ? n + 2 : n + 3;
        const double edgeStep = staggered && inner ? r + h : r;
        double angle = a0;
        for (int j = 1; j <= m; ++j) {
            const double stepHere = j == 1 ? 0 : (j == 2 || j == m) ? edgeStep : theta;
            angle += s * stepHere;
            double radius = k == 1 ? rIn : k == 2 ? R : rPoly;
            // When staggered, the outer line's two end points sit on the outer edge itself, and
            // only those between them on the polygon's corners.
            if (staggered && k == 3 && (j == 1 || j == m)) radius = rOut;
            // Tested before each point is added, so the list keeps the lines written so far,
            // followed by the message.
            if (static_cast<int>(out.points.size()) >= CurvePointCapacity) {
                lines.push_back("");
                lines.push_back("計算点数オーバー　Max = 3000点");
                out.overflow = true;
                out.points.clear();   // a stopped calculation leaves nothing to register
                return out;
            }
            PlanePoint p = moved(centre, radius, angle);
            addPointLine(lines, std::to_string(out.points.size() + 1), p, decimals);
            out.points.push_back(p);
        }
        lines.push_back("");
    }
    lines.push_back(std::to_string(out.points.size()) + "点計算されました。");
    return out;
}

}  // namespace zv::replotting::block_points
