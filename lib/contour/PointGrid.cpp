/*
 * Groups plan points into grid cells by a counting sort, so that a rectangle query visits just the
 * cells it touches. The constructor fixes the origin, the cell size and the cell counts, then
 * fills start_ and order_; query finds its cells with the same column and row functions that
 * placed the points. The coordinate vectors are held by reference, so they must outlive the grid
 * and stay unchanged.
 */
#include "contour/PointGrid.h"

#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace zv::contour {

PointGrid::PointGrid(const std::vector<double>& X, const std::vector<double>& Y, double cell) : X_(X), Y_(Y)
{
    if (X.empty()) {
        // With order_ left empty, query returns before column() would clamp to an upper bound of
        // nx_ - 1 = -1.
        start_.assign(1, 0);
        return;
    }
    const auto [xminIt, xmaxIt] = std::minmax_element(X.begin(), X.end());
    const auto [yminIt, ymaxIt] = std::minmax_element(Y.begin(), Y.end());
    x0_ = *xminIt;
    y0_ = *yminIt;
    const double width = *xmaxIt - x0_;
    const double height = *ymaxIt - y0_;
    for (size_t i = 0; i < X.size(); ++i)
        if (!std::isfinite(X[i]) || !std::isfinite(Y[i]))
            throw text::RuntimeError::of(text::err::Overflow);   // a coordinate that is no number
    // Finite coordinates can still lie infinitely far apart (-1e308 and 1e308), and the doubling
    // loop below would then never end.
    if (!std::isfinite(width) || !std::isfinite(height))
        throw text::RuntimeError::of(text::err::Overflow);
    // No more cells than about four per point, however far apart the points lie.
    const double limit = 4.0 * static_cast<double>(X.size()) + 16.0;
    cell_ = std::max(cell, 1e-6);
    // 100 points over 100 m x 100 m give a limit of 416: cell 1 needs 10201, 2 needs 2601, 4 needs
    // 676, 8 about 182, so 8 is kept.
    while ((width / cell_ + 1) * (height / cell_ + 1) > limit)
        cell_ *= 2;
    nx_ = static_cast<int64_t>(width / cell_) + 1;
    ny_ = static_cast<int64_t>(height / cell_) + 1;
    std::vector<int32_t> count(static_cast<size_t>(nx_ * ny_) + 1, 0);
    std::vector<int64_t> cellOf(X.size());
    for (size_t i = 0; i < X.size(); ++i) {
        cellOf[i] = column(X[i]) * ny_ + row(Y[i]);
        // Counting one place up makes the running sum give first entries: cells holding 2, 0 and 3
        // points become 0, 2, 2, 5.
        ++count[static_cast<size_t>(cellOf[i]) + 1];
    }
    for (size_t c = 1; c < count.size(); ++c)
        count[c] += count[c - 1];
    // Copied before the fill below, which moves each count on to the end of its cell.
    start_ = count;
    order_.resize(X.size());
    for (size_t i = 0; i < X.size(); ++i)
        order_[static_cast<size_t>(count[static_cast<size_t>(cellOf[i])]++)] = static_cast<int32_t>(i);
}

int64_t PointGrid::column(double X) const
{
    return std::clamp<int64_t>(static_cast<int64_t>(std::floor((X - x0_) / cell_)), 0, nx_ - 1);
}

int64_t PointGrid::row(double Y) const
{
    return std::clamp<int64_t>(static_cast<int64_t>(std::floor((Y - y0_) / cell_)), 0, ny_ - 1);
}

void PointGrid::query(double xmin, double xmax, double ymin, double ymax, std::vector<int32_t>& out) const
{
    out.clear();
    if (order_.empty() || xmax < xmin || ymax < ymin)
        return;
    const int64_t c0 = column(xmin), c1 = column(xmax);
    const int64_t r0 = row(ymin), r1 = row(ymax);
    for (int64_t c = c0; c <= c1; ++c)
        for (int64_t r = r0; r <= r1; ++r) {
            const size_t cell = static_cast<size_t>(c * ny_ + r);
            for (int32_t k = start_[cell]; k < start_[cell + 1]; ++k) {
                const int32_t i = order_[static_cast<size_t>(k)];
                const double x = X_[static_cast<size_t>(i)], y = Y_[static_cast<size_t>(i)];
                // Border cells reach beyond the rectangle, and a rectangle outside the grid is
                // clamped onto them, so each point is tested itself.
                if (x >= xmin && x <= xmax && y >= ymin && y <= ymax)
                    out.push_back(i);
            }
        }
    std::sort(out.begin(), out.end());
}

}  // namespace zv::contour
