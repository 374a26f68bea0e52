#pragma once
// The regression program's files: the data file "LinefitterData.dat" (three header
// lines, then one row per chosen point: sequence number, point number of the point
// file, name, an empty field) and the line file "Linefitter.sav" (one line X1, Y1,
// X2, Y2: the two ends of the fitted line). The line file's existence tells that the
// regression has run.
#include "text/Files.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kLinefitterDataFile = "LinefitterData.dat";
inline constexpr const char* kLinefitterLineFile = "Linefitter.sav";

struct LinefitterRow {
    std::string sequence;
    int16_t pointNumber = 0;   // record number in the point file
    std::string name;
};

// The rows after the three header lines, in file order, each from its own line. A missing
// file raises RuntimeError FileNotFound; a file without rows, a row short of its three
// items, a point number that is not a plain number or beyond the 16-bit range and a name
// with control bytes are refused naming the file and line.
std::vector<LinefitterRow> readLinefitterRows(const std::filesystem::path& siteFolder);

struct FittedLine {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// The four numbers of the line file's row. Throws FileNotFound; a row short of them or a
// number that is not a plain finite number is refused naming the file and line.
FittedLine readFittedLine(const std::filesystem::path& siteFolder);

// A chosen point of the data editor.
struct LinefitterPoint {
    int32_t pointNumber = 0;
    std::string name;  // as the point file holds it
};
// The data file's lines: the banner, "作業名 ： " and the work name, the column titles,
// then per point the sequence number (5 columns), ",", the point number (7), ", ", the
// name (15 columns), ",".
std::vector<std::string> linefitterDataLines(const std::string& workName, const std::vector<LinefitterPoint>& points);
// Rewrite each file whole (atomically). Throw RuntimeError.
void writeLinefitterData(const std::filesystem::path& siteFolder, const std::string& workName,
                         const std::vector<LinefitterPoint>& points);
void writeFittedLine(const std::filesystem::path& siteFolder, const FittedLine& line);
// The line file holding `line`, for a replacement together with the report.
text::FileBytes fittedLineFile(const std::filesystem::path& siteFolder, const FittedLine& line);

}  // namespace zv::control
