/*
 * Sums each corner's X times its neighbours' Y difference, then halves the size of the sum.
 */
#include "calc/sub_Z_Area.h"

#include "text/RuntimeError.h"

#include <cmath>

namespace zv::calc::sub_Z_Area {

double Z_Area(std::span<const PlanePoint> corners)
{
    const std::size_t n = corners.size();
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping below zero at corner 0.
        const PlanePoint& before = corners[(i + n - 1) % n];
        const PlanePoint& after = corners[(i + 1) % n];
        sum += corners[i].X * (before.Y - after.Y);
    }
    return text::checked(std::fabs(sum) / 2);
}

}  // namespace zv::calc::sub_Z_Area
