// The circle windows as a surveyor drives them: picks, radii and directions ended by
// Enter, "登録", and the entries of their reports.
#include "CalcWindowFixture.h"
#include "CircleWindows.h"
#include "ui/Colors.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using testing::CalcWindowTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

// Each half of a report row is a point cell: the number right-aligned in six columns, the
// bracketed name, then X and Y. The first cell starts after these nine blanks. It is 22 columns of
// number and name plus 13 for each coordinate, so with two blanks between them the second cell
// starts at column 59.
const std::string Blank9(9, ' ');

// The points are chosen so that results can be checked by head: L1, L2 and K share the line X = 6,
// C and S share X = 0, P lies 5 from C, and C, Q, R lie on one circle about (10, 0).
class CircleWindowsTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        // The highest number is 38, so the windows propose 39 and 40 for their results. Adding a
        // point above 38 would shift the numbers expected in the tests below.
        writePoints({{30, "C", 0, 0}, {31, "L1", 6, -20}, {32, "L2", 6, 20}, {33, "P", -5, 0}, {34, "C2", 8, 0},
                     {35, "Q", 10, 10}, {36, "R", 20, 0}, {37, "K", 6, 3}, {38, "S", 0, 6}});
    }
};

// A name the point file cannot hold (a character or its length) is refused naming the field,
// never stored with "?" or cut; a radius typed with a comma is no radius.
TEST_F(CircleWindowsTest, RegistrationRefusesANameThePointFileCannotHold)
{
    auto& w = open<frmZ_En_Tyoku>(8);
    state().NextPointName = "P1";
    pick({30});
    ASSERT_TRUE(focused(w, "txtR"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「半径」の 「10,5」"));
        // The field is left with Tab rather than Enter, so the check has to run on leaving it as
        // well. The focus must come back to the radius.
        ui::testing::keyboard::retypeInto(w.findChild<QLineEdit*>("txtR"), "10,5");
        ui::testing::keyboard::press(Qt::Key_Tab);
        EXPECT_TRUE(focused(w, "txtR"));
    }
    enter(w, "txtR", "１０");  // full-width, as the input method gives it: 10, not 0
    // The line X = 6 cuts the circle of radius 10 at Y = ±√(100 − 36) = ±8, the smaller Y first.
    pick({31, 32});
    EXPECT_EQ(w.text("txtPY1"), "          -8.000");
    ASSERT_EQ(w.text("txtPNo1"), "39");
    auto* name = w.findChild<QLineEdit*>("txtPName1");
    ASSERT_NE(name, nullptr);
    name->setText("𠮷田測点");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「点名」の「𠮷」は Shift-JIS にない文字"));
        w.cmdToroku_Click();
    }
    // A refused registration stores nothing under the proposed number, so 39 is still free for the
    // attempts that follow.
    EXPECT_TRUE(stored(39).empty());
    // Longer than the 15 columns of the point file's name field: refused, never cut unseen.
    ui::testing::keyboard::clickInto(name);
    // Four full-width characters take 8 columns and the eight letters 8 more: 16 columns, one over
    // the limit. Each character is in Shift-JIS, so the length alone is the reason for the
    // refusal.
    ui::testing::keyboard::retypeInto(name, "吉田測点ABCDEFGH");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               ::testing::AllOf(::testing::HasSubstr("「点名」の 「吉田測点ABCDEFGH」 は長すぎて"),
                                                ::testing::HasSubstr("半角 15 文字（全角 7 文字）以内")));
        w.cmdToroku_Click();
    }
    EXPECT_TRUE(stored(39).empty());
    name->setText("吉田測点");
    w.cmdToroku_Click();
    // Only the start of the name is compared, because a stored name may be filled up with blanks;
    // other tests trim it first.
    EXPECT_THAT(stored(39).Name, ::testing::StartsWith("吉田測点"));
}

