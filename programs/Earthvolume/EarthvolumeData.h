#pragma once
// The earthwork entry data "EarthvolumeData.dat": the lines the entry window appends,
// the reading of the whole file into stations and blocks for the computation, and the
// station list taken from the computed centreline. No widgets here.
//
// Layout: banner, "作業名 ： " line, then per station a line of 75 "=", the S line
// "S,測点=,<name>,TD=,<td>,L=,<l>,R=,<r>,A=,<a>" and its blocks, each a K line (head,
// work item, numbers or coordinates) followed by its D lines; a station ends with
// "K,          ,          ,,,". The file ends "S,,,,,,,,,,** DATA END **,".
//
// Method of the figures it computes: a section's area by calc/sub_Z_Area's shoelace
// formula and its centroid offset by calc/sub_Jyuusin, on the points as typed; a slope
// length as sqrt(ds^2 + dh^2) between its two points. Accuracy: to rounding; the
// computation's own method is stated in bas_EarthvolumeKeisan.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {
struct AxialineRecord;
}

namespace zv::earthvolume {

inline constexpr const char* kDataFile = "EarthvolumeData.dat";

// The work items offered by the entry window, in order (blank entries included).
const std::vector<std::string>& workItemChoices();

// What one entry holds, chosen by the first letter of its work item and the input mode.
enum class EntryKind {
    None,          // no entry frame chosen yet
    Area,          // C, B in numbers: area and centroid
    Width,         // T, W in numbers: width and centroid
    SlopeLength,   // L in numbers: slope length and centroid
    Polygon,       // C, B in coordinates: (distance, elevation) points
    TwoDistances,  // T, W in coordinates: S1 and S2
    TwoPoints,     // L in coordinates: (S1, H1) and (S2, H2)
};

// The kind for a work item name; a name whose first letter is none of C, B, T, W, L
// keeps `current` when that is a kind of the same mode, else takes Area or Polygon.
EntryKind entryKindFor(std::string_view workItem, bool coordinates, EntryKind current);
bool isCoordinateKind(EntryKind kind);

// Lines of the file, as the entry window appends them.
namespace lines {
std::string banner();
std::string workName(std::string_view name);
std::string separator();
std::string stationEnd();
// Station name, TD and the three curve texts, each left-aligned in 10 columns.
std::string station(std::string_view name, std::string_view td, std::string_view l, std::string_view r,
                    std::string_view a);
std::string blockHead(EntryKind kind, std::string_view workItem);
// "D," value "," centroid "," with the numbers of the two texts (10 columns, 2 decimals).
std::string numbersLine(std::string_view value, std::string_view centroid);
// "D," distance "," elevation "," with the cell texts right-aligned in 10 columns.
std::string cellsLine(std::string_view distance, std::string_view elevation);
// "D," S "," blanks ",": one distance of the two-distances kind.
std::string distanceLine(std::string_view distance);
std::string polygonEnd();
std::vector<std::string> dataEnd();
}  // namespace lines

// One block of a station: a work item's quantity there.
struct Block {
    std::string name;      // work item, trimmed
    bool coordinates = false;
    bool absent = false;   // a polygon of fewer than 3 points
    double value = 0;      // area, width or slope length (not rounded)
    double e = 0;          // centroid offset, left negative
};

struct Station {
    std::string name;      // trimmed
    double TD = 0, L = 0, R = 0, A = 0;
    std::vector<Block> blocks;
    bool closed = false;   // its end-of-station line was read (not cut by a data error)
};

// The whole file read for the computation. Reading stops at a line out of order (a data
// error, named by the station last read); what came before it is kept.
struct EntryData {
    std::vector<std::string> itemNames;  // in order of first appearance
    std::vector<Station> stations;
    bool dataError = false;
    std::string errorStation;            // trimmed name of the station last read
};

// Reads the file. Raises RuntimeError: FileNotFound, InputPastEnd when the file ends
// before its end line, Subscript for a 51st work item or a polygon of more than 100
// points.
EntryData readEntryData(const std::filesystem::path& file);

// The points of a coordinate cross-section up to its end line (a D line whose distance
// and elevation are both blank): a point at distance 0 and elevation 0 is a point.
// More than 100 points raise Subscript.
struct SectionPoint {
    double distance = 0, elevation = 0;
};
std::vector<SectionPoint> ReadSectionPoints(const std::vector<std::pair<std::string, std::string>>& dLines);

// Area and centroid offset of a polygon of at least 3 points.
struct Section {
    double area = 0;
    double e = 0;
};
Section polygonSection(const std::vector<SectionPoint>& points);

// One entry of the station list of the entry window.
struct StationEntry {
    std::string name;   // 10 columns
    double TD = 0, A = 0, R = 0, L = 0;  // rounded to 2 decimals, R without its sign
};
// The stations a surveyor can pick from the centreline records, in file order.
std::vector<StationEntry> LoadCentrelinePoints(const std::vector<route::AxialineRecord>& records);

}  // namespace zv::earthvolume
