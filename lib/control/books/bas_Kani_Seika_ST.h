#pragma once
// The S・T page of a simple adjustment or a traverse, "Seika_ST.txt": for the consecutive
// points of each route of "Kani_Seika.sav", the forward and reverse direction angles, the
// spherical distance and the line scale factor, dated by gs().CalcDate. Sets gs().PageNo.
// Throws RuntimeError for a missing or damaged "Kani_Seika.sav"; the page is written whole
// or not at all.
#include <filesystem>

namespace zv::control::bas_Kani_Seika_ST {

void WriteSimpleStPage(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_Kani_Seika_ST
