#pragma once
// The levelling data file "Level_Data.dat" of the levelling network program: the banner,
// the work name, the known bench marks, the junction points with their assumed heights,
// the reference date and, route by route, the observed sections, closed by the end
// line. The editor and the CSV import append to it; the data check, the adjustment and
// the numeric result data read it. Readers rely on the commas only (the user may edit
// the file by hand in the report viewer): a blank name ends the known points, the
// junctions and the data.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kLevelDataFile = "Level_Data.dat";

// ---- Writing: each function gives one line of the file, without its line end. --------

// Line numbers are informational: right-aligned in 5 columns ("   12"); no reader uses
// them. The counter is a plain int, so a long session never wraps it.
std::string levelLineNo(int lineNo);

// Lines 1 to 3: the banner, "作業名 ： " & work name, the known-point header.
std::vector<std::string> levelBannerLines(std::string_view workName);

// A known-point or junction line. `heightText` and `latitudeText` are the numbers as
// they are to be printed (right-aligned in 10 and 7 columns; a longer text is cut at the
// right); the name is fitted to 10 display columns.
std::string levelPointLine(int lineNo, std::string_view name, std::string_view heightText,
                           std::string_view latitudeText);
std::string levelJunctionHeader(int lineNo);
std::string levelObservationHeader(int lineNo);
// The reference date as typed, right-aligned in 9 columns (blanks when none).
std::string levelReferenceDateLine(int lineNo, std::string_view dateText);

// The route line (name trimmed and cut to 6 columns) and the column-title line.
std::string levelRouteLine(int lineNo, std::string_view routeName);
std::string levelColumnTitleLine(int lineNo);

// The printed fields of one section line; a field left empty is written as blanks.
struct LevelSectionText {
    std::string obsDate, pointName, distance, dh1, dh2, rodCorr, latitude, oldDate, oldDh, observer;
};
std::string levelSectionLine(int lineNo, const LevelSectionText& fields);
// The end point of a route as the CSV import writes it: the name and blank fields.
std::string levelEndPointLine(int lineNo, std::string_view pointName);
// The last line of the file; read as a route line it gives a blank name.
std::string levelEndLine(int lineNo);

// Appends the lines (CP932, CR LF) to Level_Data.dat in the site folder, creating it.
void appendLevelData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// Prepares an existing file for appending: every line before the first whose columns
// 17 to 30 hold "** DATA END **" is kept, the rest dropped (the file is replaced
// atomically). A file without an end line keeps all its lines.
void stripLevelEndLine(const std::filesystem::path& siteFolder);

// Adds the lines to closed data in one replacement: the lines before the end line as
// stripLevelEndLine keeps them, then `lines`; the file is replaced atomically, so a write
// that stops leaves the data with their end line as they were.
void appendLevelDataAfterEndLine(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// The number of lines of the file, counting no further than `limit`.
int countLevelDataLines(const std::filesystem::path& siteFolder, int limit);

// ---- Reading ----------------------------------------------------------------------

struct LevelPoint {
    std::string name;       // as read (trailing blanks dropped)
    double height = 0;      // known point: height; junction: assumed height (m)
    double latitude = 0;    // DDMM.m as written, 0 when blank
};

struct LevelSection {
    double obsDate = 0;     // yyyy.mmdd
    std::string pointName;
    double distance = 0;    // km to the next point; below 0.000001 on the end point
    double dh1 = 0, dh2 = 0;  // m
    double rodCorr = 0;     // mm, without sign
    double latitude = 0;    // DDMM.m
    double oldDate = 0;
    double oldDh = 0;
    std::string observer;
};

struct LevelRoute {
    std::string name;       // trimmed
    std::vector<LevelSection> sections;  // start point first, end point last
};

struct LevelData {
    std::string workName;
    std::vector<LevelPoint> knownPoints;
    std::vector<LevelPoint> junctions;
    double referenceDate = 0;
    std::vector<LevelRoute> routes;
    // 1 heights only, 2 with rod and ellipsoidal corrections (the first known point has a
    // latitude), 3 with variation corrections (a reference date is given).
    int dataKind() const;
};

// Reads the whole file, each row from its own line. Throws RuntimeError FileNotFound when
// it is missing; a file that is empty, ends before the end line (or inside a block), holds
// a row short of its columns, a number that is not a plain finite number, a latitude
// beyond 90°, a date the calendar does not hold (year 1 to 9999, month 1 to 12, day
// within its month; blank or 0 is no date) or a name with control bytes is refused naming
// file and line. A route cut short
// by the next route's line or the end line keeps the sections it has (see
// levelRouteComplete).
LevelData readLevelData(const std::filesystem::path& siteFolder);

// Whether a date item yyyy.mmdd (1997.0806 = 6 August 1997) is one the calendar holds:
// a year of 1 to 9999 (what the item's four places hold), a month of 1 to 12 and a day
// within its month. 0 is no date and holds. The reader refuses any other date, and what
// writes a date into the file checks it here first.
bool levelDateHeld(double packed);

// Whether the route has its start and its end point: at least two sections, the last
// without a distance.
bool levelRouteComplete(const LevelRoute& route);

// The junction names (trimmed) that the junction block lists more than once, each once,
// in the order of their second appearance.
std::vector<std::string> repeatedLevelJunctions(const LevelData& data);

// A latitude DDMM.m in decimal degrees, the minutes taken to whole tenths:
// 3504.6 gives 35 + 46 / 600 = 35.0767.
double levelLatitudeDegrees(double ddmm);

}  // namespace zv::control