// The two picks after the radius are the ends of the line, and the second one computes without a
// further Enter. Registration then writes both points and the report entry, and moves the proposed
// name on.
TEST_F(CircleWindowsTest, CircleAndLineThroughTwoPointsComputesOnTheSecondPickAndReports)
{
    auto& w = open<frmZ_En_Tyoku>(8);
    EXPECT_EQ(w.caption(), "円と直線の交点");
    EXPECT_TRUE(w.isChecked("Option1"));
    EXPECT_TRUE(w.Frame2Ten->isVisibleTo(&w));
    EXPECT_FALSE(w.FrameHoukou->isVisibleTo(&w));
    // The proposed name is counted up for each result: P1 and P2 go to the two points, and P3 is
    // left for the next calculation.
    state().NextPointName = "P1";
    pick({30});
    EXPECT_TRUE(focused(w, "txtR"));
    enter(w, "txtR", "10");   // Enter in the radius only is consumed
    EXPECT_EQ(w.text("txtPX1"), "");
    pick({31, 32});
    EXPECT_EQ(w.text("txtPX1"), "           6.000");
    EXPECT_EQ(w.text("txtPY1"), "          -8.000");
    EXPECT_EQ(w.text("txtPY2"), "           8.000");
    EXPECT_EQ(w.text("txtPNo1"), "39");
    EXPECT_EQ(w.text("txtPName2"), "P2");
    w.cmdToroku_Click();
    // The stored code is 12 although the window is opened as 8: the two numbers are independent
    // here.
    EXPECT_EQ(stored(39).Code, 12);
    EXPECT_EQ(stored(40).Y, 8);
    EXPECT_EQ(state().NextPointName, "P3");
    EXPECT_EQ(w.text("txtNo1"), "");   // Data1 not kept

    // The entry has the circle with its radius, both points of the line side by side, a heading,
    // and both intersections side by side.
    const std::vector<std::string> entry{
        Blank9 + "    30  ( C          )        0.000        0.000          ( 円中心     ) R=    10.000",
        Blank9 + "    31  ( L1         )        6.000      -20.000      32  ( L2         )        6.000       20.000",
        "          [交点]",
        Blank9 + "    39  ( P1         )        6.000       -8.000      40  ( P2         )        6.000        8.000"};
    EXPECT_EQ(firstEntry("Z_En_Tyoku.txt", 4), entry);
    EXPECT_EQ(report("Z_En_Tyoku.txt").at(3), std::string(45, ' ') + "円 と 直 線 の 交 点 座 標 計 算");

    // With the circle kept, every further pair of picks is a new line on it.
    w.Check1->setChecked(true);
    // The box was ticked after the window had been emptied, so the centre and radius must be
    // entered once more before they can be kept.
    pick({30});
    enter(w, "txtR", "10");
    pick({38, 30});   // the line X = 0 through (0, 6) and (0, 0)
    // The line passes through the centre, so the points lie a full radius away at Y = −10 and Y =
    // 10.
    EXPECT_EQ(w.text("txtPX1"), "           0.000");
    EXPECT_EQ(w.text("txtPY1"), "         -10.000");
    w.cmdToroku_Click();
    EXPECT_EQ(w.text("txtNo1"), "30");
    EXPECT_EQ(w.text("txtR"), "10");
    // Keeping the circle covers its centre and radius; the points of the line are emptied so that
    // the next pick starts a new line.
    EXPECT_EQ(w.text("txtNo2"), "");
}

