// The straight-line calculation windows as a surveyor drives them: picks in the point
// list, typed values ended by Enter, "登録", and the entry in the kind's report.
#include "CalcWindowFixture.h"
#include "FaultInjection.h"
#include "LineIntersectionWindows.h"
#include "ParallelLineWindows.h"
#include "PointOnLineWindows.h"
#include "site/TrvFile.h"
#include "TestFiles.h"
#include "text/fun_Str_Length.h"
#include "ui/Colors.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using ::testing::HasSubstr;
using testing::CalcWindowTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

class StraightLineWindowsTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        writePoints({{1, "A1", 100, 0}, {2, "B2", 0, 100}, {3, "C3", 0, 0}, {4, "D4", 100, 100},
                     {5, "E5", 0, 30}, {6, "F6", 30, 40}, {10, "LAST", 0, 0}});
    }
};

TEST_F(StraightLineWindowsTest, FourPointIntersectionIsRegisteredAndReportedPageAfterPage)
{
    auto& w = open<frmZ_4Ten>(7);
    EXPECT_EQ(w.caption(), "４点交点");
    EXPECT_FALSE(w.findChild<QLineEdit*>("txtNo1")->isEnabled());
    EXPECT_FALSE(w.findChild<QLineEdit*>("txtPX")->isEnabled());
    state().NextPointName = "K1";
    // Lines 3-4 (X = Y) and 1-2 (X + Y = 100) meet at (50, 50).
    pick({3, 4, 1, 2});
    EXPECT_EQ(w.text("txtPX"), "          50.000");
    EXPECT_EQ(w.text("txtPNo"), "11");
    EXPECT_EQ(w.text("txtPName"), "K1");
    w.cmdToroku_Click();

    const auto p = stored(11);
    EXPECT_EQ(text::trimmed(p.Name), "K1");
    EXPECT_EQ(p.Code, 12);
    EXPECT_EQ(menu->pointList()->txtMax->text().toStdString(), "11");
    EXPECT_EQ(state().NextPointName, "K2");
    EXPECT_EQ(w.text("txtNo1"), "");   // Data1 not kept: the window is emptied
    EXPECT_EQ(w.text("txtPX"), "");
    EXPECT_EQ(state().ReportEntries[7], 1);

    const auto lines = report("Z_4Ten.txt");
    const std::vector<std::string> first{
        "",
        std::string(100, ' ') + "Page   1",
        std::string(98, ' ') + "世界測地系",
        std::string(46, ' ') + "４  点  交  点  座  標  計  算",
        "",
        "          登録No   点 名             Ｘ座標       Ｙ座標    登録No   点 名             Ｘ座標       Ｙ座標",
        "                                        m            m                                    m            m",
        "              3  ( C3         )        0.000        0.000       1  ( A1         )      100.000        0.000",
        "              4  ( D4         )      100.000      100.000       2  ( B2         )        0.000      100.000",
        std::string(52, ' ') + "[交点]     11  ( K1         )       50.000       50.000",
        "",
        ""};
    EXPECT_EQ(lines, first);

    // Nine entries fill a page; the tenth opens page 2.
    for (int i = 2; i <= 10; ++i) {
        pick({3, 4, 1, 2});
        w.cmdToroku_Click();
    }
    const auto all = report("Z_4Ten.txt");
    ASSERT_EQ(all.size(), 7u + 9 * 5 + 1 + 6 + 5);
    EXPECT_EQ(all[7 + 45], "\f");
    EXPECT_EQ(all[7 + 46], std::string(100, ' ') + "Page   2");
    EXPECT_EQ(all.back(), "");
    EXPECT_EQ(state().ReportEntries[7], 1);
    EXPECT_EQ(state().ReportPage[7], 3);
    EXPECT_EQ(text::trimmed(stored(20).Name), "K10");
}

