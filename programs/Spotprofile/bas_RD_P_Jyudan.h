#pragma once
// The longitudinal step of the spot-height profile: every record of the centreline result
// file but the IP records gets the ground height estimated from the spot heights at its
// plan point, and the route longitudinal results "RoadprofileKekka.sav" are rewritten from
// them, so that the section graphics, the exchange and the drawing read them like a
// surveyed profile. Plain calculation: the caller shows the list and the progress.
#include "contour/BreakLineDensify.h"
#include "SpotStationNames.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::spotprofile {

// Told the record number (from 1) and the number of records while a step walks them.
using RecordProgress = std::function<void(size_t record, size_t count)>;

}  // namespace zv::spotprofile

namespace zv::spotprofile::bas_RD_P_Jyudan {

// Rewrites the site's "RoadprofileKekka.sav": the work name, then one row per record that
// yields a height (a calculation point with a blank name). Stations, plus stakes,
// calculation points, EPs and main points add a line to `list`. A centreline file that
// cannot be read raises its RuntimeError before anything is written; a fault during the
// walk raises after the rows made so far have been written.
void MakeProfileData(const std::filesystem::path& siteFolder, const std::string& workName,
                     const std::vector<contour::HeightPoint>& cloud, StationNameState& names,
                     std::vector<std::string>& list, const RecordProgress& progress = {});

}  // namespace zv::spotprofile::bas_RD_P_Jyudan
