/*
 * Puts the adjusted horizontal positions back into the reduced observations. StoreAdjustedXY loads
 * the records, gets names and positions from adjustedPoints for the given kind of adjustment,
 * matches them by station name and rewrites the file; heights and unmatched stations keep their
 * values.
 */
#include "control/adjust/bas_T_Suihei_Ho_Kek.h"

#include "control/files/CountLimits.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteResultFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <string>
#include <vector>

namespace zv::control::bas_T_Suihei_Ho_Kek {

namespace {

struct AdjustedXY {
    std::string name;
    double X = 0, Y = 0;
};

// Every kind other than kRigorousKind takes its positions from the route results.
std::vector<AdjustedXY> adjustedPoints(const std::filesystem::path& siteFolder, int adjustKind) {
    std::vector<AdjustedXY> points;
    if (adjustKind == kRigorousKind) {
        // The new points only: the known points keep the coordinates they were given.
        for (const AdjustedPointRecord& p : readAdjustedPoints(siteFolder).fresh) points.push_back({text::trimmed(p.PointName), p.X, p.Y});
        return points;
    }
    // Known points and junctions appear in several routes, with the same values.
    for (const RouteXY& route : readRouteCoordinates(siteFolder).routes)
        for (const RoutePointXY& p : route.points) points.push_back({p.name, p.X, p.Y});
    return points;
}

}  // namespace

void StoreAdjustedXY(const std::filesystem::path& siteFolder, int adjustKind) {
    std::vector<ReducedObservation> records = readReducedObservations(siteFolder);
    requireCount(records.size(), kMaxRecords, reducedRecords(), "件");
    for (const AdjustedXY& p : adjustedPoints(siteFolder, adjustKind))
        for (ReducedObservation& r : records)
            if (text::trimmed(r.StationName) == p.name) {
                // The search goes on after a match, because a station has a record for each of its
                // sights and all must get the same position.
                r.StationX = p.X;
                r.StationY = p.Y;
            }
    // Reached only after both inputs were read, so a failed read changes nothing.
    writeReducedObservations(siteFolder, records);
}

}  // namespace zv::control::bas_T_Suihei_Ho_Kek
