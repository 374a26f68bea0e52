#pragma once
// The curve-element table "AxialineYouso.txt": the computation's table of circular
// curves and angle points, paged for printing, followed by the clothoid tables two side
// by side.
namespace zv::axialine::bas_AxialineYouso {

inline constexpr const char* kElementTable = "AxialineYouso.txt";

// When CentYouso_Tan.txt exists in the current site: writes AxialineYouso.txt
// (replacing it) and deletes CentYouso_Tan.txt, and CentYouso_Kro.txt when it held
// lines. Otherwise does nothing, so the table built last time stays.
void MakeElementTable();

}  // namespace zv::axialine::bas_AxialineYouso
