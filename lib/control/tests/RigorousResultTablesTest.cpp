// The grade 1/2 result sheets, the ruled 3rd/4th grade tables with and without S・T, the
// S・T pages and the S・T data file.
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/books/bas_Kani_Seika_ST.h"
#include "control/books/bas_XYmou_seika_12.h"
#include "control/books/bas_XYmou_Seika_34.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/StDataFile.h"
#include "HostileFiles.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using testing_support::TempFolder;

// Every step under test reads its input files from one temporary folder and writes its table back
// there. A test therefore writes the adjusted points and any S・T, rigorous input or attribute file
// first, runs the step, then counts text in the lines of the result. Site settings reach the steps
// through the global state that SetUp fills.
class RigorousResultTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The site state is global and outlives a single test, so it is cleared before the values
        // below are set; a grade or zone left by an earlier test would otherwise carry over.
        site::resetState();
        auto& g = site::gs();
        g.GenbaFolder = temp_.path().string() + "/";
        // Program and site folder are the same temporary folder, so installation files and site
        // files lie side by side. Both are set before writeGeoidPathFile, which is given no folder
        // of its own.
        g.ProgramFolder = g.GenbaFolder;
        // The form is year.mmdd: 2024.0512 is expected on the grade 1/2 sheets as 2024年 5月12日.
        g.CalcDate = "2024.0512";
        g.SolutionMode = 11;
        site::GenbaInfo info;
        info.Trvmax = 1000;
        info.AreaNo = 9;
        info.WorkName = "基準点測量";
        info.PlanningBody = "関東地方整備局";
        site::writeGenbaInfo(temp_.path(), info);
        // The fourth entry is the model name that the grade 1/2 sheets are expected to print after
        // ジオイド・モデル.
        site::writeGeoidPathFile({"g1", "g2", "g3", "ジオイド2024"});
        bas_T_SeikaComment::writeCommentFile(temp_.path(), {"コメント１", "", "", "", ""});
    }
    std::filesystem::path folder() const { return temp_.path(); }
    std::vector<std::string> lines(const char* name) const { return text::readLines(temp_.path() / name); }

    // Known points K1.., new points P1.. on a circle-free layout: point i at (i·100, i·37).
    void writePoints(int zone, int neighbour, int known, int fresh, int grade,
                     std::vector<double> heights = {})
    {
        AdjustedPoints p;
        p.header = AdjustedPointHeader::of(zone, neighbour, known, fresh, grade);
        // One index runs through the known points first and then the new ones, and `heights`
        // follows the same index. With one known point, heights {5, 8888.888} go to K1 and P1, and
        // P2 (i = 2) falls back to 10 + 2 = 12.
        for (int i = 0; i < known + fresh; ++i) {
            AdjustedPointRecord r;
            r.PointName = (i < known ? "K" + std::to_string(i + 1) : "P" + std::to_string(i - known + 1));
            r.SecondName = r.PointName;
            // The remainder terms bend the line of points slightly. For i = 4, X = -1000 + 400 +
            // 11 = -589 and Y = 2000 + 148 - 0 = 2148. X still grows by at least 78 from one point
            // to the next, so no two points coincide and every pair has a distance and a
            // direction.
            r.X = -1000 + 100.0 * i + (i % 3) * 11;
            r.Y = 2000 + 37.0 * i - (i % 4) * 23;
            r.Height = static_cast<size_t>(i) < heights.size() ? heights[static_cast<size_t>(i)] : 10 + i;
            r.GeoidHeight = 40;
            (i < known ? p.known : p.fresh).push_back(r);
        }
        writeAdjustedPoints(folder(), p);
    }

    void writeStData(const std::vector<std::string>& names)
    {
        auto all = stDataHeadLines("基準点測量");
        int n = 2;
        for (const auto& name : names)
            all.push_back(name.empty() ? stBreakLine(n++) : stStationLine(n++, name));
        all.push_back(stEndLine(n));
        text::atomicWriteLines(folder() / kStDataFile, all);
    }

    // The rigorous input: K1 and P1..P8 known/new, P1 sighted by distance to K1 and by
    // directions to the listed targets.
    void writeRigorousInput(const std::vector<std::string>& known, const std::vector<std::string>& fresh,
                            const std::vector<std::pair<std::string, std::string>>& distances,
                            const std::string& station, const std::vector<std::string>& targets)
    {
        std::vector<std::string> l{"                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]",
                                   "作業名 ： 試験", "    1,", "    2,     9,  3.50,  1.00,  5.00,",
                                   "    3,                                                                -----[ 既知点データ ]"};
        int n = 4;
        // Each call uses up one number, so it must be called exactly once per line and in file
        // order.
        auto num = [&] {
            char b[8];
            std::snprintf(b, sizeof b, "%5d", n++);
            return std::string(b);
        };
        // Names are filled to ten bytes to keep the columns in place. A name must not be longer
        // than that: the subtraction is unsigned and would wrap to a huge length.
        auto pad = [](const std::string& s) { return s + std::string(10 - s.size(), ' '); };
        // All known points get the same coordinates here, and so do the new ones further down. The
        // positions that differ from point to point are those writePoints puts in the adjusted
        // point file.
        for (const auto& k : known)
            l.push_back(num() + ", " + pad(k) + ",           ,      1000.000,      2000.000,    5.000,");
        l.push_back(num() + ",           ,           ,              ,              ,         ,-----[ 新点データ ]");
        for (const auto& p : fresh)
            l.push_back(num() + ", " + pad(p) + ",           ,      1100.000,      2000.000,   10.000,");
        l.push_back(num() + ",           ,           ,              ,              ,         ,-----[ 測距データ ]");
        for (const auto& d : distances)
            l.push_back(num() + ", " + pad(d.first) + ", " + pad(d.second) + ",       100.001,");
        l.push_back(num() + ",           ,           ,              ,-----[ 固定データ ]");
        l.push_back(num() + ",           ,           ,              ,-----[ 測角データ ]");
        // Only the first row of the set names the station; the rows after it leave that column
        // blank and belong to the station above. The row without names that follows the loop
        // closes the set.
        for (size_t i = 0; i < targets.size(); ++i)
            l.push_back(num() + ", " + (i == 0 ? pad(station) : std::string(10, ' ')) + ", " + pad(targets[i]) +
                        ",      0.000000,");
        l.push_back(num() + ",           ,           ,              ,");
        l.push_back(num() + ",           ,           ,              ,-----[ 高低データ ]");
        l.push_back(num() + ",           ,           ,              ,         ,         ,         ,");
        l.push_back(num() + ",           ,           ,              ,         ,    ,** DATA END **,");
        text::atomicWriteLines(folder() / "GenmituData.dat", l);
    }

    TempFolder temp_;
};

