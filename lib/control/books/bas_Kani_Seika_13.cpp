/*
 * Turns the lines of the simple result file into one record per point and one per sighting, and
 * writes both formats in a single call at the end. The lines serve twice: as distinct points with
 * coordinates, and as a plain sequence of names in which an empty name parts the routes, so that
 * neighbours are found by position. The known points go first, then the rest, through the same
 * lambda, which appends to whichever section two pointers currently aim at. Known points without
 * coordinates are listed in the returned run.
 */
#include "control/books/bas_Kani_Seika_13.h"

#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_XY_BL.h"
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::control::bas_Kani_Seika_13 {

namespace {

struct Point {
    std::string name;   // trimmed
    double X = 0, Y = 0, H = 0, N = 0;
};

// The pointer leads into the list of points, which must not grow any more once neighbours are
// gathered.
struct Neighbour {
    const Point* point;
    double T;   // plane direction angle from the station, for the order
};

FormatAngle angleOf(const calc::sub_HmsCut::Result& r) { return {std::abs(r.D), r.M, r.S}; }

ControlPointLine pointLine(int areaNo, int code, const Point& p, const std::string& kind)
{
    const auto bl = calc::sub_XY_BL::XY_BL(areaNo, p.X, p.Y);
    ControlPointLine line;
    line.code = code;
    line.name = p.name;
    line.kind = kind;
    line.latitude = angleOf(calc::sub_HmsCut::HmsCut(bl.B, 4));
    line.longitude = angleOf(calc::sub_HmsCut::HmsCut(bl.L, 4));
    line.X = p.X;
    line.Y = p.Y;
    line.H = p.H;
    line.N = p.N;
    // N has been through a text file, so the marker for a point outside the model is matched
    // within 0.0005, not exactly.
    line.hasGeoidHeight = std::fabs(p.N - bas_Kani_Seika_Keisen::kOutsideModel) >= 0.0005;
    line.convergenceNegative = bl.gamma < 0;
    line.convergence = angleOf(calc::sub_HmsCut::HmsCut(std::fabs(bl.gamma), 4));
    line.scale = bl.m;
    return line;
}

SightingLine sightLine(int areaNo, int code, const Point& from, const Point& to, int sequence)
{
    const auto inverse = calc::sub_Gyaku::Gyaku(to.X - from.X, to.Y - from.Y);
    const auto st = calc::sub_ST_Hosei::ST_Hosei(areaNo, from.X, from.Y, to.X, to.Y);
    double angle = inverse.T - st.correction1;
    // The correction can carry the angle past north: 0.001 less 0.002 gives -0.001, which becomes
    // 359.999.
    if (angle < 0)
        angle += 360;
    else if (angle >= 360)
        angle -= 360;
    const auto h = calc::sub_Hms::Hms(angle);
    SightingLine line;
    line.code = code;
    line.name = from.name;
    line.sighted = to.name;
    line.order = sequence;
    line.direction = {h.Dr, h.Mr, static_cast<double>(h.Sr)};
    // Plane length over the line's scale factor: 1000 m at 0.9999 gives about 1000.100 m.
    line.distance = text::checkedDiv(inverse.S, st.s);
    return line;
}

}  // namespace

FormatRun WriteResultFormats(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    const auto results = bas_Kani_Seika_Keisen::readSimpleResults(siteFolder);
    // Route-end lines and repeated points count too; exactly kMaxPoints lines still pass.
    if (results.lines.size() > static_cast<size_t>(kMaxPoints))
        throw text::limitReached("成果表の行は " + std::to_string(kMaxPoints) + " 行まで", "簡易網平均の結果に " +
                                 std::to_string(results.lines.size()) + " 行あります");
    g.AreaNo = static_cast<int16_t>(results.areaNo);
    g.AdjustKind = static_cast<int16_t>(results.adjustKind);
    g.GradeCode = static_cast<int16_t>(results.gradeCode);
    g.WorkName = results.workName;
    const int areaNo = results.areaNo;

    std::vector<Point> points;
    auto find = [&](const std::string& name) -> const Point* {
        for (const auto& p : points)
            if (p.name == name)
                return &p;
        return nullptr;
    };
    // The first line of a name gives its coordinates: routes A, B, C and D, B, E leave five
    // points, with B as the first route has it.
    for (const auto& l : results.lines)
        if (!l.routeEnd && !find(l.name))
            points.push_back({l.name, l.X, l.Y, l.H, l.N});
    std::vector<std::string> lineNames;
    for (const auto& l : results.lines)
        lineNames.push_back(l.routeEnd ? std::string() : l.name);

    std::vector<std::string> known;
    for (const auto& k : readNetworkData(siteFolder).knownPoints)
        known.push_back(text::trimmed(k.name));

    const FormatHead head{results.areaNo, results.adjustKind, results.gradeCode, results.workName};
    ControlPointSection pointSection{head, {}, {}};
    SightingSection sightSection{head, {}, {}};
    std::vector<ControlPointLine>* pointLines = &pointSection.known;
    std::vector<SightingLine>* sightLines = &sightSection.known;
    FormatRun run;

    auto writePoint = [&](int code, const Point& p, const std::string& kind) {
        pointLines->push_back(pointLine(areaNo, code, p, kind));
        std::vector<Neighbour> neighbours;
        for (size_t i = 0; i < lineNames.size(); ++i) {
            if (lineNames[i] != p.name)
                continue;
            // For i = 0, i - 1 wraps to the largest size_t and is dropped by the range test; an
            // empty name keeps the search inside the route. A leg run by two routes is entered
            // twice.
            for (size_t j : {i - 1, i + 1}) {
                if (j >= lineNames.size() || lineNames[j].empty())
                    continue;
                if (neighbours.size() >= static_cast<size_t>(kMaxNeighbours))
                    throw text::limitReached("1 点を結ぶ路線は " + std::to_string(kMaxNeighbours) + " まで",
                                             "点 " + text::trimmed(p.name));
                // Not null: the name of each line that is not a route end was put into the points
                // above.
                const Point* n = find(lineNames[j]);
                neighbours.push_back({n, calc::sub_Gyaku::Gyaku(n->X - p.X, n->Y - p.Y).T});
            }
        }
        // Smallest direction angle first; equal angles keep their order.
        std::vector<bool> written(neighbours.size(), false);
        // Each round takes the smallest angle left; best equal to the size means none is picked
        // yet. Angles 200, 30, 30 come out as second, third, first. The order goes by the plane
        // angle, before the correction that sightLine applies.
        for (size_t sequence = 1; sequence <= neighbours.size(); ++sequence) {
            size_t best = neighbours.size();
            for (size_t k = 0; k < neighbours.size(); ++k)
                if (!written[k] && (best == neighbours.size() || neighbours[k].T < neighbours[best].T))
                    best = k;
            written[best] = true;
            sightLines->push_back(sightLine(areaNo, code, p, *neighbours[best].point, static_cast<int>(sequence)));
        }
    };

    int code = 3001;
    for (const auto& name : known) {
        const Point* p = find(name);
        if (!p) {
            // A skipped point uses up no code: with the second of three missing, the others get
            // 3001 and 3002.
            run.skippedKnownPoints.push_back(name);
            continue;
        }
        writePoint(code++, *p, "");
    }
    // Both pointers move before the loop, or the new points would join the known ones.
    pointLines = &pointSection.fresh;
    sightLines = &sightSection.fresh;
    code = 1;
    const std::string kind = "2" + std::to_string(results.gradeCode);
    for (const auto& p : points) {
        bool isKnown = false;
        for (const auto& k : known)
            isKnown = isKnown || k == p.name;
        if (!isKnown)
            writePoint(code++, p, kind);
    }
    // Whole seconds: the simple adjustment's directions carry no decimals.
    writeResultFormats(siteFolder, {pointSection}, {sightSection}, 0);
    return run;
}

}  // namespace zv::control::bas_Kani_Seika_13
