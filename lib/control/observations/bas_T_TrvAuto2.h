#pragma once
// The second attempt at approximate coordinates, for known points whose circles no sight
// between them orients: the network is built in a local frame that starts at the first
// known point, its first sight taken as 10° 00′ 00″; the rotation onto the known points
// (bas_T_TrvHenkan) follows.
#include "control/observations/ApproximateCoordinates.h"

#include <filesystem>

namespace zv::control::bas_T_TrvAuto2 {

inline constexpr double kNominalDirection = 10.0;  // packed d.mmss

// Every position and direction angle the first attempt left behind is cleared first (the
// first known point keeps its given position), so that the local frame is not mixed
// with stations already placed in the grid frame, which the rotation would turn again.
// Sets gs().AbortFlag to the result's flag: 0 done, also when a pass could not place
// every station (then with the exclamation box "座標の自動計算"); 1 with its box for a
// sight without a distance either way. Throws RuntimeError for a missing or damaged
// file, more than 30000 records or no known point.
StepResult ComputeApproxCoordinates(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_TrvAuto2
