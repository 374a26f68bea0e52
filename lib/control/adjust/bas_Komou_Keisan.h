#pragma once
// The rigorous adjustment of the height network: one observation equation in vertical
// angle (seconds) per pair of opposite directions of the height section of
// "GenmituData.dat", the known heights held fixed, solved for the height corrections of
// the new points by least squares. Distances the file leaves blank come from the
// adjusted positions of "XYmou_Kekka.sav" (the last horizontal run), reduced to the
// ellipsoid by the line scale factor. After the user accepts m0 the run writes the
// report "Komou_Keisan.txt", the heights into "XYmou_Kekka.sav" and the height
// accuracies into "T_GenmituHensa.sav".
//
// Method: the equations in the height corrections (coefficients rho cos^2 a / S of the
// vertical angle a and the distance S), linearised about the approximate heights and
// solved by sub_Matrix; the heights enter the vertical angle through its arc tangent, so
// while a correction exceeds kConvergence the equations are formed again about the
// corrected heights and solved again, at most kMaxSolutions times (the report shows the
// approximate heights as typed and the corrections from them); the earth
// curvature and refraction enter the height differences with kEarthRadius and
// kRefraction. Validity: lines of a control-point survey whose distances are known or
// come from the last horizontal run. Accuracy: the solve to the last correction (below 0.1 mm) and rounding; heights printed to
// the millimetre; a standard deviation above kHeightSigmaLimit is reported. Units:
// metres, vertical angles and residuals in seconds of arc.
#include "control/adjust/bas_Kani_XY.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zv::control::bas_Komou_Keisan {

inline constexpr const char* kReportFile = "Komou_Keisan.txt";
inline constexpr double kHeightSigmaLimit = 0.2;   // m, every grade
inline constexpr double kEarthRadius = 6370000;    // m
inline constexpr double kRefraction = 0.133;
inline constexpr double kConvergence = 0.0001;   // m, largest height correction of a last solution
inline constexpr int kMaxSolutions = 20;

struct Settings {
    int gradeCode = 0;
    double calcDate = 0;   // year + month / 100 + day / 10000
    std::string workName;
};

// The window's side of the run: the result list, the m0 question, the administrator
// lines of the cover and the solve (the same hooks as the other adjustments).
using Hooks = bas_Kani_XY::Hooks;
using Stop = bas_Kani_XY::Stop;

struct RunResult {
    int abortFlag = 0;         // 1 after any stop, a declined question among them
    std::optional<Stop> box;   // shown by the caller when set
    int areaNo = 0;            // the zone of "XYmou_Kekka.sav", for the program's value
    bool written = false;      // the report and the heights were written
    bool operator==(const RunResult&) const = default;
};

// The limits of a grade: m0 (seconds) and the vertical-angle residual (seconds; 0 when
// the grade's residuals are not judged).
struct Limits {
    double m0 = 0;
    double residual = 0;
    bool judged() const { return residual > 0; }
};
Limits limitsOf(int gradeCode);

// A residual as the report prints it: whole seconds, halves upwards (-2.5 gives -2,
// 2.5 gives 3).
long roundedResidual(double seconds);

// Runs the adjustment in `siteFolder`. A missing "XYmou_Kekka.sav" stops with its box
// (it is never created here). Throws RuntimeError for the common error box (a missing
// or damaged "GenmituData.dat", two stations at one position, a damaged result file);
// the result files then stay as they were.
RunResult AdjustHeightNetwork(const std::filesystem::path& siteFolder, const Settings& settings, const Hooks& hooks);

}  // namespace zv::control::bas_Komou_Keisan
