#pragma once
// The known-point loading: the given coordinates, heights and geoid heights of the
// known-point data file go into the records of the known stations of "T_Ho_Kek.sav",
// and every sight between two known points gets its direction angle.
//
// Method, validity and accuracy of the direction angles: direction angles and plane
// distances by calc/sub_Gyaku (to rounding), less the t - T correction and the line scale
// factor by calc/sub_ST_Hosei (on a line of 37 km the direction to 0.01" of the geodesic
// azimuth, plane distance / s the geodesic length to 2 mm).
#include "control/observations/ApproximateCoordinates.h"

#include <filesystem>

namespace zv::control::bas_T_KititenRead {

// Sets gs().AreaNo from the known-point data file and gs().AbortFlag to the result's
// flag: 1 with its box for more than 30000 records, more than 100 known points or fewer
// than 2. A sight's direction angle is the grid direction less the arc-to-chord
// correction at its station, packed with whole seconds; one of exactly 0 is stored as
// 0.00001 so that it still counts as set. Throws RuntimeError for a missing or damaged
// file (the records written stay).
StepResult LoadKnownPoints(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_KititenRead
