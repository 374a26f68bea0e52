#pragma once
// The blocks that the coordinate entry windows append to their data files: the
// latitude/longitude conversion data (Latlonplane.dat), the geoid height data
// (Geoid_Data.dat) and the semi-dynamic and revision correction data
// (CrustdriftData.dat, PatchData.dat). Each builder takes the texts the grid shows
// (cells as displayed: numbers with their decimals, an empty cell as "") and returns
// the lines of one block, without line ends; the window appends them to the file
// (EntryWindow::appendToDataFile). The line helpers shared with the other entry files
// are in EntryData.h.
#include <string>
#include <string_view>
#include <vector>

namespace zv::geodesy::coord_entry {

inline constexpr const char* kLatlonplaneFile = "Latlonplane.dat";
inline constexpr const char* kGeoidFile = "Geoid_Data.dat";
inline constexpr const char* kCrustdriftFile = "CrustdriftData.dat";
inline constexpr const char* kPatchFile = "PatchData.dat";
// Rows of every grid of these windows; only these are ever written.
inline constexpr int kRows = 200;

// One grid row as displayed: name and the coordinate columns (c4 is the height of the
// correction grids; the other grids leave it empty).
struct PointRow {
    std::string name{}, c2{}, c3{}, c4{};
};

// The conversion direction of a Latlonplane.dat block (the first field of its banner).
enum class Direction { LatLonToPlane = 1, PlaneToLatLon = 2 };

// The kind of coordinates of a geoid or correction block: latitude/longitude (its
// column line starts with 0) or plane X/Y (it starts with the coordinate system).
// A reader tells the two apart by that first field alone, so an X/Y block must never
// be written for system 0 (the windows refuse the X/Y mode there).
enum class CoordKind { LatLon, PlaneXY };

// The correction data file and its banner.
enum class CorrectionFile { Crustdrift, Patch };

// Latlonplane.dat: banner with the direction, work name, "    0,AREA =," and the system
// right-aligned in 3, then one data line per row up to the first row whose trimmed name
// is empty (at most 200 rows). No end line.
std::vector<std::string> LatlonplaneBlock(Direction direction, std::string_view workName, int areaNo,
                                          const std::vector<PointRow>& rows);

// Geoid_Data.dat: banner, work name, the column line of the kind (latitude/longitude:
// first field 0; X/Y: the system text right-aligned in 5), data lines 1 .. n - 1 and
// the end line n, where n ends the data by the two-empty-rows rule (entry::endOfData)
// over at most 200 rows.
std::vector<std::string> GeoidBlock(CoordKind kind, std::string_view workName, std::string_view areaText,
                                    const std::vector<PointRow>& rows);

// CrustdriftData.dat / PatchData.dat: as the geoid block, each data line with the height
// right-aligned in 11 and "," after the Y column, and the end line "    n,,,,** DATA END **,".
std::vector<std::string> CorrectionBlock(CorrectionFile file, CoordKind kind, std::string_view workName,
                                         std::string_view areaText, const std::vector<PointRow>& rows);

}  // namespace zv::geodesy::coord_entry
