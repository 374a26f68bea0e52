#pragma once
// The rotation of the local frame of the second attempt onto the known points: about the
// first known point, so that the line to the second known point takes its given
// direction; every known station then gets its given coordinates.
//
// Method: a rotation (no scale) about the first known point by the difference of the two
// directions to the second known point, given less local.
//
// Validity: a local frame with at least two known points.
//
// Accuracy: to rounding; the known stations are then set to their given values, so the
// misfit of the local frame (scale, and a third known point's residual) is left in the
// other approximate coordinates, which is what approximate coordinates may carry.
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
