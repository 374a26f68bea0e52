#include "river/bas_K_SuiiSen.h"

#include "text/RuntimeError.h"

#include <cstddef>

namespace zv::river::bas_K_SuiiSen {

namespace {
constexpr double kWall = 10000.0;
}

std::vector<WaterEdges> K_SuiiSen(const std::vector<std::array<double, 2>>& points, int i1,
                                  int i2, double H, double Z)
{
    std::vector<WaterEdges> edges;
    if (H <= Z)
        return edges;
    if (i1 < 1 || i2 <= i1 || static_cast<std::size_t>(i2) > points.size())
        throw text::RuntimeError::of(text::err::Subscript);

    std::vector<std::array<double, 2>> work;
    work.push_back({points[static_cast<std::size_t>(i1 - 1)][0], kWall});
    for (int k = i1; k <= i2; ++k)
        work.push_back(points[static_cast<std::size_t>(k - 1)]);
    work.push_back({points[static_cast<std::size_t>(i2 - 1)][0], kWall});

    // The walls make every stretch begin with a downward and end with an upward crossing;
    // either crossing has a non-zero height difference, since one end is below H and the
    // other at or above it.
    WaterEdges current;
    for (std::size_t k = 0; k + 1 < work.size(); ++k) {
        const double x1 = work[k][0], y1 = work[k][1];
        const double x2 = work[k + 1][0], y2 = work[k + 1][1];
        const double x = x1 + (H - y1) * (x2 - x1) / (y2 - y1);
        if (y1 >= H && H > y2) {
            current.left = x;
        } else if (y1 < H && H <= y2) {
            current.right = x;
            edges.push_back(current);
        }
    }
    return edges;
}

}  // namespace zv::river::bas_K_SuiiSen
