#pragma once
// Slope distances reduced to the GRS80 ellipsoid from the latitude, longitude and height
// of both ends, the instrument and reflector heights, eccentricities and constants, and
// the geoid heights of the model at both ends: the entry data file "Touei_Data.dat" (a
// header, then nine lines per measured distance, closed by an end line) and the book
// "Touei_Keisan.txt".
//
// Method: the rigorous reduction on a sphere of the line's radius of curvature R = M N /
// (M sin^2 A + N cos^2 A) (Euler's, M and N at the mean latitude, A the mean of the
// forward and back azimuths of sub_Hoikaku folded onto a line's axis): the distance with
// the constants D1 = D + K1 + K2, corrected for the curvature of the light path, D2 = D1 -
// 0.36 D1^3 / (24 R^2), and S = 2 R asin(1/2 sqrt((D2^2 - dh^2) / ((R + h1)(R + h2))))
// with the ellipsoidal heights h = H + Ng + i + E of both ends (the geoid heights from the
// model).
//
// Validity: measured distances of control surveys (up to some tens of kilometres) longer
// than the height difference of their ends (anything else refused); ends inside the geoid
// model.
//
// Accuracy: exact on the sphere of R; over a line of 10 km the ellipsoid departs from that
// sphere by less than 0.1 mm; the result is as good as its heights, dS = S dh / R
// (0.16 mm a kilometre for a metre of height); printed to the millimetre.
#include "control/adjust/GeoidModel.h"
#include "GeodesyData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::zorvatrine::geodesy::bas_Touei_Keisan {

inline constexpr const char* DataFileName = "Touei_Data.dat";
inline constexpr const char* ReportFileName = "Touei_Keisan.txt";
inline constexpr const char* Title = "厳密傾斜投影計算";

// The 15 boxes of the entry window as typed: for the station and the reflector the
// name, latitude, longitude (packed), height, instrument height, eccentricity and
// constant, then the slope distance.
struct Texts {
    std::string station[7];
    std::string reflector[7];
    std::string distance;
};
std::vector<std::string> headerLines(const std::string& workName);
// The nine lines of one record, numbered 1 to 9.
std::vector<std::string> recordLines(const Texts& texts);
// The end line after a record (numbered 10).
std::string endLine();

struct End {
    double B = 0, L = 0;  // packed
    double H = 0, i = 0, E = 0, K = 0;
};
struct Record {
    std::string station, reflector;
    End one, two;
    double D = 0;
};
// The records up to the end line (a first line whose station name is blank). A file
// that ends before it, or a value that is not a number, raises RuntimeError.
std::vector<Record> readDataFile(const std::filesystem::path& file);

// The numbers of one record. A geoid height the model has no value for counts as 0.
struct Reduction {
    double Ng1 = 0, Ng2 = 0;  // geoid heights
    double A = 0;             // mean azimuth of the line, degrees on the 180° circle
    double S = 0;             // distance on the ellipsoid
};
Reduction reduce(const Record& r, const zv::control::geoid::GeoidGrid& model);

// Reads Touei_Data.dat and writes Touei_Keisan.txt anew (three records a page) with the
// model of geoid height plus reference-surface correction. A broken data file raises
// RuntimeError before the report is written; a distance shorter than the height
// difference raises it where it stands.
CalcOutcome ToueiCalculation(const std::filesystem::path& siteFolder, const zv::control::geoid::GeoidGrid& model);

}  // namespace zv::zorvatrine::geodesy::bas_Touei_Keisan
