/*
 * Collects tablet readings until one closes the figure, then returns its area and starts afresh.
 * Readings are numbered from 1, so place 0 of the store stays unused, and next_ is the place the
 * next reading takes. add fills that place, remove closes gaps or steps next_ back, and clear
 * returns to reading 1.
 */
#include "AreaTrace.h"

#include "calc/sub_Marume.h"
#include "calc/sub_Z_Area.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <span>

namespace zv::tabletarea {

std::optional<double> AreaTrace::add(double x, double y, double scale)
{
    const int n = next_;
    // The closing copy of reading 1 needs a place after the last reading.
    if (n + 1 >= static_cast<int>(points_.size()))
        throw zv::text::RuntimeError::of(zv::text::err::Subscript);
    points_[static_cast<size_t>(n)] = {x, y};
    next_ = n + 1;
    const auto& first = points_[1];
    // The first reading lies at distance 0 from itself; without the count test it would close the
    // figure at once.
    if (next_ < 3 || std::abs(first.Y - y) + std::abs(first.X - x) >= ClosingCounts)
        return std::nullopt;
    // At scale 500 one count is 500 / 40000 = 0.0125 m.
    const double f = scale / CountsPerMetreOnDrawing;
    std::array<zv::calc::PlanePoint, MaxAreaReadings + 2> ground{};
    for (int i = 1; i <= n; ++i)
        ground[static_cast<size_t>(i)] = {points_[static_cast<size_t>(i)].X * f, points_[static_cast<size_t>(i)].Y * f};
    const double area = zv::calc::sub_Z_Area::Z_Area(std::span<const zv::calc::PlanePoint>(&ground[1], static_cast<size_t>(n)));
    clear();
    return zv::calc::sub_Marume::Marume(area, 2);
}

bool AreaTrace::remove(int n)
{
    // With n equal to next_ nothing is shifted: the last reading keeps its coordinates until add
    // overwrites them.
    if (n <= 1 || n > next_)
        return false;
    for (int k = n; k < next_ && k + 1 < static_cast<int>(points_.size()); ++k)
        points_[static_cast<size_t>(k)] = points_[static_cast<size_t>(k + 1)];
    --next_;
    return true;
}

void AreaTrace::clear()
{
    points_.fill({});
    next_ = 1;
}

}  // namespace zv::tabletarea