// Counts lines, not occurrences: a line that holds the text twice adds one. Expected values in the
// tests are therefore numbers of lines.
int countOf(const std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// ---- GenmituSeika_Data.dat ------------------------------------------------------------

TEST_F(RigorousResultTablesTest, WritesStationAndBreakLinesAndReadsRoutesBack)
{
    // Names start at index 1; entry[0] stays empty and yields no line. The empty entry[3] splits
    // the routes, and one break is added after the last name, so A, B, break, C, break take the
    // numbers 2 to 6.
    std::vector<std::string> entry(302);
    entry[1] = "A";
    entry[2] = "B";
    entry[3] = "";
    entry[4] = "C";
    // Set by stWriteLines to the first number still free, here 7, which the end line then uses.
    int next = 0;
    const auto written = stWriteLines(entry, 2, next);
    ASSERT_EQ(written.size(), 5u);
    EXPECT_EQ(written[0], "    2, A         ,");
    EXPECT_EQ(written[2], "    4,           ,");
    EXPECT_EQ(written[4], "    6,           ,");
    EXPECT_EQ(next, 7);

    // Head, written lines and end line together form a complete file, so the routes read back
    // below come from the same layout that the writer produced.
    auto all = stDataHeadLines("作業");
    all.insert(all.end(), written.begin(), written.end());
    all.push_back(stEndLine(next));
    text::atomicWriteLines(folder() / kStDataFile, all);
    EXPECT_EQ(all.back(), "    7,,** DATA END **");
    const auto names = readStNames(folder());
    EXPECT_EQ(stRoutes(names), (std::vector<std::vector<std::string>>{{"A", "B"}, {"C"}}));
}

TEST_F(RigorousResultTablesTest, EmptyEntryWritesOneBreakAndTwoBreaksEndTheData)
{
    // Even without a name one break line is written.
    int next = 0;
    EXPECT_EQ(stWriteLines(std::vector<std::string>(302), 2, next), std::vector<std::string>{"    2,           ,"});
    // The second break in a row ends the reading, so C after it is not returned, while the single
    // break that closes the route A, B is kept.
    writeStData({"A", "B", "", "", "C", ""});
    EXPECT_EQ(readStNames(folder()), (std::vector<std::string>{"A", "B", ""}));
    // A file that ends before its break and end lines has lost its last names: refused
    // naming the line where it ends, and so is a station line cut before its name.
    text::atomicWriteLines(folder() / kStDataFile, {"h", "w", "    1,", "    2, A         ,", "    3, B         ,"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readStNames(folder()); }, kStDataFile, 5, ""),
              "（Ｓ・Ｔデータの途中でファイルが終わっています）");
    // Here the end line is present, but the fifth line holds only its number: one item where two
    // are needed.
    text::atomicWriteLines(folder() / kStDataFile,
                           {"h", "w", "    1,", "    2, A         ,", "    3", "    4,           ,", "    5,,** DATA END **"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readStNames(folder()); }, kStDataFile, 5, ""),
              "（項目が 2 個のはずが 1 個です）");
}

