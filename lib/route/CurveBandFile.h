#pragma once
// "RoadprofileYouso.sav", the curve band of a centreline: written by the centreline
// computation (bas_AxialineKeisan), read by the programs that draw the band under a
// longitudinal profile. One line per IP with a curve, items separated by commas (texts
// quoted): the kind, the IP name ("IP." and its number), the chainage the curve is
// labelled at, the IA text ("IA=5- 3- 7"), then the values of the kind:
//   1 circular curve   R, CL, TL, SL
//   2 clothoid curve   R, L1, L2, Lc, CL, A1, A2
//   6 angle point      R (0; its sign would give the turn)
// R is signed: above 0 a right-hand curve, below 0 a left-hand one.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::route {

inline constexpr const char* kCurveBandFile = "RoadprofileYouso.sav";

struct CurveBandEntry {
    int kind = 0;              // 1 circular, 2 clothoid, 6 angle point
    std::string name;
    double chainage = 0;
    std::string angleText;
    double R = 0;
    double L1 = 0, L2 = 0, Lc = 0;   // clothoid curves
    double CL = 0;                   // circular and clothoid curves
    double TL = 0, SL = 0;           // circular curves
    double A1 = 0, A2 = 0;           // clothoid curves
};

// The entries of the site's file, in file order. Throws RuntimeError: FileNotFound when
// it is missing, TypeMismatch for a kind other than 1, 2 or 6, InputPastEnd for an entry
// cut short.
std::vector<CurveBandEntry> readCurveBand(const std::filesystem::path& siteFolder);

}  // namespace zv::route
