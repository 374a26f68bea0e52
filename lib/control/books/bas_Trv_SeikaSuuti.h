#pragma once
// The control-point result numeric data "基準点成果数値データ.txt": per section of the
// result formats (see control/files/ResultFormatFiles) the head records Z00, Z01, Z02 and A00,
// per point its position and height (A01), grade, scale factor, convergence and marker
// attributes (A02) and its sightings (A03, one A04 per sighting), then A99. The
// attributes come from "Trv_ZokuseiData.dat", found by the point's name.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_Trv_成果数値 {

inline constexpr const char* kControlPointNumericFile = "基準点成果数値データ.txt";
inline constexpr int kMaxPoints = 700;
inline constexpr int kMaxSightings = 20;

struct NumericOptions {
    int mode = 2;              // 1 after a rigorous adjustment, 2 after a simple one
    std::string kind;          // 新設, 改測, ...
    std::string businessName;
    bool knownPoints = false;  // write the known points (codes above 3000) too
    bool geoidHeights = false; // write the geoid heights
};

// The grade code an attribute grade text gives: its first two characters when they are
// below "25" and not "00" (the public-survey grades), else empty.
std::string gradeCodeOf(const std::string& gradeText);
// An angle of degrees, minutes and seconds packed as D + M/100 + S/10000.
double packedAngle(int D, int M, double S);

std::vector<std::string> controlPointNumericLines(const std::filesystem::path& siteFolder,
                                                  const NumericOptions& options);
// Rewrites the file whole. Throws RuntimeError for a missing or damaged input, more than
// 700 points or more than 20 sightings from one point (nothing is written then).
void WriteControlPointNumericData(const std::filesystem::path& siteFolder, const NumericOptions& options);

}  // namespace zv::control::bas_Trv_成果数値
