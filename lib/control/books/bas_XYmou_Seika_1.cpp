/*
 * Appends one sheet per adjusted point to the survey report, listing direction angle and distance
 * to the points it was observed with. WritePointSheets reads the adjusted points and observations,
 * and Sheets composes the pages for the site's own zone and, if given, once more for an adjacent
 * zone. For each point the plane coordinates are converted to latitude and longitude and projected
 * into the sheet's zone, and the neighbours are found by name from the observations. After the
 * sheets the header record is rewritten and a closing page ends the report. Area, page number and
 * grade are set in gs() before any page is printed.
 */
#include "control/books/bas_XYmou_Seika_1.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_XY_BL.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "control/books/BookTitle.h"
#include "control/books/ResultValueNaming.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteResultFiles.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace zv::control::bas_XYmou_Seika_1 {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;

// A line of `n` blanks and the parts one after the other.
std::string indented(int n, std::initializer_list<std::string_view> parts) {
    std::string line = text::Space(n);
    for (std::string_view part : parts) line.append(part);
    return line;
}
std::string left10(const std::string& t) { return text::fun_Str_Format::Str_Format(t, 10, 0); }
// The trimmed text right-aligned in 10 characters.
std::string right10(const std::string& t) {
    const std::string name = text::trimmed(routeName10(t));
    // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are passed
    // over. "点A" has 4 bytes but counts as 2 and gets 8 blanks. The subtraction relies on
    // routeName10 leaving at most 10 characters.
    int count = 0;
    for (unsigned char c : name) count += (c & 0xC0) != 0x80;
    return text::Space(10 - count) + name;
}
// Degrees, minutes and seconds rounded to `decimals` (4 or 1): R3, R3, then F(8, 4) or F(5, 1).
std::string dms(double degrees, int decimals) {
    const auto h = calc::sub_HmsCut::HmsCut(degrees, decimals);
    // With 4 decimals the widths add up to 3 + 3 + 8 = 14, the same width that head leaves blank
    // for a position it does not show.
    return text::padLeft(std::to_string(h.D), 3) + text::padLeft(std::to_string(h.M), 3) +
           Dbl_Format(h.S, decimals == 4 ? 8 : 5, decimals);
}

struct Point {
    std::string name, second;
    double X = 0, Y = 0, geoid = 0;
    bool known = false;
};

// Points into the vectors of known and fresh points owned by WritePointSheets, so those must not
// grow or move while sheets are made.
struct Neighbour {
    const Point* point;
    double alpha, distance;
};

class Sheets {
public:
    // The zone held here is the one the coordinates belong to; the z handed to pass, sheet and
    // head is the one a sheet is shown in. They differ only in the pass for the adjacent zone.
    Sheets(text::TextWriter& out, int zone) : out_(out), zone_(zone) {}

    void pass(int z, const std::vector<Point>& known, const std::vector<Point>& fresh,
              const std::vector<bas_XYmou_Keisan::Observation>& observations) {
        for (const auto* list : {&known, &fresh})
            for (const Point& p : *list) sheet(z, p, known, fresh, observations);
    }

private:
    // A position beyond what a sheet converts or projects (adjusted coordinates far off) is
    // said naming the point, or the two points of a neighbour line (namingResultPoint).
    static std::string pointText(const Point& p) { return pointLabel(text::trimmed(p.name)); }
    static std::string pairText(const Point& p, const Point& n) { return pairLabel(text::trimmed(p.name), text::trimmed(n.name)); }

    // The key must already have gone through routeName10, as only the list side is converted here.
    // The first match counts; null means the name is not in the list.
    static const Point* find(const std::vector<Point>& list, const std::string& key) {
        for (const Point& p : list)
            if (routeName10(p.name) == key) return &p;
        return nullptr;
    }

