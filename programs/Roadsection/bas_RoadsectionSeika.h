#pragma once
// The results table "RoadsectionSeika.txt" of the route cross-sections: for every station
// of "RoadsectionKekka.sav" its points with offset, ground height and feature, on report
// pages of up to 88 rows printed in two columns of 44. A pile row gives its pile-head
// height on the row under it. No window: the dialog shows the box and the report.
#include "route/RoadsectionResults.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::roadsection::bas_RoadsectionSeika {

inline constexpr const char* kSeikaFile = "RoadsectionSeika.txt";
inline constexpr int kColumnRows = 44;
inline constexpr int kPageRows = 2 * kColumnRows;

// The lines of the table; the page numbers come from the program-wide page counter,
// which each page head advances.
std::vector<std::string> SeikaLines(const route::RoadsectionResults& results);

// Writes the table of the site's results whole; false, with nothing written, when the
// results file is missing. A damaged results file or a failed write raises the
// RuntimeError that names it, leaving no table.
bool MakeSeikaTable(const std::filesystem::path& siteFolder);

}  // namespace zv::roadsection::bas_RoadsectionSeika
