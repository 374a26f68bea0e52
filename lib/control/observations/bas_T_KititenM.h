#pragma once
// The mean scale factor of the known points: the arithmetic mean of the point scale
// factors of the picked points (a point picked twice counts twice), with its report
// "T_KititenM_Keisan.txt" and the result file "T_KititenM.sav".
//
// Method, validity and accuracy: the arithmetic mean of the point scale factors of
// calc/sub_ST_Hosei at the picked points (to rounding; printed to the decimals of the
// report).
#include "control/files/KnownPointData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_T_KititenM {

inline constexpr const char* kReportFile = "T_KititenM_Keisan.txt";

// The scale factor at a point of the plane: the line scale factor with both ends there.
double pointScaleFactor(int areaNo, double X, double Y);

// Writes the report and "T_KititenM.sav" for the picks (names of `table`, in the order
// picked) and returns the unrounded mean. Uses gs().PageNo and gs().AreaNo for the page
// head. Throws RuntimeError Subscript for a pick that is not in the table and
// DivisionByZero when nothing is picked; no file is written then.
double MeanScaleFactor(const std::filesystem::path& siteFolder, const std::vector<KnownPointRow>& table,
                       const std::vector<std::string>& picks, int areaNo);

}  // namespace zv::control::bas_T_KititenM