    void sheet(int z, const Point& p, const std::vector<Point>& known, const std::vector<Point>& fresh,
               const std::vector<bas_XYmou_Keisan::Observation>& observations) {
        const std::string key = routeName10(p.name);
        std::vector<std::string> entries;
        for (const auto& o : observations) {
            // The point may stand at either end of an observation, and the other end is its
            // neighbour.
            if (routeName10(o.from) == key) entries.push_back(routeName10(o.to));
            if (routeName10(o.to) == key) entries.push_back(routeName10(o.from));
            // Repeated observations of the same pair count here too, since duplicates are only
            // removed later.
            if (static_cast<int>(entries.size()) > kMaxNeighbourEntries)
                throw text::limitReached("1 点を結ぶ観測は " + std::to_string(kMaxNeighbourEntries) + " まで", "点 " + text::trimmed(p.name));
        }
        // Latitude, longitude and the convergence of the own zone come first, because the
        // projection into the sheet's zone starts from them.
        const auto bl = namingResultPoint(pointText(p), [&] { return calc::sub_XY_BL::XY_BL(zone_, p.X, p.Y); });
        const auto here = namingResultPoint(pointText(p), [&] { return calc::sub_Latlonplane::Latlonplane(z, bl.B, bl.L); });
        std::vector<Neighbour> neighbours;
        for (size_t i = 0; i < entries.size(); ++i) {
            // Empty entries are mainly repeats cleared by the loop below.
            if (entries[i].empty()) continue;
            // Known points are never neighbours of known points.
            const Point* n = p.known ? nullptr : find(known, entries[i]);
            if (!n) n = find(fresh, entries[i]);
            // An observed point that is in neither list searched gets no line.
            if (!n) continue;
            namingResultPoint(pairText(p, *n), [&] {
                const auto g = calc::sub_Gyaku::Gyaku(n->X - p.X, n->Y - p.Y);
                const auto st = calc::sub_ST_Hosei::ST_Hosei(zone_, p.X, p.Y, n->X, n->Y);
                // The plane direction is freed of the arc correction and of the own zone's
                // convergence, then turned by that of the sheet's zone. With T 0.5, no correction
                // and convergences 0.5 and -0.6 the result is -0.6, which the next line brings to
                // 359.4.
                double alpha = g.T - st.correction1 - bl.gamma + here.gamma;
                if (alpha < 0) alpha += 360;
                if (alpha >= 360) alpha -= 360;
                // Dividing by the line scale factor turns the plane distance back into the
                // distance on the ellipsoid: 1000.000 m at 0.9999 gives 1000.100 m.
                neighbours.push_back({n, alpha, text::checkedDiv(g.S, st.s)});
            });
            // Clears later repeats of this name so that a neighbour observed several times is
            // listed once. Clearing instead of erasing keeps the indexes of the outer loop valid.
            for (size_t k = i + 1; k < entries.size(); ++k)
                if (entries[k] == entries[i]) entries[k].clear();
        }
        // Leaves before the head is printed, so a point without neighbours uses no page.
        if (neighbours.empty()) return;
        // Ascending direction angle; equal angles keep the order they were met in.
        std::stable_sort(neighbours.begin(), neighbours.end(),
                         [](const Neighbour& a, const Neighbour& b) { return a.alpha < b.alpha; });
        namingResultPoint(pointText(p), [&] { head(z, p, bl, here, 3); });
        int onPage = 0;
        for (const Neighbour& n : neighbours) {
            // The page is broken only when another neighbour is waiting, so a sheet that exactly
            // fills its page is not followed by an empty one.
            if (onPage == kNeighbourLinesPerPage) {
                out_.line("\f");
                head(z, p, bl, here, 4);
                onPage = 0;
            }
            // The second name is taken from the known points first, and from the neighbour itself
            // only if it is not among them.
            const Point* named = find(known, routeName10(n.point->name));
            if (!named) named = n.point;
            const std::string direction = namingResultPoint(pairText(p, *n.point), [&] { return dms(n.alpha, 1); });
            out_.line(indented(23, {right10(n.point->name), "  ( ", left10(named->second), " )", text::Space(10), direction,
                                    text::Space(9), Dbl_Format(n.distance, 14, 3)}));
            out_.line();
            ++onPage;
        }
        out_.line("\f");
    }

