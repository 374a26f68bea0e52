/*
 * Merges the coordinate and height files of a route calculation into one list of distinct points
 * and turns that list into point-file records. The two files are paired by position, route by
 * route and point by point. routeKnownNames picks the source of the known names by the kind of
 * calculation, and routeRegistrationRecords uses them to leave points out while numbering the rest
 * without gaps. The start points of an open traverse are also written and read back here; their
 * file content is built apart from the write, so a caller can replace it together with other
 * files.
 */
#include "control/files/RouteRegistration.h"

#include "calc/sub_Marume.h"
#include "control/files/KnownPointData.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>

namespace zv::control {

namespace {

constexpr size_t kMaxKnownNames = 100;

// Compares exactly, blanks included, so both sides must be in the same form: padded to 10
// characters for `seen`, trimmed for the known names.
bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

RouteRegistration readRouteRegistration(const std::filesystem::path& siteFolder) {
    const RouteCoordinates xy = readRouteCoordinates(siteFolder);
    const std::vector<RouteH> heights = readRouteHeights(siteFolder);
    // Passing the number of height routes as the route index makes routeHeightsShort report a
    // missing route, not a route short of points. Surplus routes or points in the height file are
    // ignored.
    if (heights.size() < xy.routes.size()) throw routeHeightsShort(heights, heights.size());
    RouteRegistration out{xy.areaNo, xy.gradeCode, {}};
    std::vector<std::string> seen;   // 10-character names
    for (size_t r = 0; r < xy.routes.size(); ++r) {
        const auto& points = xy.routes[r].points;
        const auto& hs = heights[r].points;
        if (hs.size() < points.size()) throw routeHeightsShort(heights, r);
        for (size_t i = 0; i < points.size(); ++i) {
            // The key is cut to 10 characters, so names that agree in their first 10 count as one
            // point.
            const std::string key = routeName10(hs[i].name);
            // The first appearance wins, with its coordinates and height: a closed route K1, P1,
            // P2, K1 gives K1, P1, P2.
            if (contains(seen, key)) continue;
            seen.push_back(key);
            out.points.push_back({hs[i].name, points[i].X, points[i].Y, hs[i].H});
        }
    }
    return out;
}

std::vector<std::string> readOpenTraverseKnownNames(const std::filesystem::path& siteFolder) {
    const auto file = text::findFile(siteFolder, kOpenTraverseKnownFile);
    if (!file) throw text::fileNotFound(kOpenTraverseKnownFile);
    std::vector<std::string> names;
    auto rows = text::RowReader::fromFile(*file);
    while (!rows.atEnd()) {
        const text::LineItems items = rows.row();
        if (items.size() == 0) continue;
        // Only the names are taken, but a line cut short or a coordinate that is no plain
        // number shows the file is damaged: refused naming the line rather than trusted
        // for its names.
        items.require(3);
        items.plainNumber(1);
        items.plainNumber(2);
        const std::string name = items.name(0);
        if (!name.empty() && !contains(names, name)) names.push_back(name);
    }
    return names;
}

text::FileBytes openTraverseKnownPointsFile(const std::filesystem::path& siteFolder,
                                            const std::vector<OpenTraverseStart>& starts) {
    std::vector<std::string> lines;
    for (const OpenTraverseStart& s : starts) lines.push_back(text::writeItems({s.name, s.X, s.Y}));
    return {text::sitePath(siteFolder, kOpenTraverseKnownFile), text::linesBytes(lines)};
}

void writeOpenTraverseKnownPoints(const std::filesystem::path& siteFolder, const std::vector<OpenTraverseStart>& starts) {
    const text::FileBytes f = openTraverseKnownPointsFile(siteFolder, starts);
    text::atomicWrite(f.file, f.bytes);
}

std::vector<std::string> routeKnownNames(const std::filesystem::path& siteFolder, int kind) {
    std::vector<std::string> names;
    if (kind == kSimpleNetworkKind) {
        // Names after the first 100 are dropped without an error. A name may stand in the list
        // twice, which does not matter to a membership test.
        for (const NetworkPoint& p : readNetworkData(siteFolder).knownPoints)
            if (names.size() < kMaxKnownNames) names.push_back(text::trimmed(p.name));
    } else if (kind == kTraverseKind) {
        for (const KnownPointRow& row : readKnownPointRows(siteFolder)) names.push_back(text::trimmed(row.name));
    } else if (kind == kOpenTraverseKind) {
        names = readOpenTraverseKnownNames(siteFolder);
    }
    return names;
}

std::vector<site::TrvRecord> routeRegistrationRecords(const std::vector<RoutePoint>& points,
                                                      const std::vector<std::string>& knownNames, bool includeKnown,
                                                      int32_t first) {
    std::vector<site::TrvRecord> records;
    int32_t no = first;
    for (const RoutePoint& p : points) {
        // The known names come trimmed from routeKnownNames, so the point's name is trimmed before
        // it is looked up.
        if (!includeKnown && contains(knownNames, text::trimmed(p.name))) continue;
        site::TrvRecord r;
        // The number moves on for kept points only: from first = 5, the points A, K, B with K
        // known and left out become A 5 and B 6.
        r.No = no++;
        r.Name = text::fun_Str_Format::Str_Format(p.name, 15, 0);
        r.X = calc::sub_Marume::Marume(p.X, 3);
        r.Y = calc::sub_Marume::Marume(p.Y, 3);
        // Without this test the marker 8888.888 would be registered as a real height. The small
        // tolerance avoids relying on exact equality of doubles.
        r.H = std::fabs(p.H - kNotComputed) < 0.000001 ? 0 : calc::sub_Marume::Marume(p.H, 3);
        r.Code = 1;
        records.push_back(r);
    }
    return records;
}

}  // namespace zv::control
