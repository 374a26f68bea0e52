#pragma once
// The result table of a rigorous adjustment of grade 1 or 2, 等級以外 or 地籍図根三角,
// "XYmou_Seika.txt": one sheet per adjusted point that sights or is sighted by another
// (a known point counts only its sightings with new points), with its position in the
// printed system, the sighted points in increasing mean direction angle (seven a sheet,
// then continuation sheets), its attributes and the comment lines; all sheets once more
// in the neighbouring system when the adjustment asked for one. The user edits the file
// afterwards, so it is left writable.
//
// Reads "GenbaKanri.sav", "Seika_Comment.dat", "GenmituData.dat" (aliases and sight
// pairs), "Trv_ZokuseiData.dat", "XYmou_Kekka.sav" and the geoid version name of
// GeoidPath.sav; dated by gs().CalcDate. Sets gs().AreaNo, GradeCode and WorkName.
//
// Method, validity and accuracy of the figures: latitude, longitude, meridian convergence
// and point scale factor by calc/sub_XY_BL and sub_Latlonplane (Gauss-Krueger series, to
// micrometres within the system); direction angles and plane distances by calc/sub_Gyaku
// (to rounding); the t - T correction and the line scale factor by calc/sub_ST_Hosei (on a
// line of 37 km the direction to 0.01" of the geodesic azimuth, plane distance / s the
// geodesic length to 2 mm), the ellipsoid distance the plane distance over s.
#include <filesystem>
#include <string>

namespace zv::control::bas_XYmou_seika_12 {

// The five attribute texts of a sheet, fitted to their columns.
struct Attributes {
    std::string grade = std::string(10, ' ');
    std::string pillar = std::string(4, ' ');
    std::string burial = std::string(6, ' ');
    std::string marker = std::string(6, ' ');
    std::string markerNo = std::string(10, ' ');
};
// The texts of the attribute record found through the alias `printedName` of the
// adjustment input; blank texts without one. Throws RuntimeError for a missing or
// damaged input.
Attributes LookupAttributes(const std::filesystem::path& siteFolder, const std::string& printedName);

// Writes the table whole, or nothing when an input is missing or damaged or a limit is
// passed (RuntimeError).
void WriteResultTable(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_XYmou_seika_12
