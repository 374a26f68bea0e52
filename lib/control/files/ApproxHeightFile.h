#pragma once
// The approximate-height state of a traverse site, "I_Kyori.sav": one line holding one
// integer. The traverse program's approximate-height step writes it; the distance
// reduction, the traverse calculation and the result table read it to learn whether the
// observation records carry approximate heights.
#include <filesystem>

namespace zv::control {

inline constexpr const char* kApproxHeightFile = "I_Kyori.sav";

enum ApproxHeightState : int {
    ApproxHeightsComputed = 0,   // the heights are carried along routes into the records
    ApproxHeightsLocalSystem = 100,  // skipped: arbitrary system, known points with heights
    ApproxHeightsNone = 101,     // skipped: no known point has a height (scale factor 1, no geoid heights)
};

// Replaces the file whole with the value.
void writeApproxHeightState(const std::filesystem::path& siteFolder, int state);
// The value of the file. Throws RuntimeError FileNotFound when it is missing (the step
// has not run); a damaged file (empty, not a plain integer, beyond 16 bits) is refused
// naming the file and line (TypeMismatch).
int readApproxHeightState(const std::filesystem::path& siteFolder);

}  // namespace zv::control
