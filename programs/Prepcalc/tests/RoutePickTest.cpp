// The routing of picked points into a calculation window's slots.
#include "bas_Z_PrepcalcData.h"
#include "FakeCalcWindow.h"
#include "PrepcalcFixture.h"
#include "PrepcalcState.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zv::prepcalc {
namespace {

using testing::FakeCalcWindow;
using testing::PrepcalcTest;
using ui::Answer;
using ui::testing::ScopedDialogs;
namespace D = bas_Z_PrepcalcData;

// Sends picked points through `RoutePick` and checks which slot each lands in, where the focus
// goes and when a calculation is started. The route depends on `CalcKind`, the option and check
// boxes, and `PickIndex`, which carries the position in the sequence from one pick to the next.
// The calculation passed in computes nothing: it records the first letters of the names in slots 1
// and 2, so "AB" means a call with points 1 and 2 in place.
class RoutePickTest : public PrepcalcTest {
protected:
    void SetUp() override
    {
        PrepcalcTest::SetUp();
        writePoints({{1, "A", 0, 0}, {2, "B", 10, 0}, {3, "C", 10, 10}, {4, "D", 0, 10}, {5, "E", 5, 5}});
        w.with({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtNo3", "txtName3", "txtNo4", "txtName4", "txtT", "txtT1",
                "txtT2", "txtW1", "txtW2", "txtR", "txtS", "txtPS", "txtPT", "txtPT1", "txtPT2", "txtPX", "txtPY",
                "txtPNo", "txtPName", "txtPX1", "txtPY1", "txtPX2", "txtPY2", "txtPNo1", "txtPName1", "txtPNo2",
                "txtPName2"});
    }
    // A kind's window opened anew, as the menu leaves it.
    void open(int kind, std::vector<std::pair<const char*, bool>> checks = {})
    {
        state.CalcKind = static_cast<int16_t>(kind);
        state.PickIndex = 1;
        // Texts are not cleared here. Whatever an earlier sequence left in the boxes is still
        // there at the first pick, and the routing has to deal with it.
        w.checks.clear();
        for (const auto& [name, on] : checks)
            w.checks[name] = on;
    }
    void pick(int32_t number)
    {
        // The number reaches `RoutePick` through the global point record, not as an argument.
        site::gs().TrvRecord.No = number;
        D::RoutePick(w, state, [this](CalcFields& f, PrepcalcState&) {
            calculations.push_back(f.text("txtName1").substr(0, 1) + f.text("txtName2").substr(0, 1));
        });
    }
    std::string slot(int k) { return w.texts["txtNo" + std::to_string(k)]; }

