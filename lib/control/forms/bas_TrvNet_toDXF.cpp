/*
 * Reads a site's known points and reduced observations into a table of points and a table of sight
 * lines, then appends drawing records for them to the shared primitive list. LoadNetwork wraps
 * readNetwork with the error box, and the "*" and "$" marks set while reading decide in
 * WriteSightLines which lines become stubs and which mark size clips each end. WriteSheetItems
 * needs no network, just the frame edges and the window's texts. Both writers append, so the
 * records stand in the order of the calls. Each reads the scale, colour and mark sizes afresh from
 * gs().Drawing, so the settings must stay the same between them for the parts to match.
 */
#include "control/forms/bas_TrvNet_toDXF.h"

#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "control/files/CountLimits.h"
#include "control/files/KnownPointData.h"
#include "control/files/ReducedObservations.h"
#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_DXFmk1.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <set>
#include <unordered_map>
#include <utility>

namespace zv::control::forms::bas_TrvNet_toDXF {

namespace fs = std::filesystem;
using dxf::bas_DXF_DataSakusei::DrawPoint;

namespace {

const site::DrawingSettings& settings() { return site::gs().Drawing; }
// Metres on the ground for one mm on paper: at a scale denominator of 500 this is 0.5, so a 3 mm
// mark covers 1.5 m.
double unit() { return settings().ScaleDenominator * 0.001; }
// Text heights go into the list a thousand times smaller than lengths do: at 1:500 a 3 mm text is
// written as 0.0015, where a 3 mm length would be 1.5.
double textFactor() { return settings().ScaleDenominator * 0.000001; }

std::string num(double v) { return text::plainNumber(text::checked(v)); }
// The arguments are north, east but the record is east, north: vertex(100, 200) gives
// "200,100,,,,". Callers keep the survey order and leave the swap to this function.
std::string vertex(double X, double Y) { return num(Y) + "," + num(X) + ",,,,"; }

// Append mode keeps the records that earlier steps have already put into the list.
text::TextWriter appendToList() { return text::TextWriter(dxf::bas_DXFmk1::listPath(), text::TextWriter::Mode::Append); }

// A comma would end the text's field of the list and shift the fields after it, so a
// typed comma is printed as its full-width twin.
std::string listText(const std::string& s)
{
    // Going byte by byte cannot split a character, because the bytes of a multi-byte UTF-8
    // character are all 0x80 or above and so never equal a comma.
    std::string out;
    for (char c : s) {
        if (c == ',')
            out += "，";
        else
            out += c;
    }
    return out;
}

size_t utf8Length(unsigned char lead)
{
    // The tests run from the highest lead byte down, so the first match decides: 0xE3 fails the
    // first and gives 3, 0x41 falls through to 1. A stray continuation byte (0x80 to 0xBF) also
    // gives 1, so a caller's loop always advances.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

}  // namespace

std::string characters(const std::string& utf8, int from, int count)
{
    std::string out;
    int n = 0;
    for (size_t at = 0; at < utf8.size();) {
        // A text cut off inside its last character would give a length past the end; the minimum
        // keeps the step within the bytes that are there.
        const size_t len = std::min(utf8Length(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        ++n;
        // With from 10 and count 9, characters 10 to 18 are kept. A text of 12 characters gives
        // its last three, and one shorter than 10 gives an empty string.
        if (n >= from && n < from + count)
            out.append(utf8, at, len);
        at += len;
    }
    return out;
}

int characterCount(const std::string& utf8)
{
    int n = 0;
    // The index may step past the end when the last character is cut short. The loop then stops,
    // having counted that character as one, which agrees with characters().
    for (size_t at = 0; at < utf8.size(); at += utf8Length(static_cast<unsigned char>(utf8[at])))
        ++n;
    return n;
}

bool IsKnownPair(const std::vector<std::string>& knownNames, const std::string& station, const std::string& sighted)
{
    // The two names are looked for independently, so they may match different entries in either
    // order. An empty list gives false.
    bool a = false, b = false;
    const std::string s = text::trimmed(station), t = text::trimmed(sighted);
    for (const auto& k : knownNames) {
        a = a || text::trimmed(k) == s;
        b = b || text::trimmed(k) == t;
    }
    return a && b;
}

Network readNetwork(const fs::path& siteFolder)
{
    Network net;
    std::vector<std::string> knownNames;
    // Holds the names already in the point table, known ones included, so that a station is added
    // once. Known rows themselves are not tested against it: a name given twice there stays twice
    // in the table.
    std::set<std::string> names;
    for (const auto& row : control::readKnownPointRows(siteFolder)) {
        // Tested before the row is added, so 100 known points are accepted and the 101st raises
        // the error.
        if (int(knownNames.size()) >= MaxKnownPoints)
            throw control::countLimit(control::knownPoints(), MaxKnownPoints, "点");
        DrawPoint p;
        p.name = text::trimmed(row.name);
        p.kind = "*";
        p.X = row.X;
        p.Y = row.Y;
        knownNames.push_back(p.name);
        names.insert(p.name);
        net.points.push_back(std::move(p));
    }
    if (!text::findFile(siteFolder, control::kReducedObservationFile))
        return net;
    const auto records = control::readReducedObservations(siteFolder);
    for (const auto& r : records) {
        const std::string station = text::trimmed(r.StationName);
        // A station that is also a known point keeps the coordinates of the known-point file. For
        // any other station the first record that names it supplies the coordinates, and later
        // records are passed over.
        if (names.count(station))
            continue;
        // The limit counts the known points too, since both kinds share one table.
        if (int(net.points.size()) >= MaxPoints)
            throw control::countLimit("網図の点", MaxPoints, "点");
        DrawPoint p;
        p.name = station;
        p.X = r.StationX;
        p.Y = r.StationY;
        names.insert(station);
        net.points.push_back(std::move(p));
    }
    // Holds directed pairs, so (A, B) and (B, A) are different entries and the test for the
    // opposite direction is a second lookup.
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& r : records) {
        const std::string s = text::trimmed(r.StationName), t = text::trimmed(r.SightedName);
        // The same direction observed again adds nothing. For records A to B, B to A, A to B the
        // result is the single line A to B, or two lines, one each way, when A and B are both
        // known.
        if (pairs.count({s, t}))
            continue;
        // A pair observed both ways is one line, except between two known points, where
        // each occupied end gets its own back-sight stub.
        if (pairs.count({t, s}) && !IsKnownPair(knownNames, s, t))
            continue;
        if (int(net.lines.size()) >= MaxSightLines)
            throw control::countLimit("網図の視通線", MaxSightLines, "本");
        pairs.insert({s, t});
        // Both ends start as "$" and the loop below turns the known ones into "*". The line keeps
        // the direction that was observed first, which matters for a stub because it is drawn from
        // its from-point.
        net.lines.push_back({s, t, "$", "$"});
    }
    const std::set<std::string> known(knownNames.begin(), knownNames.end());
    for (auto& line : net.lines) {
        if (known.count(line.from))
            line.fromKnown = "*";
        if (known.count(line.to))
            line.toKnown = "*";
    }
    return net;
}

Network LoadNetwork()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        // If the read throws, the tables it had half filled go with it and the empty network below
        // is returned. Errors of other types than text::RuntimeError are not caught here.
        return readNetwork(g.GenbaFolder);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    return {};
}

Segment SightSegment(double X1, double Y1, double T, double D, double startSize, double endSize)
{
    const double f = unit();
    const double r = calc::sub_Deg_Rad::Deg_Rad(T);
    // Distances from the start point to the two ends of the drawn part. At 1:500 with D = 100 m, a
    // 3 mm start mark and a 2 mm end mark, a is 0.75 and e is 99.5. Nothing here tests that e
    // exceeds a; WriteSightLines does so before calling when it clips.
    const double a = f * startSize * 0.5, e = D - f * endSize * 0.5;
    Segment s;
    // X is north, so the cosine belongs to X and the sine to Y: a direction of 0 runs north and
    // one of 90 runs east.
    s.startX = text::checked(X1 + a * std::cos(r));
    s.startY = text::checked(Y1 + a * std::sin(r));
    s.endX = text::checked(X1 + e * std::cos(r));
    s.endY = text::checked(Y1 + e * std::sin(r));
    return s;
}

std::vector<SightLine> WriteSightLines(const std::vector<DrawPoint>& points, const std::vector<SightLine>& lines)
{
    const auto& d = settings();
    std::vector<SightLine> skipped;
    // With drawing off, the returned list is empty even if some lines have an end without a point,
    // so there is nothing to report.
    if (d.Line.DrawFlag == 0)
        return skipped;
    try {
        const std::string head =
            "P,0.05,0," + std::to_string(dxf::bas_DXF_Const::colorNumber(d.Line.Color)) + ",S-SUV-BMK 視通線,";
        // The map points into the caller's vector, which must stay unchanged while the lines are
        // written. Trimmed names are the keys, and the ends of the lines are trimmed in the same
        // way before the lookup.
        std::unordered_map<std::string, const DrawPoint*> byName;
        for (const auto& p : points)
            byName.emplace(text::trimmed(p.name), &p);   // the first point of a name
        const double f = unit(), known = d.Mark.KnownOuter, other = d.Mark.NewOuter;
        text::TextWriter list = appendToList();
        for (const auto& line : lines) {
            const auto from = byName.find(text::trimmed(line.from));
            const auto to = byName.find(text::trimmed(line.to));
            if (from == byName.end() || to == byName.end()) {
                skipped.push_back(line);
                continue;
            }
            const DrawPoint& a = *from->second;
            const DrawPoint& b = *to->second;
            // Supplies the length S and the direction T from a to b, out of the differences b
            // minus a. Swapping the points would turn a stub to face away from its target.
            const auto g = calc::sub_Gyaku::Gyaku(text::checked(b.X - a.X), text::checked(b.Y - a.Y));
            double D = g.S;
            const bool fromKnown = line.fromKnown == "*", toKnown = line.toKnown == "*";
            // The stub replaces the true distance but keeps the true direction. A back-sight
            // length of 30 mm at 1:500 gives 15 m, however far apart the two points are.
            if (fromKnown && toKnown)
                D = d.ScaleDenominator * double(d.Line.BackSightLength) * 0.001;
            double startSize = 0, endSize = 0;
            // Without clipping both sizes stay 0 and the line runs from centre to centre.
            if (d.Line.Clip != 0) {
                startSize = fromKnown ? known : other;
                // A stub ends in open space rather than at the other point's mark, so its far end
                // is not shortened. A line from a known to a new point takes the known size at the
                // start and the other size at the end.
                endSize = fromKnown && toKnown ? 0 : (toKnown ? known : other);
                // Marks that touch or overlap leave nothing to draw between them.
                if (D - f * (startSize + endSize) * 0.5 <= 0)
                    continue;
            }
            const Segment s = SightSegment(a.X, a.Y, g.T, D, startSize, endSize);
            // One polyline is three records, the heading and then its two vertices, and they must
            // stay together in this order.
            list.line(head);
            list.line(vertex(s.startX, s.startY));
            list.line(vertex(s.endX, s.endY));
        }
        list.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // After a fault this holds the lines skipped up to that moment; the lines not yet reached are
    // not in it.
    return skipped;
}

namespace {

// The sheet items of one layout, in mm on paper: ...E east of the centre line c, ...N
// north of the frame edge named in the comment; heights in mm.
struct Layout {
    double leftE, rightE, bottomN, topN, rowN;   // table rules, from b
    double columnE[4];
    double height, headN;                        // texts of the table; headings from b
    double headE[5];
    double valueN, yearE, kindE, zoneWideE, zoneNarrowE, planningE, workingE;   // values from b
    double line1N, line2N;                       // a body of two lines, from b
    double labelE, labelN;                       // "（世界測地系）", from b
    double legendE, knownN, newN;                // legend circles, from b
    double legendTextE, knownTextN, newTextN, legendHeight;
    double titleE, titleBelowTop, titleHeight;   // title and scale, below t
    double scaleE, scaleHeight;
    double districtPerChar, districtBelowTop, districtHeight;
    double averageAboveTop, observedAboveTop;    // above T
    double consentBelowBottom, supervisorBelowBottom;   // below B
};

// The table runs from 82 mm west to 58 mm east of the centre line, 140 mm in all, which leaves the
// east side free for the legend circles at 65.
constexpr Layout LayoutA{.leftE = -82, .rightE = 58, .bottomN = 10, .topN = 30, .rowN = 20,
                         .columnE = {-62, -42, -22, 18},
                         .height = 3, .headN = 23.5, .headE = {-79.5, -59.5, -39, -17.5, 22.5},
                         .valueN = 13.5, .yearE = -80, .kindE = -58.5, .zoneWideE = -34.4, .zoneNarrowE = -33.2,
                         .planningE = -20, .workingE = 20, .line1N = 15.7, .line2N = 11.3,
                         .labelE = -82, .labelN = 31,
                         .legendE = 65, .knownN = 22, .newN = 15,
                         .legendTextE = 70, .knownTextN = 20.75, .newTextN = 13.75, .legendHeight = 2.5,
                         .titleE = -35, .titleBelowTop = 15, .titleHeight = 5, .scaleE = 15, .scaleHeight = 3,
                         .districtPerChar = 1.4, .districtBelowTop = 25, .districtHeight = 3.5,
                         .averageAboveTop = 20, .observedAboveTop = 10,
                         .consentBelowBottom = 10, .supervisorBelowBottom = 14};
// The table is 1.5 times that of layout A: 210 mm wide instead of 140, with columns starting 30,
// 60, 90 and 150 mm from its left rule instead of 20, 40, 60 and 100. The positions are typed
// values, not computed from A, so a change to one layout has to be carried over to the other by
// hand.
constexpr Layout LayoutB{.leftE = -105, .rightE = 105, .bottomN = 15, .topN = 45, .rowN = 30,
                         .columnE = {-75, -45, -15, 45},
                         .height = 4.5, .headN = 35.25, .headE = {-102.5, -72.5, -42, -10.5, 49.5},
                         .valueN = 20.25, .yearE = -102, .kindE = -69.75, .zoneWideE = -33.6, .zoneNarrowE = -31.8,
                         .planningE = -12, .workingE = 48, .line1N = 23.5, .line2N = 17,
                         .labelE = -105, .labelN = 46.5,
                         .legendE = 115.5, .knownN = 33, .newN = 22.5,
                         .legendTextE = 123, .knownTextN = 31.125, .newTextN = 20.625, .legendHeight = 3.75,
                         .titleE = -52.5, .titleBelowTop = 21, .titleHeight = 7.5, .scaleE = 22.5, .scaleHeight = 4.5,
                         .districtPerChar = 2.1, .districtBelowTop = 37.5, .districtHeight = 5.25,
                         .averageAboveTop = 30, .observedAboveTop = 15,
                         .consentBelowBottom = 15, .supervisorBelowBottom = 21};

bool compactPaper(const std::string& name)
{
    // The whole name must match exactly; any other name, an empty one included, selects layout B.
    return name == "A3横" || name == "A3縦" || name == "A4横" || name == "A4縦";
}

}  // namespace

void WriteSheetItems(double B, double T, double b, double leftY, double t, double rightY, const SheetTexts& texts)
{
    const auto& d = settings();
    // The sheet items have no switch of their own here: turning off the sight lines turns these
    // off as well.
    if (d.Line.DrawFlag == 0)
        return;
    try {
        const bool a = compactPaper(d.Paper.PaperName);
        const Layout& L = a ? LayoutA : LayoutB;
        const std::string k = std::to_string(dxf::bas_DXF_Const::colorNumber(d.Line.Color));
        const double f = unit(), c = (leftY + rightY) / 2;
        // Turns mm east of the centre line into a ground coordinate. With sides at 1000 and 1200
        // and a scale of 1:500, c is 1100 and Y(-82) is 1059.
        const auto Y = [&](double mm) { return c + mm * f; };
        text::TextWriter list = appendToList();
        const auto polyline = [&](std::initializer_list<std::pair<double, double>> xy) {
            list.line("P,0.05,0," + k + ",S-SUV-TTL 諸元表,");
            for (const auto& [x, y] : xy)
                list.line(vertex(x, y));
        };
        // The titles are spaced with the ideographic space; the DXF writer turns it into
        // the two blanks that every CAD font draws as a gap.
        const auto textAt = [&](const std::string& s, double height, const char* layer, double X, double east) {
            // A text takes two records, its content and height first, its position and colour
            // second. The position is passed north first, as elsewhere, and written east first.
            list.line("M," + listText(s) + "," + num(height * textFactor()) + ",0," + layer + ",");
            list.line(num(east) + "," + num(X) + ",," + k + ",,");
        };
        const auto circle = [&](double diameter, const char* layer, double X, double east) {
            // A circle of no size is no mark (a "○" mark has no inner circle).
            if (!(diameter > 0))
                return;
            // The settings hold diameters and the list takes radii: a 2 mm mark at 1:500 is
            // written as 0.5.
            list.line("C," + num(f * diameter * 0.5) + ",0," + k + "," + layer + ",");
            list.line(vertex(X, east));
        };
        // The distance is measured upwards from the given edge, so a position below an edge is
        // passed as a negative number.
        const auto N = [&](double edge, double mm) { return edge + mm * f; };
        const double bot = N(b, L.bottomN), top = N(b, L.topN);

        // The table of the survey's work details: outer rule, row rule, column rules.
        polyline({{bot, Y(L.leftE)}, {top, Y(L.leftE)}, {top, Y(L.rightE)}, {bot, Y(L.rightE)}, {bot, Y(L.leftE)}});
        polyline({{N(b, L.rowN), Y(L.leftE)}, {N(b, L.rowN), Y(L.rightE)}});
        // Four inner rules make five columns, one for each heading below.
        for (double col : L.columnE)
            polyline({{bot, Y(col)}, {top, Y(col)}});

        const char* table = "S-SUV-HTXT 諸元表";
        const char* heads[] = {"作 業 年 度", "作 業 種 類", "座標系番号", "測  量  計  画  機  関", "測  量  作  業  機  関"};
        // The count 5 has to agree with both the heads array and headE, as each heading takes its
        // position by index.
        for (int i = 0; i < 5; ++i)
            textAt(heads[i], L.height, table, N(b, L.headN), Y(L.headE[i]));

        const double valueX = N(b, L.valueN);
        textAt(text::trimmed(texts.year), L.height, table, valueX, Y(L.yearE));
        textAt(text::trimmed(texts.kind), L.height, table, valueX, Y(L.kindE));
        const int zone = site::gs().AreaNo;
        // A zone number of two digits starts further left so that it stays near the middle of its
        // column: in layout A at -34.4 mm instead of -33.2.
        textAt(text::fun_Str_Format::Str_Format(std::to_string(zone), 2, 1), L.height, table, valueX,
               Y(zone >= 10 ? L.zoneWideE : L.zoneNarrowE));
        const auto body = [&](const std::string& typed, double east) {
            const std::string whole = text::trimmed(typed);
            // A body name is broken after nine characters: one of 12 becomes a line of nine and a
            // line of three. Two lines are the limit, so characters beyond the 18th are not
            // printed.
            const std::string line1 = characters(whole, 1, 9), line2 = characters(whole, 10, 9);
            if (text::trimmed(line2).empty()) {
                textAt(line1, L.height, table, valueX, Y(east));
            } else {
                textAt(line1, L.height, table, N(b, L.line1N), Y(east));
                textAt(line2, L.height, table, N(b, L.line2N), Y(east));
            }
        };
        body(texts.planningBody, L.planningE);
        body(texts.workingBody, L.workingE);

        // The height is 3 mm in both layouts, unlike the other table texts, which take theirs from
        // the layout.
        textAt("（世界測地系）", 3, table, N(b, L.labelN), Y(L.labelE));
        // Inner and outer circles share one centre, and their sizes come from the same mark
        // settings, so the legend follows a change of the marks.
        circle(d.Mark.KnownInner, "S-SUV-SRVR マーク１", N(b, L.knownN), Y(L.legendE));
        circle(d.Mark.KnownOuter, "S-SUV-SRVR マーク１", N(b, L.knownN), Y(L.legendE));
        circle(d.Mark.NewInner, "S-SUV-SRVR マーク２", N(b, L.newN), Y(L.legendE));
        circle(d.Mark.NewOuter, "S-SUV-SRVR マーク２", N(b, L.newN), Y(L.legendE));
        // The legend text is placed half its height below the circle's centre, which levels it
        // with the mark: in layout A 22 - 20.75 = 1.25 mm for a text of 2.5 mm.
        textAt("既　知　点", L.legendHeight, "S-SUV-HTXT 凡例", N(b, L.knownTextN), Y(L.legendTextE));
        textAt("新　　　点", L.legendHeight, "S-SUV-HTXT 凡例", N(b, L.newTextN), Y(L.legendTextE));

        textAt("基　準　点　網　図", L.titleHeight, "S-SUV-HTXT タイトル", N(t, -L.titleBelowTop), Y(L.titleE));
        textAt("S=1:" + std::to_string(d.ScaleDenominator), L.scaleHeight, "S-SUV-HTXT 縮尺", N(t, -L.titleBelowTop),
               Y(L.scaleE));
        const std::string district = text::trimmed(texts.district);
        // The start moves left with the length so that the name stays centred: ten characters at
        // 1.4 mm each start 14 mm west of the centre line. Half-width characters are counted like
        // full-width ones.
        textAt(district, L.districtHeight, "S-SUV-HTXT 地区", N(t, -L.districtBelowTop),
               Y(-L.districtPerChar * characterCount(district)));
        // From here the items lie outside the outer frame, so they are measured from T and B
        // instead of t and b.
        textAt("平　　　均　　　図", L.titleHeight, "S-SUV-HTXT タイトル", N(T, L.averageAboveTop), Y(L.titleE));
        textAt("観　　　測　　　図", L.titleHeight, "S-SUV-HTXT タイトル", N(T, L.observedAboveTop), Y(L.titleE));
        textAt("承 諾 す る 。", L.scaleHeight, "S-SUV-HTXT 承認", N(B, -L.consentBelowBottom), c);
        textAt("監 督 員　　　　　印", L.scaleHeight, "S-SUV-HTXT 承認", N(B, -L.supervisorBelowBottom), c);
        list.close();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::control::forms::bas_TrvNet_toDXF