// Lines far from the origin: A-B with C-D, where D lies as B from A but turned by 1e-4
// rad, meet 37 km away at the exact intersection of the coordinates, (-68266.013662,
// -15757.689351) (fractions in python3); A-B with C0-D0, D0 = C0 + (B - A) + 1 um in X,
// meet only some 1e9 m out. After that refusal 登録 says there is nothing to register and
// neither the point file nor the report changes.
TEST_F(StraightLineWindowsTest, ARefusedIntersectionLeavesNothingToRegister)
{
    writePoints({{31, "A", -35421.318, 21877.452},
                 {32, "B", -35310.774, 22004.119},
                 {33, "C", -35391.922, 21918.740},
                 {34, "D", -35281.390667, 22045.418054},
                 {35, "C0", -35502.906, 22105.663},
                 {36, "D0", -35392.361999, 22232.33}});
    auto& w = open<frmZ_4Ten>(7);
    pick({31, 32, 33, 34});
    EXPECT_EQ(text::trimmed(w.text("txtPX")), "-68 266.014");
    EXPECT_EQ(text::trimmed(w.text("txtPY")), "-15 757.689");
    const std::string points = testing_support::fileBytes(sitePath(site::TrvFileName));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "交点が存在しませんでした。");
        pick({31, 32, 35, 36});
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
        ui::testing::keyboard::clickInto(w.cmdToroku);
        ui::testing::keyboard::pressEnter();
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(site::TrvFileName)), points);
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_4Ten.txt")));
    // Calculated again, the point registers as always.
    pick({31, 32, 33, 34});
    w.cmdToroku_Click();
    EXPECT_DOUBLE_EQ(stored(37).X, -68266.014);
}

// Two directions retyped after a result: parallel ones are told, the boxes keep the
// earlier point and its proposal, and 登録 says there is nothing to register.
TEST_F(StraightLineWindowsTest, ARefusedDirectionLeavesTheEarlierPointUnregistered)
{
    auto& w = open<frmZ_2Ten_2Hou>(3);
    pick({3, 1});
    enter(w, "txtT1", "45");
    enter(w, "txtT2", "90");
    // From C3 (0, 0) at 45° and from A1 (100, 0) due east: (100, 100).
    EXPECT_EQ(text::trimmed(w.text("txtPX")), "100.000");
    EXPECT_EQ(text::trimmed(w.text("txtPY")), "100.000");
    clickAndEnter(w, "txtT1", "30");
    const std::string points = testing_support::fileBytes(sitePath(site::TrvFileName));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "交点が存在しませんでした。");
        enter(w, "txtT2", "210");
    }
    EXPECT_EQ(w.text("txtPNo"), "11");   // the earlier proposal stays in its box
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
        ui::testing::keyboard::clickInto(w.cmdToroku);
        ui::testing::keyboard::pressEnter();
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(site::TrvFileName)), points);
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_2Ten_2Hou.txt")));
}

TEST_F(StraightLineWindowsTest, TwoDirectionsAreCheckedOnEnterAndTheResultProposesTheNextPoint)
{
    auto& w = open<frmZ_2Ten_2Hou>(3);
    state().NextPointName = "T8";
    pick({3, 1});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "方向角(1)を入力してください。");
    clickAndEnter(w, "txtT2", "0");
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
    EXPECT_EQ(w.text("txtPX"), "");

    enter(w, "txtT1", "35.042318");
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtT2"));
    enter(w, "txtT2", "90");
    EXPECT_FALSE(w.text("txtPX").empty());
    EXPECT_EQ(w.text("txtPNo"), "11");
    EXPECT_EQ(w.text("txtPName"), "T8");
    w.cmdToroku_Click();
    const auto lines = report("Z_2Ten_2Hou.txt");
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[3], std::string(42, ' ') + "２ 点 ２ 方 向 角 の 交 点 座 標 計 算");
    // Each direction stands under the name column of its point.
    EXPECT_EQ(lines[8], std::string(17, ' ') + "( 方 向 角   )   35° 4′23″" + std::string(21, ' ') +
                            "( 方 向 角   )   90° 0′ 0″");
    EXPECT_EQ(lines[8].find("( 方"), lines[7].find("( C3"));
    EXPECT_EQ(lines[9].rfind(std::string(52, ' ') + "[交点]     11  ( T8 ", 0), 0u);

    // The next proposal follows the registered name and number.
    pick({3, 1});
    enter(w, "txtT1", "35.042318");
    enter(w, "txtT2", "90");
    EXPECT_EQ(w.text("txtPNo"), "12");
    EXPECT_EQ(w.text("txtPName"), "T9");
}

