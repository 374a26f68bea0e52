/*
 * Writes the result sheets of a rigorous adjustment: a boxed form for each point that has adjusted
 * neighbours, with its position, convergence, scale factor, marker data and the lines to those
 * neighbours. readInput supplies name aliases and observation pairs, readAdjustedPoints the
 * coordinates; WriteResultTable joins them by point name, computes each line in the zone of the
 * adjustment and prints it in the zone of the current pass. A sheet is a printHead, at most seven
 * neighbours of two lines each and a printFoot. LookupAttributes offers the attribute search on
 * its own.
 */
#include "control/books/bas_XYmou_seika_12.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_XY_BL.h"
#include "control/books/bas_XYmou_Seika_34.h"
#include "control/books/ResultValueNaming.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/RigorousResultFiles.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace zv::control::bas_XYmou_seika_12 {

using calc::fun_Dbl_Format::Dbl_Format;

namespace {

const std::string kM(14, ' ');
const std::string kBoxEmpty = kM + "┃                                                                                      ┃";
const std::string kSightEmpty = kM + "┃                        │                    │                    │                ┃";


std::string rightInt(long v, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*ld", width, v);
    return buf;
}

// alias is the second name, or the point name itself where there is none, so a printed name can be
// led back to the input name.
struct Alias {
    std::string name, alias;
};
// from is the observing station, but WriteResultTable reads a pair from both ends, so one
// observation can put a line on the sheets of both points.
struct Pair {
    std::string from, to;
};
struct Input {
    std::vector<Alias> aliases;
    std::vector<Pair> pairs;
};

// Every point and observation pair of the network the adjustment took: the table holds
// as many as there are (no fixed count of names or pairs).
Input readInput(const std::filesystem::path& siteFolder)
{
    const auto data = bas_T_GenmituData::readRigorousData(siteFolder);
    Input in;
    for (const auto* part : {&data.known, &data.fresh})
        for (const auto& r : *part) {
            if (r.name.empty())
                continue;
            in.aliases.push_back({r.name, r.secondName.empty() ? r.name : r.secondName});
        }
    // A distance under 0.000001 counts as not measured and adds no pair.
    for (const auto& d : data.distances)
        if (d.distance >= 0.000001)
            in.pairs.push_back({d.station, d.sighted});
    for (const auto& f : data.fixed)
        if (!f.separator && !f.station.empty())
            in.pairs.push_back({f.station, f.sighted});
    // An angle record without a station belongs to the last one named, until a separator clears
    // it. Records A-B, blank-C, separator, blank-D give the pairs A-B and A-C; D is dropped for
    // want of a station.
    std::string station;
    for (const auto& a : data.angles) {
        if (a.separator) {
            station.clear();
            continue;
        }
        if (!a.station.empty())
            station = a.station;
        if (!station.empty() && !a.sighted.empty())
            in.pairs.push_back({station, a.sighted});
    }
    return in;
}

// Goes from the printed name through the first matching alias to the input name, and from there to
// the first attribute record of that name. If either step finds nothing, the default Attributes
// come back. Field widths are settled here, since printHead and printFoot only join the texts into
// the box.
Attributes attributesOf(const Input& in, const std::vector<AttributeRecord>& records, const std::string& printedName)
{
    Attributes a;
    const std::string wanted = text::trimmed(printedName);
    const Alias* found = nullptr;
    for (const auto& al : in.aliases)
        if (al.alias == wanted) {
            found = &al;
            break;
        }
    if (found == nullptr)
        return a;
    for (const auto& r : records) {
        if (r.name != found->name)
            continue;
        // The grade item is a two-digit code, a colon and the label.
        std::string label = r.grade.size() > 3 ? r.grade.substr(3) : std::string();
        // bare serves only for the comparison below. Ordinary and full-width blanks are stripped
        // in turn; the full-width blank is three bytes long, hence the steps of 3.
        std::string bare = text::trimmed(label);
        while (bare.rfind("　", 0) == 0)
            bare = text::trimmed(bare.substr(3));
        while (bare.size() >= 3 && bare.compare(bare.size() - 3, 3, "　") == 0)
            bare = text::trimmed(bare.substr(0, bare.size() - 3));
        if (bare == "等級以外")
            label = "補助基準点";
        a.grade = text::fun_Str_Format::Str_Format(label, 10, 0);
        a.pillar = text::fun_Str_Format::Str_Format(text::trimmed(r.pillar), 4, 0);
        const char burial = r.burial.empty() ? ' ' : r.burial[0];
        // Only the first character of the code counts; an unknown or missing code gives six
        // blanks, as wide as the words, so the border stays in line.
        a.burial = burial == '0' ? "地  上" : burial == '1' ? "地  中" : burial == '2' ? "屋  上" : std::string(6, ' ');
        const char marker = r.marker.empty() ? ' ' : r.marker[0];
        a.marker = marker == '0' ? "標  石" : marker == '1' ? "金属標" : marker == '2' ? "その他" : std::string(6, ' ');
        a.markerNo = text::fun_Str_Format::Str_Format(text::trimmed(r.markerNo), 10, 0);
        break;
    }
    return a;
}

struct Sighted {
    std::string name;   // the printed name
    double angle = 0, distance = 0;
    const AdjustedPointRecord* point = nullptr;
};

struct Station {
    const AdjustedPointRecord* rec = nullptr;
    bool known = false;
};

std::string printedName(const AdjustedPointRecord& r)
{
    const std::string second = text::trimmed(r.SecondName);
    return second.empty() ? text::trimmed(r.PointName) : second;
}

// A position beyond what a sheet converts or projects (adjusted coordinates far off) is
// said naming the point, or the two points of a sighted line (namingResultPoint).
std::string pointText(const AdjustedPointRecord& p) { return pointLabel(text::trimmed(p.PointName)); }
std::string pairText(const AdjustedPointRecord& p, const AdjustedPointRecord& n)
{
    return pairLabel(text::trimmed(p.PointName), text::trimmed(n.PointName));
}

// Fills 8 + secondsWidth columns: three for degrees, a blank, three for minutes, a blank, then the
// seconds. The blank strings printHead uses for zone 0 copy this layout.
std::string angle3(double degrees, int decimals, int secondsWidth)
{
    const auto h = calc::sub_HmsCut::HmsCut(degrees, decimals);
    return rightInt(h.D, 3) + " " + rightInt(h.M, 3) + " " + Dbl_Format(h.S, secondsWidth, decimals);
}

// The head and foot values of one sheet. system 0 means no zone: latitude, longitude and
// convergence are then left blank, and m is 1.
struct SheetValues {
    int system = 0;
    std::string name, dateLine, geoidVersion;
    double B = 0, L = 0, X = 0, Y = 0, H = 0, gamma = 0, m = 1;
    Attributes attr;
};

// continuation marks the second and later sheets of a point, which leave out the geoid line and
// gain blank box lines. For system 0 blank lines stand in for the heading texts, so the form
// starts at the same height.
void printHead(text::TextWriter& f, const SheetValues& v, bool continuation)
{
    f.line();
    if (v.system != 0) {
        f.line(std::string(79, ' ') + "世界測地系(測地成果2024)");
        if (!continuation)
            f.line(text::fun_Str_Format::Str_Format("ジオイド・モデル：" + v.geoidVersion, 103, 1));
    } else {
        f.line();
        if (!continuation)
            f.line();
    }
    f.line(v.dateLine);
    f.line(kM + "┏━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┓");
    f.line(kBoxEmpty);
    f.line(kBoxEmpty);
    f.line(kM + "┃                              基   準   点   成   果   表                             ┃");
    f.line(kBoxEmpty);
    if (continuation)
        f.line(kBoxEmpty);
    f.line(kM + "┃              （ 座標系  " + rightInt(v.system, 2) + " ）                                                        ┃");
    f.line(kBoxEmpty);
    if (continuation)
        f.line(kBoxEmpty);
    f.line(kM + "┃                               " + v.attr.grade + "      " + text::fun_Str_Format::Str_Format(v.name, 10, 0) +
           "                             ┃");
    f.line(kM + "┃                             ￣￣￣￣￣￣￣￣￣￣￣￣￣￣￣                           ┃");
    if (continuation)
        f.line(kBoxEmpty);
    f.line(kM + "┃                        °  ′  ″                             m                      ┃");
    const std::string blankAngle = std::string(3, ' ') + " " + std::string(3, ' ') + " " + std::string(8, ' ');
    f.line(kM + "┃            緯　度   " + (v.system != 0 ? angle3(v.B, 4, 8) : blankAngle) + "              Ｘ" +
           Dbl_Format(v.X, 14, 3) + "                   ┃");
    f.line(kM + "┃            経　度   " + (v.system != 0 ? angle3(v.L, 4, 8) : blankAngle) + "              Ｙ" +
           Dbl_Format(v.Y, 14, 3) + "                   ┃");
    f.line(kBoxEmpty);
    std::string conv;
    // The sign is printed apart from the figures because angle3 gets the absolute value: -0.5
    // degrees comes out as a minus sign and 0 30 0.0, where the degree field alone could not show
    // the sign.
    if (v.system != 0)
        conv = kM + (v.gamma >= 0 ? "┃        真北方向角  +" : "┃        真北方向角  -") + angle3(std::fabs(v.gamma), 1, 5);
    else
        conv = kM + "┃        真北方向角   " + std::string(3, ' ') + " " + std::string(3, ' ') + " " + std::string(5, ' ');
    // kNotComputed marks a point without a height; its field is left blank at the full 14 columns.
    const bool noHeight = std::fabs(v.H - kNotComputed) < 0.000001;
    f.line(conv + "                 Ｈ" + (noHeight ? std::string(14, ' ') : Dbl_Format(v.H, 14, 3)) +
           "                   ┃");
    if (!continuation)
        f.line(kBoxEmpty);
    f.line(kM + "┃                                                 柱石長       " + v.attr.pillar +
           "                    ┃");
    f.line(kM + "┃                                                 縮尺係数   " + Dbl_Format(v.m, 10, 6) +
           "                ┃");
    f.line(kM + "┠────────────┬──────────┬──────────┬────────┨");
    if (!continuation) {
        f.line(kSightEmpty);
        f.line(kM + "┃      視準点の名称      │     平均方向角     │      距     離     │    備     考   ┃");
        f.line(kM + "┃                        │  　                │                    │                ┃");
    } else {
        f.line(kSightEmpty);
        f.line(kM + "┃      視準点の名称      │     平均方向角     │      距    離      │    備     考   ┃");
        f.line(kSightEmpty);
    }
    f.line(kM + "┠────────────┼──────────┼──────────┼────────┨");
    f.line(kM + "┃                        │       °  ′  ″   │           m        │                ┃");
}

void printFoot(text::TextWriter& f, const SheetValues& v, const bas_T_SeikaComment::CommentLines& comments,
               const std::string& planning)
{
    f.line(kM + "┠──────┬─────┼─────┬────┼────┬─────┼────────┨");
    f.line(kM + "┃  埋標型式  │  " + v.attr.burial + "  │  標  識  │ " + v.attr.marker + " │標識番号│" +
           v.attr.markerNo + "│                ┃");
    f.line(kM + "┠──────┴─────┴─────┴────┴────┴─────┴────────┨");
    bas_T_SeikaComment::PrintCommentBox(f, comments);
    f.line(kM + "┗━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┛");
    f.line(kM + "（計画機関名：" + planning + "）");
    f.line(kM + " 注．直接水準測量で決定されている場合、標高右隣に「（直接水準による）」と記載する。");
}

}  // namespace

