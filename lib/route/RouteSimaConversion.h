#pragma once
// The route longitudinal and cross-section results ("RoadprofileKekka.sav",
// "RoadsectionKekka.sav") to and from a SIMA file of data kind "02" in the route layout
// (exchange/SimaSectionRecords.h). The results go through their own readers and writers
// (ProfileFiles.h, RoadsectionResults.h).
#include <filesystem>
#include <string>

namespace zv::route {

// What a conversion takes: 1 longitudinal only, 2 cross-sections only, 3 both.
enum RouteSimaRange : int { kSimaProfileOnly = 1, kSimaSectionsOnly = 2, kSimaBoth = 3 };

// Which result files an export lacks, found before anything is written.
enum class RouteSimaMissing { None, Both, Profile, Sections };
struct RouteSimaPlan {
    RouteSimaMissing missing = RouteSimaMissing::None;   // not None: the export cannot run
    int range = 0;   // the range to convert: "both" becomes the kind whose file exists
};
RouteSimaPlan planRouteSimaExport(const std::filesystem::path& siteFolder, int range);

// Writes `target` anew: the three header lines with `workName`, the profile block (range
// 1 or 3) and the section block (range 2 or 3). A profile row named other than "NO.0"
// whose added distance and ground height are both 0 is left out; a nameless row becomes a
// point of kind 2; a section point with a second height gives the pile's three lines.
// A result file without its route line raises InputPastEnd; faults of the result files
// are raised by their readers. Call after planRouteSimaExport, with the range it gave.
void exportRouteSima(const std::filesystem::path& siteFolder, const std::filesystem::path& target,
                     const std::string& workName, int range);

// True when either result file exists (an import would replace it).
bool routeResultsExist(const std::filesystem::path& siteFolder);

// Reads `source` whole, then writes the result file of each kind the range includes; the
// other is not touched. An H00 or I00 name that is blank takes the work name of the last
// G00 line. Station names are cut to 10 columns. A section point at the centre whose
// height is the station's pile height carries that height as its second height. Each
// record read holds its fields on its own line (an H01 may end after its second height),
// its added distance and, in I01 and I02, its height as plain numbers; H01 stands between
// H00 and H99, I01 and I02 between I00 and I99 (I02 after an I01), and every block closes
// before the next opens and before the file ends: a damaged file is refused naming the
// file and line (TypeMismatch). Raises
// FileNotFound for a missing source and the reader's faults before any file is replaced;
// the files of both kinds are replaced together or, on a full disk, neither.
void importRouteSima(const std::filesystem::path& siteFolder, const std::filesystem::path& source, int range);

}  // namespace zv::route
