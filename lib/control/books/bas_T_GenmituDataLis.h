#pragma once
// The printable listing "T_GenmituDataLis.txt" of the rigorous adjustment's input file:
// the accuracies, then each section of "GenmituData.dat" under its title and headings,
// angles as degrees, minutes and seconds, page after page.
#include <filesystem>

namespace zv::control::bas_T_GenmituDataLis {

inline constexpr const char* kListFile = "T_GenmituDataLis.txt";

// Writes the listing from "GenmituData.dat"; sets gs().PageNo (from 1) and gs().AreaNo
// (from the file). Throws RuntimeError for a missing or damaged data file.
void WriteRigorousDataList(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_GenmituDataLis