// ---- ruled tables ----------------------------------------------------------------------

TEST_F(RigorousResultTablesTest, TwentySevenPointsWithoutStFillExactlyOnePage)
{
    // 2 known and 25 new points make 27 rows, the most one page takes. The run below has 28 and
    // needs a second page.
    writePoints(9, 0, 2, 25, 3);
    bas_XYmou_Seika_34::WriteRuledTable(folder());
    const auto l = lines(kRuledTableFile);
    EXPECT_EQ(countOf(l, "\f"), 0);
    EXPECT_EQ(countOf(l, "┗"), 1);
    EXPECT_EQ(countOf(l, "┏"), 1);   // no further page head
    // The grade comes from the header of the adjusted point file; SetUp does not set it.
    EXPECT_EQ(site::gs().GradeCode, 3);

    writePoints(9, 0, 2, 26, 3);
    bas_XYmou_Seika_34::WriteRuledTable(folder());
    const auto two = lines(kRuledTableFile);
    // Form feeds stand between pages and not after the last, so two pages give one feed but two
    // bottom borders.
    EXPECT_EQ(countOf(two, "\f"), 1);
    EXPECT_EQ(countOf(two, "┗"), 2);
}

TEST_F(RigorousResultTablesTest, StTableRoutesPrintSAndTAndAMisspeltNameStops)
{
    writePoints(9, 0, 2, 3, 4);
    // Three routes: K1–P1–P2, K2 alone, and P3–K2. A route of n points has n - 1 pairs, so 2 + 0 +
    // 1 = 3 pairs are expected.
    writeStData({"K1", "P1", "P2", "", "K2", "", "P3", "K2", ""});
    bas_XYmou_Seika_34ST::WriteRuledStTable(folder());
    const auto l = lines(kRuledTableFile);
    // Two pairs in the first route, none for the lone K2, one in the last route.
    int stRows = 0;
    // Rows that carry values are told from the other rows with the same left border by two signs:
    // no blank degree and minute marks, and a decimal point.
    for (const auto& s : l)
        if (s.find("┠") != std::string::npos && s.find("° ′") == std::string::npos && s.find(".") != std::string::npos)
            ++stRows;
    EXPECT_EQ(stRows, 3);

    // The S・T pages are formed from the same points and routes as the table above.
    bas_XYmou_Seika_ST::WriteStPage(folder());
    const auto st = lines(kStPageFile);
    EXPECT_EQ(countOf(st, " K1 "), 1);
    EXPECT_EQ(countOf(st, " P3 "), 1);
    EXPECT_EQ(countOf(st, " K2 "), 1);   // only as the second point of the last pair

    // Only P1 to P3 exist, so P9 is unknown as the second name of a route; further down XX is
    // unknown as the first. The two steps word their messages differently, so each text is checked
    // in full.
    writeStData({"K1", "P9", ""});
    try {
        bas_XYmou_Seika_34ST::WriteRuledStTable(folder());
        FAIL();
    } catch (const StNameError& e) {
        EXPECT_STREQ(e.what(), "入力データ P9 は計算された点名にありません。");
    }
    writeStData({"XX", "P1", ""});
    try {
        bas_XYmou_Seika_ST::WriteStPage(folder());
        FAIL();
    } catch (const StNameError& e) {
        EXPECT_STREQ(e.what(), "入力データ ( XX ) は計算された点名に有りません。");
    }
}