    void head(int z, const Point& p, const calc::sub_XY_BL::Result& bl, const calc::sub_Latlonplane::Result& here,
              int emptyAfterGeoid) {
        site::sub_PageSokutiPrint::PageSokutiPrint(out_, zone_);
        empty(10);
        out_.line(indented(29, {"（ 座標系  ", std::to_string(z), " ）"}));
        empty(3);
        out_.line(indented(29, {right10(p.name), "  ( ", left10(p.second), " )"}));
        empty(3);
        out_.line(indented(41, {"° ′ ″", text::Space(40), "m"}));
        // Known points show only their coordinates in the sheet's zone. Both branches print four
        // lines, so the rest of the head stays in place.
        if (p.known) {
            out_.line(indented(29, {"緯　度", text::Space(42), "Ｘ", Dbl_Format(here.X, 14, 3)}));
            out_.line(indented(29, {"経  度", text::Space(42), "Ｙ", Dbl_Format(here.Y, 14, 3)}));
            out_.line();
            out_.line(indented(25, {"真北方向角"}));
        } else {
            // In zone 0 there is no projection, so position and convergence are left blank.
            const bool zoned = z != 0;
            out_.line(indented(29, {"緯　度", text::Space(3), zoned ? dms(bl.B, 4) : text::Space(14), text::Space(25), "Ｘ",
                                    Dbl_Format(here.X, 14, 3)}));
            out_.line(indented(29, {"経　度", text::Space(3), zoned ? dms(bl.L, 4) : text::Space(14), text::Space(25), "Ｙ",
                                    Dbl_Format(here.Y, 14, 3)}));
            out_.line();
            if (zoned)
                out_.line(indented(25, {here.gamma >= 0 ? "真北方向角  +" : "真北方向角  -", dms(std::fabs(here.gamma), 1)}));
            else
                out_.line(indented(25, {"真北方向角"}));
        }
        out_.line(indented(71, {"ジオイド高", !p.known && z != 0 ? Dbl_Format(p.geoid, 12, 3) : std::string()}));
        empty(emptyAfterGeoid);
        if (p.known)
            out_.line();
        else
            out_.line(indented(73, {"縮尺係数", text::Space(5), Dbl_Format(here.m, 10, 6)}));
        out_.line();
        out_.line(indented(62, {"° ′ ″", text::Space(19), "m"}));
    }

    void empty(int n) {
        for (int i = 0; i < n; ++i) out_.line();
    }

    text::TextWriter& out_;
    int zone_;
};

// The values follow the order of the members of Point. X, Y and geoid are all doubles, so
// reordering the members would mix them up without an error.
Point pointOf(const AdjustedPointRecord& r, bool known) {
    return {r.PointName, r.SecondName, r.X, r.Y, r.GeoidHeight, known};
}

}  // namespace

void WritePointSheets(const std::filesystem::path& siteFolder, int adjacentZone, const std::string& workName, int runMode) {
    auto& g = site::gs();
    g.PageNo = 1;
    AdjustedPoints points = readAdjustedPoints(siteFolder);
    const int zone = points.header.zone();
    g.AreaNo = static_cast<int16_t>(zone);
    g.PageNo = static_cast<int16_t>(points.header.nextPage());
    g.GradeCode = static_cast<int16_t>(points.header.gradeCode());
    // Both vectors are filled completely before Sheets runs, as neighbours are kept as pointers
    // into them.
    std::vector<Point> known, fresh;
    for (const auto& r : points.known) known.push_back(pointOf(r, true));
    for (const auto& r : points.fresh) fresh.push_back(pointOf(r, false));

    const auto observations = bas_XYmou_Keisan::readObservations(bas_T_GenmituData::readRigorousData(siteFolder));
    // Stops before the report is opened, so sheets are never made from a cut-off list of
    // observations.
    if (observations.overflow) throw text::RuntimeError(text::err::Subscript, "観測データ Over Flow  Max= 3000件");

    // The sheets are composed whole before the head record or the report changes: a sheet
    // that cannot be made appends nothing (an appending writer would otherwise add what it
    // had) and leaves the head as it was.
    text::TextWriter out(text::sitePath(siteFolder, bas_XYmou_Keisan::reportFileFor(runMode)), text::TextWriter::Mode::Append);
    try {
        // Starts the sheets on a new page, since the report already holds the pages of earlier
        // steps.
        out.line("\f");
        Sheets sheets(out, zone);
        sheets.pass(zone, known, fresh, observations.observations);
        if (adjacentZone != 0) sheets.pass(adjacentZone, known, fresh, observations.observations);
    } catch (...) {
        out.discard();
        throw;
    }
    points.header.NextPageText = std::to_string(adjacentZone);
    writeAdjustedPointHeader(siteFolder, points.header);

    site::sub_PageSokutiPrint::PageSokutiPrint(out, zone);
    out.line(indented(45, {"Ｘ   Ｙ   網   平   均   計   算"}));
    // Run modes 2 and 12 add the line naming the free net solution.
    if (runMode == 2 || runMode == 12) out.line(indented(47, {"「 フ リ ー ネ ッ ト 解 法 」"}));
    for (int i = 0; i < 7; ++i) out.line();
    out.line(centredTitle(workName));
    for (int i = 0; i < 3; ++i) out.line();
    out.line(indented(85, {"***  END  ***"}));
    out.close();
}

}  // namespace zv::control::bas_XYmou_Seika_1
