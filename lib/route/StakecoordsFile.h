#pragma once
// The SIMA coordinate file "Stakecoords.sim" of the longitudinal and cross-section
// point calculation: "A01" lines (point number, name, X, Y, H) between header lines
// and the closing "A99" line. Its existence tells that the calculation has run.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {

inline constexpr const char* kStakecoordsFile = "Stakecoords.sim";

struct StakePoint {
    std::string number;   // as written; not used by the readers
    std::string name;
    double X = 0, Y = 0, H = 0;
};

// The head lines: "G00,01,<work name>,", the title comment and "A00,".
std::vector<std::string> stakecoordsHeadLines(std::string_view workName);
// A point line: number (5), name (15 columns), X and Y (12, 3 decimals), H (9, 3 decimals).
std::string stakecoordsPointLine(int number, std::string_view name, double X, double Y, double H);
// The closing line, written only after a calculation that went through.
inline constexpr const char* kStakecoordsEndLine = "A99,";
// Replaces the site's file by these lines (written whole).
void writeStakecoordsFile(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// The points of every line whose first item is "A01", in file order; every other line
// is skipped. FileNotFound when missing; a line that is not text, an "A01" line short of
// its six items or a coordinate that is not a finite number is refused naming its line.
std::vector<StakePoint> readStakePoints(const std::filesystem::path& siteFolder);

}  // namespace zv::route
