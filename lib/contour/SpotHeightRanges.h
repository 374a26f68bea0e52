#pragma once
// The spot-height range file "ContHyoukou.dat" of the contour program: three header
// lines, then one row per range of point numbers of the point file (sequence number,
// first point number, "～", last point number, an empty item), closed by an end row
// whose first items are empty.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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

// One row of the range grid as it shows: the texts of its "自" and "至" cells.
struct RangeRow {
    std::string first;
    std::string last;
};

// The lines of the file for these rows: the three header lines, one range line per row
// whose first cell is not blank (numbered 1, 2, ... over the rows written; a row with a
// blank first cell is left out even when its second cell holds a number), and the end
// line numbered one past the last range. Cell texts stand right-aligned in 8 columns
// (a longer text keeps its first 8).
std::vector<std::string> spotHeightRangeLines(std::string_view workName, const std::vector<RangeRow>& rows);

// Rewrites the file of the site folder whole with those lines.
void writeSpotHeightRanges(const std::filesystem::path& siteFolder, std::string_view workName,
                           const std::vector<RangeRow>& rows);

// Reads the written file back, record by record to its end, and gives the text of the
// first record that fails: a first number beyond `lastRegistered` ("... 番は、登録の範囲を
// 超えています。") or a last number below the first ("... 使用範囲がおかしい ？"). Nothing
// when every record passes; the end line passes. Throws RuntimeError when the file
// cannot be read.
std::optional<std::string> checkSpotHeightRanges(const std::filesystem::path& siteFolder, int32_t lastRegistered);

}  // namespace zv::contour
