#pragma once
// The simple height network adjustment by junction points, the height half of the simple
// adjustment. Each route of "KaniData.dat" is carried station by station from the mean
// vertical angles, the distances (the leg's S of "Kani_XY.sav" where the input has none)
// and the instrument and target heights; the misclosures against the known heights and
// the assumed junction heights give the junction heights by least squares (weight 1 / L
// in km); what remains of each misclosure is spread along its route in proportion to
// distance. The run writes the report "Kani_H.txt", the heights "Kani_H.sav" and the
// height fields of "T_KaniHensa.sav"; its work file "Kani_Ten.sav" is removed however
// the run ends. The system, grade and date come from line 1 of "Kani_XY.sav", written by
// the last horizontal run.
//
// Method: a linear least-squares solve by sub_Matrix of the junction heights (weight 1 /
// the route's length L in km); the heights between from the trigonometric height
// differences of the mean vertical angles. Validity: routes from known heights or
// junctions, each junction tied to a known height. Accuracy: the solve to rounding;
// heights printed to the millimetre; a route deviation above kHeightTolerance is
// reported. Units: metres, kilometres for the weights.
#include "control/adjust/bas_Kani_XY.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zv::control::bas_Kani_H {

inline constexpr const char* kReportFile = "Kani_H.txt";
inline constexpr double kHeightTolerance = 0.30;   // m, a route's height deviation

// The window's side of the run: the same hooks as the horizontal step.
using Hooks = bas_Kani_XY::Hooks;
using Stop = bas_Kani_XY::Stop;

struct RunResult {
    int abortFlag = 0;           // 1 after any stop, a declined question among them
    std::optional<Stop> box;     // shown by the caller when set
    int areaNo = 0, gradeCode = 0;   // of "Kani_XY.sav" line 1, for the program's values
    bool operator==(const RunResult&) const = default;
};

// Whether a route's height deviation d (m) passes: |d| up to 0.3 m, printed value included.
bool deviationPasses(double d);

// Runs the adjustment in `siteFolder`; `workName` goes on the cover and the last page.
// Throws RuntimeError for the common error box (a missing or damaged input, a route of
// no length, a network the junctions cannot be solved for); the work file is removed
// then too and the result files stay as they were.
RunResult AdjustHeightNetwork(const std::filesystem::path& siteFolder, const std::string& workName, const Hooks& hooks);

}  // namespace zv::control::bas_Kani_H
