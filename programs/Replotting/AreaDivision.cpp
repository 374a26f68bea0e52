#include "AreaDivision.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Marume.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::replotting::area_division {

const char* const OutOfRangeText = "指定された多角形の範囲内に値が見つかりません。\n\n計算を中止します。";
const char* const NoConvergenceText = "分割点の計算が収束しません。\n\n計算を中止します。";

namespace {

double rad(double degrees) { return calc::sub_Deg_Rad::Deg_Rad(degrees); }
double plus360(double t) { return t < 0 ? t + 360 : t; }
calc::sub_Gyaku::Result inverse(const PlanePoint& from, const PlanePoint& to)
{
    return calc::sub_Gyaku::Gyaku(to.X - from.X, to.Y - from.Y);
}
PlanePoint along(const PlanePoint& from, double direction, double length)
{
    const double r = rad(direction);
    return {from.X + length * std::cos(r), from.Y + length * std::sin(r)};
}
double cot(double r) { return text::checkedDiv(std::cos(r), std::sin(r)); }
double rounded(double v, int decimals) { return calc::sub_Marume::Marume(v, decimals) + 0.0; }

// A side must have a length: coincident picks would make every later angle meaningless.
void requireLength(double length)
{
    if (length == 0) throw text::RuntimeError::of(text::err::DivisionByZero);
}

}  // namespace

double polygonArea(const std::vector<PlanePoint>& corners)
{
    const std::size_t n = corners.size();
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PlanePoint& prev = corners[(i + n - 1) % n];
        const PlanePoint& next = corners[(i + 1) % n];
        sum += (prev.Y - next.Y) * corners[i].X;
    }
    return std::fabs(sum) / 2;
}

namespace {

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// The signed area of a polygon, positive counter-clockwise, corners taken relative to
// `origin` so that survey coordinates of tens of kilometres lose no digits of it.
double signedArea(const std::vector<PlanePoint>& corners, const PlanePoint& origin)
{
    double sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PlanePoint& a = corners[i];
        const PlanePoint& b = corners[(i + 1) % corners.size()];
        sum += cross(a.X - origin.X, a.Y - origin.Y, b.X - origin.X, b.Y - origin.Y);
    }
    return sum / 2;
}

// The part cut off: Q1, P2 .. Pn-1, Q2.
std::vector<PlanePoint> piece(const std::vector<PlanePoint>& corners, const PlanePoint& q1, const PlanePoint& q2)
{
    std::vector<PlanePoint> part{q1};
    part.insert(part.end(), corners.begin() + 1, corners.end() - 1);
    part.push_back(q2);
    return part;
}

// Whether segments a-b and c-d cross at a point inside both (touching at an end or a
// corner is no crossing: the line may start in P2 or pass a corner).
bool crosses(const PlanePoint& a, const PlanePoint& b, const PlanePoint& c, const PlanePoint& d)
{
    const double tol = 1e-9 * (1 + std::hypot(b.X - a.X, b.Y - a.Y) + std::hypot(d.X - c.X, d.Y - c.Y));
    auto side = [&](const PlanePoint& p, const PlanePoint& q, const PlanePoint& r) {
        const double len = std::hypot(q.X - p.X, q.Y - p.Y);
        return len == 0 ? 0.0 : cross(q.X - p.X, q.Y - p.Y, r.X - p.X, r.Y - p.Y) / len;
    };
    const double c1 = side(a, b, c), c2 = side(a, b, d), c3 = side(c, d, a), c4 = side(c, d, b);
    return ((c1 > tol && c2 < -tol) || (c1 < -tol && c2 > tol)) && ((c3 > tol && c4 < -tol) || (c3 < -tol && c4 > tol));
}

// Whether `p` lies inside the polygon (even-odd rule).
bool inside(const std::vector<PlanePoint>& corners, const PlanePoint& p)
{
    bool in = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const PlanePoint& a = corners[i];
        const PlanePoint& b = corners[j];
        if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
            in = !in;
    }
    return in;
}

