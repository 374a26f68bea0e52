#pragma once
// The known-point files of a job: the entry file "T_Kititen.dat" the entry window
// appends to, the mean scale factor "T_KititenM.sav", the mean geoid height
// "T_KititenGeoid.sav", the per-point geoid heights "T_KititenGeoidKekka.sav", and the
// builder of the known-point data file "T_KititenData.dat" from them.
#include "control/files/KnownPointData.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kKnownPointEntryFile = "T_Kititen.dat";
inline constexpr const char* kMeanScaleFactorFile = "T_KititenM.sav";
inline constexpr const char* kMeanGeoidFile = "T_KititenGeoid.sav";
inline constexpr const char* kPointGeoidFile = "T_KititenGeoidKekka.sav";
inline constexpr int kKnownPointEntryHeaderLines = 6;
inline constexpr int kMaxKnownPoints = 100;

// The six header lines of an entry block: the work name and the system number.
std::vector<std::string> knownPointEntryHeader(std::string_view workName, int areaNo);
// One entry row from the texts of a grid row: the name cut or padded to 10 columns,
// each number text right-aligned in its field (13, 13, 10, 9; a longer text keeps its
// first characters, an empty cell gives blanks).
std::string knownPointEntryRow(int number, std::string_view name, std::string_view x, std::string_view y,
                               std::string_view h, std::string_view geoid);

// The rows of the entry file after its six header lines (number, name, X, Y, H and the
// typed geoid height; an empty number reads as 0). Throws RuntimeError FileNotFound when
// missing; a file that ends inside its header (before its sixth line, or on a part of
// the column heading that closes it) is refused naming the line where it ends. A file of
// the header alone, as the entry window writes it before any point, holds no rows.
std::vector<KnownPointRow> readKnownPointEntries(const std::filesystem::path& siteFolder);

// The mean scale factor as its file holds it: the number text of 10 columns, 6 decimals.
std::string meanScaleFactorText(double m);
void writeMeanScaleFactor(const std::filesystem::path& siteFolder, double m);
// The one value of "T_KititenM.sav". Throws RuntimeError FileNotFound when missing.
double readMeanScaleFactor(const std::filesystem::path& siteFolder);

// The first item of the mean geoid height file, as a number.
double ReadKnownPointGeoid(const std::filesystem::path& file);

struct PointGeoid {
    std::string name;  // trimmed
    double N = 0;
};
// The name and geoid height pairs of "T_KititenGeoidKekka.sav"; none when the file is
// missing. A 101st pair raises RuntimeError Subscript.
std::vector<PointGeoid> readPointGeoids(const std::filesystem::path& siteFolder);

// One row of the known-point data file.
std::string knownPointDataRow(int number, const KnownPointRow& row);

enum class KnownPointBuild {
    Done,
    NoEntryFile,    // "T_Kititen.dat" missing
    NoScaleFactor,  // "T_KititenM.sav" missing
    NoGeoid,        // "T_KititenGeoid.sav" missing
    Overflow,       // more than 100 rows: the data file is deleted
};
// Builds "T_KititenData.dat" from the entry file, the mean scale factor and the per-point
// geoid heights. For system 0 the neutral scale factor "  1.000000" and mean geoid
// height "  0.000,1" are written first and nothing is checked. The data file is written
// whole or not at all; a run-time fault (a missing entry file on system 0, a bad number)
// throws RuntimeError and leaves the old data file as it was.
KnownPointBuild buildKnownPointDataFile(const std::filesystem::path& siteFolder, int areaNo);

// The rows of the entry file the known-point calculations pick from. Throws
// RuntimeError Subscript on a 101st row.
std::vector<KnownPointRow> loadKnownPointList(const std::filesystem::path& siteFolder);

// True when the entry file holds more than 100 rows (the calculation menu refuses then).
// Throws RuntimeError on a missing or unreadable file.
bool knownPointEntriesOverflow(const std::filesystem::path& siteFolder);

// The first point of the table whose name equals `name` (both trimmed), or nullptr.
const KnownPointRow* findKnownPoint(const std::vector<KnownPointRow>& table, std::string_view name);

}  // namespace zv::control
