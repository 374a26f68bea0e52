#pragma once
// The check comparison table "KitiTrv_Hikakuhyo.txt": one ruled row per compared
// direction of the last check calculation ("KitiTrv.sav"), measured and computed value,
// difference and tolerance of distance, horizontal angle and height difference,
// seventeen rows a page, for A4 landscape. Made afresh each time it is asked for.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::pointaudit::bas_KitiTrv_Hikakuhyo {

inline constexpr const char* kTableFile = "KitiTrv_Hikakuhyo.txt";
inline constexpr int kRowsPerPage = 17;

// One compared direction as the check calculation recorded it.
struct CheckRecord {
    std::string backsight, station, target;
    double Sm = 0, Sc = 0, dS = 0, distanceTolerance = 0;
    double observedAngle = 0, computedAngle = 0;   // decimal degrees
    long dA = 0;                                   // seconds
    double measuredDh = 0, computedDh = 0, dV = 0;
};
struct CheckRecords {
    int16_t S1 = 0, S2 = 0, A = 0, V = 0;
    std::vector<CheckRecord> records;
};

// The records file (CP932, LF or CR LF, the last line break optional). Throws
// RuntimeError FileNotFound when it is missing, InputPastEnd for a cut record and
// Overflow for a tolerance beyond 16 bits.
CheckRecords readCheckRecords(const std::filesystem::path& file);

// The table lines (without the leading empty line of the file) of `records`.
std::vector<std::string> ComparisonTableLines(const CheckRecords& records);

// Reads "KitiTrv.sav" of the site folder and writes the table beside it. A fault
// (RuntimeError as readCheckRecords) leaves the table as it was.
void WriteComparisonTable(const std::filesystem::path& siteFolder);

}  // namespace zv::pointaudit::bas_KitiTrv_Hikakuhyo
