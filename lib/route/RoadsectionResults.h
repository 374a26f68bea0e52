#pragma once
// The route cross-section results "RoadsectionKekka.sav": the route line, then for each
// computed station a station line (name, added distance, ground and pile-head height),
// its point lines from the far left to the far right (offset from the centre pile, ground
// height, the head height of a pile, point code) and the station end line, and the end
// line after the last station. The calculation writes it; the section windows, the
// drawing and exchange programs read it through readRoadsectionResults.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {

inline constexpr const char* kRoadsectionKekkaFile = "RoadsectionKekka.sav";
// The point lines of the station in work, left in the site folder after a run.
inline constexpr const char* kRoadsectionTreesFile = "RoadsectionTrees.sav";
inline constexpr const char* kRoadsectionStationEnd = "             ,          ,          ,          ,";
inline constexpr const char* kRoadsectionEndLine = ",,,,,,,,,** END **";
// The point lines a station holds at most.
inline constexpr int kRoadsectionMaxPoints = 799;

// A station line: name (13 columns), added distance (10.3), ground height (10.2) and
// pile-head height (10.3), each followed by a comma. A name holding a comma, and a number
// its field would cut or write as asterisks, are refused (RuntimeError) naming the station.
std::string roadsectionStationLine(std::string_view name, double added, double ground, double pileHead);

// A point line: offset (13.3), ground height (10.3), second height (10.3, blank when below
// 0.0001 in magnitude) and code (10 columns; blank whenever a second height is written).
// Offset and ground are blank when both are below 0.0001 in magnitude and the line still
// holds a second height or a code; a point at the centre pile's foot with neither is
// written with its zeros, so that it never reads as the station end.
// A number its field would cut and a code holding a comma are refused naming the point (and
// the station `station` where it is given).
std::string roadsectionPointLine(double offset, double ground, double second, std::string_view code);
std::string roadsectionPointLine(std::string_view station, double offset, double ground, double second,
                                 std::string_view code);

// The code of a left-side point: a pair of two-letter surface codes ("ASCO") comes out
// with its halves exchanged ("COAS"); any other code comes out trimmed and unchanged.
std::string ReverseCodePair(std::string_view code);

// The point lines of one station in the order they are copied into the results file:
// as given for sort kind 1, ascending by offset (read as a single-precision number) for
// sort kind 2, lines of equal offset in their given order.
std::vector<std::string> orderStationPoints(std::vector<std::string> lines, int sortKind);

// The narrower lines of the sections made from spot heights: a station line "name(10),
// chainage(10.3),ground(10.2),," (the chainage with 0.0000000001 added), point lines
// "offset(10.2),ground(10.2),second,," where the centre point repeats its height as the
// second and every other point has 10 blanks there, the station end line of three blank
// fields and the file end line. readRoadsectionResults reads them like the wider layout.
inline constexpr const char* kSpotSectionStationEnd = "          ,          ,          ,,";
inline constexpr const char* kSpotSectionEndLine = ",,,,,,,,,END";
std::string spotSectionStationLine(std::string_view name, double added, double ground);
std::string spotSectionPointLine(double offset, double ground);

struct RoadsectionPoint {
    double offset = 0, ground = 0, second = 0;   // blank fields read as 0
    std::string code;                            // trimmed
};
struct RoadsectionStation {
    std::string name;                            // trimmed
    double added = 0, ground = 0, pileHead = 0;
    std::vector<RoadsectionPoint> points;
};
struct RoadsectionResults {
    std::string routeLine;                       // line 1 as it stands
    std::vector<RoadsectionStation> stations;
    bool ended = false;                          // the end line was read (a stopped run has none)
};

// The results of the site; nothing when the file is missing. A station ends at a line
// whose four fields are all blank, the stations at a station line with a blank name.
// A line that is not text or a number field that is not a number raises TypeMismatch
// naming the line; a station cut off by the end of the file raises InputPastEnd.
std::optional<RoadsectionResults> readRoadsectionResults(const std::filesystem::path& siteFolder);

// The route name other programs take from the file: the first item of line 1. Nothing
// when the file is missing.
std::optional<std::string> readRoadsectionRouteItem(const std::filesystem::path& siteFolder);

}  // namespace zv::route
