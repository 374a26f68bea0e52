#pragma once
// The two files of the simple (junction-point) adjustment:
//  - "T_KaniData.dat", the entry data: which known points are used and the point each
//    one's direction is fixed on, the junction points with the point they sight, and each
//    route as its chain of names (backward reference, start point, stations, end point,
//    forward reference). The entry window appends it block by block; the rebuild from the
//    adjustment input writes it whole.
//  - "KaniData.dat", the adjustment input: the same network with the values the
//    adjustments start from (directions, coordinates, heights) and one line of reduced
//    observations per station of a route.
// Both are numbered data files: every line from the third on starts with its sequence
// number right-aligned in 5 and a comma, names stand in 10 display columns after one
// blank, a section ends with a line whose name items are blank and the file with the
// line carrying "DATA END".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::control {

inline constexpr const char* kSimpleEntryFile = "T_KaniData.dat";
inline constexpr const char* kSimpleNetworkFile = "KaniData.dat";

// "作業名 ： " and the work name: line 2 of both files.
std::string simpleWorkNameLine(std::string_view workName);

// ---- The entry data "T_KaniData.dat" ----

// A known point and its reference point, or a junction and the point it sights
// (names trimmed).
struct NamePair {
    std::string point, sighted;
    bool operator==(const NamePair&) const = default;
};

// A route as entered: its number and its names P0 ... Pm+1 (trimmed).
struct EntryRoute {
    int number = 0;
    std::vector<std::string> names;
    bool operator==(const EntryRoute&) const = default;
};

struct SimpleEntryData {
    std::string workNameLine;   // line 2 as it stands
    std::vector<NamePair> knownPoints;
    std::vector<NamePair> junctions;
    std::vector<EntryRoute> routes;
    bool operator==(const SimpleEntryData&) const = default;
};

// The banner, the work-name line and the column head of the known points.
std::vector<std::string> entryHeadLines(std::string_view workNameLine);
// The lines of one write of each tab, numbered from `lineNo`, which is advanced past them.
// Known points: the head lines, then one line per pair (the numbering restarts at 2).
std::vector<std::string> entryKnownPointBlock(int& lineNo, std::string_view workNameLine,
                                              const std::vector<NamePair>& pairs);
// Junctions: the junction header, one line per pair and the observation header.
std::vector<std::string> entryJunctionBlock(int& lineNo, const std::vector<NamePair>& pairs);
// One route: its head, one line per name and the route-end line.
std::vector<std::string> entryRouteBlock(int& lineNo, int routeNo, const std::vector<std::string>& names);
// The end line: "   12,,*** DATA END ***".
std::string entryEndLine(int lineNo);
// The whole file of `data`.
std::vector<std::string> entryDataLines(const SimpleEntryData& data);

// Appends lines to "T_KaniData.dat" (created when missing). Throws RuntimeError.
void appendEntryData(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);
// Rewrites "T_KaniData.dat" whole (atomically). Throws RuntimeError.
void writeEntryData(const std::filesystem::path& siteFolder, const SimpleEntryData& data);

// The whole entry file. Throws RuntimeError FileNotFound when it is missing and
// InputPastEnd when it ends before its end line (an entry that was never closed).
SimpleEntryData readEntryData(const std::filesystem::path& siteFolder);

// ---- The adjustment input "KaniData.dat" ----

// A known point (given values) or a junction (assumed values): T is the direction angle
// to `reference`, packed d.mmss.
struct NetworkPoint {
    std::string name, reference;   // trimmed
    double T = 0, X = 0, Y = 0, H = 0;
    bool operator==(const NetworkPoint&) const = default;
};

// The observations at one station of a route: instrument height at the station, the
// horizontal angle from the previous to the next point and, for the leg to the next
// point, the mean vertical angle (signed, packed d.mmss), the plane distance, the target
// height at the next point and the ellipsoid distance (0 when the line leaves it blank).
// The last station of a route carries only its angle.
struct RouteStation {
    std::string name;   // trimmed
    double instrumentHeight = 0, angle = 0, verticalAngle = 0, distance = 0, targetHeight = 0,
           ellipsoidDistance = 0;
    bool operator==(const RouteStation&) const = default;
};

struct NetworkRoute {
    int number = 0;
    std::string backReference;           // P0
    std::vector<RouteStation> stations;  // P1 ... Pm, the last one with its angle alone
    std::string foreReference;           // Pm+1
    bool operator==(const NetworkRoute&) const = default;
};

struct SimpleNetworkData {
    std::string workNameLine;   // line 2 as it stands
    int areaNo = 0;
    std::vector<NetworkPoint> knownPoints;
    std::vector<NetworkPoint> junctions;
    std::vector<NetworkRoute> routes;
    bool operator==(const SimpleNetworkData&) const = default;
};

// Lines 1 to 6: banner, work name, "    1,", the zone, "    3," and the column head.
std::vector<std::string> networkHeadLines(std::string_view workNameLine, int areaNo);
// A known-point or junction line (the direction angle grouped, the rest plain numbers).
std::string networkPointLine(int lineNo, const NetworkPoint& point);
std::string networkJunctionSeparator(int lineNo);
std::string networkObservationSeparator(int lineNo);
std::string networkRouteHead(int lineNo, int routeNo);
// The backward or forward reference: the name and blank value items.
std::string networkReferenceLine(int lineNo, std::string_view name);
// A station with the values of its leg; an ellipsoid distance below 0.0001 m is blank.
std::string networkStationLine(int lineNo, const RouteStation& station);
// The last station of a route: its horizontal angle alone.
std::string networkLastStationLine(int lineNo, std::string_view name, double angle);
std::string networkRouteEnd(int lineNo);
std::string networkEndLine(int lineNo);
// The whole file of `data` (lines numbered 1, 2, ... from line 3).
std::vector<std::string> networkDataLines(const SimpleNetworkData& data);

// ---- "KaniData.dat" as the simple-network program's grid editor appends it ----
// Its fields hold the grid's cell texts as shown (a blank cell gives blanks); names are
// left-aligned and values right-aligned in a count of characters (a full-width
// character counting one), a longer text keeping its first characters.

// Lines 1 to 6 with the editor's column head ("測点名", "視点名").
std::vector<std::string> editorHeadLines(std::string_view workName, int areaNo);
// A known-point or junction row: name, sighted point, then T, X, Y and H as typed (76
// characters).
std::string editorPointRow(int lineNo, std::string_view name, std::string_view sighted,
                           const std::vector<std::string>& values);
// A route row: name, then instrument height, horizontal angle, vertical angle, plane
// distance, target height and spherical distance as typed (76 characters).
std::string editorStationRow(int lineNo, std::string_view name, const std::vector<std::string>& values);
// True when `text` can stand in an item of the file: no comma or double quote, which the
// readers take as item delimiters, and no line break.
bool editorTextFits(std::string_view text);
// Appends lines to "KaniData.dat" (created when missing). Throws RuntimeError.
void appendNetworkLines(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// Rewrites "KaniData.dat" whole (atomically). Throws RuntimeError.
void writeNetworkLines(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines);

// The whole adjustment input. A route is its head, the name lines up to the first line
// with a blank name (the route end), the first being the backward and the last the
// forward reference; a route head without a route number ends the file. Throws
// RuntimeError FileNotFound when it is missing, InputPastEnd when it ends before its end
// line or inside a route, Subscript for a route of fewer than three names.
SimpleNetworkData readNetworkData(const std::filesystem::path& siteFolder);

}  // namespace zv::control
