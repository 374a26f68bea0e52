#pragma once
// Geodetic latitude, longitude and ellipsoidal height on GRS80 <-> geocentric cartesian
// X, Y, Z: the two conversions, the entry data file "BLH_XYZ.dat" (written whole) and the
// conversion book "BLH_XYZ.txt". Angles are typed and shown without sign; a hemisphere
// word ("南緯", "西経") gives the side.
//
// Method: to cartesian in closed form, X = (N + H) cos B cos L, Y = (N + H) cos B sin L,
// Z = (N (1 - e^2) + H) sin B (N from sub_Bessel); back by the fixed-point iteration of
// the latitude, B = atan2(Z, p - e^2 N cos B) with p = sqrt(X^2 + Y^2), until it changes
// by at most 1e-12 rad, the height from p / cos B - N, or from Z / sin B near the poles
// where that keeps its digits. Validity: any point outside the ellipsoid's centre region;
// a point far inside, where the iteration does not settle, is refused. Accuracy: a round
// trip returns the latitude and longitude to 1e-9 degrees and the height to 0.1 mm, also
// near the poles. Units: degrees, metres.
#include "GeodesyData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::zorvatrine::geodesy::bas_BLH_XYZKeisan {

inline constexpr const char* DataFileName = "BLH_XYZ.dat";
inline constexpr const char* ReportFileName = "BLH_XYZ.txt";
inline constexpr const char* Title = "BLH_XYZ変換";

struct Cartesian {
    double X = 0, Y = 0, Z = 0;
};
struct Geodetic {
    double B = 0;  // latitude, decimal degrees, without sign
    double L = 0;  // longitude, decimal degrees, without sign (0 to 180)
    double H = 0;  // ellipsoidal height, metres
    std::string latitudeWord;   // "北緯" or "南緯"
    std::string longitudeWord;  // "東経" or "西経"
};

// B and L in decimal degrees as typed (their own sign kept); "南緯" negates Z and "西経"
// negates Y, any other word counts as north or east.
Cartesian toCartesian(double B, double L, double H, const std::string& latitudeWord,
                      const std::string& longitudeWord);
// The latitude by iteration (at most MaxPasses passes, else RuntimeError with a message
// naming the failure); near the poles the height comes from |Z| / sin B, on the axis the
// point is a pole at longitude 0.
inline constexpr int MaxPasses = 50;
Geodetic toGeodetic(double X, double Y, double Z);

// Direction 0: B, L, H to X, Y, Z; 1: X, Y, Z to B, L, H.
// A grid row as typed: direction 0 uses all six cells (name, latitude word, latitude,
// longitude word, longitude, height), direction 1 the first four (name, X, Y, Z).
using Row = std::vector<std::string>;
// The whole file: banner, work name, column titles, the rows up to the first blank name
// (at most 200) and the end line numbered where writing stopped.
std::vector<std::string> dataLines(int direction, const std::string& workName, const std::vector<Row>& rows);

// The data file as read: the direction and each point up to the first blank name, with
// its angles in decimal degrees (direction 0) or its X, Y, Z (direction 1).
struct DataPoint {
    std::string name;
    Geodetic geodetic;
    Cartesian cartesian;
};
struct Data {
    int direction = 0;
    std::vector<DataPoint> points;
};
// Reads the whole file; a row that does not parse raises RuntimeError. Only a file whose
// direction is 0 or 1 is read past its column titles.
Data readDataFile(const std::filesystem::path& file);

// Reads BLH_XYZ.dat and writes BLH_XYZ.txt anew in the site folder (at most 11 points a
// page). A direction other than 0 or 1 returns the "データ 不備" box and leaves a report of
// one empty line; a file that does not parse raises RuntimeError before any point is
// printed; a point whose latitude does not converge raises it there.
CalcOutcome BlhXyzCalculation(const std::filesystem::path& siteFolder);

// The texts of the one-point window: an angle as "ddd°mm′ss.ssss″" and a length as
// 15 columns with 3 decimals and "m".
std::string angleBoxText(double degrees);
std::string lengthBoxText(double metres);

}  // namespace zv::zorvatrine::geodesy::bas_BLH_XYZKeisan
