#pragma once
// The result formats of an adjustment, from which the result numeric data is built:
// "XYmouKizyunFormat.sav", one line of 18 items per point (latitude, longitude, plane
// coordinates, height, geoid height, meridian convergence, scale factor), and
// "XYmouSizyunFormat.sav", one line of 9 items per sighting from a point to a
// neighbour (direction angle and distance). Every line ends with a comma. Both files
// hold one or two sections (the site's zone, then an adjacent zone): a head line
// "zone,kind,grade,work name," and two groups, the known points (codes from 3001) and
// the new points (codes from 1), each closed by a line of empty items (18 commas in the
// first file, 9 in the second). The one reader and writer of both files.
#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kControlPointFormatFile = "XYmouKizyunFormat.sav";
inline constexpr const char* kSightingFormatFile = "XYmouSizyunFormat.sav";

struct FormatHead {
    int areaNo = 0, adjustKind = 0, gradeCode = 0;
    std::string workName;
    bool operator==(const FormatHead&) const = default;
};

// An angle as the lines hold it: degrees (without sign), minutes, seconds.
struct FormatAngle {
    int D = 0, M = 0;
    double S = 0;
    bool operator==(const FormatAngle&) const = default;
};

struct ControlPointLine {
    int code = 0;
    std::string name;
    std::string kind;          // the grade item; empty for a known point
    FormatAngle latitude, longitude;
    double X = 0, Y = 0, H = 0, N = 0;
    // False for a point outside the geoid model: its geoid height item is empty.
    bool hasGeoidHeight = true;
    bool convergenceNegative = false;
    FormatAngle convergence;   // its magnitude
    double scale = 1;
    bool operator==(const ControlPointLine&) const = default;
};

struct SightingLine {
    int code = 0;              // the code of the point's control-point line
    std::string name, sighted;
    int order = 0;             // 1, 2, ... in ascending direction angle
    FormatAngle direction;
    double distance = 0;
    bool operator==(const SightingLine&) const = default;
};

template <typename Line>
struct FormatSection {
    FormatHead head;
    std::vector<Line> known, fresh;
    bool operator==(const FormatSection&) const = default;
};
using ControlPointSection = FormatSection<ControlPointLine>;
using SightingSection = FormatSection<SightingLine>;

// The text of the lines as the writer makes them. `directionDecimals` is the decimals
// of the seconds of a direction angle: 1 after a rigorous adjustment, 0 after a simple
// one.
std::string formatHeadLine(const FormatHead& head);
std::string controlPointFormatLine(const ControlPointLine& line);
std::string sightingFormatLine(const SightingLine& line, int directionDecimals);
inline constexpr const char* kControlPointSeparator = ",,,,,,,,,,,,,,,,,,";
inline constexpr const char* kSightingSeparator = ",,,,,,,,,";

// Writes both files whole (each atomically), the sections in order.
void writeResultFormats(const std::filesystem::path& siteFolder, const std::vector<ControlPointSection>& points,
                        const std::vector<SightingSection>& sightings, int directionDecimals);

// Reads up to two sections. Throws RuntimeError FileNotFound for a missing file; a file
// that ends before a section's second closing line, a line of fewer items than its
// layout, a number that is neither blank nor a plain number (nor a field's overflow
// form) and a whole number out of range are refused naming the file and line.
std::vector<ControlPointSection> readControlPointFormat(const std::filesystem::path& siteFolder);
std::vector<SightingSection> readSightingFormat(const std::filesystem::path& siteFolder);

}  // namespace zv::control