// Whether the line Q1-Q2 (Q1 at x from P2 on P1-P2, Q2 at y from Pn-1 on Pn-1-Pn)
// divides the parcel as asked: both ends on their sides, the line inside the parcel
// crossing no other side, and the part cut off holding the area to 1e-4 m².
bool divides(const std::vector<PlanePoint>& corners, const PlanePoint& q1, const PlanePoint& q2, double x, double y,
             double side12, double sideN, double area)
{
    const std::size_t n = corners.size();
    if (!(x >= 0 && x <= side12 && y >= 0 && y <= sideN))
        return false;
    for (std::size_t i = 1; i + 2 < n; ++i)
        if (crosses(q1, q2, corners[i], corners[i + 1]))
            return false;
    if (crosses(q1, q2, corners[n - 1], corners[0]))
        return false;
    const PlanePoint mid{(q1.X + q2.X) / 2, (q1.Y + q2.Y) / 2};
    if (std::hypot(q2.X - q1.X, q2.Y - q1.Y) > 1e-9 && !inside(corners, mid))
        return false;
    const double orientation = signedArea(corners, corners[1]) < 0 ? -1 : 1;
    return std::fabs(orientation * signedArea(piece(corners, q1, q2), corners[1]) - area) <= 1e-4;
}

struct LineEnds {
    bool found = false;
    double x = 0, y = 0;   // along P2 -> P1 from P2, along Pn-1 -> Pn from Pn-1
};

// The line of direction `theta` that cuts `area` off the side of P2 .. Pn-1. With Q1 at
// x from P2 towards P1 and the line's direction fixed, Q2 moves linearly with x and the
// area of Q1, P2 .. Pn-1, Q2 is a quadratic in x; it has no term that cancels as the
// sides P1-P2 and Pn-1-Pn approach parallel (there it is linear). Of the roots, the one
// whose line divides the parcel is taken.
LineEnds solveByOffset(const std::vector<PlanePoint>& corners, double theta, double area, double t12, double tN,
                       double side12, double sideN)
{
    const std::size_t n = corners.size();
    const PlanePoint& p2 = corners[1];
    const PlanePoint& pm = corners[n - 2];
    const double orientation = signedArea(corners, p2) < 0 ? -1 : 1;
    const double e1x = std::cos(rad(t12 + 180)), e1y = std::sin(rad(t12 + 180));
    const double e2x = std::cos(rad(tN)), e2y = std::sin(rad(tN));
    const double nx = -std::sin(rad(theta)), ny = std::cos(rad(theta));
    const double mx = pm.X - p2.X, my = pm.Y - p2.Y;
    const double k1 = e1x * nx + e1y * ny;
    const double k2 = e2x * nx + e2y * ny;
    LineEnds none;
    // A line along either side never reaches the other one.
    if (std::fabs(k1) < 1e-12 || std::fabs(k2) < 1e-12)
        return none;
    // y = a0 + a1 x keeps Q2 on the line through Q1.
    const double a0 = -(mx * nx + my * ny) / k2;
    const double a1 = k1 / k2;
    // The chain P2 .. Pn-1 and the two ends, each term of the signed area relative to P2.
    double chain = 0;
    for (std::size_t i = 1; i + 2 < n; ++i)
        chain += cross(corners[i].X - p2.X, corners[i].Y - p2.Y, corners[i + 1].X - p2.X, corners[i + 1].Y - p2.Y);
    const double c2 = cross(mx, my, e2x, e2y);
    const double c1 = cross(mx, my, e1x, e1y);
    const double c21 = cross(e2x, e2y, e1x, e1y);
    const double qa = orientation * a1 * c21 / 2;
    const double qb = orientation * (a1 * c2 + c1 + a0 * c21) / 2;
    const double qc = orientation * (chain + a0 * c2) / 2 - area;

    std::vector<double> roots;
    const double scale = std::fabs(qb) * std::max(side12, sideN);
    if (std::fabs(qa) * std::max(side12, sideN) * std::max(side12, sideN) <= 1e-15 * scale) {
        if (qb != 0)
            roots.push_back(-qc / qb);
    } else {
        const double D = qb * qb - 4 * qa * qc;
        if (D < 0)
            return none;
        const double q = -(qb + (qb < 0 ? -1 : 1) * std::sqrt(D)) / 2;
        roots.push_back(q / qa);
        if (q != 0)
            roots.push_back(qc / q);
    }
    for (const double x : roots) {
        if (!std::isfinite(x))
            continue;
        const double y = a0 + a1 * x;
        const PlanePoint q1 = along(p2, t12 + 180, x);
        const PlanePoint q2 = along(pm, tN, y);
        if (divides(corners, q1, q2, x, y, side12, sideN, area))
            return {true, x, y};
    }
    return none;
}

}  // namespace

