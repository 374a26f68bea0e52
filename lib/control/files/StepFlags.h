#pragma once
// The step flags of the calculation menu, "T_Kakusyu.sav": one 10-byte record of five
// 16-bit little-endian values, 1 when the step is done. A writer reads the record, sets
// its own flag and writes it back; only the first step clears all five. A missing file
// or record reads as zeros. And the new-point list "T_SintenFile.sav" the route checks
// read: every station of the reduced observations that is not a known point, once, in
// the order of its first record.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kStepFlagFile = "T_Kakusyu.sav";
inline constexpr const char* kNewPointListFile = "T_SintenFile.sav";
inline constexpr int kStepFlagRecordLength = 10;

// The new-point list as its table limit names it ("T_SintenFile.sav の新点").
inline std::string newPoints() { return std::string(kNewPointListFile) + " の新点"; }

// The five steps, numbered as their flags.
enum StepFlag : int {
    VerticalAngleStep = 1,  // vertical-angle correction with known points and approximate coordinates
    HeightCheckStep = 2,
    DistanceStep = 3,
    EccentricStep = 4,
    HorizontalCheckStep = 5,
};

struct StepFlags {
    std::array<int16_t, 5> flags{};
    bool done(int step) const { return flags.at(static_cast<size_t>(step - 1)) != 0; }
};

StepFlags readStepFlags(const std::filesystem::path& siteFolder);
// Record 1 with all five flags 0 (the file created when missing).
void clearStepFlags(const std::filesystem::path& siteFolder);
// Flag `step` (1 to 5) set to 1, the others as they were. Throws RuntimeError Subscript
// for another number and PathFileAccess when the file cannot be written.
void setStepFlag(const std::filesystem::path& siteFolder, int step);

// Writes "T_SintenFile.sav" from "T_KititenData.dat" and "T_Ho_Kek.sav" (excluded
// records skipped; a missing reduced-observation file gives an empty list) and returns
// the names written. Names are compared as their 10-column fields. Throws RuntimeError
// for a missing or damaged known-point file (the old list is kept) or more than 30000
// names.
std::vector<std::string> WriteNewPointList(const std::filesystem::path& siteFolder);

// The names of "T_SintenFile.sav", one a line as they stand (blank lines passed over);
// a name with control bytes is refused naming file and line.
std::vector<std::string> readNewPointList(const std::filesystem::path& siteFolder);

// Rewrites "T_SintenFile.sav" in its order with every name of `stations` (compared as
// 10-column fields) replaced by ten asterisks: an eccentric station is no new point of
// its own. Throws RuntimeError FileNotFound for a missing list, Subscript past 30000
// names; the list is rewritten whole or not at all.
void MaskNewPoints(const std::filesystem::path& siteFolder, const std::vector<std::string>& stations);

}  // namespace zv::control