    FakeCalcWindow w;
    PrepcalcState state;
    std::vector<std::string> calculations;   // slots 1 and 2 at each calculation
};

TEST_F(RoutePickTest, InverseInSeriesComputesEachLegFromTheLastSight)
{
    open(2, {{"Option4", true}});
    for (int32_t p : {1, 2, 3, 4})
        pick(p);
    // After each leg the sighted point becomes the next base: B moves to slot 1 before C is
    // entered. PickIndex therefore rests at 3 instead of returning to 1.
    EXPECT_EQ(calculations, (std::vector<std::string>{"AB", "BC", "CD"}));
    EXPECT_EQ(w.texts["txtName1"], "C              ");
    EXPECT_EQ(state.PickIndex, 3);
}

TEST_F(RoutePickTest, InverseFromOneBaseKeepsTheBaseAndSinglePairsStartOver)
{
    open(2, {{"Option2", true}});
    for (int32_t p : {1, 2, 3, 4})
        pick(p);
    EXPECT_EQ(calculations, (std::vector<std::string>{"AB", "AC", "AD"}));

    calculations.clear();
    open(2, {{"Option1", true}});
    // Stands for an old result. The third pick starts a new pair, so it must empty this box along
    // with slot 2.
    w.texts["txtPS"] = "12.000";
    for (int32_t p : {3, 4, 5})
        pick(p);
    EXPECT_EQ(calculations, (std::vector<std::string>{"CD"}));
    EXPECT_EQ(slot(1), "5");
    EXPECT_EQ(slot(2), "");
    EXPECT_EQ(w.texts["txtPS"], "");
}

TEST_F(RoutePickTest, TwoDirectionsEmptyTheWindowThenAskForTheDirections)
{
    open(3);
    w.texts["txtT1"] = "12";
    w.texts["txtPX"] = "1.000";
    pick(1);
    EXPECT_EQ(w.texts["txtT1"], "");
    EXPECT_EQ(w.texts["txtPX"], "");
    EXPECT_EQ(w.texts["txtName1"], "A              ");
    EXPECT_EQ(w.focus, "txtT1");
    w.texts["txtT1"] = "90";
    pick(2);
    EXPECT_EQ(slot(2), "2");
    EXPECT_EQ(w.focus, "txtT2");
    // Both points are in, so the next pick would start over. Nothing is calculated yet because a
    // direction is still to be typed.
    EXPECT_EQ(state.PickIndex, 1);
    EXPECT_TRUE(calculations.empty());

    // Data1 kept: the next picks replace point 2 only.
    open(3, {{"Check1", true}});
    pick(1);
    pick(2);
    // This direction belongs to the old point 2 and must go when that point is replaced.
    w.texts["txtT2"] = "5";
    pick(3);
    EXPECT_EQ(slot(1), "1");
    EXPECT_EQ(slot(2), "3");
    EXPECT_EQ(w.texts["txtT2"], "");
    EXPECT_EQ(state.PickIndex, 2);
}

TEST_F(RoutePickTest, FourPointsWithDataOneKeptGiveANewIntersectionEverySecondPick)
{
    open(7, {{"Check1", true}});
    for (int32_t p : {1, 2, 3, 4})
        pick(p);
    // A and B stay in slots 1 and 2, so each calculation would record the same "AB"; the count is
    // what tells them apart.
    ASSERT_EQ(calculations.size(), 1u);
    w.texts["txtPX"] = "5.000";
    pick(5);
    EXPECT_EQ(slot(3), "5");
    EXPECT_EQ(slot(4), "");
    EXPECT_EQ(w.texts["txtPX"], "");
    pick(2);
    EXPECT_EQ(calculations.size(), 2u);
    EXPECT_EQ(slot(1), "1");
    EXPECT_EQ(slot(2), "2");
    // Point 2 may stand in both lines at once, here in slots 2 and 4.
    EXPECT_EQ(slot(4), "2");
    EXPECT_EQ(state.PickIndex, 3);
}

TEST_F(RoutePickTest, ParallelOffsetsInSeriesMoveTheCornerOnByOnePoint)
{
    open(6, {{"Check1", true}});
    pick(1);
    pick(2);
    w.texts["txtW1"] = "3";
    pick(3);
    EXPECT_EQ(w.focus, "txtW2");
    w.texts["txtW2"] = "4";
    pick(4);
    EXPECT_EQ(slot(1), "2");
    EXPECT_EQ(slot(2), "3");
    EXPECT_EQ(slot(3), "4");
    EXPECT_EQ(w.texts["txtW1"], "4");
    EXPECT_EQ(w.texts["txtW2"], "");
    EXPECT_EQ(state.PickIndex, 4);
}

TEST_F(RoutePickTest, APointOnLineWithDataKeptIgnoresFurtherPicks)
{
    open(13, {{"Check1", true}});
    pick(1);
    pick(2);
    EXPECT_EQ(w.focus, "txtS");
    pick(3);
    pick(4);
    EXPECT_EQ(slot(1), "1");
    EXPECT_EQ(slot(2), "2");
    // PickIndex stays at 3 however many picks follow, so the line remains in place while distances
    // are typed.
    EXPECT_EQ(state.PickIndex, 3);
}

TEST_F(RoutePickTest, CircleTangentsAskForTheRadiusOrComputeAtOnce)
{
    open(9);
    pick(1);
    EXPECT_EQ(w.focus, "txtR");
    // The focus name is emptied so that finding "txtR" again proves the refusal set it.
    w.focus.clear();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "円の半径を入力してください。");
    pick(2);
    EXPECT_EQ(slot(2), "");
    EXPECT_EQ(w.focus, "txtR");
    // The refused pick does not advance the sequence, so the same point can be picked again once
    // the radius is typed, as happens below.
    EXPECT_EQ(state.PickIndex, 2);
    EXPECT_TRUE(calculations.empty());

    w.texts["txtR"] = "5";
    pick(2);
    EXPECT_EQ(calculations, (std::vector<std::string>{"AB"}));
    EXPECT_EQ(state.PickIndex, 1);
}

TEST_F(RoutePickTest, CircleAndLineWithoutACentreAsksForItFirst)
{
    open(8, {{"Option1", true}});
    deletePoint(5);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    pick(5);   // refused: no centre
    EXPECT_EQ(slot(1), "");
    // Without a centre the sequence stays at its first step, and the next pick is taken as the
    // centre.
    EXPECT_EQ(state.PickIndex, 1);
    pick(1);
    pick(2);
    w.texts["txtNo1"] = "";   // the centre gone again
    dialogs->expectMessage(Answer::OK, "エラー", "円の中心座標をリストから選んでください。");
    pick(3);
    EXPECT_EQ(slot(2), "");
    EXPECT_EQ(slot(3), "");
    // Both line slots end up empty and the sequence returns to its first step, so the whole figure
    // is picked again from the centre.
    EXPECT_EQ(state.PickIndex, 1);
    EXPECT_TRUE(calculations.empty());
}

TEST_F(RoutePickTest, ARefusedPointLeavesItsSlotAndTheRoutingGoesOn)
{
    open(5);
    pick(1);
    pick(2);
    deletePoint(3);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    // Put in by hand to show that the refused pick neither overwrites nor empties the slot. The
    // calculation still runs, on this older point, and the sequence completes.
    w.texts["txtNo3"] = "4";
    pick(3);
    EXPECT_EQ(slot(3), "4");
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(state.PickIndex, 1);
    EXPECT_EQ(calculations.size(), 1u);
}

TEST_F(RoutePickTest, QuickAreaAndUnknownKindsRouteNothing)
{
    ScopedDialogs dialogs;
    // Kinds run from 1 to 23, so 0 and 24 lie just outside, while picks for 22 are handled by
    // `QuickArea`. Comparing the whole text map catches a write to any box.
    for (int kind : {0, 22, 24}) {
        open(kind);
        const auto before = w.texts;
        pick(1);
        EXPECT_EQ(w.texts, before) << kind;
        EXPECT_EQ(state.PickIndex, 1) << kind;
    }
}

}  // namespace
}  // namespace zv::prepcalc
