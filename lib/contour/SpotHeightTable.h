#pragma once
// The spot heights a contour run works on: the points of the selected ranges of the
// point file, in range order (a point in two ranges comes twice), at most
// kSpotHeightCapacity of them; the densified break-line points follow them in the same
// table.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zv::site {
class TrvFile;
}

namespace zv::contour {

inline constexpr int32_t kSpotHeightCapacity = 30000;

struct SpotHeight {
    int32_t number = 0;
    std::string name;   // the 15-character name of the point file
    double X = 0;
    double Y = 0;
    double H = 0;
};

enum class RangeLoad {
    Loaded,     // the range is in the table
    NoPoints,   // the point file holds no registered point: nothing was loaded
    Overflow,   // a point beyond the capacity was met: the table holds the capacity
};

// Appends the points first .. last (cut at the highest registered number) that are not
// empty slots and, with `heightsOnly`, whose height is not within 0.0001 m of 0.
// `records` is told how many records the range spans before it is read and `step` is
// called with 1, 2, ... per record read.
RangeLoad loadPointRange(site::TrvFile& file, int32_t first, int32_t last, bool heightsOnly,
                         std::vector<SpotHeight>& table, const std::function<void(int32_t records)>& begin = {},
                         const std::function<void(int32_t record)>& step = {});

}  // namespace zv::contour
