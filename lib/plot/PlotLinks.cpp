/*
 * Turns line-file records into drawable routes and network observations into direction lines. A
 * route passes from readLinkRoutes through routeVertices to routeDrawing; a vertex that is not
 * found travels along as an empty value, so its neighbours are not joined across the gap.
 * directionLines works from the plot table alone, but its result depends on the scale and has to
 * be made again when that changes.
 */
#include "plot/PlotLinks.h"

#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Jyuusin.h"
#include "parcel/ParcelFile.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zv::plot {

// One LinkRoute is reused for all blocks: a start record clears its points, and an "F00" leaves
// the category of the last "D00" in place. A route enters the result only at its end record.
LinkRoutes readLinkRoutes(parcel::ParcelReader& reader) {
    LinkRoutes out;
    LinkRoute current;
    parcel::ParcelRecord rec;
    bool open = false;   // a block begun and not yet closed
    while (reader.next(rec)) {
        open = open || rec.tag == "D00" || rec.tag == "F00";
        if (rec.tag == "D00") {
            current.name = rec.text(2);
            current.type = rec.integer(3);
            current.category = rec.text(4);
            current.points.clear();
        } else if (rec.tag == "F00") {
            current.name = rec.text(3);
            current.type = 2;
            current.points.clear();
        } else if (rec.tag == "B01") {
            const long no = rec.pointNumber(1);
            // Returns at once, without the check for an unclosed block: the route in progress is
            // dropped and only its name is reported. This also guarantees point numbers of 1 or
            // more to routeVertices, which indexes with no - 1.
            if (no < 1) {
                out.zeroPointRoute = current.name;
                return out;
            }
            if (current.points.size() >= static_cast<size_t>(kRouteVertexCapacity))
                throw text::limitReached("1 本の結線の点は " + std::to_string(kRouteVertexCapacity) + " 点まで",
                                         "結線 " + text::trimmed(current.name));
            current.points.push_back(static_cast<int32_t>(no));
        } else if (rec.tag == "D99" || rec.tag == "F99") {
            out.routes.push_back(current);
            open = false;
        }
    }
    // A file cut before a block's end would lose the block without a word.
    if (open)
        throw reader.endsInside("画地または路線");
    return out;
}

PlotMessage zeroPointMessage(int mode, const std::string& routeName) {
    const std::string prefix = mode == 11 ? "画地データ " : "ContKessenData.dat";
    return {"エラー", prefix + routeName + " 路線に点番０が含まれています。\n\nこれ以降の、結線は表示されません。"};
}

// Gives one result per point number, in route order, so positions still match the route. Mode 11
// indexes the table directly; any other mode searches it from the start, and the first entry with
// the number wins.
std::vector<std::optional<PlotCoord>> routeVertices(int mode, const LinkRoute& route,
                                                    const std::vector<PlotEntry>& entries) {
    std::vector<std::optional<PlotCoord>> out;
    out.reserve(route.points.size());
    for (int32_t no : route.points) {
        std::optional<PlotCoord> at;
        if (mode == 11) {
            // Entry n is point n; the table holds its capacity, unset entries at 0, 0.
            if (no > kPlotCapacity)
                throw text::limitReached("結線の点番号は " + std::to_string(kPlotCapacity) + " まで", "点番号 " + std::to_string(no));
            if (static_cast<size_t>(no) <= entries.size())
                at = PlotCoord{entries[no - 1].X, entries[no - 1].Y};
            else
                at = PlotCoord{0, 0};
        } else {
            auto it = std::find_if(entries.begin(), entries.end(), [no](const PlotEntry& e) { return e.number == no; });
            if (it != entries.end()) at = PlotCoord{it->X, it->Y};
        }
        out.push_back(at);
    }
    return out;
}

RouteDrawing routeDrawing(const LinkRoute& route, const std::vector<std::optional<PlotCoord>>& vertices) {
    RouteDrawing d;
    std::vector<std::optional<PlotCoord>> path = vertices;
    // Repeating the first vertex makes the segment loop below draw the closing side: corners 1, 2,
    // 3 become 1, 2, 3, 1 and give three segments. The centroid is taken from the same closed
    // ring, less the vertices without coordinates.
    if (route.type == 1 && !path.empty()) {
        path.push_back(path.front());
        std::vector<calc::PlanePoint> closed;
        for (const auto& v : path)
            if (v) closed.push_back({v->X, v->Y});
        if (!closed.empty()) {
            const calc::PlanePoint c = calc::sub_Jyuusin::Jyuusin(closed);
            d.labelAt = PlotCoord{c.X, c.Y};
        }
    } else if (path.size() >= 2 && path[0] && path[1]) {
        // Both ends of the first segment must have coordinates; otherwise the route gets no label,
        // even if later segments are drawn.
        d.labelAt = PlotCoord{(path[0]->X + path[1]->X) / 2, (path[0]->Y + path[1]->Y) / 2};
    } else if (path.size() == 1 && path[0]) {
        d.labelAt = path[0];
    }
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i - 1] && path[i]) d.segments.emplace_back(*path[i - 1], *path[i]);
    return d;
}

std::vector<std::pair<PlotCoord, PlotCoord>> directionLines(const PlotData& data, double scale) {
    std::vector<std::pair<PlotCoord, PlotCoord>> lines;
    const auto& known = data.knownNames;
    auto isKnown = [&known](const std::string& n) { return std::find(known.begin(), known.end(), n) != known.end(); };
    std::unordered_map<std::string, const PlotEntry*> firstByName;
    // try_emplace keeps the first entry of a name and ignores later ones, so a station with many
    // observations is represented by its first entry. The stored pointers refer to data.entries,
    // which must not change while the map is in use.
    for (const auto& e : data.entries) firstByName.try_emplace(e.name, &e);
    for (const auto& e : data.entries) {
        auto it = firstByName.find(e.name2);
        if (it == firstByName.end()) continue;  // the sighted point is not in the plot
        PlotCoord p1{e.X, e.Y};
        PlotCoord p2{it->second->X, it->second->Y};
        // Only a direction between two different known points is shortened; a known point's own
        // entry has equal names and keeps its end as looked up.
        if (e.name != e.name2 && isKnown(e.name) && isKnown(e.name2)) {
            const auto g = calc::sub_Gyaku::Gyaku(p2.X - p1.X, p2.Y - p1.Y);
            const double t = calc::sub_Deg_Rad::Deg_Rad(g.T);
            const double stub = text::checkedDiv(800.0, scale);
            // At scale 8 the stub is 800 / 8 = 100 m: points 500 m apart get 100 m, since 225 is
            // more, while points 100 m apart get 45 m. Staying below half keeps the stubs drawn
            // from both ends from meeting.
            const double len = 0.45 * g.S < stub ? 0.45 * g.S : stub;
            p2 = {p1.X + len * std::cos(t), p1.Y + len * std::sin(t)};
        }
        lines.emplace_back(p1, p2);
    }
    return lines;
}

}  // namespace zv::plot
