/*
 * Interpolates a ground height from the spot heights around a plan point. heightAt cuts the window
 * out of the table, while the other entry points receive one; all of them end in estimateWithin,
 * which looks for an enclosing triangle in each of four passes and combines the results. An empty
 * optional means no height, and the plain variants turn it into 0. Nothing is kept between calls.
 */
#include "contour/sub_Radialobs_3ten2.h"

#include "calc/sub_Gyaku.h"
#include "calc/sub_Kouten_4.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace zv::contour::sub_Radialobs_3ten2 {

namespace {

double planeDistance(double dX, double dY) { return calc::sub_Gyaku::Gyaku(dX, dY).S; }

// Whether direction T lies in [start, next) counted clockwise.
bool inSector(double start, double next, double T)
{
    // The zeros matter: at exactly 180 degrees SideOfDirection leaves its argument alone, and 0
    // then fails the test below. That is right, as a direction opposite either boundary lies
    // outside a 120-degree sector. A direction on a boundary belongs to the sector that starts
    // there.
    int16_t first = 0;
    int16_t second = 0;
    SideOfDirection(start, T, first);
    SideOfDirection(next, T, second);
    return first == 2 && second == 1;
}

}  // namespace

void SideOfDirection(double baseDir, double dir, int16_t& side)
{
    double d = dir - baseDir;
    // One turn is added at most, so both directions must lie within the same full circle. From 350
    // to 10 the difference is -340, which becomes 20 and gives side 2.
    if (d < 0)
        d += 360;
    if (d < 180)
        side = 2;
    else if (d > 180)
        side = 1;
}

int16_t InsideTriangle(const Triangle& tri, double X, double Y)
{
    // Declared outside the loop on purpose: when a direction is exactly opposite an edge, the
    // value of the edge before stays, and that is 0 or 2 because 1 has already returned.
    int16_t side = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const double edge = calc::sub_Gyaku::Gyaku(tri.X[j] - tri.X[i], tri.Y[j] - tri.Y[i]).T;
        const double toPoint = calc::sub_Gyaku::Gyaku(X - tri.X[i], Y - tri.Y[i]).T;
        SideOfDirection(edge, toPoint, side);
        if (side == 1)
            return 0;
    }
    return 1;
}

std::optional<double> heightInWindow(const std::vector<const HeightPoint*>& window, double X, double Y)
{
    // The reach exceeds every distance, even the 10000 of an empty sector, so the search cannot
    // stop early and the flag needs no look.
    bool settled = true;
    return estimateWithin(window, X, Y, 1e300, settled);
}

double heightFromWindow(const std::vector<const HeightPoint*>& window, double X, double Y)
{
    return heightInWindow(window, X, Y).value_or(0);
}

// An unsettled search also gives 0, so check `settled` before using the height.
double heightWithin(const std::vector<const HeightPoint*>& window, double X, double Y, double reach, bool& settled)
{
    return estimateWithin(window, X, Y, reach, settled).value_or(0);
}

