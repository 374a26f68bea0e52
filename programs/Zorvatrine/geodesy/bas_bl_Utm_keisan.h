#pragma once
// Latitude/longitude <-> UTM on GRS80 in one zone: the entry data file "BL_UTM.dat"
// (one block per write, appended) and the conversion book "BL_UTM.txt" with the meridian
// convergence and the point scale factor of every point.
//
// The projection is that of the plane systems (sub_Latlonplane, sub_XY_BL) with the zone's
// central meridian and m0 = 0.9996, its method, validity (within the zone, 3 degrees each
// side of the meridian) and accuracy; N is X from the equator without false northing and
// E is Y from the central meridian plus the false easting of 500 000 m. Units: degrees,
// metres.
#include "GeodesyData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::zorvatrine::geodesy::bas_bl_Utm_keisan {

inline constexpr const char* DataFileName = "BL_UTM.dat";
inline constexpr const char* ReportFileName = "BL_UTM.txt";
inline constexpr const char* Title = "BL_UTM変換";

// The zones the window accepts (31 to 60: Japan and its seas, north and east).
bool zoneAccepted(int zone);
// The box of a refused zone.
DataProblem zoneProblem();

// A grid row as typed: its number in the grid, the name and the two number texts
// (direction 1 latitude and longitude packed, direction 2 northing and easting).
struct Row {
    int number = 0;
    std::string name;
    std::string first;
    std::string second;
};

// The block one write appends: the three head lines and one line per row whose trimmed
// name is not empty. direction 1: BL to UTM, 2: UTM to BL.
std::vector<std::string> dataLines(int direction, const std::string& workName, int zone,
                                   const std::vector<Row>& rows);

// The data file as read: direction, zone and the points (first and second value as numbers).
struct DataPoint {
    std::string name;
    double first = 0;
    double second = 0;
};
struct Data {
    int direction = 0;
    int zone = 0;
    std::vector<DataPoint> points;
};
// Reads the whole file; a line that does not parse raises RuntimeError. Only a file whose
// direction is 1 or 2 is read past its first line.
Data readDataFile(const std::filesystem::path& file);

// Reads BL_UTM.dat of the site folder and writes BL_UTM.txt there anew (at most 13 points
// a page); the site's system AreaNo is left as it was. A direction other than 1 or 2, or a zone
// outside 31 to 60, returns its box and leaves a report of one empty line. A file that does
// not parse raises RuntimeError before any point is printed.
CalcOutcome BlUtmCalculation(const std::filesystem::path& siteFolder);

}  // namespace zv::zorvatrine::geodesy::bas_bl_Utm_keisan
