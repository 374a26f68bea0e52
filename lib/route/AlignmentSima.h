#pragma once
// The computed centreline "Axialine.sav" written as an alignment SIMA file (data kind
// "04"): its points as A01 records, route 1 the IP line (BP, IP points, EP) and route 2 the
// centreline in chainage order with the circular arcs and clothoids of its curves, each
// element referring to the IP point of its curve.
#include "route/AxialineResults.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::route {

inline constexpr int kAlignmentSimaMaxPoints = 1000;

struct AlignmentPoint {
    int kind = 0;          // the record's point code
    std::string name;      // trimmed; a plus stake carries the last station's name before its own
    double X = 0, Y = 0, TD = 0, A1 = 0, R = 0, A2 = 0;
};

// The points the file holds, numbered from 1 in this order: IP points, stations, plus
// stakes, BP, EP and the main points of the curves. A plus stake within 0.001 of the added
// distance of the record before it or after it (plus and width stakes aside) is left out. More than
// kAlignmentSimaMaxPoints points raise RuntimeError.
std::vector<AlignmentPoint> collectAlignmentPoints(const std::vector<AxialineRecord>& records);

struct AlignmentSimaSettings {
    std::string routeName;   // written into G00 as given
    int areaNo = 0;          // the plane coordinate system
    double stationPitch = 20, calcPitch = 20;
};

// Every line of the file.
std::vector<std::string> alignmentSimaLines(const std::vector<AlignmentPoint>& points, const AlignmentSimaSettings& s);

// The lines for the site's centreline and run settings; FileNotFound when either file is
// missing. Nothing is written.
std::vector<std::string> makeAlignmentSima(const std::filesystem::path& siteFolder, const std::string& routeName,
                                           int areaNo);

// Replaces `target` with these lines (CP932, CR LF).
void writeAlignmentSima(const std::filesystem::path& target, const std::vector<std::string>& lines);

}  // namespace zv::route
