#pragma once
// The river longitudinal results "K_JyudanKekka.sav": the river name of its first item,
// its rows as the exchange programs read them and the writer of the whole file.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::river {

// River longitudinal results "K_JyudanKekka.sav": the river name.
std::optional<std::string> readRiverProfileName(const std::filesystem::path& siteFolder);

// The rows of "K_JyudanKekka.sav" after its name and column-title lines, the columns the
// exchange programs use: marker name (1), thalweg added distance (3), lowest bed (10),
// and the nine height lines the profile drawing shows (6 to 14: left and right inland
// ground, left and right levee, lowest, mean and planned bed, planned high water level,
// planned embankment; a row that stops short of them reads them as 0).
// Missing file: FileNotFound; a row of fewer than ten items, a blank lowest bed or a
// column that is not a plain number ("1x2", "NaN"): a RuntimeError naming the line. Other
// blank columns read 0.
struct RiverProfileRow {
    std::string marker;   // trimmed
    double thalwegAdded = 0, lowestBed = 0;
    bool thalwegBlank = false;          // the thalweg added distance was left blank
    std::array<double, 9> lines{};      // columns 6 to 14
    // Every number column by its number (2 to 16; 0 and 1 unused), 0 where the row stops short.
    std::array<double, 17> columns{};
};
std::vector<RiverProfileRow> readRiverProfileRows(const std::filesystem::path& siteFolder);

// Writing "K_JyudanKekka.sav": line 1 the river-name line of the section results, line 2
// the column heading, then one row a station of sixteen fields, each followed by a comma.
inline constexpr const char* kRiverProfileFile = "K_JyudanKekka.sav";
inline constexpr const char* kRiverProfileHeading =
    "距離標名  ,流心区間,  流心追加,  左岸追加,  右岸追加,左岸提内,右岸提内,左岸堤防,右岸堤防,最低河床,平均河床,"
    "計画河床,計画高水,計画築堤,左岸杭頭,右岸杭頭,";
struct RiverProfileValues {
    std::string marker;
    // Thalweg interval, thalweg, left-bank and right-bank added distances, left and right
    // inland ground, left and right levees, lowest, mean and planned bed, planned high
    // water level, planned embankment, left and right pile heads (metres).
    double values[15] = {};
};
// One row: the marker in 10 columns, the three added distances in 10 columns and the
// other values in 8, all with 3 decimals. A value its field would cut into another number
// (calc::numberInField), and a comma in the marker, are refused naming the marker.
std::string riverProfileRow(const RiverProfileValues& row);
// Rewrites the file whole.
void writeRiverProfile(const std::filesystem::path& siteFolder, const std::string& riverLine,
                       const std::vector<RiverProfileValues>& rows);

}  // namespace zv::river
