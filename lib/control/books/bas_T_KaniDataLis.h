#pragma once
// The printable listing "T_KaniDataLis.txt" of the simple-adjustment input "KaniData.dat":
// the known points, the junctions (when there are any) and every route with its station
// lines, in report pages with the datum page head.
#include <filesystem>

namespace zv::control::bas_T_KaniDataLis {

inline constexpr const char* kListFile = "T_KaniDataLis.txt";

// Reads "KaniData.dat" whole, then writes the listing (gs().PageNo starts at 1). Throws
// RuntimeError as readNetworkData, before anything is written.
void WriteSimpleDataList(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_KaniDataLis
