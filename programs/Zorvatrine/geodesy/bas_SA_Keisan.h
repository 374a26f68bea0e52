#pragma once
// Geodesic length and azimuths between points given by latitude and longitude on GRS80:
// the entry data file "SA_Data.dat" (base points each followed by their radial points,
// appended a block at a time) and the book "SA_Keisan.txt".
//
// Method, validity and accuracy: those of calc/sub_Hoikaku (GeographicLib's exact inverse
// geodesic always run, the mid-latitude series kept where it prints the same digits; the
// length to the millimetre, the azimuths to the printed fraction of a second).
#include "GeodesyData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::zorvatrine::geodesy::bas_SA_Keisan {

inline constexpr const char* DataFileName = "SA_Data.dat";
inline constexpr const char* ReportFileName = "SA_Keisan.txt";
inline constexpr const char* Title = "Ｓ・Ａ計算";
inline constexpr int MaxRows = 200;

// A grid row as shown: name, latitude and longitude (packed degrees-minutes-seconds).
struct Row {
    std::string name, latitude, longitude;
};
// One block: banner, work name, "    0,", the rows up to the first of two blank names
// (blank rows between them kept), the closing blank row and the end row.
std::vector<std::string> dataLines(const std::string& workName, const std::vector<Row>& rows);

struct Point {
    std::string name;
    double B = 0, L = 0;  // packed, as in the file
};
// A base point and the radial points computed from it.
struct Group {
    Point base;
    std::vector<Point> radials;
};
// Reads the first block up to the blank name where a base point is expected. A file that
// ends before that, or a latitude or longitude that is not a number, raises RuntimeError.
std::vector<Group> readDataFile(const std::filesystem::path& file);

// Reads SA_Data.dat and writes SA_Keisan.txt anew in the site folder (14 pairs a page).
// A broken data file raises RuntimeError before the report is written.
CalcOutcome SaCalculation(const std::filesystem::path& siteFolder);

}  // namespace zv::zorvatrine::geodesy::bas_SA_Keisan