std::optional<double> estimateWithin(const std::vector<const HeightPoint*>& window, double X, double Y, double reach,
                                     bool& settled)
{
    // Stays false on the early returns, including the one for fewer than three points, so the
    // caller knows that a larger square may still give a height.
    settled = false;
    if (window.size() < 3)
        return std::nullopt;
    // Direction and distance of each window point from the plan point: the same in
    // every pass, only the sectors turn.
    struct Polar {
        double T;
        double S;
    };
    std::vector<Polar> polar;
    polar.reserve(window.size());
    for (const HeightPoint* p : window) {
        const auto r = calc::sub_Gyaku::Gyaku(p->X - X, p->Y - Y);
        polar.push_back({r.T, r.S});
    }

    double a[3] = {0, 120, 240};
    double values[4] = {0, 0, 0, 0};
    int estimates = 0;
    for (int pass = 0; pass < 4; ++pass) {
        // 10000 also marks an empty sector: it breaks the limit of 1000 on the sum below, so a
        // pass with a null corner is left before the corner is used.
        double dist[3] = {10000.0, 10000.0, 10000.0};
        const HeightPoint* corner[3] = {nullptr, nullptr, nullptr};
        for (size_t i = 0; i < window.size(); ++i) {
            for (int k = 0; k < 3; ++k) {
                if (!inSector(a[k], a[(k + 1) % 3], polar[i].T))
                    continue;
                // Strictly less, so of two equally near points the earlier one in the window is
                // kept.
                if (polar[i].S < dist[k]) {
                    dist[k] = polar[i].S;
                    corner[k] = window[i];
                }
                break;
            }
        }
        // Turned before the checks, so a pass that is skipped still moves the sectors on. The
        // starts used go up to 330 and stay within one circle.
        for (double& start : a)
            start += 30;
        // With a reach of 10 and a corner point at distance 12, a point at 11 could lie just
        // outside the square. One such pass ends the whole search, since the median needs all
        // passes.
        if (dist[0] > reach || dist[1] > reach || dist[2] > reach)
            return std::nullopt;   // a point beyond the reach might be nearer
        if (dist[0] + dist[1] + dist[2] > 1000)
            continue;
        const HeightPoint& A = *corner[0];
        const HeightPoint& B = *corner[1];
        const HeightPoint& C = *corner[2];
        Triangle tri;
        tri.X[0] = A.X, tri.Y[0] = A.Y;
        tri.X[1] = B.X, tri.Y[1] = B.Y;
        tri.X[2] = C.X, tri.Y[2] = C.Y;
        if (InsideTriangle(tri, X, Y) == 0)
            continue;
        const calc::PlanePoint I = calc::sub_Kouten_4::Kouten_4(X, Y, A.X, A.Y, C.X, C.Y, B.X, B.Y);
        if (std::fabs(I.X) + std::fabs(I.Y) < 0.0001)
            continue;
        const double PA = planeDistance(A.X - X, A.Y - Y);
        const double AI = planeDistance(I.X - A.X, I.Y - A.Y);
        const double BC = planeDistance(C.X - B.X, C.Y - B.Y);
        const double BI = planeDistance(I.X - B.X, I.Y - B.Y);
        // With B.H 10, C.H 14, BC 20 and BI 5, hI is 11; with A.H 8, AI 15 and PA 5 the estimate
        // is then 9. Where a length is almost 0 the height of B or A is taken, which avoids the
        // division.
        double hI = B.H;
        if (BC > 0.001)
            hI = text::checked(B.H + (C.H - B.H) / BC * BI);
        double estimate = A.H;
        if (AI > 0.001)
            estimate = text::checked(A.H + (hI - A.H) / AI * PA);
        values[estimates] = estimate;
        ++estimates;
    }
    // Set only after all four passes, so an empty result from here on is final.
    settled = true;
    if (estimates == 0)
        return std::nullopt;

    // The median of the estimates, whatever their sign: ranked from the largest down,
    // the earliest first on ties.
    std::stable_sort(values, values + estimates, [](double a, double b) { return a > b; });
    // Only the filled front of `values` was sorted, so unused zeros do not count. Estimates 12,
    // 11, 9 and 3 give (11 + 9) / 2 = 10, and the 3 has no pull.
    switch (estimates) {
    case 1: return values[0];
    case 2: return (values[0] + values[1]) / 2;
    case 3: return values[1];
    default: return (values[1] + values[2]) / 2;
    }
}

double GridHeight(const std::vector<HeightPoint>& points, size_t n, double X, double Y)
{
    return heightAt(points, n, X, Y).value_or(0);
}

std::optional<double> heightAt(const std::vector<HeightPoint>& points, size_t n, double X, double Y)
{
    std::vector<const HeightPoint*> window;
    const size_t count = std::min(n, points.size());
    for (size_t i = 0; i < count; ++i) {
        const HeightPoint& p = points[i];
        // Points on the border count. The window holds pointers into `points`, in table order,
        // which decides between equal distances.
        if (p.X >= X - kWindowHalf && p.X <= X + kWindowHalf && p.Y >= Y - kWindowHalf && p.Y <= Y + kWindowHalf)
            window.push_back(&p);
    }
    return heightInWindow(window, X, Y);
}

}  // namespace zv::contour::sub_Radialobs_3ten2
