#pragma once
// The result files of the levelling program in the site folder:
//  - "Level_Syukei.sav", the route summary of the data check (one quoted line a route);
//  - "Level_Seika_New.dat", the adjusted heights along every route, and its twin of an
//    earlier survey "Level_Seika_Old.dat" that the user places in the site folder;
//  - "LevelHensa.sav", the double-run accuracy per observer and of the whole network in
//    76-byte records.
// Numbers are read with Val (blanks ignored), so heights of 1000 m and more, which the
// result file writes with a blank between the digit groups ("1 234.5678"), read whole.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kLevelSummaryFile = "Level_Syukei.sav";
inline constexpr const char* kLevelResultFile = "Level_Seika_New.dat";
inline constexpr const char* kLevelOldResultFile = "Level_Seika_Old.dat";
inline constexpr const char* kLevelHensaFile = "LevelHensa.sav";

// A name cut or padded with blanks to exactly 10 characters: how the levelling program
// compares and stores point names.
std::string levelName10(std::string_view name);

// ---- Level_Syukei.sav ---------------------------------------------------------------

struct LevelRouteSummary {
    std::string route;        // padded to 6 display columns
    std::string start, end;   // padded to 10 characters
    double distance = 0;      // km
    double heightDifference = 0;  // sum of the mean height differences, m
    double rodCorrection = 0;     // m
    double ellipsoidal = 0;       // m
    double variation = 0;         // m
};

std::string levelSummaryLine(const LevelRouteSummary& summary);
void writeLevelSummary(const std::filesystem::path& siteFolder, const std::vector<LevelRouteSummary>& routes);
// Every line of the file; an empty line is passed over. Throws RuntimeError FileNotFound;
// a line of fewer than eight items or a value that is no plain number is refused naming
// the file and line.
std::vector<LevelRouteSummary> readLevelSummary(const std::filesystem::path& siteFolder);

// ---- Level_Seika_New.dat / Level_Seika_Old.dat -----------------------------------------

// Line 2: the decimals, ", ", the reference date in 9 columns with 4 decimals, ",年 成果".
std::string levelResultHeaderLine(int decimals, double referenceDate);
std::string levelResultRouteLine(std::string_view routeName);
// The height grouped by thousands, in 9 columns with 3 decimals or 10 with 4.
std::string levelResultPointLine(std::string_view pointName, double height, int decimals);
std::string levelResultDistanceLine(double distanceKm);

struct LevelResultLine {
    int kind = 0;            // 1 route, 2 point, 3 distance
    std::string item1;       // route name, point name, distance text
    std::string item2;       // the height text of a point line
    std::size_t line = 0;    // its line in the file read (0 when not read from one)
    double height() const;   // Val(item2)
    double distance() const; // Val(item1)
};

struct LevelResultFile {
    std::string workName;    // line 1, whole
    int decimals = 0;
    double referenceDate = 0;
    std::vector<LevelResultLine> lines;
    std::size_t lineCount = 0;  // the file's lines, where a file cut short ends
};

// Reads either file. Throws RuntimeError FileNotFound; a file that ends before line 2, a
// line kind that is no whole number, a point without its height, a height or distance
// that is no number are refused naming the file and line.
LevelResultFile readLevelResults(const std::filesystem::path& file);
// The same of lines not written yet, named `fileName` in its refusals.
LevelResultFile readLevelResults(std::vector<std::string> lines, std::string_view fileName);

// ---- LevelHensa.sav ---------------------------------------------------------------

inline constexpr int kLevelHensaRecordBytes = 76;

// The record LevelHensaRecord of bas_LevelHensa.
// One record buffer: the writer sets the fields a record uses and writes it whole, so
// the others hold what the previous record left there.
struct LevelHensaRecord {
    int16_t observerCount = 0;
    std::string observer;         // 10 bytes
    double distance = 0;          // km
    int16_t sections = 0;
    double sigma = 0;             // mm, 1 km double run
    int16_t positive = 0, negative = 0, zero = 0;
    double positiveSum = 0, negativeSum = 0;  // mm
    double totalDistance = 0;     // km, all routes
    double totalSigma = 0;        // mm, all routes
    double m0 = 0;                // mm, unit weight, unrounded
};

std::string encodeLevelHensaRecord(const LevelHensaRecord& record);
LevelHensaRecord decodeLevelHensaRecord(std::string_view bytes);

// Writes the records (record 1, the observers, the summary) as one file, atomically.
void writeLevelHensa(const std::filesystem::path& siteFolder, const std::vector<LevelHensaRecord>& records);

struct LevelHensa {
    std::vector<LevelHensaRecord> observers;  // records 2 to k + 1
    double totalDistance = 0, totalSigma = 0, m0 = 0;  // record k + 2
};

// Throws RuntimeError: FileNotFound; InputPastEnd when the file is shorter than its
// observer count asks; Subscript for a negative count.
LevelHensa readLevelHensa(const std::filesystem::path& siteFolder);

}  // namespace zv::control
