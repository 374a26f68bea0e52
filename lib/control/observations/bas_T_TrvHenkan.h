#pragma once
// The rotation of the local frame of the second attempt onto the known points: about the
// first known point, so that the line to the second known point takes its given
// direction; every known station then gets its given coordinates.
#include "control/observations/ApproximateCoordinates.h"

#include <filesystem>

namespace zv::control::bas_T_TrvHenkan {

// Sets gs().AbortFlag to the result's flag. When the first or the second known point has
// no local position (it never occurs as a station, or the second attempt could not place
// it) the rotation would start from an undefined point: nothing is changed, and the
// critical box "データエラー" naming the point comes back with flag 1. A station that has
// no local position either keeps none rather than being turned from the origin.
// Direction angles are left as the second attempt computed them. Throws RuntimeError for
// a missing or damaged file, more than 30000 records or fewer than two known points.
StepResult RotateToKnownPoints(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_TrvHenkan
