#pragma once
// Non-uniform flow by the standard step method: from a level given at the most
// downstream section of "RivsectionKekka.sav" the energy balance is solved section by
// section upstream for the subcritical level, the critical level being taken where that
// fails. Discharge and roughness come from "Varflowcalc_Q.dat". Writes the portrait and
// landscape books and the result file the transfer to the distance-marker table reads.
//
// Method: the energy balance between section k - 1 (downstream, solved) and section k,
// H(k) = H(k-1) + L (Sf(k) + Sf(k-1)) / 2 + hv(k-1) - hv(k), iterated from the last level
// tried (a step that grows the change from the previous trial is taken back), with
//   the velocity head hv = alpha V^2 / (2 g), V = Q / A,
//   the friction slope by Manning, Sf = n^2 V^2 / R^(4/3) with the hydraulic radius
//   R = A / S of the wetted section (sub_K_Area), the average of the two sections' slopes
//   over the reach,
//   the reach length L = sqrt(dx^2 + dz^2) of the added-distance difference dx and the
//   difference dz of the two sections' lowest beds (0 when dx < 0.0001 m),
//   the Froude number Fr = V / sqrt(g D) with the hydraulic depth D = A / B.
// A level settles when it changes by less than the tolerance from the trial before and
// Fr < 1 (subcritical). Where it settles with Fr >= 1, or the trials go below the bed
// or reach 50 m above the level downstream ten times, the level is sought instead where
// Fr = 1 (critical), by steps from 1 m halved at every change of sign, until |Fr - 1| is
// below the tolerance. The head loss of the books is the mean of n^2 V^2 / D^(4/3) of the
// two sections times L. A level at or below the bed is raised 1 m above it first.
//
// Validity: subcritical flow of a fixed discharge per reach along the sections of one
// river, upstream from a known downstream level; a supercritical reach is given its
// critical level. Sections of at most kMaxPoints points; kMaxIterations trials a section.
//
// Accuracy: a level to the tolerance (half the precision the window takes), that is its
// last change; the books print levels to the millimetre.
//
// Units: metres, seconds; discharge m^3/s, g m/s^2, the roughness n in s/m^(1/3).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zv::hydraulics::bas_VarflowcalcKeisan {

inline constexpr const char* kTateFile = "Varflowcalc_Tate.txt";
inline constexpr const char* kYokoFile = "Varflowcalc_Yoko.txt";
inline constexpr const char* kResultFile = "VarflowcalcKekka.sav";
// Iterations one section may take before the run stops.
inline constexpr int kMaxIterations = 100;
// Points one station may hold: the working section adds a wall at either end.
inline constexpr int kMaxPoints = 998;
// Rows of a portrait and of a landscape page.
inline constexpr int kTateRows = 42;
inline constexpr int kYokoRows = 24;

struct Conditions {
    std::string title;
    double alpha = 1.0;   // energy coefficient
    double g = 9.8;       // gravitational acceleration, m/s²
    double tol = 0;       // iteration tolerance (half the precision entered)
    double H = 0;         // in: start level at the first section; out: last level computed
};

// Where the run reports: the result list (cleared when the first section is reached,
// lines added) and the progress bar (shown with its range, set, hidden).
struct Progress {
    std::function<void()> clearList;
    std::function<void(const std::string&)> addLine;
    std::function<void(int minimum, int maximum)> showBar;
    std::function<void(int value)> setBar;
    std::function<void()> hideBar;
};

// The box that stopped the run (a station without two area-range points).
struct Message {
    std::string title;
    std::string text;   // lines joined by "\n"
};

// One progress line; a Froude number within 0.001 of 1 turns the regime to 3 (critical).
std::string AddProgressLine(const std::string& station, double H, double X, double Fr, int16_t& regime);

// The whole calculation in `siteFolder`. AbortFlag is 0 after a complete run and 1 after
// any stop. Stops on the data add their lines to the list; a station without two
// area-range points returns the box to show. A run-time fault (a zero area, more than
// kMaxPoints points, an unreadable line, a discharge file ending early) closes the files
// with the rows accepted so far and is thrown on as RuntimeError for the common error box.
std::optional<Message> VarflowcalcKeisan(const std::filesystem::path& siteFolder, Conditions& c,
                                         const Progress& progress);

}  // namespace zv::hydraulics::bas_VarflowcalcKeisan
