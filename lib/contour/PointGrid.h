#pragma once
// A bucket grid over plan points, so that a contour run finds the points of a square
// around a place without a scan of the whole cloud. The cells are at least `cell`
// metres wide (wider when the cloud's extent would need too many of them).
#include <cstdint>
#include <vector>

namespace zv::contour {

class PointGrid {
public:
    // Throws RuntimeError Overflow for a coordinate that is infinite or no number.
    PointGrid(const std::vector<double>& X, const std::vector<double>& Y, double cell);

    // The indexes of the points with xmin <= X <= xmax and ymin <= Y <= ymax, in
    // ascending order (the order of the table).
    void query(double xmin, double xmax, double ymin, double ymax, std::vector<int32_t>& out) const;

private:
    int64_t column(double X) const;
    int64_t row(double Y) const;

    const std::vector<double>& X_;
    const std::vector<double>& Y_;
    double x0_ = 0, y0_ = 0, cell_ = 1;
    int64_t nx_ = 0, ny_ = 0;
    std::vector<int32_t> start_;   // first entry of each cell in order_, one more at the end
    std::vector<int32_t> order_;   // point indexes grouped by cell, ascending within each
};

}  // namespace zv::contour