// A point and its report entry go into the site together: an entry a full disk stops puts
// the registered slot back as it was, says so once and keeps the fields for another try.
TEST_F(StraightLineWindowsTest, AReportEntryThatCannotBeWrittenTakesItsPointBack)
{
    auto& w = open<frmZ_4Ten>(7);
    pick({3, 4, 1, 2});
    type(w, "txtPName", "K1");
    ASSERT_EQ(w.text("txtPNo"), "11");
    const std::string points = testing_support::fileBytes(sitePath(site::TrvFileName));
    {
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"));
        w.cmdToroku_Click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(site::TrvFileName)), points);
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_4Ten.txt")));
    EXPECT_EQ(site::gs().TrvLastNo, 10);
    EXPECT_EQ(w.text("txtPNo"), "11");
    EXPECT_EQ(w.text("txtPName"), "K1");

    w.cmdToroku_Click();
    EXPECT_EQ(text::trimmed(site::TrvFile::openCurrent(false).read(11).Name), "K1");
    EXPECT_TRUE(std::filesystem::exists(sitePath("Z_4Ten.txt")));
}

TEST_F(StraightLineWindowsTest, ANumberPastTheCapacityStopsBeforeTheProposalAndTheReport)
{
    auto& w = open<frmZ_3Ten_Tyoku>(5);
    state().NextPointName = "N1";
    pick({3, 2, 4});   // the foot of point 4 on line 3-2
    EXPECT_EQ(w.text("txtPY"), "         100.000");
    w.findChild<QLineEdit*>("txtPNo")->setText("1000");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "登録点数をオーバーしました。 Max = 999");
    w.cmdToroku_Click();
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_3Ten_Tyoku.txt")));
    EXPECT_EQ(state().NextPointName, "N1");
    EXPECT_EQ(w.text("txtPNo"), "1000");   // the fields stay for another number
    EXPECT_EQ(w.text("txtNo3"), "4");
    EXPECT_EQ(site::gs().AbortFlag, 0);

    // A number below 1 does nothing at all.
    w.findChild<QLineEdit*>("txtPNo")->setText("0");
    w.cmdToroku_Click();
    w.findChild<QLineEdit*>("txtPNo")->setText("12");
    w.cmdToroku_Click();
    const auto lines = report("Z_3Ten_Tyoku.txt");
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[8], std::string(53, ' ') + "頂点       4  ( D4         )      100.000      100.000");
}

TEST_F(StraightLineWindowsTest, ThreePointsOneDirectionWithDataOneKeptReplacesOnlyPointThree)
{
    auto& w = open<frmZ_3Ten_1Hou>(4);
    w.Check1->setChecked(true);
    pick({3, 1, 4});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "方向角を入力してください。");
    enter(w, "txtT", "");
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtT"));
    enter(w, "txtT", "135");
    EXPECT_EQ(w.text("txtPX"), "         200.000");
    w.cmdToroku_Click();
    EXPECT_EQ(w.text("txtNo1"), "3");
    EXPECT_EQ(w.text("txtNo2"), "1");
    EXPECT_EQ(w.text("txtNo3"), "");
    EXPECT_EQ(w.text("txtT"), "");
    pick({2});
    EXPECT_EQ(w.text("txtNo3"), "2");
    const auto lines = report("Z_3Ten_1Hou.txt");
    ASSERT_GE(lines.size(), 10u);
    // The direction is printed under point 3, in the right-hand column.
    EXPECT_EQ(lines[8].find("( 方"), lines[7].find("( D4"));
    EXPECT_THAT(lines[8], HasSubstr("  135° 0′ 0″"));
}

TEST_F(StraightLineWindowsTest, PointOnLineGivesASeriesAlongOneLine)
{
    auto& w = open<frmZ_Tyoku_Zyou>(13);
    w.Check1->setChecked(true);
    state().NextPointName = "S1";
    pick({3, 2});
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtS"));
    enter(w, "txtS", "30");
    EXPECT_EQ(w.text("txtPY"), "          30.000");
    w.cmdToroku_Click();
    EXPECT_EQ(w.text("txtS"), "");
    EXPECT_EQ(w.text("txtNo1"), "3");
    enter(w, "txtS", "-10");
    EXPECT_EQ(w.text("txtPY"), "         -10.000");
    EXPECT_EQ(w.text("txtPName"), "S2");
    w.cmdToroku_Click();
    pick({4});   // Data1 kept and both points set: the pick is ignored
    EXPECT_EQ(w.text("txtNo1"), "3");

    const auto lines = report("Z_Tyoku_Zyou.txt");
    ASSERT_EQ(lines.size(), 7u + 4 + 4);
    EXPECT_EQ(lines[3], std::string(46, ' ') + "直 線 の 線 上 点 座 標 計 算");
    EXPECT_EQ(lines[7], lines[11]);
    EXPECT_EQ(lines[8], std::string(17, ' ') + "( C3         ) より        S=     30.000" + "  " +
                            "    11  ( S1         )        0.000       30.000");
    EXPECT_THAT(lines[12], HasSubstr("S=    -10.000      12  ( S2 "));
}

