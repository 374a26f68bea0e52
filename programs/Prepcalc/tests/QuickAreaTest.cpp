// The quick area of the point list, on an area window of named fields.
#include "FakeCalcWindow.h"
#include "PrepcalcFixture.h"
#include "PrepcalcState.h"
#include "QuickArea.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::prepcalc {
namespace {

using ::testing::ElementsAre;
using testing::FakeCalcWindow;
using testing::PrepcalcTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

// Feeds point numbers to `QuickArea::pick` on a fake window and reads the outcome from the
// window's text boxes, its list and `state.PickIndex`. Window, state and `QuickArea` object live
// through a whole test, so each pick builds on the ones before it. PickIndex 1 means that the next
// pick is a start point, and picking the start point again closes the polygon.
class QuickAreaTest : public PrepcalcTest {
protected:
    void SetUp() override
    {
        PrepcalcTest::SetUp();
        // A 10 m square 1-2-3-4 and a point 5 in its middle.
        writePoints({{1, "A", 0, 0}, {2, "B", 10, 0}, {3, "C", 10, 10}, {4, "D", 0, 10}, {5, "E", 5, 5}});
        area.with({"txtNo1", "txtName1", "txtArea"});
        area.lists["List1"];
        state.CalcKind = 22;
    }
    void picks(std::initializer_list<int32_t> numbers)
    {
        for (int32_t n : numbers)
            quick.pick(area, state, n);
    }

    FakeCalcWindow area;
    PrepcalcState state;
    QuickArea quick;
};

TEST_F(QuickAreaTest, ClosingTheSquareShowsItsAreaAndStartsOver)
{
    picks({1});
    EXPECT_EQ(area.texts["txtNo1"], "1");
    EXPECT_EQ(area.texts["txtName1"], "A              ");
    picks({2, 3, 4, 1});
    // The list leaves out the start point but includes the closing pick, hence four lines with 1
    // at the end.
    EXPECT_EQ(area.texts["txtArea"], " 100 ㎡");
    EXPECT_THAT(area.lists["List1"], ElementsAre("2     |B              ", "3     |C              ",
                                                 "4     |D              ", "1     |A              "));
    EXPECT_EQ(state.PickIndex, 1);

    // The next pick starts a new polygon and empties the window.
    picks({5});
    EXPECT_EQ(area.texts["txtArea"], "");
    EXPECT_TRUE(area.lists["List1"].empty());
    EXPECT_EQ(area.texts["txtNo1"], "5");
    picks({1, 2, 5});
    // Triangle 5-1-2 has base 10 and height 5, so 25.
    EXPECT_EQ(area.texts["txtArea"], " 25 ㎡");
}

TEST_F(QuickAreaTest, CornersAreRoundedToMillimetresAndTheStartPointAgainAtOnceIsZero)
{
    // Unrounded, the triangle would give half of 10 x 10.0006 = 50.003, so the expected 50.005
    // proves that rounding comes before the area.
    writePoints({{6, "F", 0.0004, 0}, {7, "G", 10.0004, 0}, {8, "H", 10, 10.0006}});
    picks({6, 7, 8, 6});
    // (0, 0), (10, 0), (10, 10.001): half of 10 x 10.001.
    EXPECT_EQ(area.texts["txtArea"], " 50.005 ㎡");
    picks({3, 3});
    EXPECT_EQ(area.texts["txtArea"], " 0 ㎡");
}

TEST_F(QuickAreaTest, TheListShowsTheLastTwelvePicksAfterTheStartPoint)
{
    picks({1});
    // The picks cycle through 2, 3, 4, 5 and never hit start point 1, so the polygon stays open.
    // The first two of the fourteen fall out of the list.
    for (int i = 0; i < 14; ++i)
        picks({static_cast<int32_t>(2 + i % 4)});
    const auto& lines = area.lists["List1"];
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines.front(), "4     |D              ");   // pick 3 of 14 after the start
    EXPECT_EQ(lines.back(), "3     |C              ");
}

TEST_F(QuickAreaTest, ADeletedPointIsRefusedAtEveryPick)
{
    deletePoint(3);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    picks({3});
    // The refused pick did not count, so the next one is still the start point.
    EXPECT_EQ(state.PickIndex, 1);
    EXPECT_EQ(area.texts["txtNo1"], "");
    picks({1, 2});
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    picks({3});
    picks({4, 1});
    // The refused point is no corner: the triangle 1-2-4.
    EXPECT_EQ(area.texts["txtArea"], " 50 ㎡");
}

TEST_F(QuickAreaTest, FiveHundredPicksAtMostUntilANewPolygon)
{
    picks({1});
    for (int i = 0; i < 499; ++i)
        picks({2});
    // The start and 499 repeats make 500 picks. Repeating 2 closes nothing because the start is 1.
    EXPECT_EQ(state.PickIndex, 501);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", " DATA OVER FLOW  Max=500点");
    dialogs->expectMessage(Answer::OK, "エラー", " DATA OVER FLOW  Max=500点");
    // Even the closing pick is refused when full, so no area appears.
    picks({1, 1});
    EXPECT_EQ(area.texts["txtArea"], "");
    state.PickIndex = 1;   // "データクリア"
    picks({1, 2, 3, 1});
    EXPECT_EQ(area.texts["txtArea"], " 50 ㎡");
}

}  // namespace
}  // namespace zv::prepcalc
