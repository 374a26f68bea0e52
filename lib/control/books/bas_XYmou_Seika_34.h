#pragma once
// The ruled result tables of a rigorous adjustment of grade 3 or 4 (and of the cadastral
// traverse grades) and their S・T page, printed through the ruled page of bas_T_Seika:
//  - bas_XYmou_Seika_34::WriteRuledTable: "XYmou_Seika_Keisen.txt", one point after the
//    other in record order of "XYmou_Kekka.sav", 27 points a page;
//  - bas_XYmou_Seika_34ST::WriteRuledStTable: the same table route by route as the S・T
//    data lists them, with S and T between consecutive points;
//  - bas_XYmou_Seika_ST::WriteStPage: "Seika_ST.txt", forward and reverse direction,
//    spherical distance and scale factor of each consecutive pair of a route.
// Points are found by their station name, or by their result name in the stand-alone
// rigorous adjustment (gs().SolutionMode 1), the name the S・T entry window lists. The
// pages are dated by gs().CalcDate. Each sets gs().PageNo, AreaNo and GradeCode and
// throws RuntimeError (missing or damaged input) or StNameError; a table is written whole
// or not at all.
//
// Method, validity and accuracy of the figures: direction angles and plane distances by
// calc/sub_Gyaku (to rounding); the t - T correction and the line scale factor by
// calc/sub_ST_Hosei (on a line of 37 km the direction to 0.01" of the geodesic azimuth,
// plane distance / s the geodesic length to 2 mm).
#include "control/files/RigorousResultFiles.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kRuledTableFile = "XYmou_Seika_Keisen.txt";
inline constexpr const char* kStPageFile = "Seika_ST.txt";
inline constexpr const char* kGradeTableFile = "XYmou_Seika.txt";

// A name of the S・T data that no adjusted point has; what() is the box text (title "エラー").
class StNameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The pair values of two points: T1 forward and T2 reverse direction angle (arc-to-chord
// corrected, in [0, 360)), S the spherical distance and s the line scale factor.
struct StPair {
    double T1 = 0, T2 = 0, S = 0, s = 1;
};
StPair stPairValues(int areaNo, double X1, double Y1, double X2, double Y2);

// The adjusted points as the ruled writers take them.
struct RuledPoint {
    std::string lookupName;   // the name the S・T data uses
    std::string resultName;   // the name the tables print
    double X = 0, Y = 0, H = 0;
};
struct RuledPoints {
    int areaNo = 0, gradeCode = 0;
    std::vector<RuledPoint> points;   // known points, then new points
    double scale = 1;                 // the network scale factor of the table foot
};
// Reads "XYmou_Kekka.sav" with the names chosen by gs().SolutionMode.
RuledPoints readRuledPoints(const std::filesystem::path& siteFolder);

namespace bas_XYmou_Seika_34 {
void WriteRuledTable(const std::filesystem::path& siteFolder);
}
namespace bas_XYmou_Seika_34ST {
void WriteRuledStTable(const std::filesystem::path& siteFolder);
}
namespace bas_XYmou_Seika_ST {
void WriteStPage(const std::filesystem::path& siteFolder);
}

}  // namespace zv::control
