/*
 * Copies the adjusted X and Y of the route points into the reduced observations: both files are
 * read whole, matched by trimmed station name in memory, and the record file is rewritten at the
 * end.
 */
#include "control/bas_T_Suihei_Ho_Kek.h"

#include "control/ReducedObservations.h"
#include "control/RouteResultFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::control::bas_T_Suihei_Ho_Kek {

void StoreAdjustedXY(const std::filesystem::path& siteFolder) {
    std::vector<ReducedObservation> records = readReducedObservations(siteFolder);
    if (static_cast<int>(records.size()) > kMaxRecords) throw RuntimeError::of(err::Subscript);
    const RouteCoordinates xy = readRouteCoordinates(siteFolder);
    // Known points and junctions appear in several routes, with the same values.
    for (const RouteXY& route : xy.routes)
        for (const RoutePointXY& p : route.points)
            for (ReducedObservation& r : records)
                if (text::trimmed(r.StationName) == p.name) {
                    // A station can own several records, so the scan goes on after a match.
                    r.StationX = p.X;
                    r.StationY = p.Y;
                }
    writeReducedObservations(siteFolder, records);
}

}  // namespace zv::control::bas_T_Suihei_Ho_Kek
