#pragma once
// The known-point check: every measured sight between two known points, from the raw
// observations, checked against the given coordinates (side length) and heights
// (height carried over from the station). It only reports: "T_KititenTenken.txt" and
// the rows "T_KititenSeidoKanri.txt" of the accuracy-control table; both are deleted
// when no sight could be checked. No tolerance, no data file of the survey changed.
#include <filesystem>
#include <string>

namespace zv::control::bas_T_KititenTenken {

inline constexpr const char* kReportFile = "T_KititenTenken.txt";
inline constexpr const char* kTableFile = "T_KititenSeidoKanri.txt";

// A difference in millimetres (rounded, halves to even) right-aligned in `width`; a
// value that does not fit is printed as asterisks rather than cut to wrong digits.
std::string millimetres(double metres, int width);

// Runs the check in `siteFolder` for the coordinate system `areaNo` (0: no projection).
// Sets gs().PageNo to 1 and gs().AbortFlag to 0; returns the number of sights checked.
// Throws RuntimeError (the common error box) for a missing or damaged input or a 101st
// known point; the files are closed and both reports go when nothing was checked.
int KnownPointCheck(const std::filesystem::path& siteFolder, int areaNo);

}  // namespace zv::control::bas_T_KititenTenken
