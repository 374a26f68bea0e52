/*
 * Prints the pages of the survey result tables line by line in two ruled layouts, the result table
 * and the page of directions and distances between pairs of points. In both, a head function draws
 * the top frame and sets page.lineCount to 0, row functions add counted body lines, and a foot
 * function closes the frame uncounted. PrintTableHead loads the comment lines that PrintTableFoot
 * prints, so both need the same Page. Grade, area and adjustment kind come from the shared gs();
 * ResultScaleFactor and PrintTableFoot also write the area there, which then shows in heads
 * printed later.
 */
#include "control/books/bas_T_Seika.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "control/files/RouteResultFiles.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <algorithm>
#include <cmath>

namespace zv::control::bas_T_Seika {

using calc::fun_Dbl_Format::Dbl_Format;

namespace {

const std::string kMargin(15, ' ');

std::string right(int value, int width) { return text::fun_Str_Format::Str_Format(std::to_string(value), width, 1); }

std::string dateText(int year, int month, int day)
{
    return right(year, 4) + "年" + right(month, 2) + "月" + right(day, 2) + "日";
}

// The one place that raises lineCount. Rows of the ruled body must go through here, while head and
// foot lines go straight to page.file, so that the count stays comparable with kBodyLines.
void body(Page& page, const std::string& line)
{
    page.file.line(line);
    ++page.lineCount;
}

// A grade code outside the list gives an empty title; PrintTableHead then leaves the title line
// out, which makes that head one line shorter.
std::string titleOf(int gradeCode)
{
    const std::string wide(46, ' ');
    const std::string cadastral(40, ' ');
    switch (gradeCode) {
    case 3: return wide + "３  級  基  準  点  成  果  表";
    case 4: return wide + "４  級  基  準  点  成  果  表";
    case 5: return wide + "ト  ラ  バ  ー  ス  成  果  表";
    case 21: return cadastral + "甲１  地  籍  図  根  多  角  点  成  果  表";
    case 22: return cadastral + "甲２  地  籍  図  根  多  角  点  成  果  表";
    case 23: return cadastral + "甲３  地  籍  図  根  多  角  点  成  果  表";
    case 24: return cadastral + "乙１  地  籍  図  根  多  角  点  成  果  表";
    case 25: return cadastral + "乙２  地  籍  図  根  多  角  点  成  果  表";
    case 26: return cadastral + "乙３  地  籍  図  根  多  角  点  成  果  表";
    default: return {};
    }
}

// Runs for every table head printed in a numbered plane system, so the setting is read anew for
// each such page.
std::string geoidVersion()
{
    site::GeoidSetting geoid;
    site::readGeoidPathFileInto(geoid);
    return geoid.GeoidVersion;
}

}  // namespace

double ResultScaleFactor(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    {
        // The area leads the head row.
        auto first = text::RowReader::fromFile(text::sitePath(siteFolder, kRouteCoordinateFile));
        g.AreaNo = static_cast<int16_t>(first.row(1, "見出し").integer(0));
    }
    // System 0 is a local system without a projection, so no scale correction applies.
    if (g.AreaNo == 0)
        return 1;
    const auto file = readRouteCoordinates(siteFolder);
    // The start values lie outside the expected range of Y, so the first point replaces both. X
    // simply ends as that of the last point read. With Y of -20000, 5000 and 12000 the factor is
    // taken on the line from (X, -20000) to (X, 12000).
    double minY = 1000000, maxY = -1000000, X = 0;
    bool any = false;
    for (const auto& r : file.routes)
        for (const auto& p : r.points) {
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
            X = p.X;
            any = true;
        }
    if (!any)
        minY = maxY = 0;
    return calc::sub_ST_Hosei::ST_Hosei(g.AreaNo, X, minY, X, maxY).s;
}

// Decides from the grade whether the page carries comments and loads them at once, because the
// foot only prints what the Page holds. The counter is reset last, after the frame is drawn, so
// the body starts at 0.
void PrintTableHead(Page& page, int year, int month, int day)
{
    const auto& g = site::gs();
    page.withComments = g.GradeCode < 5;
    if (page.withComments)
        page.comments = bas_T_SeikaComment::LoadComments(g.GenbaFolder);
    auto& f = page.file;
    site::sub_PagePrint::PagePrint(f);
    f.line();
    const std::string title = titleOf(g.GradeCode);
    if (!title.empty())
        f.line(title);
    f.line();
    f.line();
    // Both branches print two lines, which keeps the frame at the same height with or without a
    // plane system.
    if (g.AreaNo != 0) {
        f.line(std::string(78, ' ') + "世界測地系(測地成果2024)");
        const std::string geoid = "ジオイド・モデル：" + geoidVersion();
        // Pushes the geoid text to the right so that it ends at column 102: a length of 30 gets 72
        // blanks. The lower bound of 0 matters because a negative count cast to size_t would
        // become a huge string length.
        const int blanks = std::max(0, 102 - text::fun_Str_Length::Str_Length(geoid));
        f.line(std::string(static_cast<size_t>(blanks), ' ') + geoid);
    } else {
        f.line();
        f.line();
    }
    f.line(std::string(83, ' ') + "調製 " + dateText(year, month, day));
    f.line(kMargin + "┏━━━━━┯━━━━━━━┯━━━━━━━┯━━━━━━┯━━━━━━┯━━━━━━┓");
    f.line(kMargin + "┃          │              │              │  辺    長  │ 方  向  角 │  標    高  ┃");
    f.line(kMargin + "┃ 点の番号 │      Ｘ      │      Ｙ      ├──────┼──────┼──────┨");
    f.line(kMargin + "┃          │              │              │     Ｓ     │     Ｔ     │     Ｈ     ┃");
    f.line(kMargin + "┣━━━━━┿━━━━━━━┿━━━━━━━┿━━━━━━┿━━━━━━┿━━━━━━┫");
    page.lineCount = 0;
}

void PrintUnitRow(Page& page)
{
    body(page, kMargin + "┃          │         m    │         m    │       m    │    ° ′ ″│       m    ┃");
}

// On a fresh page the name row also carries the units, so no separate unit row is needed and two
// lines are used. Further down a rule row comes first to close the cells above, which makes three
// lines; a caller checking for room on the page must allow for that.
void PrintNameRow(Page& page, std::string_view name)
{
    const std::string label = text::fun_Str_Format::Str_Format("( " + text::trimmed(name) + " )", 10, 0);
    if (page.lineCount == 0) {
        body(page, kMargin + "┃" + label + "│         m    │         m    │       m    │    ° ′ ″│       m    ┃");
    } else {
        PrintRuleRow(page);
        body(page, kMargin + "┃" + label + "│              │              ├──────┼──────┤            ┃");
    }
    PrintRuleRow(page);
}

// The table is staggered by one line: where the name, X, Y and H columns have their rule, the S
// and T columns have their cell, and the other way round in the point rows. Rule rows and point
// rows therefore have to alternate for the frame to join up.
void PrintRuleRow(Page& page)
{
    body(page, kMargin + "┠─────┼───────┼───────┤            │            ├──────┨");
}

void PrintEmptyPointRow(Page& page)
{
    body(page, kMargin + "┃          │              │              ├──────┼──────┤            ┃");
}

void PrintPointRow(Page& page, std::string_view name, double X, double Y, double H)
{
    std::string line = kMargin + "┃" + text::fun_Str_Format::Str_Format(name, 10, 0) + "│" + Dbl_Format(X, 13, 3) + " │" + Dbl_Format(Y, 13, 3);
    // The marker for a height that was not computed is compared with a tolerance, since an exact
    // test on a double could miss it and print the marker as a height.
    if (std::fabs(H - kNotComputed) > 0.000001)
        line += " ├──────┼──────┤" + Dbl_Format(H, 11, 3) + " ┃";
    else
        line += " ├──────┼──────┤            ┃";
    body(page, line);
}

// Takes the place of a PrintRuleRow, with the S and T cells filled in, and so belongs between two
// point rows.
void PrintStRow(Page& page, double S, double T)
{
    body(page, kMargin + "┠─────┼───────┼───────┤" + Dbl_Format(S, 11, 3) + " │" +
                   calc::sub_Str_Hms::Str_Hms(T) + "  ├──────┨");
}

void FillPage(Page& page)
{
    // The count is tested once per pair, so a rule row is never left without its point row. From
    // an empty body it takes 27 rounds to reach 54.
    for (int i = 0; i < kBodyLines && page.lineCount < kBodyLines; ++i) {
        PrintRuleRow(page);
        PrintEmptyPointRow(page);
    }
}

// The counterpart of FillPage for a body whose last line was a rule row, which is why it starts
// with the point row.
void FillPageNoSt(Page& page)
{
    for (int i = 0; i < kBodyLines && page.lineCount < kBodyLines; ++i) {
        PrintEmptyPointRow(page);
        // Testing between the two rows is what makes the end exact: from 53 the point row gives 54
        // and the loop stops, from 52 the rule row gives 54.
        if (page.lineCount >= kBodyLines)
            break;
        PrintRuleRow(page);
    }
}

void PrintTableFoot(Page& page, double scale)
{
    auto& g = site::gs();
    const auto info = site::readGenbaInfo(g.GenbaFolder, 9);
    // The file's area replaces the one in gs() before the system line is built, so the foot shows
    // the area of the site file even if the head was printed with another.
    g.AreaNo = info.AreaNo;
    g.WorkName = info.WorkName;
    auto& f = page.file;
    f.line(kMargin + "┗━━━━━┷━━━━━━━┷━━━━━━━┷━━━━━━┷━━━━━━┷━━━━━━┛");
    const std::string zz = "                第 " + right(g.AreaNo, 2);
    struct Kind {
        bool applies;
        const char* name;
        size_t localGap;   // blanks after the system in a local system
    };
    // The conditions are independent: grade 5 with an adjustment kind of 1 prints two lines, and
    // no match prints none. The gap of 42 stands in for the scale factor part, 12 blanks, 10
    // columns of label, 8 of number and 12 blanks, so the adjustment label keeps its column in a
    // local system.
    const Kind kinds[] = {{g.AdjustKind == 1, "厳密網平均計算", 42},
                          {g.AdjustKind == 2, "簡易網平均計算", 42},
                          {g.GradeCode == 5, "トラバース計算", 43}};
    for (const auto& k : kinds) {
        if (!k.applies)
            continue;
        if (g.AreaNo != 0)
            f.line(zz + " 座標系            縮尺係数：" + Dbl_Format(scale, 8, 6) + "            網平均計算の種類：" +
                   k.name);
        else
            f.line(zz + " 座標系" + std::string(k.localGap, ' ') + "網平均計算の種類：" + k.name);
    }
    // A blank name is replaced by 20 blanks to keep the brackets apart. From here on this variable
    // hides the function body, so no counted row can be printed below it.
    const std::string body = text::trimmed(info.PlanningBody).empty() ? std::string(20, ' ') : info.PlanningBody;
    f.line(kMargin + "（計画機関名：" + body + "）");
    if (page.withComments)
        bas_T_SeikaComment::PrintCommentFoot(f, page.comments);
}

// Leaves withComments and comments of the Page alone, since PrintStFoot prints no comments. Both
// branches below use two lines, so the frame starts at the same height in a local system.
void PrintStHead(Page& page, int year, int month, int day)
{
    const auto& g = site::gs();
    auto& f = page.file;
    site::sub_PagePrint::PagePrint(f);
    f.line();
    f.line(std::string(46, ' ') + "座標による方向角及び距離の計算");
    f.line();
    f.line();
    if (g.AreaNo != 0) {
        f.line(std::string(74, ' ') + "世界測地系(測地成果2024)");
        f.line("                第 " + right(g.AreaNo, 2) + " 座標系" + std::string(51, ' ') + "調製 " +
               dateText(year, month, day));
    } else {
        f.line();
        f.line(std::string(79, ' ') + "調製 " + dateText(year, month, day));
    }
    f.line(kMargin + "┏━━━━━━┯━━━━━━━━┯━━━━━━━━┯━━━━━━━┯━━━━━━━┓");
    f.line(kMargin + "┃            │                │                │  方向角(正)  │ 球面距離(m)  ┃");
    f.line(kMargin + "┃  測    点  │       Ｘ       │       Ｙ       │  方向角(反)  │ 縮尺係数(s/S)┃");
    f.line(kMargin + "┃            │          m     │          m     │      ° ′ ″│              ┃");
    f.line(kMargin + "┣━━━━━━┿━━━━━━━━┿━━━━━━━━┿━━━━━━━┿━━━━━━━┫");
    page.lineCount = 0;
}

// Fills the two lines of one cell group as the column heads stack them: forward direction above
// backward direction, distance above scale factor. It counts as two body lines.
void PrintStPair(Page& page, std::string_view name1, double X1, double Y1, double T1, double S,
                 std::string_view name2, double X2, double Y2, double T2, double k)
{
    using calc::sub_Str_Hms::Str_Hms;
    body(page, kMargin + "┃ " + text::fun_Str_Format::Str_Format(name1, 11, 0) + "│" + Dbl_Format(X1, 14, 3) + "  │" + Dbl_Format(Y1, 14, 3) +
                   "  │  " + Str_Hms(T1) + "  │" + Dbl_Format(S, 12, 3) + "  ┃");
    body(page, kMargin + "┃ " + text::fun_Str_Format::Str_Format(name2, 11, 0) + "│" + Dbl_Format(X2, 14, 3) + "  │" + Dbl_Format(Y2, 14, 3) +
                   "  │  " + Str_Hms(T2) + "  │  " + Dbl_Format(k, 10, 6) + "  ┃");
}

void PrintStRule(Page& page)
{
    body(page, kMargin + "┠──────┼────────┼────────┼───────┼───────┨");
}

// Two lines, the height of one PrintStPair, so an unused group takes the same room as a filled
// one.
void PrintStEmptyRow(Page& page)
{
    for (int i = 0; i < 2; ++i)
        body(page, kMargin + "┃            │                │                │              │              ┃");
}

void PrintStFoot(Page& page)
{
    page.file.line(kMargin + "┗━━━━━━┷━━━━━━━━┷━━━━━━━━┷━━━━━━━┷━━━━━━━┛");
}

}  // namespace zv::control::bas_T_Seika
