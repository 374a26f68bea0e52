/*
 * Composes every control point line and sighting line in memory and hands them to the file layer
 * in one last step. WriteResultFormats loads the adjusted points, stationPairs reduces the
 * observations to pairs of point names, and a Writer combines the two into one ControlPointSection
 * and one SightingSection per printed zone. The lines of the two sections are tied together by a
 * running code, so a point's sightings and its own line must be made under the same value. An
 * exception during composing passes over the write call.
 */
#include "control/books/bas_XYmou_seika_13.h"

#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_XY_BL.h"
#include "control/books/ResultValueNaming.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteResultFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <vector>

namespace zv::control::bas_XYmou_seika_13 {

namespace {

constexpr int kMaxPairs = 3000;       // the observations a horizontal adjustment takes
constexpr int kMaxNeighbourEnds = 50;

// Point names are compared in this form only. Both sides of a comparison must go through it,
// otherwise padding alone would make two spellings of one point differ.
std::string key(std::string_view name) { return text::trimmed(routeName10(text::trimmed(name))); }

// The cadastral traverse grades and grades 3 and 4 work on millimetre coordinates and
// whole-second directions.
bool roundedGrade(int grade) { return grade == 3 || grade == 4 || (grade >= 21 && grade <= 26); }

struct Pair {
    std::string from, to;
};

// The station pairs of the horizontal observations: distances, fixed directions and the
// angle groups (a group opens with its station; a row without a sighted point closes it;
// a group that opens without a station ends the section).
std::vector<Pair> stationPairs(const bas_T_GenmituData::RigorousData& data) {
    std::vector<Pair> pairs;
    // The size is tested before the insertion, so 3000 pairs are accepted and the next one throws.
    auto add = [&](const std::string& from, const std::string& to) {
        if (static_cast<int>(pairs.size()) == kMaxPairs) throw text::RuntimeError(text::err::Subscript, "観測データ Over Flow  Max= 3000件");
        pairs.push_back({key(from), key(to)});
    };
    // A distance under 1e-6 counts as not measured and connects nothing.
    for (const auto& d : data.distances)
        if (d.distance >= 1e-6) add(d.station, d.sighted);
    for (const auto& f : data.fixed)
        if (!f.station.empty()) add(f.station, f.sighted);
    // `from` is carried over the rows of a group. The rows (A, B), (blank, C), (blank, blank),
    // (blank, D) give A-B and A-C; the third closes the group and the fourth ends the loop,
    // because a sighting has already been seen. Before the first sighting, rows without a station
    // are only skipped.
    bool inGroup = false, started = false;
    std::string from;
    for (const auto& row : data.angles) {
        if (!inGroup) {
            if (row.station.empty()) {
                if (started) break;
                continue;
            }
            from = row.station;
            inGroup = true;
        }
        if (row.sighted.empty()) {
            inGroup = false;
            continue;
        }
        started = true;
        add(from, row.sighted);
    }
    return pairs;
}

// `decimals` applies to the seconds: 1 for direction angles, 4 for latitude, longitude and
// convergence.
FormatAngle angle(double degrees, int decimals) {
    const auto a = calc::sub_HmsCut::HmsCut(degrees, decimals);
    return {a.D, a.M, a.S};
}

// `point` refers into the lists of the AdjustedPoints and is valid only while they live unchanged.
// `alpha` is in degrees in the printed zone, `distance` is the length on the ellipsoid.
struct Neighbour {
    const AdjustedPointRecord* point;
    double alpha = 0, distance = 0;
};

// Keeps a reference to the points, so the caller's AdjustedPoints must outlive it; the pairs are
// its own. A pass changes no member, so one Writer serves both zones.
class Writer {
public:
    Writer(const AdjustedPoints& points, std::vector<Pair> pairs) : points_(points), pairs_(std::move(pairs)) {
        areaNo_ = points.header.zone();
        grade_ = points.header.gradeCode();
    }

