#pragma once
// The distance reduction of a traverse: every measured slope distance of "T_Ho_Kek.sav"
// reduced to the ellipsoid (球面距離) and to the plane (平面距離) with the vertical angle,
// the target height and the approximate height of the sighted point, stored as numbers
// 11 and 12 of its record and listed in the book "I_Kyori.txt".
//
// Method: the horizontal distance D cos a, reduced to the ellipsoid from the level of the
// sighted point, S = D cos a - D (f + H2 + N) / R (f the target height, H2 the sighted
// point's approximate height, N the geoid height, R = 6 370 000 m the mean radius), and to
// the plane by the scale factor, s = S m; in a local system both are D cos a.
//
// Validity: traverse sides (up to a few kilometres) with an approximate height at the
// sighted point.
//
// Accuracy: first order in H/R (the dropped term D (H/R)^2 is below 0.03 mm on 1 km at 1
// 000 m); it reduces from the sighted end, not the mean height of the line, which on a
// sight rising dH differs by D dH / (2R) (0.8 mm on a 1 km sight rising 10 m); distances
// rounded to the millimetre.
#include <filesystem>
#include <optional>
#include <string>

namespace zv::text {
class TextWriter;
}

namespace zv::polywalk::bas_I_Kyori {

inline constexpr const char* kReportFile = "I_Kyori.txt";
inline constexpr const char* kTitle = "距離補正計算";
inline constexpr double kEarthRadius = 6370000.0;

struct Distances {
    double ellipsoid = 0;  // S, m, rounded to 3 decimals
    double plane = 0;      // s, m, rounded to 3 decimals
};
// One slope distance D (m) at the vertical angle `alphaDegrees` with the target height f,
// the height H2 of the sighted point, the mean geoid height N and the scale factor m:
// S = D cos α − D (f + H2 + N) / R, s = S m; in the arbitrary system (areaNo 0) both
// are D cos α.
Distances Reduce(double D, double alphaDegrees, double f, double H2, double N, double m, int areaNo);

// The page head of the book for the mean geoid height N and the scale factor m.
void PrintPageHead(text::TextWriter& out, double N, double m);

// The run in `siteFolder` for gs().AreaNo and the state of "I_Kyori.sav": with state 0
// every station and sighted point of a reduced direction needs an approximate height;
// with state 101, and in the arbitrary system, the scale factor is 1. The height of the
// sighted point is that of the first record of the opposite direction, else that of the
// first record of which it is the station. Sets gs().PageNo to 1 and gs().AbortFlag to
// 0; a missing height stops the run with AbortFlag 1 and returns the text of the
// critical box titled kTitle, the directions before it reduced and printed. A missing
// record file reduces nothing. Throws RuntimeError (AbortFlag 1, the book closed) for a
// missing "I_Kyori.sav", "T_KititenM.sav" or "T_KititenGeoid.sav", a damaged file or
// more than 30000 records.
std::optional<std::string> ReduceDistances(const std::filesystem::path& siteFolder);

}  // namespace zv::polywalk::bas_I_Kyori
