#pragma once
// The calculation of the point-coordinate program: plane coordinates of the longitudinal
// points (measured rows, rounded heights) on the recomputed centreline and of the
// cross-section points on the normal at their station, written to "Stakecoords.sim".
// No window: the dialog shows the boxes, the common error box and the result list that
// the outcome carries.
//
// Method: the longitudinal points' X and Y at their chainages from the centreline walked
// again (route::bas_AxialineKeisan::AxialineRecalc); each cross-section point on the
// normal at its station, X + u cos(T + 90), Y + u sin(T + 90), with the station's
// direction T as the centreline results store it.
//
// Validity: stations that the centreline results hold (any other stops the run), the
// centreline's own range (its straights, arcs and clothoids of road design).
//
// Accuracy: the centreline's (the clothoid series to 1e-7 m) and the direction as the
// centreline results store it (degrees, minutes and seconds with their fraction): a
// second of direction moves a point 50 m off the line by 0.24 mm; coordinates written to
// the millimetre.
#include "text/RuntimeError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::stakecoords::bas_StakecoordsKeisan {

inline constexpr int kMaxProfilePoints = 3000;
inline constexpr int kMaxPoints = 30000;

struct Options {
    int calcTarget = 3;     // 1 longitudinal data only, 2 cross-sections only, 3 both
    int sectionSign = 0;    // 1 route data, -1 river data (mirrors the offsets), 0 not chosen
    int kind = 1;           // 1 rounded heights only, 2 change points only, 3 both
    double pitch = 1.0;     // rounding pitch: 1.0 or 0.5
};

// A box for the dialog to show, in order: a critical or warning message, or the common
// error box of a run-time fault.
struct Box {
    std::string title, text;
    bool warning = false;
    std::optional<text::RuntimeError> error;
};

struct Outcome {
    std::vector<std::string> list;   // the result list
    std::vector<Box> boxes;
    int16_t abort = 0;               // 1: the file was left without its closing line
};

// The checks before anything is written; the box of the first that fails.
std::optional<Box> CheckInputs(const std::filesystem::path& siteFolder, const Options& options);

// The whole calculation (after the checks) on the current site (`siteFolder` is its
// folder, GenbaFolder): rewrites "Stakecoords.sim" with the head, the points and "A99,",
// and the centreline's result file walked again for the route results' chainages, both
// together and only when nothing failed; a stop keeps both of the run before. A failing
// longitudinal part keeps the abort flag up even when the sections go through.
Outcome Calculate(const std::filesystem::path& siteFolder, const std::string& workName, const Options& options);

// ---- Steps, open for the tests ----------------------------------------------------------

// The places between (a1, h1) and (a2, h2) where the line passes a multiple of `pitch`,
// as (position, height) pairs in the direction of travel. The first point comes out itself
// when it lies on a multiple, unless change points are computed too (`withChangePoints`);
// it then carries `firstAsRounded` ? the multiple : its own height. The second point never.
std::vector<std::pair<double, double>> RoundedHeights(double a1, double h1, double a2, double h2, double pitch,
                                                      bool withChangePoints, bool firstAsRounded);
// The shortest decimal text of a height: 12.5, 13, -0.5.
std::string heightText(double h);
// Equal names become name-1, name-2 ... in list order.
void NumberDuplicateNames(std::vector<std::string>& names);

}  // namespace zv::stakecoords::bas_StakecoordsKeisan