// Reads both sources anew at each call; the station loop of WriteResultTable loads them once and
// calls attributesOf itself.
Attributes LookupAttributes(const std::filesystem::path& siteFolder, const std::string& printedName)
{
    return attributesOf(readInput(siteFolder), readAttributeFile(siteFolder), printedName);
}

void WriteResultTable(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    const auto info = site::readGenbaInfo(siteFolder, 9);
    g.AreaNo = info.AreaNo;
    g.WorkName = info.WorkName;
    const std::string planning = text::trimmed(info.PlanningBody).empty() ? std::string(20, ' ') : info.PlanningBody;
    const auto comments = bas_T_SeikaComment::LoadComments(siteFolder);
    const Input in = readInput(siteFolder);
    const auto records = readAttributeFile(siteFolder);
    const auto points = readAdjustedPoints(siteFolder);
    const int areaNo = points.header.zone();
    // The zone in the result file replaces the one just taken from the site information, as the
    // coordinates read here belong to it.
    g.AreaNo = static_cast<int16_t>(areaNo);
    g.GradeCode = static_cast<int16_t>(points.header.gradeCode());
    const int neighbour = areaNo == 0 ? 0 : points.header.nextPage();

    const auto date = calc::sub_Hr::Hr(text::Val(g.CalcDate));
    const std::string dateLine = std::string(84, ' ') + "調製 " + rightInt(date.D, 4) + "年" + rightInt(date.M, 2) +
                                 "月" + rightInt(date.Sr, 2) + "日";

    // Known points come first, new points after them. The entries point into the lists of points,
    // which must not change while the sheets are written.
    std::vector<Station> stations;
    for (const auto& r : points.known)
        stations.push_back({&r, true});
    for (const auto& r : points.fresh)
        stations.push_back({&r, false});

    text::TextWriter f(siteFolder / kGradeTableFile);
    f.line();
    for (int pass = 1; pass <= 2; ++pass) {
        const int system = pass == 1 ? areaNo : neighbour;
        // The second pass runs only when there is an adjacent zone. Its form feed parts the two
        // sets, since the last new point's sheet ends without one.
        if (pass == 2) {
            if (neighbour == 0)
                break;
            f.line("\f");
        }
        for (size_t si = 0; si < stations.size(); ++si) {
            const auto& st = *stations[si].rec;
            const bool lastNew = !stations[si].known && si + 1 == stations.size();
            // The position goes from the plane of the adjustment to latitude and longitude and
            // then into the printed zone. Each conversion yields a convergence for its own zone,
            // and the angles below need both.
            const auto bl = namingResultPoint(pointText(st), [&] { return calc::sub_XY_BL::XY_BL(areaNo, st.X, st.Y); });
            const auto printed =
                namingResultPoint(pointText(st), [&] { return calc::sub_Latlonplane::Latlonplane(system, bl.B, bl.L); });
            SheetValues v;
            v.system = system;
            v.name = printedName(st);
            v.dateLine = dateLine;
            v.B = bl.B;
            v.L = bl.L;
            v.X = system != 0 ? printed.X : st.X;
            v.Y = system != 0 ? printed.Y : st.Y;
            v.H = st.Height;
            v.gamma = printed.gamma;
            v.m = system != 0 ? printed.m : 1;

            // The names sighted from or to the station, in pair order: as many as the
            // observations give (a station sighting 8 neighbours collects 24 entries,
            // repeats included), the sheets continuing over as many pages as they fill.
            const std::string self = text::trimmed(st.PointName);
            std::vector<std::string> names;
            for (const auto& p : in.pairs) {
                std::string other;
                if (p.from == self)
                    other = p.to;
                else if (p.to == self)
                    other = p.from;
                else
                    continue;
                names.push_back(other);
            }
            std::vector<Sighted> sighted;
            // Each adjusted neighbour is handled at its first place in the list and its repeats
            // are emptied further down, so B, C, B gives one line to B and one to C.
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i].empty())
                    continue;
                const AdjustedPointRecord* found = nullptr;
                // A known point skips this search and finds new points only, so a line between two
                // known points is not printed. For a new point, a known point wins over a new one
                // of the same name.
                if (!stations[si].known)
                    for (const auto& r : points.known)
                        if (text::trimmed(r.PointName) == names[i]) {
                            found = &r;
                            break;
                        }
                if (found == nullptr)
                    for (const auto& r : points.fresh)
                        if (text::trimmed(r.PointName) == names[i]) {
                            found = &r;
                            break;
                        }
                if (found == nullptr)
                    continue;
                namingResultPoint(pairText(st, *found), [&] {
                    const auto gy = calc::sub_Gyaku::Gyaku(found->X - st.X, found->Y - st.Y);
                    const auto c = calc::sub_ST_Hosei::ST_Hosei(areaNo, st.X, st.Y, found->X, found->Y);
                    // The corrected direction counts from the grid north of the adjustment zone;
                    // taking off that zone's convergence and adding the printed zone's turns it to
                    // the printed grid north. With T = 359.9, no correction, bl.gamma = -0.1 and
                    // printed.gamma = 0.3 the sum is 360.3, reduced to 0.3. In the first pass both
                    // convergences belong to the same zone and cancel.
                    double a = gy.T - c.correction1 - bl.gamma + printed.gamma;
                    if (a < 0)
                        a += 360;
                    else if (a >= 360)
                        a -= 360;
                    // The distance is computed in the adjustment zone in both passes, as an
                    // ellipsoid distance does not depend on the zone of projection.
                    sighted.push_back({printedName(*found), a, text::checkedDiv(gy.S, c.s), found});
                });
                for (size_t j = i + 1; j < names.size(); ++j)
                    if (names[j] == names[i])
                        names[j].clear();
            }
            // A point with no adjusted neighbour gets no sheet.
            if (sighted.empty())
                continue;
            v.geoidVersion = [] {
                site::GeoidSetting geoid;
                site::readGeoidPathFileInto(geoid);
                return geoid.GeoidVersion;
            }();
            v.attr = attributesOf(in, records, v.name);

            // Smallest angle first; of equal angles the earlier entry.
            std::vector<bool> used(sighted.size(), false);
            int onSheet = 0;
            namingResultPoint(pointText(st), [&] { printHead(f, v, false); });
            for (size_t n = 0; n < sighted.size(); ++n) {
                // best equal to sighted.size() means no entry is chosen yet. Each round still has
                // an unused entry, so best is a real index after the search.
                size_t best = sighted.size();
                for (size_t j = 0; j < sighted.size(); ++j)
                    if (!used[j] && (best == sighted.size() || sighted[j].angle < sighted[best].angle))
                        best = j;
                used[best] = true;
                // Tested before the row is printed, so exactly seven neighbours fill one sheet and
                // only an eighth opens the next.
                if (onSheet == 7) {
                    printFoot(f, v, comments, planning);
                    f.line("\f");
                    namingResultPoint(pointText(st), [&] { printHead(f, v, true); });
                    onSheet = 0;
                }
                const auto& s = sighted[best];
                namingResultPoint(pairText(st, *s.point), [&] {
                    f.line(kM + "┃       " + text::fun_Str_Format::Str_Format(s.name, 10, 0) + "       │    " + angle3(s.angle, 1, 5) +
                           "   │ " + Dbl_Format(s.distance, 14, 3) + "     │                ┃");
                });
                f.line(kSightEmpty);
                ++onSheet;
            }
            // Each neighbour took two of the 14 lines; the rest are filled so that the foot stays
            // in place. With eight neighbours the second sheet holds one and gets 12 empty lines.
            for (int i = 0; i < 14 - 2 * onSheet; ++i)
                f.line(kSightEmpty);
            printFoot(f, v, comments, planning);
            if (!lastNew)
                f.line("\f");
        }
    }
    f.close();
}

}  // namespace zv::control::bas_XYmou_seika_12
