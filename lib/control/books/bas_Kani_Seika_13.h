#pragma once
// The result formats after a simple adjustment or a traverse, written from
// "Kani_Seika.sav" and the known points of "KaniData.dat":
//  - "XYmouKizyunFormat.sav": one line per point (code, name, kind, latitude and
//    longitude in degrees, minutes and seconds, X, Y, H, geoid height, sign and degrees,
//    minutes, seconds of the meridian convergence, point scale factor), the known points
//    (codes from 3001) and the new points (codes from 1) each closed by a line of 18
//    commas;
//  - "XYmouSizyunFormat.sav": per point its sightings to its route neighbours in
//    ascending direction angle (code, name, sighted name, sequence number, an empty item,
//    direction angle in degrees, minutes and whole seconds, distance on the ellipsoid),
//    the two groups each closed by a line of 9 commas.
// Line 1 of both: system, adjustment kind, grade code and work name. A geoid height
// outside the model is written as an empty item. The lines are those of
// control/files/ResultFormatFiles, with whole seconds.
//
// Method, validity and accuracy of the figures: latitude, longitude, meridian convergence
// and point scale factor by calc/sub_XY_BL and sub_Latlonplane (Gauss-Krueger series, to
// micrometres within the system); direction angles and plane distances by calc/sub_Gyaku
// (to rounding); the t - T correction and the line scale factor by calc/sub_ST_Hosei (on a
// line of 37 km the direction to 0.01" of the geodesic azimuth, plane distance / s the
// geodesic length to 2 mm); printed to the digits of the formats.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control::bas_Kani_Seika_13 {

inline constexpr int kMaxNeighbours = 50;
inline constexpr int kMaxPoints = 30000;

struct FormatRun {
    // Known points of the adjustment input that no route of the results holds: they
    // are left out of both files.
    std::vector<std::string> skippedKnownPoints;
};

// Writes both files whole (nothing when anything fails). Sets gs().AreaNo, AdjustKind,
// GradeCode and WorkName from line 1 of "Kani_Seika.sav". Throws RuntimeError for a
// missing or damaged input and for more than 50 neighbours of a point or 30000 lines.
FormatRun WriteResultFormats(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_Kani_Seika_13
