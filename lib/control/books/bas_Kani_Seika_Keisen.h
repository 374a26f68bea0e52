#pragma once
// The ruled result table of a simple network adjustment or a traverse,
// "Kani_Seika_Keisen.txt", route by route from "Kani_XY.sav" and "Kani_H.sav", and with it
// "Kani_Seika.sav": the adjusted points with height and geoid height in route order, the
// input of the S・T page, the result formats and the result numeric data.
//
// "Kani_Seika.sav" (quoting writer): line 1 the system, adjustment kind, grade code and
// work name; then per point its name (10 characters), X, Y and H (3 decimals) and the
// geoid height (-9999 outside the model); ",,,," after the last point of each route. A
// point that ends one route and starts the next stands twice.
//
// Method, validity and accuracy of the figures: latitude, longitude, meridian convergence
// and point scale factor by calc/sub_XY_BL and sub_Latlonplane (Gauss-Krueger series, to
// micrometres within the system); the adjusted coordinates and heights as the adjustment
// gave them; printed to the millimetre.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::geoid {
class GeoidGrid;
}

namespace zv::control::bas_Kani_Seika_Keisen {

inline constexpr const char* kTableFile = "Kani_Seika_Keisen.txt";
inline constexpr const char* kResultFile = "Kani_Seika.sav";
inline constexpr double kOutsideModel = -9999;

struct ResultLine {
    bool routeEnd = false;   // the ",,,," line closing a route
    std::string name;        // trimmed
    double X = 0, Y = 0, H = 0, N = 0;
};
struct SimpleResults {
    int areaNo = 0, adjustKind = 0, gradeCode = 0;
    std::string workName;
    std::vector<ResultLine> lines;
};
std::vector<std::string> resultFileLines(const SimpleResults& results);
// The whole file. Throws RuntimeError FileNotFound when missing; an empty file, a head
// line or a point line cut short and a value that is no plain number are refused naming
// the file and line.
SimpleResults readSimpleResults(const std::filesystem::path& siteFolder);

// Whether the table of the site's route results takes geoid heights from the model: a
// plane system (not 0) and, for a traverse (grade 5), known points with heights
// ("I_Kyori.sav" not 101). Throws RuntimeError for a missing or damaged file.
bool usesGeoidModel(const std::filesystem::path& siteFolder);

// Writes both files whole and together (nothing when anything fails, a full disk too). `model` is the loaded geoid
// model when usesGeoidModel, else null (every geoid height 0). Reads gs().AdjustKind and
// sets gs().AreaNo, GradeCode and PageNo. Throws RuntimeError.
void MakeResultTable(const std::filesystem::path& siteFolder, const geoid::GeoidGrid* model);

}  // namespace zv::control::bas_Kani_Seika_Keisen