TEST_F(CircleWindowsTest, CircleAndLineWithADirectionWaitsForEnterInTheDirection)
{
    auto& w = open<frmZ_En_Tyoku>(8);
    // A centre is picked before the switch so that there is something to empty.
    pick({30});
    auto* option2 = w.findChild<QRadioButton*>("Option2");
    option2->click();   // switching the mode empties the window: the next pick is a centre
    EXPECT_EQ(w.text("txtNo1"), "");
    EXPECT_TRUE(w.FrameHoukou->isVisibleTo(&w));
    EXPECT_TRUE(w.Label21->isVisibleTo(&w));
    pick({30});
    // The radius is typed without Enter. The next pick still goes to the point of the line and
    // moves the focus on to the direction.
    type(w, "txtR", "10");
    pick({37});
    EXPECT_EQ(w.text("txtNo4"), "37");
    EXPECT_TRUE(focused(w, "txtT"));
    // Unlike the mode with two points, the pick does not compute here, as the direction is still
    // missing.
    EXPECT_EQ(w.text("txtPX1"), "");

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "直線の方向角を入力してください。");
        // An empty direction gets its own request, not the input error used for a text that cannot
        // be read.
        enter(w, "txtT", "");
    }
    for (const char* typed : {"90.6000", "90.0060", "90,5", "90a.5"}) {
        // 60 minutes or seconds is no packed angle; a comma or a letter is no number.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               ::testing::HasSubstr(std::string("「方向角」の 「") + typed + "」"));
        enter(w, "txtT", typed);
        EXPECT_EQ(w.text("txtPX1"), "") << typed;
        EXPECT_TRUE(focused(w, "txtT")) << typed;
    }
    // K lies on X = 6, so this direction through it gives the same two points as the line through
    // L1 and L2.
    enter(w, "txtT", "90.0000001");   // 90°00′00.001″: as the line of constant X
    EXPECT_EQ(w.text("txtPX1"), "           6.000");
    EXPECT_EQ(w.text("txtPY1"), "          -8.000");
    EXPECT_EQ(w.text("txtPY2"), "           8.000");
    w.cmdToroku_Click();
    const auto entry = firstEntry("Z_En_Tyoku.txt", 4);
    ASSERT_EQ(entry.size(), 4u);
    // The report prints the direction to whole seconds, so the 0.001″ that was typed does not
    // show.
    EXPECT_EQ(entry[1], Blank9 + "    37  ( K          )        6.000        3.000          ( 方向角     )   90° 0′ 0″");

    // The radius missing at Enter: its box, Data2 emptied, the focus on the radius.
    pick({30, 37});
    // Both picks are taken without a radius and without a box in this mode; the missing radius
    // comes up at Enter in the direction.
    type(w, "txtR", "");
    type(w, "txtT", "45");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "円の半径を入力してください。");
    enter(w, "txtT", "45");
    EXPECT_EQ(w.text("txtNo4"), "");
    EXPECT_EQ(w.text("txtT"), "");
    EXPECT_TRUE(focused(w, "txtR"));
}

// The radius need not be confirmed with Enter: picking the outside point reads what is typed and
// computes at once. Each result then has its own number, and clearing a number leaves that point
// out of the point file.
TEST_F(CircleWindowsTest, TangentsRegisterOnlyNumberedPointsAndReportBothCells)
{
    auto& w = open<frmZ_En_Sessen>(9);
    state().NextPointName = "T1";
    pick({30});
    {
        // The outside point picked before the radius is typed: asked for, point emptied.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "円の半径を入力してください。");
        pick({33});
    }
    EXPECT_EQ(w.text("txtNo2"), "");
    type(w, "txtR", "3");
    pick({33});
    // P is 5 from the centre and the radius is 3, so the tangent is √(25 − 9) = 4 long and turns
    // by asin(3/5) = 36°52′11.632″ from the line to the centre. The first direction is 360° minus
    // that angle, not a negative one.
    EXPECT_EQ(w.text("txtPT1"), "  323° 7′48.368″");
    EXPECT_EQ(w.text("txtPS"), "           4.000");
    // With its number cleared the first point is not stored, yet the second keeps 40 and T2 and
    // does not move up.
    w.findChild<QLineEdit*>("txtPNo1")->setText("");
    w.cmdToroku_Click();
    EXPECT_TRUE(stored(39).empty());
    EXPECT_EQ(text::trimmed(stored(40).Name), "T2");

    // The unregistered point still has its row, with coordinates, direction and length but a blank
    // number and name. Seconds are rounded: 11.632″ is printed as 12″.
    const std::vector<std::string> entry{
        Blank9 + "    30  ( C          )        0.000        0.000          ( 円中心     ) R =    3.000",
        Blank9 + "    33  ( P          )       -5.000        0.000  　　　　( 任意点     )",
        "          [計算点]" + std::string(85, ' ') + "m",
        Blank9 + "        (            )       -1.800       -2.400          (方向角・距離)  323° 7′48″      4.000",
        Blank9 + "    40  ( T2         )       -1.800        2.400          (     〃     )   36°52′12″      4.000"};
    EXPECT_EQ(firstEntry("Z_En_Sessen.txt", 5), entry);
    const auto all = report("Z_En_Sessen.txt");
    EXPECT_EQ(all.at(5), "          登録No   点 名             Ｘ座標       Ｙ座標");

    // The circle kept: registering empties the point and results, the next pick computes.
    w.Check1->setChecked(true);
    pick({30});
    type(w, "txtR", "3");
    pick({33});
    w.cmdToroku_Click();
    EXPECT_EQ(w.text("txtNo2"), "");
    EXPECT_EQ(w.text("txtPT1"), "");
    EXPECT_EQ(w.text("txtNo1"), "30");
    // One pick is enough now, since the centre and radius are still in the window.
    pick({36});
    EXPECT_FALSE(w.text("txtPX1").empty());
}

