#pragma once
// The input file of the rigorous network adjustment, "GenmituData.dat": two free lines,
// then numbered lines (the number right-aligned in 5 and a comma; 1, 2, 3 on the third to
// fifth lines, then one more per line to the end line): the coordinate system and the
// a-priori accuracies, and the sections of known points, new points, distances, fixed
// directions, angle groups and height groups, each opened by its banner. The user may
// correct the file by hand between its creation and the adjustment; the reader therefore
// takes every line that keeps the layout. The one writer and the one reader of the file.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_T_GenmituData {

inline constexpr const char* kDataFile = "GenmituData.dat";

struct Accuracies {
    double mt = 0;     // direction, seconds
    double ms = 0;     // distance, constant part, cm
    double gamma = 0;  // distance, proportional part, 10^-6
};

// One fixed direction; an empty station means none.
struct FixedDirection {
    std::string station, sighted;
    double direction = 0;  // packed d.mmss as typed
};

// Builds the file from "T_Ho_Kek.sav", "T_KititenData.dat" (whose coordinate system it
// writes and sets as gs().AreaNo), the computed new points "T_SintenData.sav" and the
// eccentric heights "T_HensinHyoko.sav" (when present), with gs().WorkName. The file is
// written whole or not at all. Throws RuntimeError for a missing or damaged input file,
// more than 30000 records, 100 known points or 100 eccentric heights.
void WriteRigorousData(const std::filesystem::path& siteFolder, const Accuracies& accuracies,
                       const FixedDirection& fixed);

struct PointRow {
    std::string name, secondName;  // trimmed; the second name may be empty
    double X = 0, Y = 0, H = 0;
};
struct DistanceRow {
    std::string station, sighted;
    double distance = 0;
};
// A row of the fixed, angle or height section, or a separator of the latter two.
struct DirectionRow {
    bool separator = false;
    std::string station, sighted;  // the station is empty on a continuation row
    double angle = 0;              // packed d.mmss
};
struct HeightRow {
    bool separator = false;
    std::string station, sighted;
    double verticalAngle = 0;  // packed d.mmss
    double targetHeight = 0, instrumentHeight = 0;
    double distance = 0;  // 0 when the item is blank
};
struct RigorousData {
    std::string title, workNameLine;  // lines 1 and 2 as written
    int areaNo = 0;
    Accuracies accuracies;
    std::vector<PointRow> known, fresh;
    std::vector<DistanceRow> distances;
    std::vector<DirectionRow> fixed, angles;
    std::vector<HeightRow> heights;
};
// Reads the whole file up to its end line, each row from its own line. Throws RuntimeError
// FileNotFound for a missing file; a file that is empty, ends before its end line, holds a
// row short of its section's items, a value that is not a plain finite number, a name
// with control bytes or a system number beyond 16 bits is refused naming file and line.
RigorousData readRigorousData(const std::filesystem::path& siteFolder);

// ---- The file as the stand-alone program's grid editor writes it ----
// One press of the editor's write button appends one section, built from the cell texts
// of the current tab's grid (rows[r][c]: row r + 1, column c + 1; a missing cell is
// empty). Point fields are the trimmed text in 10 display columns, number fields the
// cell text right-aligned in 14 or 9 (6 in the head line), keeping its leftmost
// characters when longer. `lineNo` is the number of the next numbered line; each builder
// advances it past the lines it returns.
namespace entry {

enum class Section { Known, Fresh, Distance, Fixed, Angle, Height };
using Rows = std::vector<std::vector<std::string>>;

// The texts of the head: work name, zone and the three accuracies as typed.
struct Head {
    std::string workName, zone, mt, ms, gamma;
};
// Head lines 1 to 5 (the file head is written with every write of the known points);
// lineNo becomes 4.
std::vector<std::string> headLines(const Head& head, int& lineNo);

// The rows a write of `section` takes: up to the first row whose point number (column 1)
// is empty, or for the angles and heights up to the first row that with the row after it
// has no sighted point (column 2); at most maxRows(section).
int writtenRows(Section section, const Rows& rows);
int maxRows(Section section);
// The first row after those a write takes that still holds some text (it would be
// cleared with the grid without being written), or 0.
int firstUnwrittenRow(Section section, const Rows& rows);
// The section's header line and its rows (the angles also their closing line).
std::vector<std::string> sectionLines(Section section, const Rows& rows, int& lineNo);
// The two end lines.
std::vector<std::string> endLines(int& lineNo);

// Where a point field of the rows a write takes holds a comma or a double quote, which
// would split or open an item for every reader: the first such row (1-based) and column,
// or row 0.
struct BadCell {
    int row = 0, col = 0;
};
BadCell unsafeNameCell(Section section, const Rows& rows);

// Appends lines to "GenmituData.dat" (created when missing). Throws RuntimeError.
void appendLines(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

}  // namespace entry

}  // namespace zv::control::bas_T_GenmituData