PolygonDivision dividePolygon(const std::vector<PlanePoint>& corners, PolygonMode mode, double area,
                              double direction)
{
    PolygonDivision out;
    const std::size_t n = corners.size();
    if (n < 4) throw text::RuntimeError::of(text::err::InvalidCall);
    const double A = polygonArea(corners);
    // Nothing to cut off, or more than the parcel holds.
    if (!(area > 0) || area > A) {
        out.refusal = OutOfRangeText;
        return out;
    }
    const PlanePoint& p1 = corners[0];
    const PlanePoint& p2 = corners[1];
    const PlanePoint& pm = corners[n - 2];
    const PlanePoint& pn = corners[n - 1];
    // The corner quadrilateral's area signed as the parcel runs: where its sides cross
    // (a concave parcel), the lobe turning the other way counts negative, so that the
    // part beyond the chord P2-Pn-1 and the quadrilateral still sum to the parcel.
    const double orientation = signedArea(corners, p2) < 0 ? -1 : 1;
    const double Aq = orientation * signedArea({p1, p2, pm, pn}, p2);
    const double S = area - (A - Aq);   // what the line cuts off the corner quadrilateral

    const auto g12 = inverse(p1, p2);
    const auto gc = inverse(p2, pm);
    const auto gn = inverse(pm, pn);
    requireLength(g12.S);
    requireLength(gc.S);
    requireLength(gn.S);
    const double alpha = rad(plus360(gc.T - plus360(g12.T - 180)));
    const double beta = rad(plus360(gn.T - plus360(gc.T - 180)));
    const double c = gc.S;
    const double sinAB = std::sin(alpha + beta);

    if (mode == PolygonMode::ThroughFixedPoint) {
        // The part P1, P2 .. Pn-1, Q2 is the part P1 .. Pn-1 and the triangle P1, Pn-1, Q2,
        // whose signed area grows linearly with Q2's distance y from Pn-1: y solved from the
        // signed areas is exact wherever the corner quadrilateral crosses itself and
        // whichever way round the corners were picked.
        const double rate = cross(pm.X - p1.X, pm.Y - p1.Y, (pn.X - pm.X) / gn.S, (pn.Y - pm.Y) / gn.S) / 2;
        const std::vector<PlanePoint> chain(corners.begin(), corners.end() - 1);
        const double y = text::checkedDiv(orientation * area - signedArea(chain, p2), rate);
        // The line starts in P1 itself, the end of side P1-P2 (x = its length); like a
        // line of the other modes it must stay inside the parcel and cut off the area.
        const PlanePoint q2 = along(pm, gn.T, y);
        if (!divides(corners, p1, q2, g12.S, y, g12.S, gn.S, area)) {
            out.refusal = OutOfRangeText;
            return out;
        }
        out.q2 = q2;
        return out;
    }
    double theta = direction;
    if (mode == PolygonMode::PerpendicularToSide) theta = plus360(gn.T - 90);
    double x = 0, y = 0;
    // The closed form divides by sin(alpha + beta): exact while the sides P1-P2 and
    // Pn-1-Pn meet at an angle, losing every digit as they approach parallel. There the
    // line is solved by its offset instead.
    if (std::fabs(sinAB) >= 1e-3) {
        const double gamma2 = rad(plus360(gn.T - theta));
        const double gamma1 = rad(plus360(theta - g12.T));
        const double L = text::checkedSqrt(
            text::checked((text::checkedDiv(c * c, cot(alpha) + cot(beta)) - 2 * S) * (cot(gamma1) + cot(gamma2))));
        x = text::checked((c * std::sin(beta) - L * std::sin(gamma2)) / sinAB);
        y = text::checked((c * std::sin(alpha) - L * std::sin(gamma1)) / sinAB);
    } else {
        const LineEnds ends = solveByOffset(corners, theta, area, g12.T, gn.T, g12.S, gn.S);
        if (!ends.found) {
            out.refusal = OutOfRangeText;
            return out;
        }
        x = ends.x;
        y = ends.y;
    }
    const PlanePoint q1 = along(p2, g12.T + 180, x);
    const PlanePoint q2 = along(pm, gn.T, y);
    // The closed form works on the quadrilateral of the four corners: a line that leaves
    // the parcel through another side, or cuts off another area, is no division of it.
    if (!divides(corners, q1, q2, x, y, g12.S, gn.S, area)) {
        out.refusal = OutOfRangeText;
        return out;
    }
    out.q1 = q1;
    out.q2 = q2;
    return out;
}

