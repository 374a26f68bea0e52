#pragma once
// The spot-height range file "ContHyoukou.dat" of the contour program: three header
// lines, then one row per range of point numbers of the point file (sequence number,
// first point number, "～", last point number, an empty item), closed by an end row
// whose first items are empty.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace zv::contour {

inline constexpr const char* kSpotHeightRangeFile = "ContHyoukou.dat";

struct SpotHeightRange {
    int32_t first = 0;
    int32_t last = 0;
};

// The ranges up to the end row (a row whose first point number is below 1) or the end
// of the file. Throws RuntimeError FileNotFound when the file is missing.
std::vector<SpotHeightRange> readSpotHeightRanges(const std::filesystem::path& siteFolder);

// The number of point numbers in all ranges (last − first + 1 each).
int32_t countSpotHeights(const std::vector<SpotHeightRange>& ranges);

}  // namespace zv::contour
