#pragma once
// The coordinate book "Axialine.txt": the computation's working book "Cent.txt" with
// each main-point label written into the row of its point.
namespace zv::axialine::bas_AxialineScan {

inline constexpr const char* kCoordinateBook = "Axialine.txt";

// Reads Cent.txt of the current site, writes Axialine.txt (replacing it) and deletes
// Cent.txt, also when reading fails. A missing Cent.txt raises FileNotFound.
void MakeCoordinateBook();

}  // namespace zv::axialine::bas_AxialineScan