TEST_F(StraightLineWindowsTest, MidpointReportsHalfTheDistanceWithThreeDecimals)
{
    auto& w = open<frmZ_Tyoku_Tyukan>(14);
    w.Option6->click();
    EXPECT_EQ(state().CalcDecimals, 6);
    pick({3, 6});
    EXPECT_EQ(w.text("txtPX"), "       15.000000");
    EXPECT_EQ(w.text("txtPS"), "       25.000000");
    w.cmdToroku_Click();
    EXPECT_EQ(w.text("txtPS"), "");
    EXPECT_EQ(w.text("txtNo1"), "3");   // the pair stays until the next pick
    const auto lines = report("Z_Tyoku_Tyukan.txt");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[8], std::string(28, ' ') + "S/2 =     25.000      [中間点]     11  ( 11         )       15.000       "
                                               "20.000");
}

TEST_F(StraightLineWindowsTest, ParallelLineRegistersOnlyTheNumberedPointsAndColoursItsSide)
{
    auto& w = open<frmZ_Tyoku_Hei>(15);
    state().NextPointName = "R5";
    pick({3, 1});
    enter(w, "txtW", "-2.5");
    EXPECT_EQ(w.text("txtPY1"), "          -2.500");
    EXPECT_EQ(w.text("txtPName2"), "R6");
    EXPECT_EQ(ui::foreColor(w.findChild<QLabel*>("lblX1")), 0xFF0000u);
    enter(w, "txtPName1", "R5");
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtPName2"));
    w.findChild<QLineEdit*>("txtPNo1")->setText("");
    w.cmdToroku_Click();
    EXPECT_TRUE(stored(11).empty());
    EXPECT_EQ(text::trimmed(stored(12).Name), "R6");
    EXPECT_EQ(state().NextPointName, "R7");
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtW"));
    const auto lines = report("Z_Tyoku_Hei.txt");
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[8], "          [計算点]           左側 W=   2.500");
    EXPECT_EQ(lines[9], std::string(17, ' ') + "(" + std::string(12, ' ') + ")        0.000       -2.500" + "  " +
                            "    12  ( R6         )      100.000       -2.500");

    pick({3, 1});
    enter(w, "txtW", "");
    EXPECT_EQ(ui::foreColor(w.findChild<QLabel*>("lblX1")), 0x000000u);
    clickAndEnter(w, "txtW", "5");
    EXPECT_EQ(ui::foreColor(w.findChild<QLabel*>("lblY2")), 0x0000FFu);
}

TEST_F(StraightLineWindowsTest, ParallelCornerWalksAlongAChainInContinuousMode)
{
    auto& w = open<frmZ_3Ten_Hei>(6);
    w.Check1->setChecked(true);
    pick({3, 1, 4});
    // In continuous mode the third pick goes on to W2: W1 is typed after a click.
    clickAndEnter(w, "txtW1", "5");
    EXPECT_EQ(w.focusWidget(), w.findChild<QLineEdit*>("txtW2"));
    enter(w, "txtW2", "-2.5");
    EXPECT_EQ(w.text("txtPX"), "         102.500");
    w.cmdToroku_Click();
    EXPECT_EQ(w.text("txtW1"), "5");   // the chain and the widths stay
    pick({2});
    EXPECT_EQ(w.text("txtNo1"), "1");
    EXPECT_EQ(w.text("txtW1"), "-2.5");

    const auto lines = report("Z_3Ten_Hei.txt");
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[6], std::string(40, ' ') + "m" + std::string(12, ' ') + "m" + std::string(25, ' ') + "m" +
                            std::string(10, ' ') + "m" + std::string(12, ' ') + "m");
    EXPECT_EQ(lines[7], "              3  ( C3         )        0.000        0.000            右側へ   5.000");
    EXPECT_EQ(lines[9], "              4  ( D4         )      100.000      100.000            左側へ   2.500");
    // The width's decimal point stands under the third "m".
    EXPECT_EQ(text::fun_Str_Length::Str_Length(lines[7]) - 4, static_cast<int>(lines[6].find("m", 60)));
    EXPECT_THAT(lines[10], HasSubstr("[交点]     11  ( 11"));

    // The clear button empties the window.
    w.cmdDataClear->click();
    EXPECT_EQ(w.text("txtNo1"), "");
    EXPECT_EQ(w.text("txtW1"), "");
}

}  // namespace
}  // namespace zv::prepcalc
