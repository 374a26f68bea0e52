#pragma once
// The result section of the rigorous horizontal adjustment, appended to its report: a
// sheet per point connected by observations with new points - plane coordinates,
// latitude and longitude, meridian convergence, geoid height and scale factor, and the
// direction angle and ellipsoid distance to each neighbour - first in the zone of the
// adjustment and then, when one is given, in the adjacent zone; then the end page.
//
// Method, validity and accuracy of the figures: latitude, longitude, meridian convergence
// and point scale factor by calc/sub_XY_BL and sub_Latlonplane (Gauss-Krueger series, to
// micrometres within the system); direction angles and plane distances by calc/sub_Gyaku
// (to rounding); the t - T correction and the line scale factor by calc/sub_ST_Hosei (on a
// line of 37 km the direction to 0.01" of the geodesic azimuth, plane distance / s the
// geodesic length to 2 mm), the ellipsoid distance the plane distance over s.
#include <filesystem>
#include <string>

namespace zv::control::bas_XYmou_Seika_1 {

inline constexpr int kMaxNeighbourEntries = 50;   // observation ends naming one point
inline constexpr int kNeighbourLinesPerPage = 7;

// Reads "XYmou_Kekka.sav" (its head gives gs().AreaNo, PageNo and GradeCode) and the
// observations of "GenmituData.dat", stores `adjacentZone` (0 = none) in the head's
// NextPageText for the readers after it, and appends the sheets and the end page to the
// report of `runMode` (the free-network report for 2 and 12). Throws RuntimeError for a
// missing or damaged file, more than 50 observation ends at one point (Subscript) or a
// report that cannot be written.
void WritePointSheets(const std::filesystem::path& siteFolder, int adjacentZone, const std::string& workName, int runMode);

}  // namespace zv::control::bas_XYmou_Seika_1