    // One pass in zone z: the known points, then the new ones.
    void pass(int z, const FormatHead& head, ControlPointSection& a, SightingSection& b) const {
        // Known points are numbered from 3001 and new ones from 1, afresh in each pass. `code`
        // goes by reference and advances only for a point that gets a line: if the second of three
        // new points has no neighbour, the other two get 1 and 2.
        a.head = b.head = head;
        int code = 3001;
        for (const AdjustedPointRecord& p : points_.known) point(p, true, z, code, a.known, b.known);
        code = 1;
        for (const AdjustedPointRecord& p : points_.fresh) point(p, false, z, code, a.fresh, b.fresh);
    }

private:
    // A position beyond what the lines convert or project (adjusted coordinates far off) is
    // said naming the point, or the two points of a neighbour line; nothing is written, the
    // lines being composed whole first.
    template <class Work>
    static auto naming(const std::string& who, Work&& work) -> decltype(work()) {
        return namingResultPoint(who, std::forward<Work>(work), "成果");
    }
    static std::string pointText(const AdjustedPointRecord& p) { return pointLabel(text::trimmed(p.PointName)); }

    const AdjustedPointRecord* find(const std::vector<AdjustedPointRecord>& list, const std::string& name) const {
        for (const AdjustedPointRecord& p : list)
            if (key(p.PointName) == name) return &p;
        return nullptr;
    }

    void point(const AdjustedPointRecord& p, bool known, int z, int& code, std::vector<ControlPointLine>& lines,
               std::vector<SightingLine>& sightings) const {
        const std::string name = key(p.PointName);
        // The stored coordinates belong to areaNo_ whatever zone is printed, so the way to zone z
        // leads through latitude and longitude. Both convergences are needed below to turn the
        // direction angles.
        const auto bl = naming(pointText(p), [&] { return calc::sub_XY_BL::XY_BL(areaNo_, p.X, p.Y); });
        const auto plane = naming(pointText(p), [&] { return calc::sub_Latlonplane::Latlonplane(z, bl.B, bl.L); });

        std::vector<std::string> ends;
        // A pair counts at both of its ends, so a line observed from one side only still makes
        // each point a neighbour of the other.
        for (const Pair& pr : pairs_) {
            if (pr.from == name) ends.push_back(pr.to);
            if (pr.to == name) ends.push_back(pr.from);
        }
        // Repeated lines are counted here, before duplicates are dropped: a distance and a
        // direction between A and B already make two ends at A.
        if (static_cast<int>(ends.size()) > kMaxNeighbourEnds)
            throw text::limitReached("1 点を結ぶ観測は " + std::to_string(kMaxNeighbourEnds) + " まで",
                                     "点 " + text::trimmed(p.PointName) + " に " + std::to_string(ends.size()) + " あります");

        const bool rounded = roundedGrade(grade_);
        auto r3 = [&](double v) { return rounded ? calc::sub_Marume::Marume(v, 3) : v; };
        std::vector<Neighbour> neighbours;
        for (size_t i = 0; i < ends.size(); ++i) {
            if (ends[i].empty()) continue;
            // For a known point only the new points are searched. For a new point the known list
            // comes first, so a name present in both lists resolves to the known point. A name in
            // neither list is passed over.
            const AdjustedPointRecord* n = known ? nullptr : find(points_.known, ends[i]);
            if (!n) n = find(points_.fresh, ends[i]);
            if (!n) continue;
            naming(pairLabel(text::trimmed(p.PointName), text::trimmed(n->PointName)), [&] {
                const double X = r3(p.X), Y = r3(p.Y), Xn = r3(n->X), Yn = r3(n->Y);
                const auto inverse = calc::sub_Gyaku::Gyaku(Xn - X, Yn - Y);
                const auto st = calc::sub_ST_Hosei::ST_Hosei(areaNo_, X, Y, Xn, Yn);
                // Taking off the t - T correction and the convergence of the stored zone leaves
                // the geodesic azimuth; adding the convergence of zone z gives the direction
                // there. With T = 0.5, no correction and convergences of 0.4 and -0.7 degrees the
                // sum is -0.6, which the next step brings to 359.4.
                double alpha = inverse.T - st.correction1 - bl.gamma + plane.gamma;
                if (alpha < 0) alpha += 360;
                else if (alpha >= 360) alpha -= 360;
                // The rounded parts are packed as degrees, minutes and seconds in one number for
                // Hr: 12° 34' 56" becomes 12.3456 and returns as 12.582222 degrees.
                if (rounded) {
                    const auto h = calc::sub_Hms::Hms(alpha);
                    alpha = calc::sub_Hr::Hr(h.Dr + h.Mr / 100.0 + h.Sr / 10000.0).degrees;
                }
                neighbours.push_back({n, alpha, text::checkedDiv(inverse.S, st.s)});
            });
            // Blanks the later mentions of this neighbour, so it is listed once however often it
            // was observed. The test at the loop's head skips the blanks.
            for (size_t j = i + 1; j < ends.size(); ++j)
                if (ends[j] == ends[i]) ends[j].clear();
        }
        if (neighbours.empty()) return;

        // Ascending direction angle; equal angles keep the order they were met in.
        std::vector<bool> done(neighbours.size(), false);
        for (size_t order = 1; order <= neighbours.size(); ++order) {
            // The list size stands for "none chosen yet". Each round takes the smallest angle not
            // yet done: 200, 15 and 90 degrees get the orders 3, 1 and 2.
            size_t best = neighbours.size();
            for (size_t k = 0; k < neighbours.size(); ++k)
                if (!done[k] && (best == neighbours.size() || neighbours[k].alpha < neighbours[best].alpha)) best = k;
            done[best] = true;
            const Neighbour& n = neighbours[best];
            naming(pairLabel(text::trimmed(p.PointName), text::trimmed(n.point->PointName)), [&] {
                sightings.push_back({code, secondName(p), secondName(*n.point), static_cast<int>(order), angle(n.alpha, 1), n.distance});
            });
        }

        ControlPointLine line;
        line.code = code;
        line.name = secondName(p);
        if (!known && grade_ != 5) line.kind = std::to_string(grade_);
        naming(pointText(p), [&] {
            line.latitude = angle(bl.B, 4);
            line.longitude = angle(bl.L, 4);
            // The magnitude is split here and the sign kept apart in convergenceNegative, since a
            // value such as -0° 12' has no degrees to carry a minus.
            line.convergence = angle(std::fabs(plane.gamma), 4);
        });
        // In a local system the plane coordinates are the adjusted ones as they stand.
        line.X = z == 0 ? p.X : plane.X;
        line.Y = z == 0 ? p.Y : plane.Y;
        line.H = p.Height;
        line.N = p.GeoidHeight;
        line.convergenceNegative = plane.gamma < 0;
        line.scale = plane.m;
        lines.push_back(line);
        ++code;
    }

