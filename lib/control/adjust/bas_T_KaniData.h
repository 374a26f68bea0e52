#pragma once
// Writes the entry data "T_KaniData.dat" back from the adjustment input "KaniData.dat",
// so that corrections made to the input by hand reach the entry data.
#include <filesystem>

namespace zv::control::bas_T_KaniData {

// Reads "KaniData.dat" whole, then rewrites "T_KaniData.dat" whole: the work-name line
// as it stands, the known points and junctions with their sighted points, and every
// route's names from the backward to the forward reference. Throws RuntimeError as
// readNetworkData; the entry file is then left as it was.
void RebuildEntryData(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_KaniData
