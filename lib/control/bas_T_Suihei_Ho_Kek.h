#pragma once
// Brings the adjusted coordinates of a simple adjustment into the reduced-observation
// file "T_Ho_Kek.sav": every record whose station is a point of "Kani_XY.sav" takes its
// X and Y there, so that the result tables read the adjusted values. A station that no
// route lists keeps what it held.
#include <filesystem>

namespace zv::control::bas_T_Suihei_Ho_Kek {

inline constexpr int kMaxRecords = 30000;

// Throws RuntimeError: FileNotFound for a missing "Kani_XY.sav" or "T_Ho_Kek.sav",
// Subscript for more than 30000 records (nothing is written then), the readers' faults
// for a damaged file.
void StoreAdjustedXY(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_Suihei_Ho_Kek
