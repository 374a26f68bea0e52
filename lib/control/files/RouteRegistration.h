#pragma once
// The points of a route calculation (the simple adjustment, a traverse or an open
// traverse) as the point file registers them: each distinct point of "Kani_XY.sav" once,
// in the order it first appears, with its height from "Kani_H.sav"; and the known-point
// names of each kind of calculation, which the user may leave out.
#include "site/TrvFile.h"
#include "text/Files.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::control {

inline constexpr const char* kOpenTraverseKnownFile = "OpenKititen.sav";

// The kinds of route calculation (the program's adjustment kind).
inline constexpr int kSimpleNetworkKind = 2;
inline constexpr int kTraverseKind = 3;
inline constexpr int kOpenTraverseKind = 4;

struct RoutePoint {
    std::string name;   // as "Kani_H.sav" holds it, trimmed
    double X = 0, Y = 0, H = 0;   // H: kNotComputed when no height was adjusted
    bool operator==(const RoutePoint&) const = default;
};

struct RouteRegistration {
    int areaNo = 0, gradeCode = 0;   // of "Kani_XY.sav" line 1
    std::vector<RoutePoint> points;  // distinct, in order of first appearance
};

// Reads both route files. Throws RuntimeError FileNotFound when either is missing,
// InputPastEnd when the height file has fewer routes or points than the coordinate file.
RouteRegistration readRouteRegistration(const std::filesystem::path& siteFolder);

// The names of "OpenKititen.sav": the first item of each line, trimmed, each once.
// Throws RuntimeError FileNotFound when missing; a line of fewer than its three items
// (name, X, Y) or a coordinate that is no plain number is refused naming file and line.
std::vector<std::string> readOpenTraverseKnownNames(const std::filesystem::path& siteFolder);

// One line of "OpenKititen.sav": the start point of an open traverse route, its name as
// the entry file holds it, quoted, then X and Y.
struct OpenTraverseStart {
    std::string name;
    double X = 0, Y = 0;
};
// Rewrites the file whole (atomically), one line per route in route order (a point that
// starts two routes is written twice). Throws RuntimeError.
void writeOpenTraverseKnownPoints(const std::filesystem::path& siteFolder, const std::vector<OpenTraverseStart>& starts);
// The file writeOpenTraverseKnownPoints writes, for a replacement together with others.
text::FileBytes openTraverseKnownPointsFile(const std::filesystem::path& siteFolder,
                                            const std::vector<OpenTraverseStart>& starts);

// The known-point names of a kind: the known points of "KaniData.dat" (2, at most 100),
// the rows of "T_KititenData.dat" (3) or "OpenKititen.sav" (4); none for another kind.
// Throws RuntimeError as the readers.
std::vector<std::string> routeKnownNames(const std::filesystem::path& siteFolder, int kind);

// The point-file records of `points`, numbered from `first`: the name in 15 columns,
// X, Y and H rounded to millimetres (H 0 where it was not computed), code 1. Known
// points are left out (consuming no number) unless `includeKnown`.
std::vector<site::TrvRecord> routeRegistrationRecords(const std::vector<RoutePoint>& points,
                                                      const std::vector<std::string>& knownNames, bool includeKnown,
                                                      int32_t first);

}  // namespace zv::control
