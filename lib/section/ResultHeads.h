#pragma once
// The opening item of the river and route result files. Other programs name their
// route in the first item of line 1 of these files; the route-name procedures take it
// from there when no name file of their own exists. Each reader returns nothing when
// the file is missing from the site folder; an unreadable file throws RuntimeError.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::section {

// River cross-section results "RivsectionKekka.sav": the river name.
std::optional<std::string> readRivsectionRiverName(const std::filesystem::path& siteFolder);
// River longitudinal results "K_JyudanKekka.sav": the river name.
std::optional<std::string> readRiverProfileName(const std::filesystem::path& siteFolder);
// Route longitudinal results "RoadprofileKekka.sav": the route name.
std::optional<std::string> readRoadprofileRouteName(const std::filesystem::path& siteFolder);
// Route cross-section results "RoadsectionKekka.sav": the route name.
std::optional<std::string> readRoadsectionRouteName(const std::filesystem::path& siteFolder);

// The rows of "K_JyudanKekka.sav" after its name and column-title lines, the columns the
// exchange programs use: marker name (1), thalweg added distance (3), lowest bed (10).
// Missing file: FileNotFound; a row of fewer than ten items or a column that is not a
// number: a RuntimeError naming the line.
struct RiverProfileRow {
    std::string marker;   // trimmed
    double thalwegAdded = 0, lowestBed = 0;
};
std::vector<RiverProfileRow> readRiverProfileRows(const std::filesystem::path& siteFolder);

}  // namespace zv::section
