#pragma once
// "Roadprofile_Sima.sav": the longitudinal results of the site copied into one SIMA
// profile block (route layout), from which the drawing is made and which the user can
// read in the viewer. Head lines "G00,02,<work name>," and "Z00,/ 縦断 /,", then
// "H00,,<route>,", one H01 record per result row (kind 1 a named station, 2 a ground
// point without a name) and "H99," last.
#include "route/ProfileFiles.h"

#include <string>
#include <string_view>
#include <vector>

namespace zv::profdrafter {

inline constexpr const char* SimaFileName = "Roadprofile_Sima.sav";

// The extent of the route in the rows written: lowest and highest ground height,
// smallest and largest chainage. Before any row they stand at 10000, -10000, 1000000
// and -1000000.
struct RouteMeasures {
    double lowestGround = 10000, highestGround = -10000;
    double smallestChainage = 1000000, largestChainage = -1000000;
};

struct SimaFile {
    std::vector<std::string> lines;
    RouteMeasures measures;
};

// The file's lines for the results given. Chainages are rounded to 3 decimals, ground
// heights to 2 and pile heads to 3 (half away from zero). An empty row of the results
// (chainage and ground both 0 under a name other than "NO.0", or a row without a name
// whose chainage is blank) is left out. A value beyond what the rounding holds raises
// Overflow naming the station (or the ground point after it) and the value's kind.
SimaFile simaFile(const std::string& workName, const route::ProfileResults& results);

// Writes the file anew from the site's "RoadprofileKekka.sav" and gives the route's
// measures. A missing or damaged results file raises RuntimeError and leaves no
// intermediate file behind, so that no earlier file passes for the results; the error
// then says that the earlier file went (dxf::intermediateRemovedNote).
RouteMeasures WriteProfileSima();

// One record of the profile block as the drawing reads it.
struct ProfileRow {
    std::string name;    // trimmed; empty for a ground point
    double td = 0;       // chainage
    double ground = 0;
    int kind = 0;        // 1 station, 2 ground point without a name
};

// The H01 records of the intermediate file's text, in file order: everything before the
// first H01 is passed over, reading stops at H99; any number of records. Each record is
// read from its own line: one cut short, a number that is none, a kind past the 16-bit
// range or a text that ends before H99 is refused naming `fileName` and the line.
std::vector<ProfileRow> readProfileRows(const std::string& simaText, std::string_view fileName = SimaFileName);

}  // namespace zv::profdrafter
