// The loaders of a contour run: the spot heights of the selected ranges and the points
// of the densified break lines after them, with their messages.
#include "contour/bas_ContKessenRadialobs.h"
#include "contour/bas_ContRadialobsDataRead.h"
#include "contour/BreakLineDensify.h"
#include "contour/BreakLineFile.h"
#include "contour/SpotHeightRanges.h"
#include "PlotSiteFixture.h"
#include "TestFiles.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::contour {
namespace {

using ::testing::HasSubstr;
using zv::forms::testing::PlotSiteTest;
using ui::Answer;
using ui::testing::ScopedDialogs;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;

// A site of 1000 points, as the contour program's sites are.
class LoadersTest : public PlotSiteTest {
protected:
    void SetUp() override
    {
        PlotSiteTest::SetUp();
        site::gs().Trvmax = 1000;
        writePoints({}, 0);
    }
};

TEST_F(LoadersTest, SpotHeightsAndDensifiedPointsFillOneTable)
{
    writePoints({{1, "A", 0, 0, 10, 1}, {2, "B", 8, 0, 12, 1}, {3, "Z", 5, 5, 0, 1}, {5, "E", 9, 9, 3, 1}}, 5);
    contour::writeSpotHeightRanges(folder(), "w", {{"1", "3"}, {"5", "999"}});
    contour::appendBreakLine(folder(), 1, {{"1", "A"}, {"2", "B"}});
    bas_ContKessenRadialobs::ContKessenRadialobs();
    EXPECT_EQ(site::gs().AbortFlag, 0);

    std::vector<contour::SpotHeight> table;
    EXPECT_EQ(bas_ContRadialobsDataRead::ReadSpotHeights(table), 3);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    bas_ContKessenRadialobs::ContKessenRadialobsRead(table);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[2].number, 5);
    EXPECT_EQ(table[3].number, 0);
    EXPECT_DOUBLE_EQ(table[4].X, 4);
    EXPECT_DOUBLE_EQ(table[4].H, 11);
}

TEST_F(LoadersTest, FailuresShowTheirBoxAndStopTheCaller)
{
    std::vector<contour::SpotHeight> table;
    {
        // No selection: the common error box.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("53"));
        bas_ContRadialobsDataRead::ReadSpotHeights(table);
        EXPECT_EQ(site::gs().AbortFlag, 1);
    }
    contour::writeSpotHeightRanges(folder(), "w", {{"1", "3"}, {"5", "9"}});
    {
        // No registered point: one box per range, and the caller goes on.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "座標が登録されていません。");
        dialogs->expectMessage(Answer::OK, "エラー", "座標が登録されていません。");
        EXPECT_EQ(bas_ContRadialobsDataRead::ReadSpotHeights(table), 0);
        EXPECT_EQ(site::gs().AbortFlag, 0);
    }
    {
        // A densified file with more points than the table can take.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号"));
        putBytes(folder() / contour::kDensifiedPointFile, "1,1,1\r\n2,2,2\r\n");
        std::vector<contour::SpotHeight> full(contour::kSpotHeightCapacity - 1);
        bas_ContKessenRadialobs::ContKessenRadialobsRead(full);
        EXPECT_EQ(site::gs().AbortFlag, 1);
    }
}

}  // namespace
}  // namespace zv::contour
