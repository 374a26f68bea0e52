#pragma once
// The height check of the check routes: for every route of "T_KouteiData.dat" the
// height is carried from the route's first point side by side with the reduced
// observations of both directions, the two heights of each side's end compared, and
// the route closed against the stored height of its last point within the tolerance of
// its grade. Writes the two report books "T_Koutei.txt" (vertical) and "T_KouteiYoko.txt"
// (horizontal), one accuracy-control record per judged route, the approximate heights of
// new points into "T_Ho_Kek.sav", and "T_Toukyu.sav" as kind 0 with the grade.
//
// Judgements are made in whole millimetres, so that floating-point noise never turns a
// closure inside its tolerance into a failure.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::control::bas_T_Koutei {

inline constexpr const char* kRouteDataFile = "T_KouteiData.dat";  // control/files/RouteFiles
inline constexpr const char* kVerticalReport = "T_Koutei.txt";
inline constexpr const char* kHorizontalReport = "T_KouteiYoko.txt";
inline constexpr const char* kTitle = "標高の点検計算";
inline constexpr int kMaxRoutes = 2000;
inline constexpr int kMaxSides = 100;

struct Grade {
    int code;
    const char* title;  // the result-list line
    const char* label;  // the report titles
    int C, c;           // tolerance terms, mm
    int limitMm;        // limit of the difference between a side's two heights
};
// The grade of a code, or null for a code that names none.
const Grade* gradeOf(int code);

struct Tolerance {
    int millimetres = 0;  // truncated to whole millimetres
    std::string formula;
};
// The closure tolerance of a route of `type` (2 closed, otherwise tied) with `sides`
// sides and `lengthKm` kilometres.
Tolerance toleranceOf(const Grade& grade, int type, int sides, double lengthKm);

// The height check in `siteFolder`, appending its result lines to `list`. Sets
// gs().GradeCode, gs().AbortFlag (1 after a data error) and uses gs().PageNo and
// gs().AreaNo. A data error returns the text of the critical box titled kTitle, after
// its lines were listed. Throws RuntimeError for a missing or damaged input file or a
// report that cannot be written, after the end of the run ("T_Toukyu.sav" written).
// The reports, the accuracy-control records and the heights stored into the observation
// records are replaced together, only by a run that went through: a stop (a data error, a
// run-time fault, a full disk) leaves them all as they were. `freshAccuracyRecords`: the
// run's records replace the whole accuracy-control file (records of routes it does not
// close go, and without a closing route the file goes) instead of updating it.
std::optional<std::string> ElevationCheck(const std::filesystem::path& siteFolder, std::vector<std::string>& list,
                                          bool freshAccuracyRecords = false);

}  // namespace zv::control::bas_T_Koutei
