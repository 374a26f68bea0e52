#pragma once
// The distance reduction of the reduced observations: every measured slope distance of
// "T_Ho_Kek.sav" reduced to the ellipsoid (球面距離) and to the plane rectangular system
// (平面距離), both stored in the direction's own record, with the book "T_Kyori.txt".
// The two directions of a line are reduced each from its own record; the mean vertical
// angle and the mean height of the line come from both.
#include <filesystem>
#include <optional>
#include <string>

namespace zv::control::bas_T_Kyori {

inline constexpr const char* kReportFile = "T_Kyori.txt";
inline constexpr const char* kTitle = "距離補正計算";
inline constexpr double kEarthRadius = 6370000.0;

struct Reduced {
    double ellipsoid = 0;  // S0, m, rounded to 3 decimals
    double plane = 0;      // S, m, rounded to 3 decimals
};

// One slope distance D (m) with the mean vertical angle `alphaDegrees` of the line, the
// mean height of the line Hm, the mean geoid height Ng and the mean scale factor m:
// S0 = D cos α · R / (R + Hm + Ng), S = S0 · m; in a local system (areaNo 0) both are
// D cos α. Raises Overflow or DivisionByZero instead of giving inf or NaN.
Reduced ReduceDistance(double D, double alphaDegrees, double Hm, double Ng, double m, int areaNo);

// The reduction of every record with a slope distance, in record order, each written
// back at once, and the book (the caller deletes an old one first). Uses gs().AreaNo,
// sets gs().PageNo to 1 and gs().AbortFlag to 0 at its start. A station without an
// approximate height, or a direction whose reverse direction is missing, stops the run:
// AbortFlag 1 and the text of the critical box titled kTitle are returned; what was
// reduced and printed before stays. Throws RuntimeError (AbortFlag 1, the book closed)
// for a missing "T_KititenM.sav", "T_KititenGeoid.sav" or "T_Ho_Kek.sav", a damaged
// record file or more than 30000 records.
std::optional<std::string> DistanceReduction(const std::filesystem::path& siteFolder);

}  // namespace zv::control::bas_T_Kyori
