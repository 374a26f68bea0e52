/*
 * Loads the adjusted points of a site into a RuledPoints table and prints them as a point list, as
 * routes with S and T between the points, or as a page of point pairs. The three writers keep one
 * order: reset gs().PageNo, read the inputs, open the output, then print rows and test
 * page.lineCount to see when a foot and a new page are due. Both route writers take a flat name
 * list in which an empty name ends a route, and get their pair values through roundedPair.
 */
#include "control/books/bas_XYmou_Seika_34.h"

#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "control/books/bas_T_Seika.h"
#include "control/books/ResultValueNaming.h"
#include "control/files/StDataFile.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <optional>

namespace zv::control {

namespace ruled_detail {

struct Date {
    int year = 0, month = 0, day = 0;
};

// The date is put through Hr, whose D, M and Sr parts serve as year, month and day.
Date calcDate()
{
    const auto h = calc::sub_Hr::Hr(text::Val(site::gs().CalcDate));
    return {h.D, h.M, h.Sr};
}

// A line whose points lie beyond what its S and T take (adjusted coordinates far off) is
// said naming its two points (namingResultPoint).
std::string pairText(const RuledPoint& a, const RuledPoint& b) { return pairLabel(a.resultName, b.resultName); }

// One turn at most is added or taken off, enough for values from -360 up to but not including 720.
// A reverse direction of 300 + 180 = 480 becomes 120.
double reduce360(double a)
{
    if (a < 0)
        return a + 360;
    if (a >= 360)
        return a - 360;
    return a;
}

// Of points with the same lookup name the first is taken, so a known point wins over a new one.
// The pointer leads into table.points and holds only while that vector is unchanged.
const RuledPoint* findPoint(const RuledPoints& table, const std::string& name)
{
    for (const auto& p : table.points)
        if (p.lookupName == name)
            return &p;
    return nullptr;
}

const RuledPoint& pointOf(const RuledPoints& table, const std::string& name, bool routeStart)
{
    if (const auto* p = findPoint(table, name))
        return *p;
    throw StNameError(routeStart ? "入力データ ( " + name + " ) は計算された点名に有りません。"
                                 : "入力データ " + name + " は計算された点名にありません。");
}

// Both points are rounded to three decimals before the calculation, so S and T follow from the
// coordinates WriteStPage prints and not from the stored ones.
StPair roundedPair(int areaNo, const RuledPoint& a, const RuledPoint& b)
{
    using calc::sub_Marume::Marume;
    return namingResultPoint(pairText(a, b), [&] {
        return stPairValues(areaNo, Marume(a.X, 3), Marume(a.Y, 3), Marume(b.X, 3), Marume(b.Y, 3));
    });
}

}  // namespace ruled_detail

// One plane direction serves both ends: the reverse is the forward plus 180, each with the
// correction of its own end. A plane distance of 1000 m at s = 0.9999 gives S = 1000.100 m.
StPair stPairValues(int areaNo, double X1, double Y1, double X2, double Y2)
{
    const auto g = calc::sub_Gyaku::Gyaku(X2 - X1, Y2 - Y1);
    const auto c = calc::sub_ST_Hosei::ST_Hosei(areaNo, X1, Y1, X2, Y2);
    StPair p;
    p.T1 = ruled_detail::reduce360(g.T - c.correction1);
    p.T2 = ruled_detail::reduce360(g.T + 180 - c.correction2);
    p.s = c.s;
    p.S = text::checkedDiv(g.S, c.s);
    return p;
}

RuledPoints readRuledPoints(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    const auto file = readAdjustedPoints(siteFolder);
    RuledPoints t;
    t.areaNo = file.header.zone();
    t.gradeCode = file.header.gradeCode();
    g.AreaNo = static_cast<int16_t>(t.areaNo);
    g.GradeCode = static_cast<int16_t>(t.gradeCode);
    const bool resultNames = g.SolutionMode == 1;
    double minY = 1000000, maxY = -1000000, lastX = 0;
    for (const auto* part : {&file.known, &file.fresh}) {
        for (const auto& r : *part) {
            RuledPoint p;
            const std::string station = text::trimmed(r.PointName);
            const std::string result = text::trimmed(r.SecondName).empty() ? station : text::trimmed(r.SecondName);
            // Under SolutionMode 1 a point without a second name is still found, since its result
            // name falls back to the station name.
            p.lookupName = resultNames ? result : station;
            p.resultName = result;
            p.X = r.X;
            p.Y = r.Y;
            p.H = r.Height;
            minY = std::min(minY, r.Y);
            maxY = std::max(maxY, r.Y);
            lastX = r.X;
            t.points.push_back(p);
        }
    }
    // The scale factor is that of one line across the whole network, from the smallest to the
    // largest Y, at the X of the last record read. Without points it stays 1.
    if (!t.points.empty())
        t.scale = calc::sub_ST_Hosei::ST_Hosei(t.areaNo, lastX, minY, lastX, maxY).s;
    return t;
}

namespace bas_XYmou_Seika_34 {

void WriteRuledTable(const std::filesystem::path& siteFolder)
{
    using namespace bas_T_Seika;
    auto& g = site::gs();
    g.PageNo = 1;
    const auto table = readRuledPoints(siteFolder);
    const auto d = ruled_detail::calcDate();
    text::TextWriter f(siteFolder / kRuledTableFile);
    f.line();
    Page page(f);
    PrintTableHead(page, d.year, d.month, d.day);
    PrintUnitRow(page);
    // Tells whether the current page has its foot. Starting as false gives even an empty table a
    // filled page with a foot.
    bool closed = false;
    for (size_t i = 0; i < table.points.size(); ++i) {
        const auto& p = table.points[i];
        PrintPointRow(page, p.resultName, p.X, p.Y, p.H);
        closed = false;
        if (page.lineCount <= 52) {
            PrintRuleRow(page);
            continue;
        }
        PrintTableFoot(page, table.scale);
        closed = true;
        // A new page is begun only when a point follows, so a list ending on a full page leaves no
        // empty one.
        if (i + 1 < table.points.size()) {
            f.line("\f");
            PrintTableHead(page, d.year, d.month, d.day);
            PrintUnitRow(page);
        }
    }
    if (!closed) {
        FillPageNoSt(page);
        PrintTableFoot(page, table.scale);
    }
    f.close();
}

}  // namespace bas_XYmou_Seika_34

namespace bas_XYmou_Seika_34ST {

void WriteRuledStTable(const std::filesystem::path& siteFolder)
{
    using namespace bas_T_Seika;
    auto& g = site::gs();
    g.PageNo = 1;
    const auto table = readRuledPoints(siteFolder);
    const auto names = readStNames(siteFolder);
    const auto d = ruled_detail::calcDate();
    text::TextWriter f(siteFolder / kRuledTableFile);
    f.line();
    Page page(f);
    auto newPage = [&] {
        f.line("\f");
        PrintTableHead(page, d.year, d.month, d.day);
        PrintUnitRow(page);
    };
    PrintTableHead(page, d.year, d.month, d.day);
    PrintUnitRow(page);
    bool routePrinted = false;
    size_t k = 0;
    // Past the end of the list an empty name is returned, so the last route closes even without an
    // end mark. An empty name where a route should start ends the table.
    auto next = [&]() -> std::string { return k < names.size() ? names[k++] : std::string(); };
    for (;;) {
        const std::string first = next();
        if (first.empty())
            break;
        if (page.lineCount > 52) {
            FillPage(page);
            PrintTableFoot(page, table.scale);
            newPage();
        }
        const RuledPoint* prev = &ruled_detail::pointOf(table, first, true);
        if (routePrinted && page.lineCount != 1)
            PrintRuleRow(page);
        PrintPointRow(page, prev->resultName, prev->X, prev->Y, prev->H);
        routePrinted = true;
        for (;;) {
            const std::string name = next();
            if (name.empty()) {
                PrintRuleRow(page);
                PrintEmptyPointRow(page);
                break;
            }
            // A break inside a route repeats the previous point on the new page, because the S and
            // T row printed next needs its starting point above it.
            if (page.lineCount > 54) {
                PrintTableFoot(page, table.scale);
                newPage();
                PrintPointRow(page, prev->resultName, prev->X, prev->Y, prev->H);
            }
            const RuledPoint& p = ruled_detail::pointOf(table, name, false);
            const auto pair = ruled_detail::roundedPair(table.areaNo, *prev, p);
            PrintStRow(page, pair.S, pair.T1);
            PrintPointRow(page, p.resultName, p.X, p.Y, p.H);
            prev = &p;
        }
    }
    FillPage(page);
    PrintTableFoot(page, table.scale);
    f.close();
}

}  // namespace bas_XYmou_Seika_34ST

namespace bas_XYmou_Seika_ST {

void WriteStPage(const std::filesystem::path& siteFolder)
{
    using namespace bas_T_Seika;
    auto& g = site::gs();
    g.PageNo = 1;
    const auto table = readRuledPoints(siteFolder);
    const auto names = readStNames(siteFolder);
    const auto d = ruled_detail::calcDate();
    text::TextWriter f(siteFolder / kStPageFile);
    f.line();
    Page page(f);
    auto newPage = [&] {
        PrintStFoot(page);
        f.line("\f");
        PrintStHead(page, d.year, d.month, d.day);
    };
    PrintStHead(page, d.year, d.month, d.day);
    size_t k = 0;
    auto next = [&]() -> std::string { return k < names.size() ? names[k++] : std::string(); };
    for (;;) {
        std::string firstName = next();
        if (firstName.empty())
            break;
        if (page.lineCount > 56)
            newPage();
        const RuledPoint* first = &ruled_detail::pointOf(table, firstName, true);
        for (;;) {
            const std::string name = next();
            if (name.empty()) {
                if (page.lineCount >= 57)
                    newPage();
                break;
            }
            const RuledPoint& second = ruled_detail::pointOf(table, name, false);
            const auto pair = ruled_detail::roundedPair(table.areaNo, *first, second);
            using calc::sub_Marume::Marume;
            // The names printed are those of the S・T data, not the result names that the ruled
            // tables show.
            PrintStPair(page, firstName, Marume(first->X, 3), Marume(first->Y, 3), pair.T1, pair.S, name,
                        Marume(second.X, 3), Marume(second.Y, 3), pair.T2, pair.s);
            // The end of this pair starts the next: names A, B, C give the pairs A-B and B-C.
            first = &second;
            firstName = name;
            if (page.lineCount < 57)
                PrintStRule(page);
            else
                newPage();
        }
    }
    // Empty rows and rules alternate down to the bottom. Either exit prints the foot once, the
    // second in place of a rule.
    for (;;) {
        if (page.lineCount > 58) {
            PrintStFoot(page);
            break;
        }
        PrintStEmptyRow(page);
        if (page.lineCount > 56) {
            PrintStFoot(page);
            break;
        }
        PrintStRule(page);
    }
    f.close();
}

}  // namespace bas_XYmou_Seika_ST

}  // namespace zv::control
