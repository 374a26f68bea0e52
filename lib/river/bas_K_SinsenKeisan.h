#pragma once
// The sounding calculation of the river cross-section program: every block of the
// observation file "K_SinsenData.dat" (one pair of water-edge piles of a station) is
// levelled from its starting pile, its sounded depths are hung from the water surface
// (corrected for the surface's slope between its two code-16 points), and its measured
// distances are scaled to the known distance of the two piles and placed in the section's
// distance frame. One run writes the calculation book "K_SinsenKeisan.txt", the sounding
// results "K_SinsenKekka.sav" (points from left to right, turning points left out) and
// the pile check table "K_SinsenSeido.sei", and gives the lines of the result list.
//
// No height is adjusted: interior points keep the elevation levelled from the starting
// pile; only the end piles are given their known elevations in the results.
//
// Method: heights carried by differences of readings from the starting pile; depths hung
// from the water surface, the surface taken as a straight line between its two code-16
// points (its slope applied by distance); distances scaled by the known pile distance over
// the measured span and placed in the section's frame from the first pile.
//
// Validity: blocks between two water-edge piles of known distance and elevation, sounded
// along the section line.
//
// Accuracy: the interior heights carry the levelling's own error (nothing is adjusted: the
// closure on the end pile is listed, not spread); distances take the one scale of the
// block; results printed to the millimetre.
#include "route/ProfileRun.h"

#include <filesystem>

namespace zv::river::bas_K_SinsenKeisan {

inline constexpr const char* kBookFile = "K_SinsenKeisan.txt";
inline constexpr const char* kResultFile = "K_SinsenKekka.sav";
inline constexpr const char* kCheckFile = "K_SinsenSeido.sei";

// At most this many water surfaces (pairs of code-16 points) between one pair of piles.
inline constexpr int kMaxWaterSurfaces = 5;

// Runs the calculation on the site's observation file. The book's pages are numbered
// from the program-wide PageNo on. The outcome:
// - no observation file: abort 10 and its critical box; nothing is written;
// - a block whose code-16 points do not pair up, or whose first point is neither a left
//   ("L...") nor a right ("R...") bank pile: the list names the station, abort 1 and the
//   data-error box;
// - an unreadable line, a sixth water surface, a measured span of zero or two points of
//   a water surface at one distance: abort 1 and the error for the common error box;
// - otherwise abort 0 and the success lines in the list.
// After a stop the three files hold what was written up to it. AbortFlag is set to the
// outcome's abort.
route::ProfileOutcome K_SinsenKeisan(const std::filesystem::path& siteFolder);

}  // namespace zv::river::bas_K_SinsenKeisan
