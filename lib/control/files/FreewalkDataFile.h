#pragma once
// The open traverse data file "FreewalkData.dat": a header written once (banner, work
// name, coordinate system), one numbered block per route, and an end line when the
// entry window closes. Every line after the header carries the running line number,
// which goes on from block to block. The builders take the texts of the window's boxes
// and grid and return lines without line ends.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control::freewalk_data {

inline constexpr const char* FileName = "FreewalkData.dat";

// Banner, work-name line and system line ("    0,Area =," and the system in 3 columns).
std::vector<std::string> HeaderLines(std::string_view workName, int areaNo);

// The known data of a route as the boxes hold them.
struct KnownPoints {
    bool directionAngle = false;  // the backsight is given by the direction angle in x0
    std::string name0, x0, y0;    // backsight (y0 unused with a direction angle)
    std::string name1, x1, y1;    // start point
};

// One grid row as displayed: name, included angle, plane distance ("" when empty).
struct Observation {
    std::string name, angle, distance;
};

// Why a route cannot be written.
enum class Problem { None, Backsight, StartPoint, StartName, RouteNumber };
struct Check {
    Problem problem = Problem::None;
    std::string message;  // the warning's text
};

// The checks before writing, in order: backsight boxes filled, start-point boxes
// filled, the start-point name equal to the first station of the grid (`firstStation`,
// both trimmed), the route number a whole number from 1 to 999.
Check CheckRoute(const KnownPoints& known, std::string_view firstStation, std::string_view routeText);

// The route number of the route-number box: its leading number rounded to a whole
// number; empty when it is below 1 or above 999 (a route 0 would read as the end of
// the data, and the route field holds 3 columns).
std::optional<int> RouteNumber(std::string_view routeText);

// The block of one route, its lines numbered on from `number` (raised per line): route
// line, backsight, start point, column heads, one line per grid row up to the first row
// with a blank name, closing line.
std::vector<std::string> RouteBlock(int route, const KnownPoints& known, const std::vector<Observation>& rows,
                                    int& number);

// The end line: the number in 5 columns and ",,,,,** Data End **".
std::string EndLine(int number);

// ---- Reading the file back (the open traverse calculation) ----

// One observation row: the station's name as read, the included angle (packed
// degree-minute-second; below 0.0001 marks the route's end point) and the distance (m).
struct RouteRow {
    std::string name;
    double angle = 0, distance = 0;
};

// One route block as read.
struct Route {
    std::int16_t number = 0;
    std::string backName;
    double backFirst = 0;             // the packed direction angle, or X0 of the backsight
    std::optional<double> backY;      // Y0 when the backsight is given by coordinates
    std::string startName;
    double X1 = 0, Y1 = 0;
    bool startRead = false;           // the start line was read
    std::vector<RouteRow> rows;       // the start row first; the end row last when complete
    bool complete = false;            // the end row was found
};

// Why reading stopped before the end line.
enum class Stop {
    None,
    RowLimit,   // the 100 rows of the last route all carry an angle
    StartName,  // the first row of the last route does not name its start point
};

inline constexpr int MaxRows = 100;  // of one route, its end row included

struct Data {
    std::int16_t areaNo = 0;          // the coordinate system of the third line
    std::vector<Route> routes;        // in file order; when `stop` is set the last one is where it stopped
    Stop stop = Stop::None;
};

// Reads every route up to the end line (a route number that is empty or 0). A file that
// is missing, empty or damaged (a row short of its items, a number that is not a plain
// finite number, a control byte in a name, a file that ends before its end line) raises
// RuntimeError naming the file and line: nothing of such a file is computed. The stops
// of `stop` are those of a sound file whose last route cannot be computed.
Data ReadRoutes(const std::filesystem::path& file);

}  // namespace zv::control::freewalk_data
