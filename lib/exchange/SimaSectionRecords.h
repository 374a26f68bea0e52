#pragma once
// The longitudinal and cross-section records of SIMA data kind "02": profile blocks of H
// records (H00 line name, H01 points, H99) and section blocks of I records (I00 name, per
// station one I01 and its I02 points, one I99 after the last station). Two layouts differ
// only in the width of the name: 15 columns for routes, 10 for rivers. Numbers have 3
// decimals, right-aligned; a field without a value is blanks of its full width.
//
// Read back with SimaReader: H00 and I00 give their name as field 2, H01 and I01 four
// fields, I02 three. The drawings read the section blocks station by station with
// readSimaSectionStation below.
#include "text/TextChecks.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::exchange {

constexpr const char* SimaSectionKind = "縦・横断";
constexpr const char* SimaRiverSectionKind = "河川縦・横断";
constexpr const char* SimaSectionKindCode = "02";

constexpr const char* SimaRouteProfileComment = "Z00,／ 縦断 ／,";
constexpr const char* SimaRouteSectionComment = "Z00,／ 横断 ／,";
constexpr const char* SimaRiverSectionComment = "Z00,/ 河川横断 /,";
constexpr const char* SimaRiverSectionProfileComment = "Z00,/ 河川横断 縦断形式 /,";
// "Z00,/ 河川縦断 <river name> /,"
std::string simaRiverProfileComment(std::string_view riverName);

// Width of the name field.
enum class SimaSectionLayout { Route = 15, River = 10 };

// The names of the pile-head point of a route section.
constexpr const char* SimaCentrePile = "中心杭";
constexpr const char* SimaDirectionPile = "方向杭";

// "H00,,<name>," and "I00,,<name>," with the name as given.
std::string simaH00Line(std::string_view name);
std::string simaI00Line(std::string_view name);
constexpr const char* SimaH99Line = "H99,";
constexpr const char* SimaI99Line = "I99,";

// A profile point: kind 1 a named point, 2 a point without a name. A height or second
// height that is absent is written as blanks.
std::string simaH01Line(SimaSectionLayout layout, std::string_view name, double added, std::optional<double> height,
                        std::optional<double> second, int kind);
// The start of a station: its reference pile height is always written.
std::string simaI01Line(SimaSectionLayout layout, std::string_view name, double added, double ground, double pile);
std::string simaI02Line(SimaSectionLayout layout, std::string_view name, double offset, double height);
// The three I02 lines of a point carrying a pile at the same offset: the ground point, the
// pile head and the ground point again under `returnName` (blank in the route layout).
std::vector<std::string> simaPileLines(SimaSectionLayout layout, std::string_view name, double offset, double ground,
                                       std::string_view pileName, double pileHead, std::string_view returnName);
// The route layout's pile name: "中心杭" at the centre (|offset| < 0.0001), else "方向杭".
const char* simaRoutePileName(double offset);

// The section blocks read back as the section drawings read them: the head lines before
// the first I01 are passed over, then station by station its I01 row and its I02 points,
// up to the next I01 or the I99 that closes the data.
struct SimaSectionPoint {
    std::string code;  // trimmed
    double offset = 0, height = 0;
};
struct SimaSectionStation {
    text::LineItems head;  // the I01 row, for the items each drawing takes from it
    std::vector<SimaSectionPoint> points;
    bool last = false;     // its points ended with I99
};
// Passes over the head lines up to the first I01, left for readSimaSectionStation, or the
// I99 of data without stations. An empty file, or one ending before either, is refused.
void skipToSimaSections(text::RowReader& in);
// The station the reader stands at: its I01 row must hold `headItems` items; at most
// `maxPoints` I02 points (0: no limit) are taken. No station left (after the closing I99)
// and data ending before I99 are refused as cut short, naming the line.
SimaSectionStation readSimaSectionStation(text::RowReader& in, std::size_t headItems, int maxPoints = 0);

}  // namespace zv::exchange
