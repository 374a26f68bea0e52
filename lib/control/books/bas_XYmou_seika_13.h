#pragma once
// The result formats of a rigorous adjustment ("XYmouKizyunFormat.sav" and
// "XYmouSizyunFormat.sav", control/files/ResultFormatFiles): every adjusted point of
// "XYmou_Kekka.sav" that an observation of "GenmituData.dat" connects with another
// point, with its latitude, longitude, plane coordinates, height, geoid height,
// convergence and scale factor, and its sightings in ascending direction angle with the
// distance on the ellipsoid; in the site's zone and, when the result section named one,
// again in the adjacent zone. Known points are never neighbours of known points.
//
// Method, validity and accuracy of the figures: latitude, longitude, meridian convergence
// and point scale factor by calc/sub_XY_BL and sub_Latlonplane (Gauss-Krueger series, to
// micrometres within the system); direction angles and plane distances by calc/sub_Gyaku
// (to rounding); the t - T correction and the line scale factor by calc/sub_ST_Hosei (on a
// line of 37 km the direction to 0.01" of the geodesic azimuth, plane distance / s the
// geodesic length to 2 mm).
#include "control/adjust/bas_Kani_XY.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zv::control::bas_XYmou_seika_13 {

using Stop = bas_Kani_XY::Stop;

struct RunResult {
    std::optional<Stop> box;    // set when "XYmou_Kekka.sav" is missing: nothing was written
    int areaNo = 0, gradeCode = 0;   // of "XYmou_Kekka.sav", for the program's values
    bool operator==(const RunResult&) const = default;
};

// The adjacent zone a run asked for: the result section stores it in the head of
// "XYmou_Kekka.sav"; the runs without that section (zone 0, grades 3, 4 and above 20)
// have none.
int adjacentZone(int areaNo, int gradeCode, int storedZone);

// Writes both files whole from the site's results; `workName` and `adjustKind` go into
// their head lines. A missing "XYmou_Kekka.sav" returns its box and writes nothing (the
// old files stay). Throws RuntimeError for the common error box (a missing or damaged
// "GenmituData.dat", a damaged "XYmou_Kekka.sav", more than 3000 station pairs or more
// than 50 ends at one point); nothing is written then either.
RunResult WriteResultFormats(const std::filesystem::path& siteFolder, const std::string& workName, int adjustKind = 1);

}  // namespace zv::control::bas_XYmou_seika_13
