/*
 * Carries the names of the adjustment input back into the entry data; angles, coordinates and
 * distances are left behind.
 */
#include "control/adjust/bas_T_KaniData.h"

#include "control/files/SimpleNetworkFiles.h"

namespace zv::control::bas_T_KaniData {

void RebuildEntryData(const std::filesystem::path& siteFolder) {
    const SimpleNetworkData network = readNetworkData(siteFolder);
    SimpleEntryData entry;
    entry.workNameLine = network.workNameLine;
    for (const NetworkPoint& p : network.knownPoints) entry.knownPoints.push_back({p.name, p.reference});
    for (const NetworkPoint& p : network.junctions) entry.junctions.push_back({p.name, p.reference});
    for (const NetworkRoute& r : network.routes) {
        // Backward reference A, stations 1 and 2 and forward reference B become A, 1, 2, B; the
        // first and last names must stay the references.
        EntryRoute route{r.number, {r.backReference}};
        for (const RouteStation& s : r.stations) route.names.push_back(s.name);
        route.names.push_back(r.foreReference);
        entry.routes.push_back(std::move(route));
    }
    writeEntryData(siteFolder, entry);
}

}  // namespace zv::control::bas_T_KaniData
