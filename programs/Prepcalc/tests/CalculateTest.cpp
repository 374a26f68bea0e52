// The dispatcher of the constructions on a window's named fields: inputs read from the
// fields and the point file, results written back, and its failures.
#include "bas_Z_PrepcalcKeisan.h"
#include "FakeCalcWindow.h"
#include "PrepcalcFixture.h"
#include "PrepcalcState.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using ::testing::HasSubstr;
using testing::FakeCalcWindow;
using testing::PrepcalcTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
namespace K = bas_Z_PrepcalcKeisan;

// Runs Calculate on a fake window whose fields are plain texts, with the points taken from a real
// point file, and compares the texts it leaves behind. CalcKind in the state picks the
// construction, and the kind also decides which input fields are read. A success fills the result
// fields and, where new points arise, proposes numbers and names for them. A failure shows one box
// and leaves the result fields as they were. Most tests copy the prepared window for each run, so
// that no text carries over from one kind to the next, while the state is shared and has to be set
// back by hand.
class CalculateTest : public PrepcalcTest {
protected:
    void SetUp() override
    {
        PrepcalcTest::SetUp();
        // The highest number here is 8, so the first number proposed for a new point is 9. Tests
        // that add points of their own move that proposal on.
        writePoints({{1, "A1", 100, 0}, {2, "B2", 0, 50}, {3, "C3", 0, 0}, {4, "D4", 100, 100}, {7, "E7", 30, -7},
                     {8, "F8", 30, 90}});
        w.with({"txtNo1", "txtNo2", "txtNo3", "txtNo4", "txtT", "txtT1", "txtT2", "txtW1", "txtW2", "txtPX", "txtPY",
                "txtPNo", "txtPName", "txtPX1", "txtPY1", "txtPX2", "txtPY2", "txtPNo1", "txtPName1", "txtPNo2",
                "txtPName2"});
        state.NextPointName = "T12            ";
    }
    // Fills in two lines, each by a point and a direction: point 1 is (100, 0) and point 2 is (0,
    // 50). It also sets CalcKind, so a test of another kind must set its own kind after this call.
    void kind3(const char* t1, const char* t2)
    {
        state.CalcKind = 3;
        w.texts["txtNo1"] = "1";
        w.texts["txtT1"] = t1;
        w.texts["txtNo2"] = "2";
        w.texts["txtT2"] = t2;
    }

    FakeCalcWindow w;
    PrepcalcState state;
};

TEST_F(CalculateTest, TwoDirectionsShowTheIntersectionForRegistration)
{
    // Directions turn clockwise from the X axis: 90 from (100, 0) keeps X at 100, and 0 from (0,
    // 50) keeps Y at 50, so the lines meet at (100, 50).
    kind3("90", "0");
    K::Calculate(w, state);
    EXPECT_EQ(w.texts["txtPX"], "         100.000");
    EXPECT_EQ(w.texts["txtPY"], "          50.000");
    EXPECT_EQ(w.texts["txtPNo"], "9");
    // The proposal is shown without the blanks of the point file's column: a box that
    // looks empty holds nothing a typed name would be added to.
    EXPECT_EQ(w.texts["txtPName"], "T12");
    EXPECT_EQ(w.focus, "txtPName");
}

TEST_F(CalculateTest, ParallelLinesAreToldAndLeaveTheResultAlone)
{
    // 30 and 210 are opposite directions of the same slope, so the lines through the two points
    // never meet.
    kind3("30", "210");
    w.texts["txtPX"] = "old";
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "交点が存在しませんでした。");
    K::Calculate(w, state);
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
    EXPECT_EQ(w.texts["txtPX"], "old");
    EXPECT_EQ(w.texts["txtPNo"], "");
}

