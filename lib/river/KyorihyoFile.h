#pragma once
// The distance-marker table "K_KyorihyoData.dat" of a river job: four header lines
// (banner, work name, river name, column heading), then one 155-byte row per marker:
//   number (5, right), ", ", name (10, left), then twelve numbers right-aligned in
//   12,12,8,8,8,12,12,10,10,9,9,10 columns and the structure flag in 4, each field
//   followed by a comma.
// No end line. Other programs write the same layout, and the user corrects the table
// in the viewer, so rows are read by their commas (16 items, the last empty), not by
// their columns.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::river {

inline constexpr const char* kMarkerTableFile = "K_KyorihyoData.dat";
inline constexpr int kMarkerRowLength = 155;
inline constexpr int kMarkerNumberCount = 12;

// The four header lines.
std::vector<std::string> markerTableHeader(const std::string& workName, const std::string& riverName);

// One row as the entry grid holds it: the name cell, the twelve number cells (as the
// grid shows them) and the flag cell.
struct MarkerCells {
    std::string name;
    std::array<std::string, kMarkerNumberCount> numbers;
    std::string flag;
};

// The 155-byte row `number` (from 1): the name trimmed and fitted to 10 columns, each
// number text right-aligned in its field (a longer text keeps its first characters where
// they lose only zeros after the point), the flag converted to the nearest integer (empty
// or not a number: 0). A number text the cut would make another number, and a comma in
// any cell, are refused (RuntimeError) naming the marker and the field.
std::string formatMarkerRow(int number, const MarkerCells& cells);

// Replaces the site's table with the header and these rows, whole (never appended to
// an older table).
void writeMarkerTable(const std::filesystem::path& siteFolder, const std::string& workName,
                      const std::string& riverName, const std::vector<MarkerCells>& rows);

// A row as the calculations read it.
struct MarkerRow {
    int number = 0;
    std::string name;                  // blanks at either end removed
    double ThalwegTD = 0;              // 流心追加距離
    double LeftCrossDist = 0;          // 左岸横断距離
    double LeftPileHeight = 0;         // 左岸杭高
    double RightPileHeight = 0;        // 右岸杭高
    double PileSpacing = 0;            // 杭間距離
    double LeftBankTD = 0;             // 左岸追加距離
    double RightBankTD = 0;            // 右岸追加距離
    double PlanLeveeHeight = 0;        // 計画築堤高
    double PlanHWL = 0;                // 計画高水位
    double PlanDischarge = 0;          // 高水流量
    double Roughness = 0;              // 粗度係数
    double PlanBed = 0;                // 計画河床高
    int16_t flag = 0;                  // structure flag 0 to 4
    int line = 0;                      // line number in the file (from 1)
};

// The rows of the site's table, in file order. Blank lines are passed over. FileNotFound
// when the table is missing; a header shorter than four lines, a row of other than 16
// items or with an item that is not a number where one belongs raises RuntimeError
// naming the line.
std::vector<MarkerRow> readMarkerTable(const std::filesystem::path& siteFolder);

// The river name of the site's table: its third line from the seventh character on,
// trimmed ("河川名 ： " before it). FileNotFound when the table is missing; a table of
// fewer than three lines raises RuntimeError naming the line.
std::string readMarkerRiverName(const std::filesystem::path& siteFolder);

}  // namespace zv::river
