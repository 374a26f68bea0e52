#pragma once
// The known-point data file "T_KititenData.dat" of the control-point system: seven
// header lines, then one row per known point (number, name, X, Y, H, geoid height,
// each followed by a comma). Line 4 holds the coordinate system number and line 5
// the mean scale factor, each as the third item of its line.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kKnownPointDataFile = "T_KititenData.dat";
inline constexpr int kKnownPointHeaderLines = 7;

struct KnownPointRow {
    std::string number;      // running number as written
    std::string name;        // as written (padded to 10 columns by the writer)
    double X = 0, Y = 0, H = 0;
    double geoidHeight = 0;  // an empty field reads as 0
};

// Every row after the header, in file order; the rest of each row after the sixth
// item is ignored. Throws RuntimeError FileNotFound when the file is missing and
// InputPastEnd when the file ends inside the header or a row.
std::vector<KnownPointRow> readKnownPointRows(const std::filesystem::path& siteFolder);

// The whole file as its listing reads it: the work-name line (line 2 as written), the
// system number (third item of line 4) and the rows. Throws RuntimeError as
// readKnownPointRows, and TypeMismatch or Overflow for a system number that is no
// 16-bit integer.
struct KnownPointDataFile {
    std::string workNameLine;
    int areaNo = 0;
    double meanScaleFactor = 0;  // third item of line 5 (its leading number; 0 when missing)
    std::vector<KnownPointRow> rows;
};
KnownPointDataFile readKnownPointDataFile(const std::filesystem::path& siteFolder);

}  // namespace zv::control
