#pragma once
// The route result files that the simple adjustment, the traverse and the open traverse
// leave in the site folder, and the simple adjustment's work and deviation files:
//  - "Kani_XY.sav": the system, grade and date, then per route its label and one line
//    per point in the order of travel (name, X, Y, and S and T of the leg to the next
//    point; S = T = 0 on the route's last point);
//  - "Kani_H.sav": the same route and point lines with the height alone (8888.888 where
//    no height was computed), without the first line;
//  - "Kani_Ten.sav": one line per route of a simple adjustment while it runs;
//  - "T_KaniHensa.sav": 28-byte records: the number of routes, the standard deviations of
//    unit weight, then per route its number and deviations.
// The text files are written item by item (texts quoted, numbers bare); names are padded
// to 10 characters.
//
// Method, validity and accuracy of S and T: direction angles and plane distances by
// calc/sub_Gyaku (to rounding), with the t - T correction and the line scale factor by
// calc/sub_ST_Hosei (on a line of 37 km the direction to 0.01" of the geodesic azimuth,
// plane distance / s the geodesic length to 2 mm).
#include "text/RuntimeError.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kRouteCoordinateFile = "Kani_XY.sav";
inline constexpr const char* kRouteHeightFile = "Kani_H.sav";
inline constexpr const char* kRouteWorkFile = "Kani_Ten.sav";
inline constexpr const char* kRouteDeviationFile = "T_KaniHensa.sav";
inline constexpr double kNotComputed = 8888.888;
inline constexpr int kRouteDeviationRecordLength = 28;

// A route number as the simple adjustment labels its routes: 3 characters, right-aligned
// ("  7"); a longer number keeps its first three characters.
std::string routeLabel(std::string_view routeNumber);
// A name as these files hold it: cut or padded with blanks to 10 characters.
std::string routeName10(std::string_view name);

// S (m, on the ellipsoid) and T (direction angle, degrees, not brought into 0 to 360) of
// the leg from point 1 to point 2 in system `areaNo`: the plane distance and direction
// of the coordinates rounded to millimetres, reduced by the line scale factor and the
// direction correction at point 1 (none in system 0).
struct LegST {
    double S = 0, T = 0;
};
LegST routeLegST(int areaNo, double X1, double Y1, double X2, double Y2);

struct RoutePointXY {
    std::string name;   // trimmed
    double X = 0, Y = 0, S = 0, T = 0;
    bool operator==(const RoutePointXY&) const = default;
};
struct RouteXY {
    std::string label;  // as written, blanks kept ("  7", or "7" from the traverse)
    std::vector<RoutePointXY> points;
    std::size_t line = 0;   // the label's line in the file read (0 when not read from one)
    bool operator==(const RouteXY& o) const { return label == o.label && points == o.points; }
};
struct RouteCoordinates {
    int areaNo = 0, gradeCode = 0, year = 0, month = 0, day = 0;
    std::vector<RouteXY> routes;
    bool operator==(const RouteCoordinates&) const = default;
};

struct RoutePointH {
    std::string name;   // trimmed
    double H = kNotComputed;
    bool operator==(const RoutePointH&) const = default;
};
struct RouteH {
    std::string label;
    std::vector<RoutePointH> points;
    std::size_t line = 0;   // the label's line in the file read (0 when not read from one)
    bool operator==(const RouteH& o) const { return label == o.label && points == o.points; }
};

// The lines of each file. A label is written as quoted text; `bareLabels` writes it as a
// bare number instead (the traverse calculations).
std::vector<std::string> routeCoordinateLines(const RouteCoordinates& file, bool bareLabels = false);
std::vector<std::string> routeHeightLines(const std::vector<RouteH>& routes, bool bareLabels = false);
// Rewrite each file whole (atomically). Throw RuntimeError.
void writeRouteCoordinates(const std::filesystem::path& siteFolder, const RouteCoordinates& file,
                           bool bareLabels = false);
void writeRouteHeights(const std::filesystem::path& siteFolder, const std::vector<RouteH>& routes,
                       bool bareLabels = false);
// "Kani_H.sav" of the coordinate file with every height not computed.
std::vector<RouteH> heightsNotComputed(const RouteCoordinates& file);

// The whole coordinate file: a route ends at its first point whose S is below 0.000001.
// Throws RuntimeError FileNotFound when missing; an empty file, a line cut short, a number
// that is no plain number and a file that ends inside a route are refused naming the file
// and line.
RouteCoordinates readRouteCoordinates(const std::filesystem::path& siteFolder);
// The whole height file: a line without a comma is a route label, one with a comma a
// point (name, height). Throws RuntimeError FileNotFound when missing; a point before any
// route, a point cut short and a height that is no plain number are refused naming the
// file and line.
std::vector<RouteH> readRouteHeights(const std::filesystem::path& siteFolder);
// The refusal of a height file that holds fewer routes than the coordinate file, or
// fewer points in route `route` (from 0): it names the height file and the route's label
// line, or its last line.
text::RuntimeError routeHeightsShort(const std::vector<RouteH>& heights, std::size_t route);
// The same refusal of a coordinate file that holds fewer routes, or fewer points in route
// `route` (from 0), than `otherFile`, the observation file it must match.
text::RuntimeError routeCoordinatesShort(const RouteCoordinates& xy, std::size_t route, std::string_view otherFile);

// One line of the work file.
struct RouteWorkLine {
    std::string label;          // 3 characters
    std::string start, end;     // trimmed
    int angles = 0;             // observed angles of the route
    int bothKnown = 0;          // 1 when both ends are known points
    double length = 0;          // m
    bool operator==(const RouteWorkLine&) const = default;
};
std::string routeWorkLine(const RouteWorkLine& line);
void writeRouteWork(const std::filesystem::path& siteFolder, const std::vector<RouteWorkLine>& lines);
// Throws RuntimeError FileNotFound when missing; a line cut short or a number that is no
// plain number is refused naming the file and line.
std::vector<RouteWorkLine> readRouteWork(const std::filesystem::path& siteFolder);
// Removes the work file when it goes out of scope, however the adjustment ends: the
// file only lives for one run.
struct RouteWorkRemoval {
    std::filesystem::path siteFolder;
    ~RouteWorkRemoval();
};

// One record of "T_KaniHensa.sav". The writer fills the two spare bytes with zeros.
struct RouteDeviationRecord {
    int16_t Item1 = 0;
    double Item2 = 0, Item3 = 0, Item4 = 0;
    bool operator==(const RouteDeviationRecord&) const = default;
};
std::string encodeRouteDeviation(const RouteDeviationRecord& record);
RouteDeviationRecord decodeRouteDeviation(std::string_view bytes);   // 28 bytes
// Writes record `recordNo` (from 1) in place; the file is created when missing and never
// shortened. Throws RuntimeError PathFileAccess.
void writeRouteDeviation(const std::filesystem::path& siteFolder, int recordNo, const RouteDeviationRecord& record);
// Every whole record of the file (none when it is missing).
std::vector<RouteDeviationRecord> readRouteDeviations(const std::filesystem::path& siteFolder);

}  // namespace zv::control
