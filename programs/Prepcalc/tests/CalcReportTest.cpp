// The report of a calculation kind: pages, page heads, counters and the point cell.
#include "CalcReport.h"
#include "PrepcalcFixture.h"
#include "PrepcalcState.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using testing::PrepcalcTest;
namespace R = CalcReport;

// Appends entries to the report of kind 7 and reads the written file back line by line, and checks
// the cell and angle texts that such entries are made of. The entry count and page number live in
// the state, one slot per kind, so a test sets them to stand at any place in a page. The tests
// hold AppendEntry to one rule: the counters, not the file's contents, decide whether a page head
// comes first.
class CalcReportTest : public PrepcalcTest {
protected:
    std::vector<std::string> report() const { return text::readLines(sitePath("Z_4Ten.txt")); }
    void entry(const std::string& line) { R::AppendEntry(state, 7, 9, head, {line}); }

    PrepcalcState state;
    R::PageHead head{"TITLE"};
};

TEST_F(CalcReportTest, PointCellsStartAtColumnsTenAndSixtyWithThreeDecimals)
{
    site::TrvRecord p;
    p.No = 25;
    p.Name = "ＡＢＣＤＥＦ";   // 12 columns: cut to 10
    p.X = 1234.5678;
    p.Y = -5;
    // The cell is 48 columns: number 6, two blanks, the bracketed name 14, and 13 for each
    // coordinate. A full-width character counts as two columns, so five of the six letters fit the
    // name.
    const std::string cell = R::PointCell(p);
    EXPECT_EQ(cell, "    25  ( ＡＢＣＤＥ )    1 234.568       -5.000");
    EXPECT_EQ(text::fun_Str_Length::Str_Length(cell), 48);
    const std::string line = R::TwoCells(cell, R::UnregisteredCell(1, 2));
    EXPECT_EQ(line.substr(0, 9), std::string(9, ' '));
    EXPECT_EQ(text::fun_Str_Length::Str_Length(line), 9 + 48 + 2 + 48);
    EXPECT_EQ(R::UnregisteredCell(1, 2), "        (            )        1.000        2.000");
    // A single result stands under the second cell: 9 blanks, 48 columns and a gap of 2 put it at
    // column 60.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(R::ResultLine("[交点]", cell)), 59 + 48);
}

TEST_F(CalcReportTest, AngleTextsAreFifteenColumnsOfWholeSeconds)
{
    // The text is packed degrees, minutes and seconds: 35.042318 is 35° 04′ 23.18″, shown without
    // the fraction.
    EXPECT_EQ(R::AngleText("35.042318"), "   35° 4′23″");
    EXPECT_EQ(text::fun_Str_Length::Str_Length(R::AngleText("35.042318")), 15);
    EXPECT_EQ(R::AngleText("-120.3"), " -120°30′ 0″");
    EXPECT_EQ(R::AngleText(""), "    0° 0′ 0″");
}

TEST_F(CalcReportTest, ANewReportOpensWithItsPageHeadAndAFullPageIsClosedByAFormFeed)
{
    site::gs().AreaNo = 9;
    site::gs().PageNo = 77;   // the program's own counter is not the report's
    for (int i = 1; i <= 9; ++i)
        entry("entry " + std::to_string(i));
    // ReportPage holds the number the next head will print, so it is already 2 while page 1 is
    // being filled. The full page stays open until a tenth entry comes.
    EXPECT_EQ(state.ReportEntries[7], 9);
    EXPECT_EQ(state.ReportPage[7], 2);
    entry("entry 10");
    EXPECT_EQ(state.ReportEntries[7], 1);
    EXPECT_EQ(state.ReportPage[7], 3);
    EXPECT_EQ(site::gs().PageNo, 77);

    const auto lines = report();
    const std::vector<std::string> head1{"", std::string(100, ' ') + "Page   1", std::string(98, ' ') + "世界測地系",
                                         "TITLE", "", R::StandardHeading, R::StandardUnits};
    ASSERT_GT(lines.size(), 7u + 27u + 9u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7), head1);
    EXPECT_EQ(lines[7], "entry 1");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "entry 2");
    // After the ninth entry: the form-feed line and the head of page 2 (no empty line
    // in front of it).
    EXPECT_EQ(lines[34], "\f");
    EXPECT_EQ(lines[35], std::string(100, ' ') + "Page   2");
    EXPECT_EQ(lines[37], "TITLE");
    EXPECT_EQ(lines[41], "entry 10");
    // 44 lines are 7 of the first head, 27 of nine entries with two empty lines each, the form
    // feed, 6 of the second head and 3 of the last entry.
    EXPECT_EQ(lines.size(), 44u);
}

TEST_F(CalcReportTest, CountersGoOnFromWhereTheLastRunLeftThem)
{
    state.ReportPage[7] = 4;
    state.ReportEntries[7] = 3;
    entry("next");
    // No head is written although the file is new, because a count of 3 says the page is already
    // begun.
    EXPECT_EQ(report(), (std::vector<std::string>{"next", "", ""}));
    EXPECT_EQ(state.ReportEntries[7], 4);
    EXPECT_EQ(state.ReportPage[7], 4);

    // A count past the page (a damaged counters file) starts a new page.
    state.ReportEntries[7] = 40;
    entry("after");
    EXPECT_EQ(report().at(3), "\f");
    EXPECT_EQ(report().at(4), std::string(100, ' ') + "Page   4");
    EXPECT_EQ(state.ReportEntries[7], 1);
}

TEST_F(CalcReportTest, APageCounterAtItsTopWritesNothingAndKeepsTheCounters)
{
    // A count of 9 forces a new head, and its page number cannot be counted on past 32767. Error 6
    // must come before the file is created or a counter moved.
    state.ReportPage[7] = 32767;
    state.ReportEntries[7] = 9;
    EXPECT_EQ(testing_support::errorNumberOf([&] { entry("lost"); }), 6);
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_4Ten.txt")));
    EXPECT_EQ(state.ReportEntries[7], 9);
    EXPECT_EQ(state.ReportPage[7], 32767);

    // Within the page the entry goes in as usual.
    state.ReportEntries[7] = 2;
    entry("fits");
    EXPECT_EQ(report().at(0), "fits");
}

}  // namespace
}  // namespace zv::prepcalc
