#include "AreaDivision.h"

#include <cmath>

#include "calc/fun_Dbl_Format2.h"
#include "calc/fun_Str_Format.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Marume.h"
#include "text/RuntimeError.h"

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
double cot(double r) { return checkedDiv(std::cos(r), std::sin(r)); }
double rounded(double v, int decimals) { return calc::sub_Marume::Marume(v, decimals) + 0.0; }

// A side must have a length: coincident picks would make every later angle meaningless.
void requireLength(double length)
{
    if (length == 0) throw RuntimeError::of(err::DivisionByZero);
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

PolygonDivision dividePolygon(const std::vector<PlanePoint>& corners, PolygonMode mode, double area,
                              double direction)
{
    PolygonDivision out;
    const std::size_t n = corners.size();
    if (n < 4) throw RuntimeError::of(err::InvalidCall);
    const double A = polygonArea(corners);
    if (area > A) {
        out.refusal = OutOfRangeText;
        return out;
    }
    const PlanePoint& p1 = corners[0];
    const PlanePoint& p2 = corners[1];
    const PlanePoint& pm = corners[n - 2];
    const PlanePoint& pn = corners[n - 1];
    const double Aq = polygonArea({p1, p2, pm, pn});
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
        const double y = checkedDiv(2 * S - g12.S * c * std::sin(alpha), c * std::sin(beta) - g12.S * sinAB);
        if (!(y >= 0 && y <= gn.S)) {
            out.refusal = OutOfRangeText;
            return out;
        }
        out.q2 = along(pm, gn.T, y);
        return out;
    }
    // Sides P1-P2 and Pn-1-Pn parallel: no line of any direction closes the part.
    if (std::fabs(sinAB) < 1e-12) {
        out.refusal = OutOfRangeText;
        return out;
    }
    double theta = direction;
    if (mode == PolygonMode::PerpendicularToSide) theta = plus360(gn.T - 90);
    const double gamma2 = rad(plus360(gn.T - theta));
    const double gamma1 = rad(plus360(theta - g12.T));
    const double L =
        checkedSqrt(checked((checkedDiv(c * c, cot(alpha) + cot(beta)) - 2 * S) * (cot(gamma1) + cot(gamma2))));
    const double x = checked((c * std::sin(beta) - L * std::sin(gamma2)) / sinAB);
    const double y = checked((c * std::sin(alpha) - L * std::sin(gamma1)) / sinAB);
    if (!(x >= 0 && x <= g12.S && y >= 0 && y <= gn.S)) {
        out.refusal = OutOfRangeText;
        return out;
    }
    out.q1 = along(p2, g12.T + 180, x);
    out.q2 = along(pm, gn.T, y);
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
    const double s1 = checkedDiv(2 * area1, tanB);
    const double s2 = checkedDiv(2 * area2, tanC);
    checkedDiv(1, cosB);
    checkedDiv(1, cosC);

    double h = 0.3 * g21.S;
    double u1 = 0, u2 = 0;
    for (;;) {
        if (++out.rounds > TriangleRoundLimit) {
            out.refusal = NoConvergenceText;
            return out;
        }
        u1 = checkedSqrt(h * h + s1) / cosB - h * tanB;
        u2 = checkedSqrt(h * h + s2) / cosC - h * tanC;
        const double e = ((u1 - m) + (m - u2)) / 2;
        u1 = m + e;
        u2 = m - e;
        const double h1 = u1 * tanB - checkedSqrt(u1 * u1 - s1) / cosB;
        const double h2 = u2 * tanC - checkedSqrt(u2 * u2 - s2) / cosC;
        const double next = checked((h1 + h2) / 2);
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
        out.lines.push_back(calc::fun_Str_Format::Str_Format(label, 4, 1) +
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
