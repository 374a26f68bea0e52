/*
 * Builds the intermediate SIMA file from the site's cross-section results. MakeSimaFile reads the
 * results, has simaFileLines turn them into records, writes these and returns the station count,
 * from which the number of sheets is later worked out. A failure at any of these steps goes
 * through the same removal of the intermediate file.
 */
#include "SectionSimaFile.h"

#include "dxf/ListDrawing.h"
#include "exchange/SimaSectionRecords.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::sectdrafter {

namespace {

constexpr auto Route = exchange::SimaSectionLayout::Route;

// The route name is the first item of the results' first line.
std::string routeName(const std::string& routeLine)
{
    const auto comma = routeLine.find(',');
    return text::trimmed(comma == std::string::npos ? routeLine : routeLine.substr(0, comma));
}

}  // namespace

std::vector<std::string> simaFileLines(const std::string& workName, const route::RoadsectionResults& results)
{
    std::vector<std::string> lines = {"G00,02," + workName + ",", "Z00,/ 横断 /,",
                                      exchange::simaI00Line(routeName(results.routeLine))};
    for (const auto& st : results.stations) {
        lines.push_back(exchange::simaI01Line(Route, st.name, st.added, st.ground, st.pileHead));
        for (const auto& p : st.points) {
            // A second height within 0.0001 of zero counts as not given, and the point becomes a
            // single I02 record. Beyond that, on either side of zero, it is written as a pile with
            // both heights.
            if (std::fabs(p.second) > 0.0001) {
                for (auto& l : exchange::simaPileLines(Route, p.code, p.offset, p.ground,
                                                       exchange::simaRoutePileName(p.offset), p.second, ""))
                    lines.push_back(std::move(l));
            } else {
                lines.push_back(exchange::simaI02Line(Route, p.code, p.offset, p.ground));
            }
        }
    }
    // drawingLines stops at this mark, so it has to follow the last station's points.
    lines.push_back(exchange::SimaI99Line);
    return lines;
}

int MakeSimaFile()
{
    const auto& g = site::gs();
    const auto target = text::sitePath(g.GenbaFolder, SimaFileName);
    try {
        const auto results = route::readRoadsectionResults(g.GenbaFolder);
        if (!results)
            throw text::fileNotFound(route::kRoadsectionKekkaFile);
        text::atomicWriteLines(target, simaFileLines(g.WorkName, *results));
        return static_cast<int>(results->stations.size());
    } catch (...) {
        // Leaves by rethrowing, so no count is returned and the caller has to catch the error.
        dxf::DropIntermediateAndRethrow(g.GenbaFolder, SimaFileName);
    }
}

}  // namespace zv::sectdrafter