// The radii have an order: Enter in the second one computes and needs the first, while Enter in
// the first one passes the focus on. A missing first radius is asked for and gets the focus.
TEST_F(CircleWindowsTest, TwoCirclesAreCheckedOnEnterInTheSecondRadius)
{
    auto& w = open<frmZ_En_En>(10);
    pick({30, 34});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "円の半径１を入力してください。");
        clickAndEnter(w, "txtR2", "5");
    }
    EXPECT_TRUE(focused(w, "txtR1"));
    enter(w, "txtR1", "5");
    EXPECT_TRUE(focused(w, "txtR2"));
    enter(w, "txtR2", "5");
    // The centres are 8 apart and both radii are 5, so the points lie halfway at X = 4 with Y =
    // ±√(25 − 16) = ±3.
    EXPECT_EQ(w.text("txtPX1"), "           4.000");
    EXPECT_EQ(w.text("txtPY1"), "          -3.000");
    w.cmdToroku_Click();
    const auto entry = firstEntry("Z_En_En.txt", 4);
    ASSERT_EQ(entry.size(), 4u);
    EXPECT_EQ(entry[1], Blank9 + "    34  ( C2         )        8.000        0.000          ( 円中心     ) R2=    5.000");
}

// A radius its construction cannot meet (a line that misses the circle, a point on the
// circle, a first circle of radius 0 or the same circle twice) stops the calculation:
// the common error box says so naming the radius, and no result is shown.
TEST_F(CircleWindowsTest, ARadiusTheConstructionCannotMeetIsNamedInTheErrorBox)
{
    // These are the general sentences that open the box; a line naming the radius and the cause
    // follows them. The tests look for parts of the text, so anything around them may vary.
    const std::string invalid = "プロシージャの呼び出し、または引数が不正です。\n", overflow = "オーバーフローしました。\n";
    {
        auto& w = open<frmZ_En_Tyoku>(8);
        pick({30});
        enter(w, "txtR", "5");
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(invalid + "「半径」の円と直線が交わりません。"));
        pick({31, 32});   // the line X = 6
        // Checked right after the pick, this proves that the box came from the pick itself before
        // the empty result is read.
        dialogs->verifyAllUsed();
        EXPECT_EQ(w.text("txtPX1"), "");
    }
    {
        auto& w = open<frmZ_En_Sessen>(9);
        pick({30});
        type(w, "txtR", "5");
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("\n点が「半径」の円の上にあります。"));
        pick({33});   // (-5, 0)
        dialogs->verifyAllUsed();
        EXPECT_EQ(w.text("txtPS"), "");
    }
    // In the first case the centres are 8 apart and the radii 0 and 8, so the circles do touch and
    // are not simply apart. In the second case point 30 is picked for both centres, with equal
    // radii.
    const struct {
        std::initializer_list<int32_t> centres;
        const char* r1;
        const char* r2;
        std::string text;
    } twoCircles[] = {
        {{30, 34}, "0", "8", overflow + "「半径 1」が 0 です。"},
        {{30, 30}, "5", "5", overflow + "「半径 1」と「半径 2」の円が同じ円です。"},
    };
    for (const auto& c : twoCircles) {
        SCOPED_TRACE(c.text);
        auto& w = open<frmZ_En_En>(10);
        pick(c.centres);
        clickAndEnter(w, "txtR1", c.r1);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.text));
        enter(w, "txtR2", c.r2);
        dialogs->verifyAllUsed();
        EXPECT_EQ(w.text("txtPX1"), "");
    }
}

