#pragma once
// The water levels of the reservoir capacity, "ReservoirvolData.dat": levels from a start
// level down to an end level at a pitch, which the user may extend in the viewer with
// further levels and remarks such as "HWL". The calculation takes them in file order.
//
//            ※※  貯水容量データ作成  ※※     [ ReservoirvolData.dat ]
//   作業名 ： ...
//        0,    水  位  摘  要
//        1,   110.000,                     ,        level row (number, level, remark)
//       12,,,,*** DATA END ***                      end row: an empty level item
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::hydraulics::bas_ReservoirvolData {

inline constexpr const char* kLevelDataFile = "ReservoirvolData.dat";
inline constexpr const char* kTitle = "貯水容量データ作成";
// A created file holds at most this many levels.
inline constexpr int kMaxLevels = 10000;

struct LevelRow {
    double level = 0;
    std::string remark;   // blanks at either end removed
};

// What tells one level list from another: the dam sediment program keeps the same layout
// under its own name and words, with a narrower remark and a tenth of the levels.
struct ListKind {
    const char* file;
    const char* banner;        // line 1
    const char* title;         // the title of the creation's boxes
    int maxLevels;
    int remarkWidth;           // blanks of the empty remark of a created row
    const char* rangeText;     // refusal of an empty, zero or reversed range
    const char* countUnit;     // follows the level count in the over-flow refusal
    bool pitchRequired;        // a pitch below 0.01 is refused before the count
};
inline constexpr ListKind kReservoirList{
    kLevelDataFile, "         ※※  貯水容量データ作成  ※※     [ ReservoirvolData.dat ]", kTitle, kMaxLevels, 21,
    "計算開始水位・終了水位を変更してください。", "水位", false};
inline constexpr ListKind kDamList{
    "DamsedimentData.dat", "         ※※  砂防ダム貯砂量データ作成  ※※     [ DamsedimentData.dat ]",
    "砂防ダム貯砂量データ作成", 1000, 11, "計算開始・終了水位を変更してください。", "", true};

// The refusal of a start, end and pitch (the pitch taken as its absolute value), or
// nothing when they give at most `maxLevels` levels. A zero start or end counts as empty.
struct RangeRefusal {
    std::string text;
    bool atPitch = false;   // the focus goes to the pitch, else to the start level
};
std::optional<RangeRefusal> CheckRange(double start, double end, double pitch, int maxLevels = kMaxLevels);
std::optional<RangeRefusal> CheckRange(const ListKind& kind, double start, double end, double pitch);

// The levels start, start - p, start - 2p, ... each from the previous one by subtracting
// p, while they do not fall below `end`. The pitch must be non-zero (DivisionByZero
// otherwise, as the count would be).
std::vector<double> Levels(double start, double end, double pitch);

// The file's lines for the work name and levels (rows without remarks).
std::vector<std::string> DataLines(const std::string& titleLine, const std::string& workName,
                                   const std::vector<double>& levels);
std::vector<std::string> DataLines(const ListKind& kind, const std::string& workName, const std::vector<double>& levels);
// Rewrites the site's file.
void WriteLevelData(const std::filesystem::path& siteFolder, const std::string& workName,
                    const std::vector<double>& levels);
void WriteLevelData(const ListKind& kind, const std::filesystem::path& siteFolder, const std::string& workName,
                    const std::vector<double>& levels);

struct LevelData {
    std::string workName;          // line 2 from its seventh character on
    std::vector<LevelRow> rows;    // up to the first row whose level item is empty
};
// Reads a file of this layout (also the dam's, which shares it). A missing file raises
// FileNotFound; a file that ends before its end row, or a level that is not a number,
// raises RuntimeError naming the line.
LevelData ReadLevelData(const std::filesystem::path& file);

// The level search over every section of the site's results: the highest point and the
// lowest bed (between the area-range points; 0 for a section without two of them).
struct LevelSearch {
    double highest = -1000;
    double lowest = 4000;
    // The proposals: the highest + 0.5 and the lowest - 0.5 plus 1, each rounded to a
    // whole number, a half to the even one.
    double proposedStart() const;
    double proposedEnd() const;
};
// Nothing when the site has no section results. A section that cannot be read raises
// its RuntimeError.
std::optional<LevelSearch> SearchLevels(const std::filesystem::path& siteFolder);

}  // namespace zv::hydraulics::bas_ReservoirvolData