TEST_F(CalculateTest, FourPointsOnParallelLinesOfSurveyCoordinatesAreToldAsNoIntersection)
{
    // Point 24 is point 23 moved as point 22 lies from 21: the lines are parallel, but the
    // rounding of the coordinates leaves their slopes 1.2e-14 apart.
    const double ax = -26203.537, ay = 4422.923, bx = -26281.564, by = 4485.275, cx = 12572.03, cy = -43447.114;
    writePoints({{21, "A", ax, ay}, {22, "B", bx, by}, {23, "C", cx, cy}, {24, "D", cx + (bx - ax), cy + (by - ay)}});
    state.CalcKind = 7;
    w.texts["txtNo1"] = "21";
    w.texts["txtNo2"] = "22";
    w.texts["txtNo3"] = "23";
    w.texts["txtNo4"] = "24";
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "交点が存在しませんでした。");
    K::Calculate(w, state);
    // A plain test of the slopes for equality would miss this case and show a point far out, so
    // the result field must still be empty.
    EXPECT_EQ(w.texts["txtPX"], "");
    // 1 mm of tilt over 78 m: the lines meet 1.3e9 m out, beyond any coordinate of the
    // point file, which is told the same way.
    writePoints({{25, "E", cx + (bx - ax), cy + (by - ay) + 0.001}});
    w.texts["txtNo4"] = "25";
    dialogs->expectMessage(Answer::OK, "エラー", "交点が存在しませんでした。");
    K::Calculate(w, state);
    EXPECT_EQ(w.texts["txtPX"], "");
    // 5 m of tilt: they meet 270 km out, at the exact intersection of the coordinates
    // (-250912.214683, 183989.425248, worked with fractions in python3).
    writePoints({{26, "F", cx + (bx - ax), cy + (by - ay) + 5}});
    w.texts["txtNo4"] = "26";
    // No further box is scripted here: this tilt has to give a point, which bounds from the other
    // side how much may be called parallel.
    K::Calculate(w, state);
    EXPECT_EQ(text::trimmed(w.texts["txtPX"]), "-250 912.215");
    EXPECT_EQ(text::trimmed(w.texts["txtPY"]), "183 989.425");
}