// C, Q and R are each 10 from (10, 0), which gives the centre and the radius. The note label is
// visible as long as a result is shown, and goes when registration empties the window.
TEST_F(CircleWindowsTest, CircleThroughThreePointsRegistersTheCentreNotTheRadius)
{
    auto& w = open<frmZ_3Ten_En>(12);
    EXPECT_FALSE(w.lblComent->isVisibleTo(&w));
    state().NextPointName = "O1";
    pick({30, 35, 36});
    EXPECT_EQ(w.text("txtPX"), "          10.000");
    EXPECT_EQ(w.text("txtPY"), "           0.000");
    EXPECT_EQ(w.text("txtPR"), "          10.000");
    EXPECT_TRUE(w.lblComent->isVisibleTo(&w));
    EXPECT_EQ(ui::foreColor(w.lblComent), 0x0000FFu);
    w.cmdToroku_Click();
    EXPECT_EQ(stored(39).X, 10);
    // One point is registered, so the number after it stays free; the radius appears in the report
    // alone.
    EXPECT_TRUE(stored(40).empty());
    const std::vector<std::string> entry{
        Blank9 + "    30  ( C          )        0.000        0.000      35  ( Q          )       10.000       10.000",
        std::string(59, ' ') + "    36  ( R          )       20.000        0.000",
        "          [計算点]",
        Blank9 + "    39  ( O1         )       10.000        0.000          ( 円中心     ) R =   10.000"};
    EXPECT_EQ(firstEntry("Z_3Ten_En.txt", 4), entry);
    EXPECT_FALSE(w.lblComent->isVisibleTo(&w));
}

TEST_F(CircleWindowsTest, ReportsHoldSixOrSevenEntriesAPage)
{
    // The number passed to open is also the index of the window's report counters in the state.
    struct Case {
        int kind;
        const char* file;
        int perPage;
    };
    for (const Case& c : {Case{9, "Z_En_Sessen.txt", 6}, Case{12, "Z_3Ten_En.txt", 7}}) {
        SCOPED_TRACE(c.kind);
        CalcForm* w = nullptr;
        if (c.kind == 9)
            w = &open<frmZ_En_Sessen>(9);
        else
            w = &open<frmZ_3Ten_En>(12);
        // The loop runs once more than a page holds, so the last registration has to begin the
        // second page.
        for (int i = 0; i <= c.perPage; ++i) {
            if (c.kind == 9) {
                pick({30});
                type(*w, "txtR", "3");
                pick({33});
            } else {
                pick({30, 35, 36});
            }
            w->cmdToroku_Click();
        }
        const auto lines = report(c.file);
        const auto feed = std::find(lines.begin(), lines.end(), "\f");
        ASSERT_NE(feed, lines.end());
        // Two more lines follow the 5 or 4 lines of each entry. After the 7 heading lines the page
        // break comes at index 7 + 6 × 7 = 49 or 7 + 7 × 6 = 49.
        const int entryLines = c.kind == 9 ? 5 + 2 : 4 + 2;
        EXPECT_EQ(feed - lines.begin(), 7 + c.perPage * entryLines);
        // The entry counter starts again with the new page and counts its single entry, while the
        // page counter is already one past the page being filled.
        EXPECT_EQ(state().ReportEntries[static_cast<std::size_t>(c.kind)], 1);
        EXPECT_EQ(state().ReportPage[static_cast<std::size_t>(c.kind)], 3);
    }
}

}  // namespace
}  // namespace zv::prepcalc
