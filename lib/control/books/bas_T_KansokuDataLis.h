#pragma once
// The printable list of the reduced observations, "T_KansokuData.txt": per station its
// sights (instrument height, sighted point, horizontal and vertical angle, target height,
// slope distance) numbered as the rows of the observation file, a numbered empty row
// closing each station and the end row. 44 rows a page, each page under its header.
#include <filesystem>

namespace zv::control::bas_T_KansokuDataLis {

inline constexpr const char* kListFile = "T_KansokuData.txt";
// The kinds of list: its title line.
inline constexpr int kControlPointList = 11;   // "基準点測量 観測データリスト"
inline constexpr int kTraverseList = 12;       // "トラバース測量 観測データリスト"; another kind has no title

// Writes the list of the site's "T_Ho_Kek.sav" with the work name and known points of
// "T_KititenData.dat". A sight between two known points shows no vertical angle or
// target height; a record holding no value at all and an excluded record are left out.
// Throws RuntimeError for a missing or damaged input or a list that cannot be written.
void WriteObservationList(const std::filesystem::path& siteFolder, int kind);

}  // namespace zv::control::bas_T_KansokuDataLis
