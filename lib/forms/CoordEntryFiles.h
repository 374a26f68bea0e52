#pragma once
// The blocks that the coordinate entry windows append to their data files: the
// latitude/longitude conversion data (Latlonplane.dat), the geoid height data
// (Geoid_Data.dat) and the semi-dynamic and revision correction data
// (CrustdriftData.dat, PatchData.dat). Each builder takes the texts the grid shows
// (cells as displayed: numbers with their decimals, an empty cell as "") and returns
// the lines of one block, without line ends; the window appends them to the file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::forms::coord_entry {

// One grid row as displayed: name and the coordinate columns (c4 is the height of the
// correction grids; the other grids leave it empty).
struct PointRow {
    std::string name, c2, c3, c4;
};

// The conversion direction of a Latlonplane.dat block (the first field of its banner).
enum class Direction { LatLonToPlane = 1, PlaneToLatLon = 2 };

// The kind of coordinates of a geoid or correction block: latitude/longitude (its
// column line starts with 0) or plane X/Y (it starts with the coordinate system).
enum class CoordKind { LatLon, PlaneXY };

// The correction data file and its banner.
enum class CorrectionFile { Crustdrift, Patch };

// The row number of a data line: r right-aligned in 5 characters.
std::string RowNumber(int r);
// A data line: number, ", ", trimmed name in 10 display columns, then each column
// text right-aligned in 15 characters (a longer text keeps its leftmost characters),
// each followed by ","; with `heightWidth` > 0 the height column follows in that width.
std::string DataLine(int r, const PointRow& row, int heightWidth = 0);
// The name with the blanks around it removed.
std::string TrimmedName(std::string_view name);

// The work-name line of every block.
std::string WorkNameLine(std::string_view workName);

// Latlonplane.dat: banner with the direction, work name, "    0,AREA =," and the system
// right-aligned in 3, then one data line per row up to the first row whose trimmed name
// is empty. No end line.
std::vector<std::string> LatlonplaneBlock(Direction direction, std::string_view workName, int areaNo,
                                          const std::vector<PointRow>& rows);

// The number of the line that ends the data of a grid scanned the way the S・T data
// are: the first row r (from 1) for which rows r and r + 1 both have an empty trimmed
// name (a row past the grid counts as empty), or the number of rows + 1.
int EndRowPairRule(const std::vector<PointRow>& rows);

// Geoid_Data.dat: banner, work name, the column line of the kind (latitude/longitude:
// first field 0; X/Y: the system text right-aligned in 5), data lines 1 .. n - 1 by
// the S・T scan and the end line n.
std::vector<std::string> GeoidBlock(CoordKind kind, std::string_view workName, std::string_view areaText,
                                    const std::vector<PointRow>& rows);

// CrustdriftData.dat / PatchData.dat: as the geoid block with a height column (11
// wide) and the end line "    n,,,,** DATA END **,".
std::vector<std::string> CorrectionBlock(CorrectionFile file, CoordKind kind, std::string_view workName,
                                         std::string_view areaText, const std::vector<PointRow>& rows);

// Appends the lines (CP932, CR LF) to the file, creating it when missing. Throws
// zv::RuntimeError when the file cannot be opened or written.
void AppendBlock(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace zv::forms::coord_entry
