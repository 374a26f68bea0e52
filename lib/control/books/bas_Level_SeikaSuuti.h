#pragma once
// The levelling result numeric data "水準成果数値データ.txt": the heights of the points of
// a levelling adjustment with their point codes, plane coordinates and grades, as coded
// records (Z00, Z01, Z03, S00, S01 per point, S99), from "Level_Data.dat" (the known
// points), "Level_Seika_New.dat" (the new mean results) and "Level_ZokuseiData.dat" (the
// attributes).
#include "control/files/AttributeDataFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_Level_成果数値 {

inline constexpr const char* kLevelNumericFile = "水準成果数値データ.txt";

// The grade code (first two characters of the grade text), X, Y and the system text of
// the first record of the name (compared trimmed); all empty without one, the system
// empty too when X and Y are.
struct PointAttributes {
    std::string grade, X, Y, area;
};
PointAttributes FindLevelAttributes(const control::LevelAttributes& file, const std::string& name);

struct LevelNumericOptions {
    std::string kind;          // 新設, 改測, ...
    std::string businessName;
    int year = 0;
    bool knownPoints = false;  // write the known points too
};
// The lines of the file.
std::vector<std::string> levellingNumericLines(const std::filesystem::path& siteFolder,
                                               const LevelNumericOptions& options);
// Rewrites the file whole; sets gs().AreaNo from the attribute file. Throws
// RuntimeError for a missing or damaged input (nothing is written then).
void WriteLevellingNumericData(const std::filesystem::path& siteFolder, const LevelNumericOptions& options);

}  // namespace zv::control::bas_Level_成果数値
