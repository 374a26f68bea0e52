#pragma once
// The listing "T_KititenData.txt" of the known-point data file: report pages of the
// known points with their coordinates, heights and geoid heights.
#include <filesystem>

namespace zv::control::bas_T_KititenDataLis {

inline constexpr const char* kListFile = "T_KititenData.txt";

// Reads "T_KititenData.dat" whole, then writes the listing; gs().AreaNo becomes the
// system number of the data file and gs().PageNo counts the pages. Throws RuntimeError
// on a missing or damaged data file, before the listing is touched.
void WriteKnownPointList(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_KititenDataLis