// A point moved far beyond any zone since the adjustment: the ruled S・T table and the
// S・T pages stop naming the two points of the line whose S and T they cannot form, and
// the table written before stays as it was.
TEST_F(RigorousResultTablesTest, RuledTablesBeyondRangeNameTheLineAndKeepTheOldTable)
{
    // Each case moves one point and expects the first line that uses it to be named. Index 2 is
    // P1, met first in K1–P1; index 4 is P3, met in P3–K2; index 3 is P2, met in P1–P2 on the S・T
    // pages.
    const struct {
        const char* name;
        int moved;          // index among the points (K1, K2, P1, P2, P3)
        double X;
        const char* named;
        // Held as a function because each case runs its step twice, first with good points and
        // then with the moved one.
        std::function<void()> write;
    } cases[] = {
        {"a line of a route", 2, 1e10, "\n点「K1」と「P1」の間", [&] { bas_XYmou_Seika_34ST::WriteRuledStTable(folder()); }},
        {"a route's last line", 4, -1e15, "\n点「P3」と「K2」の間", [&] { bas_XYmou_Seika_34ST::WriteRuledStTable(folder()); }},
        {"a pair of the S・T pages", 3, 1e10, "\n点「P1」と「P2」の間", [&] { bas_XYmou_Seika_ST::WriteStPage(folder()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Points and routes are written anew for each case, so a point moved in the case before
        // does not linger.
        writePoints(9, 0, 2, 3, 4);
        writeStData({"K1", "P1", "P2", "", "P3", "K2", ""});
        // This run must succeed: it makes the table whose bytes are compared after the failing
        // run.
        c.write();
        // The comparison is between pointers, not texts. It holds because `c` refers to the array
        // element itself, so only the third case equals cases[2].name.
        const auto file = folder() / (c.name == cases[2].name ? kStPageFile : kRuledTableFile);
        const std::string before = text::readBytes(file);
        auto points = readAdjustedPoints(folder());
        (c.moved < 2 ? points.known[static_cast<size_t>(c.moved)] : points.fresh[static_cast<size_t>(c.moved - 2)]).X = c.X;
        writeAdjustedPoints(folder(), points);
        try {
            c.write();
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            // Which error arises depends on the step of the calculation that fails first, so any
            // of the three numbers is accepted; the names in the message must match exactly.
            EXPECT_TRUE(e.number() == text::err::Overflow || e.number() == text::err::InvalidCall ||
                        e.number() == text::err::DivisionByZero)
                << e.number();
            EXPECT_NE(e.description().find(std::string(c.named) + "の成果表の値が大きすぎます。ＸＹ網平均計算の結果を確かめてください。"),
                      std::string::npos)
                << e.description();
        }
        EXPECT_EQ(text::readBytes(file), before);
    }
}

TEST_F(RigorousResultTablesTest, LocalSystemPairValuesAreThePlaneOnes)
{
    // From (0, 0) to (-100, -100) both differences are negative, so the direction is 180 + 45 =
    // 225° and the way back 45°. The distance is 100·√2 = 141.42…, and the scale stays 1 since no
    // projection applies in system 0.
    const auto p = stPairValues(0, 0, 0, -100, -100);
    EXPECT_NEAR(p.T1, 225, 1e-9);
    EXPECT_NEAR(p.T2, 45, 1e-9);
    EXPECT_NEAR(p.S, 141.42135623731, 1e-9);
    EXPECT_DOUBLE_EQ(p.s, 1);
}

TEST_F(RigorousResultTablesTest, SimpleStPagePairsStayInsideRoutes)
{
    bas_Kani_Seika_Keisen::SimpleResults r;
    r.areaNo = 9;
    r.adjustKind = 2;
    r.gradeCode = 3;
    r.workName = "w";
    // The flag in the first field marks a break. The routes are A–B–C and C–D, so C closes one and
    // opens the other and is expected twice, with no pair formed across the break.
    r.lines = {{false, "A", 0, 0, 1, 0}, {false, "B", 100, 0, 1, 0}, {false, "C", 100, 100, 1, 0}, {true, "", 0, 0, 0, 0},
               {false, "C", 100, 100, 1, 0}, {false, "D", 0, 100, 1, 0}, {true, "", 0, 0, 0, 0}};
    text::atomicWriteLines(folder() / bas_Kani_Seika_Keisen::kResultFile, bas_Kani_Seika_Keisen::resultFileLines(r));
    bas_Kani_Seika_ST::WriteSimpleStPage(folder());
    const auto l = lines(kStPageFile);
    EXPECT_EQ(countOf(l, "┃ A "), 1);
    EXPECT_EQ(countOf(l, "┃ C "), 2);
    EXPECT_EQ(countOf(l, "┃ D "), 1);
    EXPECT_EQ(countOf(l, "┗"), 1);
}

// ---- grade 1/2 sheets ------------------------------------------------------------------

TEST_F(RigorousResultTablesTest, EightSightedPointsGiveAContinuationSheet)
{
    // The second height belongs to P1 and is the value that marks a height as not computed.
    writePoints(9, 0, 1, 9, 1, {5, 8888.888});
    // P1 sights P2 to P8 and K1, eight points, although K1 is named by both the distance and a
    // direction. P9 occurs in no observation.
    writeRigorousInput({"K1"}, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}, {{"P1", "K1"}}, "P1",
                       {"P2", "P3", "P4", "P5", "P6", "P7", "P8", "K1"});
    // Only P1 has attributes, so the texts taken from them are expected twice, once on each of its
    // two sheets.
    writeAttributeFile(folder(), "基準点測量", 9,
                       {{"P1", "00:等級以外", "1.20", "1:地中", "0:標石", "A-1"}}, {});
    bas_XYmou_seika_12::WriteResultTable(folder());
    const auto l = lines(kGradeTableFile);
    // K1 (sighted by P1), P1 (8 sighted, 2 sheets), P2..P8 one sheet each; P9 none.
    EXPECT_EQ(countOf(l, "基   準   点   成   果   表"), 1 + 2 + 7);
    EXPECT_EQ(countOf(l, "補助基準点"), 2);
    EXPECT_EQ(countOf(l, "地  中"), 2);
    // P1's continuation sheet: one row, then 12 empty lines of the sighted part.
    const std::string empty = std::string(14, ' ') + "┃                        │                    │                    │                ┃";
    size_t second = 0;
    int titles = 0;
    // Sheets follow the order of the points, so the titles belong to K1, P1 and P1 again; the
    // third opens the continuation sheet.
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].find("基   準   点   成   果   表") != std::string::npos && ++titles == 3)
            second = i;
    // Without a third title the scan below would start at the top of the file and measure the
    // wrong sheet, so the test stops here.
    ASSERT_GT(second, 0u);
    size_t row = second;
    while (l[row].find("°  ′  ″   │") == std::string::npos)
        ++row;
    int blanks = 0;
    // Counting starts below the one filled row. A sheet has seven places and the eighth point
    // takes one, which leaves six; at two lines each that makes the 12 expected.
    for (size_t i = row + 3; l[i] == empty; ++i)
        ++blanks;
    EXPECT_EQ(blanks, 12);
    // P1 is the point whose height was not computed: a blank H cell.
    EXPECT_EQ(countOf(l, "Ｈ              "), 2);
    EXPECT_EQ(countOf(l, "世界測地系(測地成果2024)"), 10);
    // Nine against ten sheets, whereas the reference system and the date are expected on all ten.
    EXPECT_EQ(countOf(l, "ジオイド・モデル：ジオイド2024"), 9);
    EXPECT_EQ(countOf(l, "調製 2024年 5月12日"), 10);
}