    // The name the result tables print: the second name, fitted to 10 columns.
    static std::string secondName(const AdjustedPointRecord& p) {
        // A point without a second name is printed under its point name.
        const std::string& s = text::trimmed(p.SecondName).empty() ? p.PointName : p.SecondName;
        return text::trimmed(text::fun_Str_Format::Str_Format(text::trimmed(s), 10, 0));
    }

    const AdjustedPoints& points_;
    std::vector<Pair> pairs_;
    int areaNo_ = 0, grade_ = 0;
};

}  // namespace

// A result of 0 means that no second pass is made. Zone 9 with grade 2 and a stored 10 gives 10;
// the same with grade 3 gives 0.
int adjacentZone(int areaNo, int gradeCode, int storedZone) {
    if (areaNo == 0 || gradeCode == 3 || gradeCode == 4 || gradeCode > 20) return 0;
    return storedZone;
}

RunResult WriteResultFormats(const std::filesystem::path& siteFolder, const std::string& workName, int adjustKind) {
    RunResult result;
    if (!text::findFile(siteFolder, kAdjustedPointFile)) {
        result.box = Stop{"エラー", "ＸＹ網平均計算の結果ファイル（XYmou_Kekka.sav）がありません。\n\n[ 平均計算 ] からやり直してください。"};
        return result;
    }
    const AdjustedPoints points = readAdjustedPoints(siteFolder);
    result.areaNo = points.header.zone();
    result.gradeCode = points.header.gradeCode();
    const Writer writer(points, stationPairs(bas_T_GenmituData::readRigorousData(siteFolder)));
    const int adjacent = adjacentZone(result.areaNo, result.gradeCode, points.header.nextPage());
    std::vector<ControlPointSection> a;
    std::vector<SightingSection> b;
    // The first round runs even for zone 0, because `a` is still empty then; a second round needs
    // a nonzero zone. Both lists grow together, so equal indices belong to the same zone.
    for (const int z : {result.areaNo, adjacent}) {
        if (!a.empty() && z == 0) break;
        a.emplace_back();
        b.emplace_back();
        writer.pass(z, {z, adjustKind, result.gradeCode, workName}, a.back(), b.back());
    }
    writeResultFormats(siteFolder, a, b, 1);
    return result;
}

}  // namespace zv::control::bas_XYmou_seika_13
