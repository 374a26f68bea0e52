#pragma once
// The water-level data of the section characteristics, "SectpropsData.dat": for every
// station of the section results the levels at which its flow section is evaluated,
// from just above the lowest bed upward at a pitch to three metres above the planned
// high water level (or to the section's highest point), with that level itself as a row
// marked "H.W.L". The file is plain text the user may extend in the viewer; every row
// starts with its running number in 6 columns:
//
//          ※※  河川断面特性計算データ作成  ※※     [ SectpropsData.dat ]
//   作業名 ： ...
//   河川名 ： ...
//        0,
//        1, No.1      ,    水  位  摘  要            station line
//        2,           ,    11.000,           ,       level row (level, remark)
//        4,           ,    12.500, H.W.L     ,
//        8,           ,          ,           ,       separator row: end of the station
//        9,,,,*** DATA END ***                       end row
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zv::hydraulics::bas_SectpropsData {

inline constexpr const char* kLevelDataFile = "SectpropsData.dat";
inline constexpr const char* kHwlRemark = "H.W.L";
// A block may hold at most this many levels.
inline constexpr int kMaxLevels = 10000;
// More levels than this in a station are created, with a warning that the curve window
// may not show them well.
inline constexpr int kWarnLevels = 1000;

struct LevelRow {
    double level = 0;
    std::string remark;   // blanks at either end removed
};

// The lowest multiple of the pitch at least 0.001 above the bed.
double FirstLevel(double bed, double pitch);

// The rows of one station: the levels from FirstLevel upward by repeated addition of
// the pitch while they do not pass `top` (at least one), with the planned high water
// level `hwl` (10000 = none) as a "H.W.L" row before the first level at or above it; a
// created level within 0.0001 of it gives way to it. More than 32767 rows raise
// RuntimeError Overflow.
std::vector<LevelRow> StationLevels(double bed, double hwl, double top, double pitch);

// The rows of a station block in the file's layout (station line, level rows, separator
// row), numbered from `firstRow`.
std::string StationLine(long row, const std::string& station);
std::string LevelLine(long row, const LevelRow& r);
std::string SeparatorLine(long row);
std::string EndLine(long row);

struct CreationOutcome {
    std::vector<std::string> list;          // the lines of the result list
    std::optional<text::RuntimeError> error;      // the common error box; the list is then not shown
};

// Rewrites the site's level data from its section results and station file, for the
// work and river names of the window and the pitch (at least 0.01). `progress` gets
// the number of each station as it is reached. A failure stops the creation and replaces
// no file: the level data there before stay whole.
CreationOutcome CreateLevelData(const std::filesystem::path& siteFolder, const std::string& workName,
                                const std::string& riverName, double pitch,
                                const std::function<void(int)>& progress = {});

// Reads the level data back, block by block, as the calculation walks the stations.
class LevelDataReader {
public:
    // Opens the site's file and reads its four opening lines. FileNotFound when missing;
    // an empty file, and opening lines out of their places (a line added or lost above
    // the river name), are refused naming the file and line.
    explicit LevelDataReader(const std::filesystem::path& siteFolder);

    // Line 3 from its seventh character on, trimmed.
    const std::string& riverName() const { return riverName_; }
    // The station name of the next station line (blank at the end row).
    std::string nextStation();
    // The level rows up to the separator row; the items after the remark are passed
    // over. Nothing when more than kMaxLevels rows stand in the block (overflow()). A
    // row cut short, a level that is not a plain number and a file that ends inside the
    // block are refused naming the file and line.
    std::optional<std::vector<LevelRow>> readLevels();

private:
    text::RowReader in_;
    std::string riverName_;
};

// The box of a block of too many levels (title "データエラー").
std::string OverflowMessage(const std::string& station);

}  // namespace zv::hydraulics::bas_SectpropsData