TriangleDivision divideTriangle(const PlanePoint& p1, const PlanePoint& p2, const PlanePoint& p3, double area1,
                                double area2, int decimals)
{
    TriangleDivision out;
    const auto g21 = inverse(p2, p1);
    const auto g23 = inverse(p2, p3);
    const auto g31 = inverse(p3, p1);
    requireLength(g21.S);
    requireLength(g23.S);
    requireLength(g31.S);
    const double B = rad(plus360(g23.T - g21.T));
    const double C = rad(plus360(g31.T - plus360(g23.T - 180)));
    const double b = g23.S;
    const double m = b / 2;
    const double tanB = std::tan(B), tanC = std::tan(C);
    const double cosB = std::cos(B), cosC = std::cos(C);
    // A right angle at P2 or P3 puts a zero cosine under a division.
    const double s1 = text::checkedDiv(2 * area1, tanB);
    const double s2 = text::checkedDiv(2 * area2, tanC);
    text::checkedDiv(1, cosB);
    text::checkedDiv(1, cosC);

    double h = 0.3 * g21.S;
    double u1 = 0, u2 = 0;
    for (;;) {
        if (++out.rounds > TriangleRoundLimit) {
            out.refusal = NoConvergenceText;
            return out;
        }
        u1 = text::checkedSqrt(h * h + s1) / cosB - h * tanB;
        u2 = text::checkedSqrt(h * h + s2) / cosC - h * tanC;
        const double e = ((u1 - m) + (m - u2)) / 2;
        u1 = m + e;
        u2 = m - e;
        const double h1 = u1 * tanB - text::checkedSqrt(u1 * u1 - s1) / cosB;
        const double h2 = u2 * tanC - text::checkedSqrt(u2 * u2 - s2) / cosC;
        const double next = text::checked((h1 + h2) / 2);
        if (std::fabs(h - next) < 0.000001) break;
        h = next;
    }
    const double t1 = u1 * std::cos(B) + h * std::sin(B);
    const double t3 = u2 * std::cos(C) + h * std::sin(C);
    // Every division point on its side and the inner point inside: otherwise the parts
    // only meet their areas as signed sums and do not part this triangle.
    if (!(h >= 0 && u1 >= 0 && u2 >= 0 && t1 >= 0 && t1 <= g21.S && t3 >= 0 && t3 <= g31.S)) {
        out.refusal = OutOfRangeText;
        return out;
    }
    auto list = [&](const char* label, PlanePoint& p) {
        p.X = rounded(p.X, decimals);
        p.Y = rounded(p.Y, decimals);
        out.lines.push_back(text::fun_Str_Format::Str_Format(label, 4, 1) +
                            calc::fun_Dbl_Format2::Dbl_Format2(p.X, decimals + 9, decimals) +
                            calc::fun_Dbl_Format2::Dbl_Format2(p.Y, decimals + 9, decimals));
    };
    out.lines.push_back("三角形の３分割座標");
    out.points[0] = along(p2, g21.T, t1);
    out.points[1] = along(p2, g23.T, u1);
    out.points[2] = along(p3, g31.T, t3);
    list("1", out.points[0]);
    list("2", out.points[1]);
    list("3", out.points[2]);
    out.points[3] = along(out.points[1], plus360(g23.T - 90), h);
    list("4", out.points[3]);
    return out;
}

}  // namespace zv::replotting::area_division
