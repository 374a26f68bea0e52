/*
 * Checks how spot heights are chosen from the point file by the ranges in ContHyoukou.dat.
 * CountSpotHeights adds up the numbers the ranges cover, and LoadSpotHeights fills the entries and
 * returns how many it loaded. Failures are told through a message box and through AbortFlag in the
 * shared state, which stays 0 after a normal run.
 */
#include "plot/bas_ContRadialobsCount.h"
#include "PlotSiteFixture.h"
#include "site/TrvFile.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace zv::plot {
namespace {

using namespace bas_ContRadialobsCount;
using SpotHeightsTest = zv::forms::testing::PlotSiteTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

// Three lines come before the first range, so every range file in these tests starts with them.
const std::vector<std::string> kHeader = {"banner", "作業名 ： x", "  No, 始点, ～, 終点"};

TEST_F(SpotHeightsTest, RangesSkipEmptyRecords) {
    writePoints({{1, "S1", 1, 1, 11, 0}, {2, "S2", 2, 2, 12, 0}, {4, " S4 ", 4, 4, 14, 0}, {5, "S5", 5, 5, 15, 0},
                 {8, "S8", 8, 8, 18, 3}},
                8);
    auto lines = kHeader;
    lines.push_back("    1,     1, ～,     5,");
    lines.push_back("    2,     8, ～,     8,");
    lines.push_back(",,,,,,,,,*** DATA END ***");
    writeLines("ContHyoukou.dat", lines);

    // The ranges 1 to 5 and 8 to 8 cover 5 + 1 = 6 numbers. Point 3 has no record but is counted,
    // so this is an upper bound for the five entries loaded below.
    EXPECT_EQ(CountSpotHeights(), 6);
    EXPECT_EQ(site::gs().AbortFlag, 0);

    site::TrvFile file(folder() / "Trvxyz.sav", site::gs().Trvmax, false);
    std::vector<int32_t> steps;
    const SpotHeights s = collectSpotHeights(contour::readSpotHeightRanges(folder()), file,
                                             {{}, [&](int32_t n) { steps.push_back(n); }});
    std::vector<int32_t> numbers;
    for (const auto& e : s.entries) numbers.push_back(e.number);
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 4, 5, 8}));
    // The step callback also runs for the empty number 3, so progress reaches the counted 6.
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.entries[2].name, "S4");
    EXPECT_EQ(s.entries[4].kind, 3);
    EXPECT_DOUBLE_EQ(s.entries[4].H, 18);
    EXPECT_FALSE(s.overflow);

    std::vector<PlotEntry> entries;
    EXPECT_EQ(LoadSpotHeights(entries, 6), 5);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(entries.size(), 5u);
}

TEST_F(SpotHeightsTest, ARangeBeyondTheRegisteredPointsIsCutAtTheLastOne) {
    writePoints({{1, "S1", 1, 1, 11, 0}, {3, "S3", 3, 3, 0, 0}}, 3);
    auto lines = kHeader;
    lines.push_back("    1,     1, ～,  999999,");
    lines.push_back("    2,     3, ～,  999999,");
    lines.push_back(",,,,,,,,,*** DATA END ***");
    writeLines("ContHyoukou.dat", lines);
    std::vector<PlotEntry> entries;
    // Both ranges end at point 3 after the cut. The first gives points 1 and 3, the second gives 3
    // again, so a point in two ranges is loaded twice.
    EXPECT_EQ(LoadSpotHeights(entries, 2), 3);   // a spot height of H 0 is shown too
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(entries.back().number, 3);
}

TEST_F(SpotHeightsTest, MissingRangeFileShowsTheCommonErrorBox) {
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
    EXPECT_EQ(CountSpotHeights(), 0);
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

TEST_F(SpotHeightsTest, MoreThanThirtyThousandStopWithTheFirstThirtyThousand) {
    // The slots must reach past the limit of 30000, as one point more than that is written.
    site::gs().Trvmax = 30003;
    std::vector<zv::forms::testing::PointRow> rows;
    for (int32_t n = 1; n <= 30001; ++n) rows.push_back({n, "P", double(n), 0, 1, 0});
    writePoints(rows, 30001);
    auto lines = kHeader;
    lines.push_back("    1,     1, ～, 30001,");
    writeLines("ContHyoukou.dat", lines);

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標点の展開",
                           "標高点データの点数が多すぎます。　処理できるのは　Max = 30000 点までです。\n\n"
                           "標高点の表示を中止します。");
    std::vector<PlotEntry> entries;
    EXPECT_EQ(LoadSpotHeights(entries, CountSpotHeights()), 30000);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // X equals the point number in these rows, so this shows that the last entry kept is point
    // 30000.
    EXPECT_DOUBLE_EQ(entries.back().X, 30000);
}

}  // namespace
}  // namespace zv::plot
