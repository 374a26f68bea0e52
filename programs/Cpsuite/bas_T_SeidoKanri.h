#pragma once
// The accuracy-control tables of a control-point survey: "T_SeidoKanri_1.sei" (every
// check route with its closures and limits, the eccentric corrections, the summary of
// the adjustment, the check survey of existing points and the instruments) and
// "T_SeidoKanri_2.sei" (the standard deviation of every new point after a rigorous
// adjustment, or the deviations of every route after a simple one, with OK or OVER).
// Everything printed is read from the files of the earlier steps; nothing is computed
// here beyond counting, formatting and the comparisons with the limits.
#include <filesystem>

namespace zv::cpsuite::bas_T_SeidoKanri {

inline constexpr const char* kTable1 = "T_SeidoKanri_1.sei";
inline constexpr const char* kTable2 = "T_SeidoKanri_2.sei";

// Writes both tables anew into the site folder from "T_Toukyu.sav" (kind and grade, also
// left in AdjustKind and GradeCode), "T_KakuHeigou.sav", "T_SeidoKanri.sav", the
// deviation file of the kind, "Kani_XY.sav" and "T_KititenData.dat" (new points of a
// simple adjustment), "T_HensinKyori.sav" and, when present, "T_Tenken.sav" and
// "T_KisyuKikai.sav". Both tables are made before either is written and replace those
// before together: an input that is missing or damaged throws RuntimeError, a full disk
// DiskFull, and the tables before stay as they were.
void writeAccuracyTables(const std::filesystem::path& siteFolder);

// The panel's run in the current site: AbortFlag 0 when both tables were written, else
// 1 after one box: the failure box that sends the user back to the calculations when an
// input is missing or damaged, the common error box when the tables could not be written
// (a full disk).
void WriteAccuracyTables();

}  // namespace zv::cpsuite::bas_T_SeidoKanri
