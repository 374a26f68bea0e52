#pragma once
// The opening item of the river and route result files (the river longitudinal results
// name theirs in river/RiverProfileResults.h, included here). Other programs name their
// route in the first item of line 1 of these files; the route-name procedures take it
// from there when no name file of their own exists. Each reader returns nothing when
// the file is missing from the site folder; an unreadable file throws RuntimeError.
#include "river/RiverProfileResults.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zv::corridor {

// River cross-section results "RivsectionKekka.sav": the river name.
std::optional<std::string> readRivsectionRiverName(const std::filesystem::path& siteFolder);
// Route longitudinal results "RoadprofileKekka.sav": the route name.
std::optional<std::string> readRoadprofileRouteName(const std::filesystem::path& siteFolder);
// Route cross-section results "RoadsectionKekka.sav": the route name.
std::optional<std::string> readRoadsectionRouteName(const std::filesystem::path& siteFolder);

}  // namespace zv::corridor
