// The report counters file of the preparation program.
#include "Bas_Z_Prepcalc.h"
#include "PrepcalcFixture.h"
#include "TestFiles.h"
#include "text/LegacyText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    // number beyond every range, an empty count, a count or page with trailing letters,
    // a third number; the file ends after line 12.
    putBytes(sitePath("PREPCALC.SAV"), "5,2\r\n0,3\r\n4,-1\r\n2.5,1\r\nabc,def\r\n77\r\n1e400,2\r\n 9 , 6 \r\n"
                                       "2,\r\n2,3x\r\n4x,1\r\n3,4,5\r\n");
    const auto counters = Bas_Z_Prepcalc::readCounters(siteFolder());
    EXPECT_EQ(counters[1], Pair(5, 2));
    for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(counters[k], Pair(1, 0)) << k;
    EXPECT_EQ(counters[8], Pair(9, 6));
    for (int k = 9; k <= KindCount; ++k)
        EXPECT_EQ(counters[k], Pair(1, 0)) << k;
}

}  // namespace
}  // namespace zv::prepcalc
