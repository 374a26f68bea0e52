#pragma once
// The check-route files of the levelling program in the site folder:
//  - "Level_TenkenData.dat", the check routes the surveyor assembles from the route list:
//    three head lines (banner, work name, grade), then per check route a numbered header
//    line (number, kind), one line per route in the order chosen and a line with a blank
//    route name; the file ends with ",,,,** DATA END **". Readers rely on the commas.
//  - "LevelTenken.sav", the check results in 32-byte records: record 1 holds the grade
//    only, then one record per check route (grade, number, distance, closure and limit).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kLevelCheckDataFile = "Level_TenkenData.dat";
inline constexpr const char* kLevelCheckResultFile = "LevelTenken.sav";
inline constexpr const char* kLevelCheckBook = "Level_Tenken.txt";
inline constexpr int kLevelCheckRecordBytes = 32;
inline constexpr int kMaxCheckRouteRoutes = 1000;

// ---- Level_TenkenData.dat -----------------------------------------------------------

// Lines 1 to 3; the grade (1 to 4, 5 simple levelling) as a plain integer.
std::vector<std::string> levelCheckHeadLines(std::string_view workName, int grade);
// kind 1 a connecting route, 2 a loop.
std::string levelCheckHeaderLine(int lineNo, int checkRouteNo, int kind);
// The route name padded (or cut) to 10 characters.
std::string levelCheckRouteLine(int lineNo, std::string_view routeName);
std::string levelCheckRouteEndLine(int lineNo);
std::string levelCheckDataEndLine(int lineNo);
// Appends the lines (CP932, CR LF), creating the file.
void appendLevelCheckData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

struct LevelCheckRoute {
    int number = 0;
    int kind = 0;                      // 1 connecting, 2 loop
    std::vector<std::string> routes;   // as read, trimmed
};
struct LevelCheckData {
    int grade = 0;
    std::vector<LevelCheckRoute> checkRoutes;  // up to the header numbered 0
};
// Throws RuntimeError: FileNotFound; Subscript past 1000 routes in one check route. A
// file that ends inside the head or before a check route's blank-name line or the end
// line, a row cut short, a number that is no plain number or beyond 16 bits and control
// bytes in a name are refused naming the file and line.
LevelCheckData readLevelCheckData(const std::filesystem::path& siteFolder);

// ---- LevelTenken.sav ----------------------------------------------------------------

struct LevelCheckResult {
    int16_t checkRouteNo = 0;
    double distance = 0;   // km
    double closureMm = 0;  // unrounded
    double limitMm = 0;    // the floored limit, mm
};
// One 32-byte record: 16-bit grade and number, three doubles, 4 zero bytes.
std::string encodeLevelCheckRecord(int16_t grade, const LevelCheckResult& result);

struct LevelCheckResults {
    int grade = 0;
    std::vector<LevelCheckResult> routes;
};
// Record 1 (the grade only), then one record per check route; written whole, atomically.
void writeLevelCheckResults(const std::filesystem::path& siteFolder, const LevelCheckResults& results);
// Throws RuntimeError FileNotFound, InputPastEnd for a file shorter than one record. A
// cut last record is not read.
LevelCheckResults readLevelCheckResults(const std::filesystem::path& siteFolder);

}  // namespace zv::control
