#pragma once
// The conversion between latitude/longitude and plane rectangular coordinates: the run
// over the entry data file "Latlonplane.dat" into the report "Latlonplane.txt" (both
// coordinate pairs of every point with its meridian convergence and scale factor), and
// the texts the single-point window shows. No widgets: the windows show the results.
//
// Method, validity and accuracy: those of calc/sub_Latlonplane and calc/sub_XY_BL
// (Gauss-Krueger series on GRS80; within some 250 km of the system's central meridian,
// where the two agree with an independent transverse Mercator to a micrometre, shown by
// programs/Zoneswitch/tests/ProjectionAgreementTest.cpp); printed to the millimetre.
#include <cstdint>
#include <filesystem>
#include <string>

namespace zv::latlonplane::bas_latlonplane_keisan {

inline constexpr const char* DataFileName = "Latlonplane.dat";
inline constexpr const char* ReportFileName = "Latlonplane.txt";

// The box of a data file whose first line names no direction.
inline constexpr const char* DirectionProblemTitle = "データ 不備";
inline constexpr const char* DirectionProblemText =
    "データの１行目に識別番号が入ってない。\n\nB , L  →  X , Y = 1\nX , Y  →  B , L = 2";

struct RunOutcome {
    bool directionMissing = false;  // the box above is due; the report holds one empty line
    std::int16_t system = 0;        // the coordinate system of the data file
};

// Reads Latlonplane.dat of the site folder and writes Latlonplane.txt there anew: one
// empty line, then per page (13 points) the page head and the points, pages parted by a
// form-feed line. The run's system is returned; the site's system (gs().AreaNo) is left
// alone, so that later entry blocks keep the site's. gs().PageNo counts the pages. A data
// file that cannot be read raises RuntimeError before any point is printed.
RunOutcome ConvertDataFile(const std::filesystem::path& siteFolder);

// The texts of one converted point in the single-point window.
struct PointTexts {
    std::string X, Y;  // the two results (X, Y in metres, or latitude and longitude)
    std::string G;     // meridian convergence with its sign
    std::string M;     // scale factor
};
// Latitude and longitude typed as packed degree-minute-second values.
PointTexts ConvertBLtoXY(int system, double packedB, double packedL);
PointTexts ConvertXYtoBL(int system, double X, double Y);

}  // namespace zv::latlonplane::bas_latlonplane_keisan
