// The report counters file and the page header of the preparation program's reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Bas_Z_Prepcalc.h"
#include "PrepcalcFixture.h"
#include "TestFiles.h"
#include "sub_PageSokutiPrint.h"
#include "text/LegacyText.h"

namespace zv::prepcalc {
namespace {

using testing::PrepcalcTest;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;

class ReportPagesFileTest : public PrepcalcTest {};

using Pair = std::pair<int16_t, int16_t>;

TEST_F(ReportPagesFileTest, ANewSiteStartsEveryKindOnPageOneAndSavesTwentyThreePairs)
{
    PrepcalcState state;
    state.ReportPage.fill(7);
    state.ReportEntries.fill(5);
    Bas_Z_Prepcalc::LoadReportPages(state);
    for (int k = 1; k <= KindCount; ++k) {
        EXPECT_EQ(state.ReportPage[k], 1) << k;
        EXPECT_EQ(state.ReportEntries[k], 0) << k;
    }
    state.ReportPage[3] = 3;
    state.ReportEntries[3] = 4;
    state.ReportPage[23] = 12000;
    Bas_Z_Prepcalc::SaveReportPages(state);
    std::string expected;
    for (int k = 1; k <= KindCount; ++k)
        expected += k == 3 ? "3,4\r\n" : k == 23 ? "12000,0\r\n" : "1,0\r\n";
    EXPECT_EQ(fileBytes(sitePath("Prepcalc.sav")), expected);

    PrepcalcState again;
    Bas_Z_Prepcalc::LoadReportPages(again);
    EXPECT_EQ(again.ReportPage, state.ReportPage);
    EXPECT_EQ(again.ReportEntries, state.ReportEntries);
}

TEST_F(ReportPagesFileTest, ADamagedLineStartsOnlyItsOwnKindOver)
{
    // Line 1 good, then a page of 0, negative entries, a fraction, text, no comma, a
    // number beyond every range; the file ends after line 8.
    putBytes(sitePath("PREPCALC.SAV"),
             "5,2\r\n0,3\r\n4,-1\r\n2.5,1\r\nabc,def\r\n77\r\n1e400,2\r\n 9 , 6 \r\n");
    const auto counters = Bas_Z_Prepcalc::readCounters(siteFolder());
    EXPECT_EQ(counters[1], Pair(5, 2));
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(counters[k], Pair(1, 0)) << k;
    EXPECT_EQ(counters[8], Pair(9, 6));
    for (int k = 9; k <= KindCount; ++k)
        EXPECT_EQ(counters[k], Pair(1, 0)) << k;
}

TEST_F(ReportPagesFileTest, PageHeaderCountsOnPastNineThousandNineHundredNinetyNine)
{
    auto& g = site::gs();
    g.PageNo = 9999;
    g.AreaNo = 0;
    {
        text::TextWriter file(sitePath("Z_4Ten.txt"));
        sub_PageSokutiPrint::PageSokutiPrint(file);
        g.AreaNo = 9;
        sub_PageSokutiPrint::PageSokutiPrint(file);
        file.close();
    }
    EXPECT_EQ(g.PageNo, 10001);
    const auto lines = text::readLines(sitePath("Z_4Ten.txt"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(100, ' ') + "Page9999");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], std::string(100, ' ') + "Page10000");
    EXPECT_EQ(lines[3], std::string(98, ' ') + "世界測地系");
}

TEST_F(ReportPagesFileTest, PageHeaderRaisesOverflowAtTheTopOfTheCounter)
{
    site::gs().PageNo = 32767;
    text::TextWriter file(sitePath("Z_4Ten.txt"));
    EXPECT_EQ(zv::testing_support::errorNumberOf([&] { sub_PageSokutiPrint::PageSokutiPrint(file); }), 6);
    EXPECT_EQ(site::gs().PageNo, 32767);
}

}  // namespace
}  // namespace zv::prepcalc
