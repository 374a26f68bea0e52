#pragma once
// Contour lines from spot heights, by two methods. The grid method estimates heights on a
// square grid (sub_Radialobs_3ten2) and interpolates the levels along the grid lines; the
// triangle method joins every point to its nearest neighbour in each quadrant (a net of
// triangles over the points) and interpolates along those edges. Both then chain the
// points of one level into lines by nearest neighbour. Heights below 0.0001 m count as
// missing, levels are compared within 0.0001 m and are built by repeated addition of the
// interval.
//
// Method: linear interpolation of each level between the two ends of a grid segment or a
// net edge that straddle it; the chaining by nearest neighbour within the link rule's
// reach.
//
// Validity: spot heights spread over the area with no gap wider than the grid's search
// window (grid method: 30 m about a node) or the search square (triangle method); up to
// the capacities below.
//
// Accuracy: a contour point lies on the straight line between its two heights, exact to
// rounding; the line is as good as the ground those spot heights sample and, in the grid
// method, as the node heights estimated from them (sub_Radialobs_3ten2); the result files
// keep 2 decimals.
#include "contour/BreakLineDensify.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zv::contour {

// A crossing of a contour level with a grid segment or a net edge.
struct LevelPoint {
    double X = 0;
    double Y = 0;
    double level = 0;
};

// A contour line: its level and its points as numbers (from 1) of the result's points.
struct ContourLine {
    double level = 0;
    std::vector<int32_t> points;
};

struct ContourResult {
    std::vector<LevelPoint> points;   // numbered 1, 2, ... in this order
    std::vector<ContourLine> lines;   // every line has at least 3 points
};

// Tells a window what a long run is doing: each stage by its caption and its number of
// items, then the item in hand (1 .. max).
struct ContourProgress {
    std::function<void(std::string_view caption, int64_t max)> stage;
    std::function<void(int64_t value)> step;
};

enum class EdgeKind {
    GridSegment,   // steps of length × interval / rise
    NetEdge,       // steps of interval / rise × length
};

// The crossings of the levels (multiples of `interval` from the whole metre below the low
// end) with the edge from `low` to `high` (low.H <= high.H) of plan length `length`,
// appended to `out`. A level at the low end (within 0.0001 m) is a crossing at that end,
// one at the high end is not.
void levelCrossings(const HeightPoint& low, const HeightPoint& high, double length, double interval, EdgeKind kind,
                    std::vector<LevelPoint>& out);

// How far a line reaches for its next point (strictly less than `reach`), and below which
// distance a point of the level is dropped as a copy of the line's end.
struct LinkRule {
    double reach = 0;
    double duplicate = 0;
};

// Chains the points into lines: each line starts at the first unused point of a level
// above 0.0001 m and grows from it by the nearest unused point of its level (the lowest
// number on a tie). Lines of fewer than 3 points are left out, their points used all the
// same. Throws RuntimeError: Subscript for more than 20000 points in one line, Overflow
// when the line count reaches 32767.
std::vector<ContourLine> linkContourPoints(const std::vector<LevelPoint>& points, LinkRule rule,
                                           const ContourProgress& progress = {});

// The grid of the grid method: nodes at X0 + (k − 1) p, Y0 + (j − 1) p, the first on the
// first multiple of p above the smallest coordinate. Points spread beyond 32 767 nodes
// along a side raise Overflow naming their extent and the spacing.
struct ContourGridSpec {
    double X0 = 0, Y0 = 0;
    int32_t nX = 0, nY = 0;
};
ContourGridSpec contourGridOver(const std::vector<HeightPoint>& points, double spacing);

// Capacities of the runs.
inline constexpr size_t kGridCrossingCapacity = 300000;
inline constexpr size_t kNetWindowCapacity = 2000;
inline constexpr size_t kNetPointCapacity = 100000;
inline constexpr size_t kLinePointCapacity = 20000;

// The grid method with grid spacing `spacing`. Points in order of the grid rows (Y rising,
// X rising in each), then of the columns. Throws RuntimeError: InputPastEnd when the
// points span less than one spacing both ways, Subscript beyond 300000 crossings, and
// the faults of the linking.
ContourResult gridContours(const std::vector<HeightPoint>& points, double interval, double spacing,
                           const ContourProgress& progress = {});

// The triangle method with the search square of half side `range`. Points in ascending X (the
// first in the net's order on equal X), each value as it reads back from the free-format
// text. Throws RuntimeError: Subscript for more than 2000 points in one search square or
// beyond 100000 contour points, and the faults of the linking.
ContourResult netContours(const std::vector<HeightPoint>& points, double interval, double range,
                          const ContourProgress& progress = {});

}  // namespace zv::contour
