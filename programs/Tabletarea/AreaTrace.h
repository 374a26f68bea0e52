#pragma once
// A figure traced on the tablet, corner after corner, until a reading comes back to
// within 56 counts (the x and y differences added) of the first: then the readings are
// scaled to ground metres (one count is 1/40000 m on the drawing) and the area of the
// polygon of all readings, the closing one included, is the result.
//
// Method: the shoelace formula on the readings scaled to ground metres (counts / 40000 m
// on the drawing times the scale).
//
// Validity: a simple figure (a trace that crosses itself gives the difference of its
// loops' areas), up to MaxAreaReadings readings.
//
// Accuracy: the shoelace arithmetic is exact to rounding; the area is as good as the
// trace: the closing reading within 56 counts of the first (1.4 mm on the drawing) is
// taken as it is, so the area carries the gap; rounded to 0.01 m^2.
#include "calc/PlanePoint.h"

#include <array>
#include <optional>

namespace zv::tabletarea {

constexpr int MaxAreaReadings = 1000;
constexpr double CountsPerMetreOnDrawing = 40000;
constexpr double ClosingCounts = 56;

class AreaTrace {
public:
    // Adds a reading (tablet counts). Returns the area in square metres, rounded half
    // away from zero to 2 decimals, when it closes the figure, which is then emptied.
    // Throws zv::text::RuntimeError Subscript when the store is full.
    std::optional<double> add(double x, double y, double scale);
    // Removes reading n (2 .. count); n = NextReadNo steps the next number back, so the
    // last reading is taken again. False for 1 and below or beyond the next number.
    bool remove(int n);
    void clear();
    int NextReadNo() const { return next_; }
    const zv::calc::PlanePoint& reading(int n) const { return points_.at(static_cast<size_t>(n)); }

private:
    std::array<zv::calc::PlanePoint, MaxAreaReadings + 2> points_{};
    int next_ = 1;
};

}  // namespace zv::tabletarea
