// The report counters file of the preparation program.
#include "Bas_Z_Prepcalc.h"
#include "HostileFiles.h"
#include "PrepcalcFixture.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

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
    // Values other than the expected 1 and 0 go in first, so the check shows that loading
    // overwrites them even with no file there.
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
    // Whole arrays are compared, so slot 0, which belongs to no kind, has to agree too, although
    // one state held 7 there before loading.
    EXPECT_EQ(again.ReportPage, state.ReportPage);
    EXPECT_EQ(again.ReportEntries, state.ReportEntries);
}

TEST_F(ReportPagesFileTest, ADamagedLineIsRefusedNamingItsLine)
{
    // Each damage on the 7th line of a file whose other lines are sound: a page of 0,
    // negative entries, a fraction, text, no comma, a number beyond every range, an empty
    // count, a count or page with trailing letters, a third number. Blanks around a number
    // read.
    auto file = [](const std::string& seventh) {
        std::string all;
        for (int k = 1; k <= KindCount; ++k)
            all += (k == 7 ? seventh : std::to_string(k) + ",2") + "\r\n";
        return all;
    };
    // The file is stored under a name in capitals, and the refusal expected below uses that same
    // spelling.
    putBytes(sitePath("PREPCALC.SAV"), file(" 9 , 6 "));
    EXPECT_EQ(Bas_Z_Prepcalc::readCounters(siteFolder())[7], Pair(9, 6));
    EXPECT_EQ(Bas_Z_Prepcalc::readCounters(siteFolder())[8], Pair(8, 2));
    for (const char* seventh : {"0,3", "4,-1", "2.5,1", "abc,def", "77", "1e400,2", "2,", "2,3x", "4x,1", "3,4,5"}) {
        SCOPED_TRACE(seventh);
        putBytes(sitePath("PREPCALC.SAV"), file(seventh));
        testing_support::expectRefusedNamingLine([&] { Bas_Z_Prepcalc::readCounters(siteFolder()); },
                                                 "PREPCALC.SAV", 7, "");
    }
}

TEST_F(ReportPagesFileTest, AFileShortOfItsKindsOrWithALineMoreIsRefused)
{
    const struct {
        std::string bytes;
        const char* refusal;
    } cases[] = {
        {"5,2\r\n3,1\r\n", "Prepcalc.sav の 2 行目を読めません。（報告書の頁と件数の途中でファイルが終わっています）"},
        {std::string(), "Prepcalc.sav の 1 行目を読めません。"},
        {[] {
             std::string all;
             // Counting from 0 to `KindCount` makes 24 lines, one more than there are kinds.
             for (int k = 0; k <= KindCount; ++k)
                 all += "1,0\r\n";
             return all;
         }(),
         "Prepcalc.sav の 24 行目を読めません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        putBytes(sitePath("Prepcalc.sav"), c.bytes);
        try {
            Bas_Z_Prepcalc::readCounters(siteFolder());
            // Reached only if `readCounters` did not throw.
            ADD_FAILURE() << "read";
        } catch (const text::RuntimeError& e) {
            // `rfind` from position 0 tests for a prefix, so further text may follow the expected
            // refusal.
            EXPECT_EQ(e.description().rfind(c.refusal, 0), 0u) << e.description();
        }
    }
}

}  // namespace
}  // namespace zv::prepcalc
