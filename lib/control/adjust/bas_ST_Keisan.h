#pragma once
// The S・T calculation: for each pair of a base point and a sight point on the plane,
// the direction angles at both ends corrected for the curvature of the projected line,
// the distance on the ellipsoid and the line scale factor, as a report page text.
//
// Method: the plane direction angle T and distance S from the coordinates (sub_Gyaku);
// the arc-to-chord corrections of both ends and the line scale factor s of the projection
// (sub_ST_Hosei: first-order closed terms with Simpson's mean of the point scale factors);
// the corrected directions T - correction1 and T + 180 - correction2, each in [0, 360),
// and the ellipsoidal distance S2 = S / s.
//
// Validity: the lines of a control-point survey, some kilometres to a few tens of
// kilometres long, within one plane rectangular system or UTM zone; the local system 0
// has no projection (no corrections, s = 1).
//
// Accuracy: that of sub_ST_Hosei, 0.01" in a direction, 2e-8 in s and 2 mm in S2 on a
// line of 37 km far from the central meridian; the page prints seconds to 0.01", S2 to the
// millimetre and s to six decimals.
#include "control/files/KnownPointData.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control::bas_ST_Keisan {

inline constexpr const char* kKnownPointStDataFile = "T_KititenST_Data.dat";
inline constexpr const char* kKnownPointStReport = "T_KititenST_Keisan.txt";

// The lines of an S・T data file from the pick rows 1 to InputRow - 1 (`picks`; an empty
// pick separates the pairs). The rows 1 to InputRow - 2 come from the picks, then a
// separator row and the end row; a row's coordinates are those of the first point of
// `table` with the picked name (0 when none).
std::vector<std::string> knownPointStDataLines(std::string_view workName, int areaNo,
                                               const std::vector<std::string>& picks,
                                               const std::vector<KnownPointRow>& table);

// One line from point 1 to point 2 in coordinate system `areaNo`: the direction angles at
// both ends corrected from the chord to the projected line (degrees in [0, 360)), the plane
// distance S, the distance on the ellipsoid S2 = S / s and the line scale factor s.
struct StLine {
    double T12 = 0, T21 = 0;
    double S = 0, S2 = 0, s = 1;
};
StLine stLine(int areaNo, double X1, double Y1, double X2, double Y2);

// Reads the data file `dataName` of the site folder and writes the report `reportName`
// there; sets gs().AreaNo from the data file and uses gs().PageNo. Throws RuntimeError
// on a missing or broken data file (one that ends without its closing row included).
void StCalculation(const std::filesystem::path& siteFolder, std::string_view dataName, std::string_view reportName);

}  // namespace zv::control::bas_ST_Keisan
