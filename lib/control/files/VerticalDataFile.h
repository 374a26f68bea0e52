#pragma once
// The data file of the trigonometric height calculation, "VerticalData.dat": three heading
// lines per opening of its data window (banner, "作業名 ： ", "路線名 ： "), then per route
// a numbered block (dash line, route line with the start point and its height, end line
// with the end point and its height, blank for an open route, comma line, column line,
// one line per station with vertical angle, distance, instrument and target height), and
// on closing the end lines (a dash line and ",,,,,,** Data End **"). Every block line
// begins with its running number right-aligned in 5.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kVerticalDataFile = "VerticalData.dat";
inline constexpr int kMaxVerticalRows = 200;

struct VerticalRoute {
    int number = 0;
    std::string start;          // as written (10 columns)
    double startHeight = 0;
    bool connecting = true;     // false: an open route, without end point
    std::string end;
    double endHeight = 0;
    // Station name, vertical angle, distance, instrument height, target height, as the
    // cells were typed (the angle packed d.mmss).
    std::vector<std::array<std::string, 5>> rows;
};

// The heading lines.
std::vector<std::string> verticalHeading(const std::string& workName, const std::string& routeName);
// The block of one route; `lineNo` numbers its first line and is advanced past the last.
// Rows are written up to the first whose name is blank, at most 200.
std::vector<std::string> verticalRouteLines(int& lineNo, const VerticalRoute& route);
// The end lines.
std::vector<std::string> verticalEndLines(int& lineNo);

// The routes of the file up to the end line (or a route number 0), each row from its own
// line. Throws RuntimeError FileNotFound for a missing file; a file that is empty or cut
// before its end line, a row short of its items, a number that is not a plain finite
// number and a name with control bytes are refused naming the file and line.
std::vector<VerticalRoute> readVerticalData(const std::filesystem::path& siteFolder);

}  // namespace zv::control
