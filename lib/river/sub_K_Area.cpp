#include "river/sub_K_Area.h"

#include "text/RuntimeError.h"

#include <cmath>
#include <cstddef>

namespace zv::river::sub_K_Area {

namespace {

// Height of the walls that close the flow area at the area-range points.
constexpr double kWall = 10000.0;

using Point = std::array<double, 2>;

// Distance where the level H lies between a point at or above it and one below it; the
// walls guarantee the two heights differ.
double crossing(const Point& a, const Point& b, double H)
{
    return a[0] + (H - a[1]) / (b[1] - a[1]) * (b[0] - a[0]);
}

}  // namespace

WettedSection K_Area(const std::vector<Point>& points, int f1, int f2, double H, double Z)
{
    WettedSection out;
    if (H <= Z)
        return out;
    if (f1 < 1 || f2 <= f1 || static_cast<std::size_t>(f2) > points.size())
        throw text::RuntimeError::of(text::err::Subscript);

    // The flow area closed by its walls: wall, range point f1 .. range point f2, wall.
    std::vector<Point> work;
    work.reserve(static_cast<std::size_t>(f2 - f1) + 3);
    work.push_back({points[static_cast<std::size_t>(f1 - 1)][0], kWall});
    for (int k = f1; k <= f2; ++k)
        work.push_back(points[static_cast<std::size_t>(k - 1)]);
    work.push_back({points[static_cast<std::size_t>(f2 - 1)][0], kWall});

    // Every wet stretch joins one polygon: its entry on the surface, the wet points, its
    // exit on the surface; the surface edges over dry ground between stretches and the
    // closing edge enclose no area.
    std::vector<Point> poly;
    double width = 0;
    std::size_t i = 0;
    while (i < work.size()) {
        if (work[i][1] >= H) {
            ++i;
            continue;
        }
        const double start = crossing(work[i - 1], work[i], H);
        poly.push_back({start, H});
        while (work[i][1] < H)
            poly.push_back(work[i++]);
        const double end = crossing(work[i - 1], work[i], H);
        poly.push_back({end, H});
        width += end - start;
    }
    if (poly.empty())
        return out;

    double perimeter = 0;
    double doubledArea = 0;
    const std::size_t n = poly.size();
    for (std::size_t v = 0; v < n; ++v) {
        const Point& prev = poly[(v + n - 1) % n];
        const Point& next = poly[(v + 1) % n];
        if (v + 1 < n && std::fabs(poly[v][1] - H) + std::fabs(next[1] - H) > 0.0001)
            perimeter += std::hypot(next[0] - poly[v][0], next[1] - poly[v][1]);
        doubledArea += poly[v][0] * (prev[1] - next[1]);
    }

    // A stretch of no area (ground touching the level along a line) carries no water.
    if (doubledArea == 0 || width == 0 || perimeter == 0)
        return out;
    out.A = std::fabs(doubledArea) * 0.5;
    out.B = std::fabs(width);
    out.S = perimeter;
    out.R = out.A / out.S;
    out.D = out.A / out.B;
    out.HD = H - out.D;
    return out;
}

}  // namespace zv::river::sub_K_Area
