#pragma once
// The levelling observation file "InstheightData.dat": three title lines (banner, work
// name, route name), then per route a numbered block (dashed line, route line with the
// start point, arrival line, a line holding only its number, the forward run's header,
// rows and end row, the return run's header, rows and end row), and after the last route
// a closing dashed line and "** DATA END **". Every block line begins with its running
// number right-aligned in 5, counted from 0 on the first dashed line.
#include "text/LegacyText.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::text {
class LineItems;
}

namespace zv::instheight {

inline constexpr const char* kDataFile = "InstheightData.dat";
// Rows of one run.
inline constexpr int kMaxRows = 1000;
// A sight whose magnitude is below this was not read.
inline constexpr double kNoSight = 0.0001;

struct LevelRow {
    std::string station;  // up to 15 columns, may be blank
    double bs = 0;
    double fs = 0;
    std::string remark;
};

// Lines of the file as the entry window writes them ("n" is the running number).
namespace line {
std::vector<std::string> titles(const std::string& workName, const std::string& routeName);
std::string dashed(int n);
// routeNumber: the route number as typed.
std::string route(int n, const std::string& routeNumber, const std::string& start, double startHeight);
// An open route has no arrival point: blanks take the place of its name and height.
std::string arrival(int n, const std::optional<std::pair<std::string, double>>& point);
std::string numberOnly(int n);
// kind 1 forward, 2 return.
std::string runHeader(int n, int kind);
std::string row(int n, const LevelRow& row);
std::string runEnd(int n);
// The end row written with the return header that closing the window adds.
std::string closingRunEnd(int n);
std::string dataEnd(int n);
}  // namespace line

// A title line from its 7th character on: the text after "作業名 ： " or "路線名 ： ".
std::string afterLabel(const std::string& line);

// Whether a name or remark can be written: the file's readers split items at commas and
// take a double quote as the start of a quoted item, so neither may appear in one.
bool writableText(const std::string& text);

struct LevelRun {
    int kind = 0;                 // 1 forward, 2 return; 0: the route has no further run
    std::vector<LevelRow> rows;   // without the end row
    bool overflow = false;        // a 1001st row came before the end row
    std::size_t line = 0;         // the line of its header, counted from 1
};

struct LevelRoute {
    int number = 0;               // 0: the end of the data
    std::string start;
    double startHeight = 0;
    std::string arrival;          // blank: an open route
    double arrivalHeight = 0;
    bool open() const { return text::trimmed(arrival).empty(); }
};

// Reads the file route by route, as the calculation goes through it. Damaged lines (a
// file cut short, a number that cannot be read, a known height beyond ±9 999 999.999 m or
// a staff reading beyond ±9 999.999 m, the ranges of the levelling grid) raise
// RuntimeError naming the line.
class LevelDataReader {
public:
    explicit LevelDataReader(const std::filesystem::path& file);
    // The third title line's route name.
    const std::string& routeName() const { return routeName_; }
    // The next route's head (number 0 at the end of the data).
    LevelRoute nextRoute();
    // The next run of the current route: kind 0 when the route has no further run. Reading
    // stops at the first row beyond kMaxRows (overflow set).
    LevelRun nextRun();

private:
    const std::string& next();
    text::LineItems nextItems();   // the next line's items, naming the file and line
    std::vector<std::string> lines_;
    size_t at_ = 0;
    std::string routeName_;
};

}  // namespace zv::instheight