TEST_F(CalculateTest, EachLineKindReadsItsOwnFields)
{
    struct Case {
        int kind;
        std::map<std::string, std::string> inputs;
        const char* X;
        const char* Y;
    };
    // A positive offset lies to the right of the line's direction: going up X from 3 to 1 it gives
    // Y = 5, and going up Y from 1 to 4 it gives X = 95. In the last case 100 × tan 45.5° is
    // 101.761; reading 45.3 as decimal degrees would give 101.053.
    const Case cases[] = {
        // Points 3 (0,0), 1 (100,0), 4 (100,100) with offsets 5 and 5: the corner (95, 5).
        {6, {{"txtNo1", "3"}, {"txtW1", "5"}, {"txtNo2", "1"}, {"txtNo3", "4"}, {"txtW2", "5"}}, "95.000", "5.000"},
        // Line 3-1 (Y = 0) taken at point 1, and the line through point 4 at 135°.
        {4, {{"txtNo1", "3"}, {"txtNo2", "1"}, {"txtNo3", "4"}, {"txtT", "135"}}, "200.000", "0.000"},
        // The foot of point 4 on the line through 3 and 2 (the Y axis).
        {5, {{"txtNo1", "3"}, {"txtNo2", "2"}, {"txtNo3", "4"}}, "0.000", "100.000"},
        // Line 3-4 (Y = X) with the line of constant X through 7 and 8.
        {7, {{"txtNo1", "3"}, {"txtNo2", "4"}, {"txtNo3", "7"}, {"txtNo4", "8"}}, "30.000", "30.000"},
        // Packed 45°30′ (45.3) from point 3 and due east from point 4.
        {3, {{"txtNo1", "3"}, {"txtT1", "45.3"}, {"txtNo2", "1"}, {"txtT2", "90"}}, "100.000", "101.761"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each kind starts from a copy with empty inputs, so a kind that reads a field belonging
        // to another finds nothing in it.
        FakeCalcWindow fresh = w;
        for (const auto& [name, value] : c.inputs)
            fresh.texts[name] = value;
        state.CalcKind = static_cast<int16_t>(c.kind);
        K::Calculate(fresh, state);
        EXPECT_EQ(text::trimmed(fresh.texts["txtPX"]), c.X);
        EXPECT_EQ(text::trimmed(fresh.texts["txtPY"]), c.Y);
    }
}

TEST_F(CalculateTest, PointsOnALineParallelsAndCornerCutsShowTheirResults)
{
    writePoints({{20, "B", 0, 0}, {21, "D", 0, 100}, {22, "M", 30, 40}, {23, "E", 100, 0}});
    // Naming a key is enough to add an empty text, so these fields exist in each copy that run
    // makes.
    for (const char* name : {"txtS", "txtW", "txtL", "txtPS", "txtAngl"})
        w.texts[name];
    // Gives back the window after the calculation. Only the window is fresh: state keeps its
    // decimals and results between calls.
    auto run = [&](int kind, std::map<std::string, std::string> inputs) {
        FakeCalcWindow fresh = w;
        for (const auto& [name, value] : inputs)
            fresh.texts[name] = value;
        state.CalcKind = static_cast<int16_t>(kind);
        K::Calculate(fresh, state);
        return fresh;
    };
    // The distance is measured from the first point towards the second: 30 from (0, 0) towards (0,
    // 100) is (0, 30). A negative distance goes the other way, behind the first point.
    auto f = run(13, {{"txtNo1", "20"}, {"txtNo2", "21"}, {"txtS", "30"}});
    EXPECT_EQ(f.texts["txtPX"], "           0.000");
    EXPECT_EQ(f.texts["txtPY"], "          30.000");
    EXPECT_EQ(f.texts["txtPNo"], "24");
    f = run(13, {{"txtNo1", "20"}, {"txtNo2", "21"}, {"txtS", "-30"}});
    EXPECT_EQ(f.texts["txtPY"], "         -30.000");

    state.CalcDecimals = 6;
    // The middle of (0, 0) and (30, 40) is (15, 20), and txtPS shows the 25 from either end to it,
    // not the full length of 50.
    f = run(14, {{"txtNo1", "20"}, {"txtNo2", "22"}});
    EXPECT_EQ(f.texts["txtPX"], "       15.000000");
    EXPECT_EQ(f.texts["txtPY"], "       20.000000");
    EXPECT_EQ(f.texts["txtPS"], "       25.000000");
    EXPECT_EQ(f.focus, "txtPName");
    // Back to three decimals, as the texts expected further down are written with three.
    state.CalcDecimals = 3;

    // The line runs up X, so an offset of -5 lies on its left, at Y = -5. Both ends are moved,
    // which makes two new points with the numbers 24 and 25.
    f = run(15, {{"txtNo1", "20"}, {"txtNo2", "23"}, {"txtW", "-5"}});
    EXPECT_EQ(f.texts["txtPX1"], "           0.000");
    EXPECT_EQ(f.texts["txtPY1"], "          -5.000");
    EXPECT_EQ(f.texts["txtPX2"], "         100.000");
    EXPECT_EQ(f.texts["txtPY2"], "          -5.000");
    EXPECT_EQ(f.texts["txtPNo2"], "25");

    // Kind 16: vertex 20, legs towards 23 (100, 0) and 21 (0, 100), a cut of 10.
    f = run(16, {{"txtNo1", "23"}, {"txtNo2", "20"}, {"txtNo3", "21"}, {"txtL", "10"}});
    // The cut is the base of an equal-sided triangle at the vertex: with 90° between the legs each
    // leg is 5 / sin 45° = 7.071. The state holds the angle in decimal degrees and the unrounded
    // length, while the fields hold rounded texts.
    EXPECT_NEAR(state.ResultAngle[1], 90, 1e-12);
    EXPECT_NEAR(state.ResultDist[1], 7.0710678, 1e-7);
    EXPECT_EQ(f.texts["txtAngl"], "  90° 0′ 0.000″");
    EXPECT_EQ(f.texts["txtPX1"], "           7.071");
    EXPECT_EQ(f.texts["txtPY1"], "           0.000");
    EXPECT_EQ(f.texts["txtPX2"], "           0.000");
    EXPECT_EQ(f.texts["txtPY2"], "           7.071");

    // Legs in one direction: the common error box, nothing shown.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"));
    // Both legs run to point 23, so the angle between them is 0 and no cut of length 10 can span
    // it.
    f = run(16, {{"txtNo1", "23"}, {"txtNo2", "20"}, {"txtNo3", "23"}, {"txtL", "10"}});
    EXPECT_EQ(f.texts["txtPX1"], "");
    EXPECT_EQ(f.texts["txtAngl"], "");
    EXPECT_EQ(site::gs().AbortFlag, 0);
}

TEST_F(CalculateTest, CircleKindsShowTheirPointsAndValues)
{
    writePoints({{30, "C", 0, 0}, {31, "L1", 6, -20}, {32, "L2", 6, 20}, {33, "P", -5, 0}, {34, "C2", 8, 0},
                 {35, "Q", 10, 10}, {36, "R", 20, 0}, {37, "K", 6, 3}});
    for (const char* name : {"txtR", "txtR1", "txtR2", "txtPT1", "txtPT2", "txtPS", "txtPR", "lblComent"})
        w.texts[name];
    // byPoints stands for Option1, which for kind 8 chooses between a line by two points and a
    // line by a point and a direction. The label starts hidden so that a kind that shows it can be
    // told from one that leaves it alone.
    auto run = [&](int kind, std::map<std::string, std::string> inputs, bool byPoints = true) {
        FakeCalcWindow fresh = w;
        fresh.checks["Option1"] = byPoints;
        fresh.hidden.insert("lblComent");
        for (const auto& [name, value] : inputs)
            fresh.texts[name] = value;
        state.CalcKind = static_cast<int16_t>(kind);
        K::Calculate(fresh, state);
        return fresh;
    };
    // A line of constant X; a negative radius counts as positive.
    auto f = run(8, {{"txtNo1", "30"}, {"txtR", "-10"}, {"txtNo2", "31"}, {"txtNo3", "32"}});
    EXPECT_EQ(f.texts["txtPX1"], "           6.000");
    EXPECT_EQ(f.texts["txtPY1"], "          -8.000");
    EXPECT_EQ(f.texts["txtPY2"], "           8.000");
    EXPECT_EQ(f.texts["txtPNo1"], "38");
    // The direction 90°00′00.001″ through (6, 3): the same two points.
    const auto g = run(8, {{"txtNo1", "30"}, {"txtR", "10"}, {"txtNo4", "37"}, {"txtT", "90.0000001"}}, false);
    for (const char* name : {"txtPX1", "txtPY1", "txtPX2", "txtPY2"})
        EXPECT_EQ(g.texts.at(name), f.texts[name]) << name;

    // From (-5, 0) the tangents to a circle of radius 3 are √(25 - 9) = 4 long. They touch at X =
    // -9 / 5 and Y = ±12 / 5, and the directions run from the outer point to the point of contact.
    f = run(9, {{"txtNo1", "30"}, {"txtR", "3"}, {"txtNo2", "33"}});
    EXPECT_EQ(f.texts["txtPX1"], "          -1.800");
    EXPECT_EQ(f.texts["txtPY1"], "          -2.400");
    EXPECT_EQ(f.texts["txtPY2"], "           2.400");
    EXPECT_EQ(f.texts["txtPT1"], "  323° 7′48.368″");
    EXPECT_EQ(f.texts["txtPT2"], "   36°52′11.632″");
    EXPECT_EQ(f.texts["txtPS"], "           4.000");
    EXPECT_NEAR(state.ResultAngle[1], 323.1301024, 1e-7);
    EXPECT_NEAR(state.ResultDist[1], 4, 1e-12);

    // Equal radii of 5 with centres 8 apart meet halfway at X = 4, with Y = ±√(25 - 16).
    f = run(10, {{"txtNo1", "30"}, {"txtR1", "5"}, {"txtNo2", "34"}, {"txtR2", "5"}});
    EXPECT_EQ(f.texts["txtPX1"], "           4.000");
    EXPECT_EQ(f.texts["txtPY1"], "          -3.000");
    EXPECT_EQ(f.texts["txtPY2"], "           3.000");

    // The three points lie on a circle about (10, 0), so this kind gives one centre and its
    // radius, and it also brings the hidden label into view.
    f = run(12, {{"txtNo1", "30"}, {"txtNo2", "35"}, {"txtNo3", "36"}});
    EXPECT_EQ(f.texts["txtPX"], "          10.000");
    EXPECT_EQ(f.texts["txtPY"], "           0.000");
    EXPECT_EQ(f.texts["txtPR"], "          10.000");
    EXPECT_FALSE(f.hidden.count("lblComent"));
}

TEST_F(CalculateTest, CircleKindsWithoutASolutionWriteNothing)
{
    writePoints({{30, "C", 0, 0}, {31, "L1", 11, -20}, {32, "L2", 11, 20}, {33, "P", 1, 1}, {34, "C2", 20, 0},
                 {35, "Q", 10, 10}, {36, "R", 20, 20}});
    for (const char* name : {"txtR", "txtR1", "txtR2", "txtPT1", "txtPT2", "txtPS", "txtPR"})
        w.texts[name];
    w.checks["Option1"] = true;
    struct Case {
        int kind;
        std::map<std::string, std::string> inputs;
        const char* title;
        const char* message;
    };
    // Each case breaks its construction: the line at X = 11 passes outside radius 10, the point
    // (1, 1) lies inside radius 3, centres 20 apart are out of reach of two radii of 5, and three
    // points on one line have no circle. A null message stands for the common error box, whose
    // title is in half-width letters.
    const Case cases[] = {
        // A line missing the circle: the root of a negative number, the common error box.
        {8, {{"txtNo1", "30"}, {"txtR", "10"}, {"txtNo2", "31"}, {"txtNo3", "32"}}, "ｴﾗｰ", nullptr},
        {9, {{"txtNo1", "30"}, {"txtR", "3"}, {"txtNo2", "33"}}, "エラー", "交点が存在しませんでした。"},
        {10, {{"txtNo1", "30"}, {"txtR1", "5"}, {"txtNo2", "34"}, {"txtR2", "5"}}, "エラー", "交点が存在しませんでした。"},
        {12, {{"txtNo1", "30"}, {"txtNo2", "35"}, {"txtNo3", "36"}}, "エラー", "交点が存在しませんでした。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        FakeCalcWindow fresh = w;
        for (const auto& [name, value] : c.inputs)
            fresh.texts[name] = value;
        state.CalcKind = static_cast<int16_t>(c.kind);
        const auto before = fresh.texts;
        ScopedDialogs dialogs;
        if (c.message)
            dialogs->expectMessage(Answer::OK, c.title, c.message);
        else
            dialogs->expectMessage(Answer::OK, c.title, HasSubstr("ｴﾗｰが発生しました。"));
        K::Calculate(fresh, state);
        // Comparing the whole map shows that no result was written halfway before the failure was
        // found, and that no input was changed.
        EXPECT_EQ(fresh.texts, before);
        EXPECT_EQ(site::gs().AbortFlag, 0);
    }
}

TEST_F(CalculateTest, TraverseInverseAndTriangleShowTheirValues)
{
    writePoints({{40, "A", 0, 0}, {41, "B", 3, 0}, {42, "C", 0, 4}, {43, "S", 100, 0}, {44, "M", -10, -10}});
    for (const char* name : {"txtA", "txtS", "txtPS", "txtPT", "txtB", "txtC", "txtaa", "txtbb", "txtcc", "txtArea"})
        w.texts[name];
    // For kind 1, option1 chooses between a backsight point and a typed backsight direction.
    auto run = [&](int kind, std::map<std::string, std::string> inputs, bool option1 = true) {
        FakeCalcWindow fresh = w;
        fresh.checks["Option1"] = option1;
        for (const auto& [name, value] : inputs)
            fresh.texts[name] = value;
        state.CalcKind = static_cast<int16_t>(kind);
        K::Calculate(fresh, state);
        return fresh;
    };
    // Backsight point 43 (100, 0) from station 40: α 90, S 50 gives (0, 50).
    auto f = run(1, {{"txtNo1", "43"}, {"txtNo2", "40"}, {"txtA", "90"}, {"txtS", "50"}});
    EXPECT_EQ(f.texts["txtPX"], "           0.000");
    EXPECT_EQ(f.texts["txtPY"], "          50.000");
    // The typed backsight of 45 plus the angle of 45 is again 90. The station is read from txtNo3
    // in this variant, not from txtNo2.
    f = run(1, {{"txtT", "45"}, {"txtNo3", "40"}, {"txtA", "45"}, {"txtS", "10"}}, false);
    EXPECT_EQ(f.texts["txtPY"], "          10.000");

    f = run(2, {{"txtNo1", "40"}, {"txtNo2", "44"}});
    EXPECT_EQ(f.texts["txtPS"], "          14.142m");
    EXPECT_EQ(f.texts["txtPT"], " 225° 0′ 0.000″");
    state.CalcDecimals = 6;
    f = run(2, {{"txtNo1", "40"}, {"txtNo2", "44"}});
    // The unit follows the number directly. Unlike a coordinate, which keeps its sixteen columns,
    // the distance text grows by the three added decimals.
    EXPECT_EQ(f.texts["txtPS"], "          14.142136m");
    EXPECT_EQ(f.texts["txtPT"], " 225° 0′ 0.000000″");
    state.CalcDecimals = 3;

    // The right angle is at the first point, and each side is named after the vertex opposite: aa,
    // from 41 to 42, is 5. The area has seven decimals although CalcDecimals is 3.
    f = run(23, {{"txtNo1", "40"}, {"txtNo2", "41"}, {"txtNo3", "42"}});
    EXPECT_EQ(f.texts["txtA"], "  90° 0′ 0.000″");
    EXPECT_EQ(f.texts["txtB"], "  53° 7′48.368″");
    EXPECT_EQ(f.texts["txtC"], "  36°52′11.632″");
    EXPECT_EQ(f.texts["txtaa"], "           5.000m");
    EXPECT_EQ(f.texts["txtbb"], "           4.000m");
    EXPECT_EQ(f.texts["txtcc"], "           3.000m");
    EXPECT_EQ(f.texts["txtArea"], "        6.0000000㎡");

    // Two vertices the same: the message, and the results keep their texts.
    w.texts["txtA"] = "old";
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "三角形が存在しませんでした。");
    f = run(23, {{"txtNo1", "40"}, {"txtNo2", "40"}, {"txtNo3", "42"}});
    EXPECT_EQ(f.texts["txtA"], "old");
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
}

TEST_F(CalculateTest, SixDecimalsShowSixDecimalsInSixteenColumns)
{
    state.CalcDecimals = 6;
    state.CalcKind = 6;
    w.texts["txtNo1"] = "3";
    // The seventh decimal is there to be rounded off: the offset of 5.0000004 must show as
    // 5.000000.
    w.texts["txtW1"] = "5.0000004";
    w.texts["txtNo2"] = "1";
    w.texts["txtNo3"] = "4";
    w.texts["txtW2"] = "5";
    K::Calculate(w, state);
    EXPECT_EQ(w.texts["txtPX"], "       95.000000");
    EXPECT_EQ(w.texts["txtPY"], "        5.000000");
}

TEST_F(CalculateTest, APointNumberNamingNoRecordShowsTheErrorBoxAndTheNextCalculationWorks)
{
    kind3("90", "0");
    // No record has the number 0, so the read itself fails. That ends in the common error box,
    // unlike a deleted point, which has a message of its own.
    w.texts["txtNo2"] = "0";
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"));
    K::Calculate(w, state);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(w.texts["txtPX"], "");
    w.texts["txtNo2"] = "2";
    // The same window and state are used again with only the number put right, so anything left
    // over from the failure would show here.
    K::Calculate(w, state);
    EXPECT_EQ(w.texts["txtPX"], "         100.000");
}

TEST_F(CalculateTest, APointDeletedSincePickedIsNotTakenAsTheOrigin)
{
    kind3("90", "0");
    // Read as an empty record the point would be (0, 0), and the lines would meet at (100, 0): a
    // believable but wrong result. The inputs are therefore filled in before the point goes.
    deletePoint(2);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    K::Calculate(w, state);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(w.texts["txtPX"], "");
}

TEST_F(CalculateTest, KindsComputedElsewhereChangeNothing)
{
    ScopedDialogs dialogs;   // no box may come
    for (int kind : {0, 11, 17, 18, 19, 20, 21, 22, 24}) {
        // The inputs would be enough for kind 3, so fields that stay the same are due to the kind
        // and not to missing input. The kind is set afterwards because kind3 sets it too.
        kind3("90", "0");
        state.CalcKind = static_cast<int16_t>(kind);
        const auto before = w.texts;
        K::Calculate(w, state);
        EXPECT_EQ(w.texts, before) << kind;
    }
}

TEST_F(CalculateTest, TwoResultPointsGetTheNextTwoNumbersAndNames)
{
    // -3.0005 comes out as -3.001: a half in the last place is rounded away from zero, for
    // negative values too.
    K::ShowResultPoints(w, state, 1.23456, 2, -3.0005, 4);
    EXPECT_EQ(w.texts["txtPX1"], "           1.235");
    EXPECT_EQ(w.texts["txtPX2"], "          -3.001");
    EXPECT_EQ(w.texts["txtPNo1"], "9");
    EXPECT_EQ(w.texts["txtPNo2"], "10");
    EXPECT_EQ(w.texts["txtPName1"], "T12");
    // The second name is the first with its closing number counted up by one, as no other proposal
    // is at hand before the first point is registered.
    EXPECT_EQ(w.texts["txtPName2"], "T13");
    EXPECT_EQ(w.focus, "txtPName1");

    state.NextPointName = "KUI            ";
    K::ShowResultPoints(w, state, 1, 2, 3, 4);
    // A name without a closing number cannot be counted up, so the second name is left for the
    // user to type.
    EXPECT_EQ(w.texts["txtPName2"], "");
}

TEST_F(CalculateTest, AngleTextsCarryTheSecondsWithTheChosenDecimals)
{
    // The value is in decimal degrees: 0.0730555 × 3600 is 262.9998 seconds, that is 4′ 22.9998″.
    // Three decimals round it up to 23.000, six keep it.
    EXPECT_EQ(K::DirectionText(35.0730555, 3), "  35° 4′23.000″");
    EXPECT_EQ(K::DirectionText(35.0730555, 6), "  35° 4′22.999800″");
    // 359.99999999 is 359° 59′ 59.999964″. Rounding carries through seconds and minutes to a full
    // turn, which has to show as 0 and not as 360.
    EXPECT_EQ(K::TangentDirectionText(359.99999999, 3), "    0° 0′ 0.000″");
    // Decimal degrees again, so 120.5 is 120° 30′; the AngleText of the report takes packed text,
    // where the same half degree is written 120.3.
    EXPECT_EQ(K::AngleText(120.5, 3), " 120°30′ 0.000″");
}

}  // namespace
}  // namespace zv::prepcalc
