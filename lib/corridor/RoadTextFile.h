#pragma once
// The road-CAD text file "Road.txt" ("ROAD-1 Text file Ver.1") written from the route
// results (RoadprofileKekka.sav, RoadsectionKekka.sav) or the river results
// (K_JyudanKekka.sav, RivsectionKekka.sav with the station records of K_Data.sav).
//
// Line 1 the title, line 2 the number of entries in 4 columns, then per entry a station
// line of 46 columns ("01" or "00" for a nameless profile point, name 10, ground height
// 12, pile-head height 10, added distance 12, 4 decimals each) and a section block: a
// count line (left and right point counts, 4 columns each, 34 blanks) and the points
// from the centre outwards, left then right, offset and height 10 columns with 3
// decimals. Left offsets are written as positive distances.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::corridor {

inline constexpr const char* kRoadTextFile = "Road.txt";
inline constexpr const char* kRoadTextTitle = "ROAD-1 Text file Ver.1";
inline constexpr int kRoadTextMaxProfilePoints = 5000;
inline constexpr int kRoadTextMaxSidePoints = 400;
inline constexpr const char* kRoadTextOverflow = "縦断 Data Over Flow   MAX = 5000点";

// 1 route data, 2 river data.
enum class RoadTextData { Route = 1, River = 2 };
// Profile only, sections only, or both (route data only).
enum class RoadTextLayout { Profile = 1, Sections = 2, Both = 3 };

struct RoadProfilePoint {
    std::string name;   // cut or padded to 10 columns
    double ground = 0, pileHead = 0, added = 0;
};
struct RoadProfileTable {
    std::vector<RoadProfilePoint> points;
    bool overflow = false;   // a 5001st point would have been kept
};
// The profile points of the kind: route rows named other than "NO.0" with ground height
// and added distance both 0 are left out (the added distance kept rounded to 3
// decimals); river rows without a lowest bed are left out.
RoadProfileTable ReadProfilePoints(const std::filesystem::path& siteFolder, RoadTextData kind);

struct RoadOffset {
    double offset = 0, height = 0;
};
struct RoadSection {
    std::string name;   // trimmed, uncut
    double ground = 0, pileHead = 0, added = 0;
    std::vector<RoadOffset> left, right;   // each from the centre outwards
};
// Every station of the sections file of the kind, with its station-line values and its
// left and right points. More than 400 points on a side, or a bank pile without a point
// before it on its side, raises Subscript naming the station.
std::vector<RoadSection> ReadSections(const std::filesystem::path& siteFolder, RoadTextData kind);
int CountSectionStations(const std::filesystem::path& siteFolder, RoadTextData kind);

// A number wider than its field (it would push the fields after it) is refused naming the
// station.
std::string roadStationLine(std::string_view name, double ground, double pileHead, double added);
std::vector<std::string> roadSectionBlock(const RoadSection* section);   // nullptr: the empty block

struct RoadTextResult {
    bool overflow = false;   // the file holds its title line only
    int entries = 0;
};
// Writes Road.txt of the site anew in the layout. The sections-only and both layouts
// read the whole sections file first, so a fault in it leaves the old file in place.
RoadTextResult writeRoadText(const std::filesystem::path& siteFolder, RoadTextData kind, RoadTextLayout layout);

}  // namespace zv::corridor
