#pragma once
// Brings the adjusted coordinates of an adjustment into the reduced-observation file
// "T_Ho_Kek.sav", so that the result tables read the adjusted values: after a simple
// adjustment every record whose station is a point of "Kani_XY.sav" takes its X and Y
// there; after a rigorous one every record whose station is a new point of
// "XYmou_Kekka.sav". A station that no result lists keeps what it held.
#include <filesystem>

namespace zv::control::bas_T_Suihei_Ho_Kek {

inline constexpr int kMaxRecords = 30000;
inline constexpr int kRigorousKind = 1;
inline constexpr int kSimpleKind = 2;

// `adjustKind` 1 takes the rigorous results, any other kind the simple ones. Throws
// RuntimeError: FileNotFound for a missing result file or "T_Ho_Kek.sav" (neither is
// created), Subscript for more than 30000 records (nothing is written then), the
// readers' faults for a damaged file.
void StoreAdjustedXY(const std::filesystem::path& siteFolder, int adjustKind = kSimpleKind);

}  // namespace zv::control::bas_T_Suihei_Ho_Kek
