#pragma once
// Builds the simple-adjustment input "KaniData.dat" from the entry data "T_KaniData.dat":
// each known point and junction takes its direction, coordinates and height from the
// reduced observation from it to its sighted point, and each station of a route its
// angle and leg values from the reduced observations to its neighbours ("T_Ho_Kek.sav";
// excluded records, marked "*", are never used). Junctions named in "T_HensinHyoko.sav"
// take the eccentric height from there.
#include <filesystem>
#include <optional>
#include <string>

namespace zv::control::bas_T_KaniKibo {

inline constexpr int kMaxKnownPoints = 100;
inline constexpr int kMaxJunctions = 500;
inline constexpr int kMaxRouteNames = 102;   // the two references and 100 stations
inline constexpr int kMaxRecords = 29999;
inline constexpr int kMaxEccentricHeights = 100;

// Builds the file, replacing the one before whole. Returns nothing on success, or the
// text of the critical box titled "エラー" that stops the build; "KaniData.dat" is then
// removed (the one before is of other data), so no adjustment reads it. Throws
// RuntimeError (the common error box) for a missing known-point data or entry file, an
// entry file without its end line, a damaged reduced-observation file, more than 100
// eccentric heights, more than 29 999 reduced observations or a file that cannot be
// written (a full disk); those faults leave "KaniData.dat" as it was.
std::optional<std::string> BuildAdjustmentData(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_KaniKibo