TEST_F(RigorousResultTablesTest, AStationWithMoreThanTwentyObservationsFillsItsSheets)
{
    // P1 measures distances and directions to 11 neighbours: 22 entries of its pairs.
    const std::vector<std::string> targets{"P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11", "K1"};
    // The same targets serve for the distances and the directions, so each neighbour of P1 is
    // named twice and must still be listed once.
    std::vector<std::pair<std::string, std::string>> distances;
    for (const auto& t : targets)
        distances.emplace_back("P1", t);
    writePoints(9, 0, 1, 11, 1);
    writeRigorousInput({"K1"}, {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11"}, distances, "P1",
                       targets);
    writeAttributeFile(folder(), "基準点測量", 9, {{"P1", "00:等級以外", "1.20", "1:地中", "0:標石", "A-1"}}, {});
    bas_XYmou_seika_12::WriteResultTable(folder());
    const auto l = lines(kGradeTableFile);
    // K1, P2..P11 one sheet each; P1's 11 sighted points on two sheets (7 and 4).
    EXPECT_EQ(countOf(l, "基   準   点   成   果   表"), 1 + 10 + 2);
    // The name is searched with its padding and both borders, so that P1 is not found in P10 or
    // P11.
    for (const auto& t : targets)
        EXPECT_EQ(countOf(l, "┃       " + t + std::string(10 - t.size(), ' ') + "       │"), 1) << t;
    // P1 appears as a neighbour on the sheet of each of the 11 other points.
    EXPECT_EQ(countOf(l, "┃       P1               │"), 11);
}

TEST_F(RigorousResultTablesTest, LocalSystemSheetHasNoLatitudeAndScaleOne)
{
    // An adjacent zone, 5, is given on purpose: it shows that system 0 alone suppresses the second
    // pass.
    writePoints(0, 5, 1, 1, 2);
    writeRigorousInput({"K1"}, {"P1"}, {{"P1", "K1"}}, "P1", {"K1"});
    writeAttributeFile(folder(), "基準点測量", 0, {}, {});
    bas_XYmou_seika_12::WriteResultTable(folder());
    const auto l = lines(kGradeTableFile);
    EXPECT_EQ(countOf(l, "基   準   点   成   果   表"), 2);   // no second pass in system 0
    EXPECT_EQ(countOf(l, "世界測地系"), 0);
    // The scale is printed as exactly one on both sheets, while the latitude and the convergence
    // below keep their labels with blank values.
    EXPECT_EQ(countOf(l, "縮尺係数     1.000000"), 2);
    EXPECT_EQ(countOf(l, "緯　度                  "), 2);
    EXPECT_EQ(countOf(l, "真北方向角                   "), 2);
    EXPECT_EQ(countOf(l, "\f"), 1);   // between K1's sheet and P1's, none after the last
}

TEST_F(RigorousResultTablesTest, NeighbourSystemRepeatsTheSheetsWithTheSameDistances)
{
    // Two points in two systems, 9 and 10, give four sheets, two under each system's heading.
    writePoints(9, 10, 1, 1, 1);
    writeRigorousInput({"K1"}, {"P1"}, {{"P1", "K1"}}, "P1", {"K1"});
    writeAttributeFile(folder(), "基準点測量", 9, {}, {});
    bas_XYmou_seika_12::WriteResultTable(folder());
    const auto l = lines(kGradeTableFile);
    EXPECT_EQ(countOf(l, "（ 座標系   9 ）"), 2);
    EXPECT_EQ(countOf(l, "（ 座標系  10 ）"), 2);
    // K1 is listed as a neighbour only on P1's sheet, which occurs once per system, so two
    // distances are collected.
    std::vector<std::string> distances;
    for (const auto& s : l)
        if (s.find("┃       K1 ") != std::string::npos)
            distances.push_back(s.substr(s.size() - std::string("     │                ┃").size() - 14, 14));
    ASSERT_EQ(distances.size(), 2u);
    // Compared as printed text, so a distance scaled anew for system 10 would show up in the last
    // decimals.
    EXPECT_EQ(distances[0], distances[1]);
}

// The grade 1/2 sheets of a point moved far beyond any zone stop naming the point whose
// own position fails, or the two points of a sighted line, and the sheets written before
// stay as they were.
TEST_F(RigorousResultTablesTest, SheetsBeyondRangeNameThePointOrTheLineAndKeepTheOldSheets)
{
    // P2 is the point moved in both cases, and how far decides what fails: at 1e12 its own
    // position, so one name is expected, and at -1e15 the line from P1, so both ends are named.
    const struct {
        double X;
        const char* named;
    } cases[] = {{1e12, "\n点「P2」"}, {-1e15, "\n点「P1」と「P2」の間"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.X);
        writePoints(9, 0, 1, 2, 1);
        writeRigorousInput({"K1"}, {"P1", "P2"}, {{"P1", "K1"}}, "P1", {"P2", "K1"});
        writeAttributeFile(folder(), "基準点測量", 9, {}, {});
        // Written with good points first, so that there are earlier sheets for the failing run to
        // leave alone.
        bas_XYmou_seika_12::WriteResultTable(folder());
        const std::string before = text::readBytes(folder() / kGradeTableFile);
        auto points = readAdjustedPoints(folder());
        points.fresh[1].X = c.X;
        writeAdjustedPoints(folder(), points);
        try {
            bas_XYmou_seika_12::WriteResultTable(folder());
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            EXPECT_TRUE(e.number() == text::err::Overflow || e.number() == text::err::InvalidCall ||
                        e.number() == text::err::DivisionByZero)
                << e.number();
            // The expected text begins with a line break, so the point or the line must be named
            // at the start of its own line in the description.
            EXPECT_NE(e.description().find(std::string(c.named) + "の成果表の値が大きすぎます。ＸＹ網平均計算の結果を確かめてください。"),
                      std::string::npos)
                << e.description();
        }
        // Equal bytes show that the failing run neither emptied nor partly rewrote the sheets.
        EXPECT_EQ(text::readBytes(folder() / kGradeTableFile), before);
    }
}

}  // namespace
}  // namespace zv::control
