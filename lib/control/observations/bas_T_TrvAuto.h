#pragma once
// The first attempt at approximate coordinates: from the known stations whose circle is
// oriented by a sight to another known point, coordinates are carried outwards station
// by station (the horizontal angle turned from an oriented sight, the distance reduced
// to the plane) until every station is placed or a pass places none.
//
// Method: the passes of ApproximateCoordinates: each station placed by X + s cos T, Y + s
// sin T from a placed station, T the oriented direction plus the turned angle, s the
// slope distance times cos V reduced with the mean height, mean geoid height and mean
// scale factor of the network, pass after pass.
//
// Validity: a network whose stations hang together by measured distances from oriented
// known stations; what cannot be reached is left for the second attempt.
//
// Accuracy: approximate coordinates for the adjustments, not results: each carries the
// errors of the sights along the path that placed it (nothing is spread), good to the
// decimetres an adjustment needs to converge.
#include "control/observations/ApproximateCoordinates.h"

#include <filesystem>

namespace zv::control::bas_T_TrvAuto {

// Sets gs().AbortFlag to the result's flag: 0 every station placed; 1 with its box for
// a known point missing from the observations or a sight without a distance either
// way; 99 when a pass placed nothing (the second attempt takes over). Reads the system
// from the known-point data file. Throws RuntimeError for a missing or damaged file or
// more than 30000 records.
StepResult AutoCoordinates(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_TrvAuto
