// "２円に共通する接線" as a surveyor drives it: two centres picked, the radii with Enter,
// the listed tangent points, "登録" and the report blocks sharing a page.
#include "CalcWindowFixture.h"
#include "SeriesWindows.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using testing::CalcWindowTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

// M2 is 10 and M3 is 6 from M1, so the radii alone decide whether the circles are apart, overlap
// or lie inside one another. The first free number is 4.
class CommonTangentsWindowTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        writePoints({{1, "M1", 0, 0}, {2, "M2", 10, 0}, {3, "M3", 6, 0}});
    }
};

// With radii 2 and 3 the centres are further apart than the sum 5, so there are two outer and two
// crossing tangents with two points each.
TEST_F(CommonTangentsWindowTest, SeparateCirclesGiveEightPointsInFourTangentLines)
{
    auto& w = open<frmZ_2En_Sessen>(11);
    EXPECT_EQ(w.caption(), "２円に共通する接線");
    state().NextPointName = "T1";
    pick({1, 2});
    EXPECT_TRUE(focused(w, "txtR1"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "円の半径１を入力してください。");
        clickAndEnter(w, "txtR2", "-3");
    }
    EXPECT_TRUE(focused(w, "txtR1"));
    enter(w, "txtR1", "2");
    EXPECT_TRUE(focused(w, "txtR2"));
    enter(w, "txtR2", "-3");   // used as 3, printed as typed
    ASSERT_EQ(w.List1->count(), 10);
    EXPECT_EQ(w.List1->item(0)->text().toStdString(), "  8点計算されました。");
    // This window has one number field for the whole list: the eight points take 4 to 11 and the
    // names T1 to T8.
    EXPECT_EQ(w.text("txtPNo"), "4");
    w.cmdToroku_Click();
    EXPECT_EQ(text::trimmed(stored(11).Name), "T8");
    EXPECT_EQ(stored(11).Code, 11);

    const auto lines = report("Z_2En_Sessen.txt");
    // After the 7 heading lines a block takes 9: two circles, a heading, four rows of two points
    // and two more lines.
    ASSERT_EQ(lines.size(), 7u + 9);
    EXPECT_EQ(lines[3], std::string(42, ' ') + "２ 円 に 共 通 す る 接 線 座 標 計 算");
    EXPECT_EQ(lines[7], std::string(9, ' ') + "     1  ( M1         )        0.000        0.000" + std::string(10, ' ') +
                            "( 円中心     ) R1=    2.000");
    EXPECT_EQ(lines[8].substr(lines[8].size() - 9), "   -3.000");
    EXPECT_EQ(lines[9], "          [計算点]");
    // Points 1 and 3 on one outer tangent, 5 and 8 on one crossing tangent.
    EXPECT_EQ(lines[10].substr(9, 22), "     4  ( T1         )");
    EXPECT_EQ(lines[10].substr(59, 22), "     6  ( T3         )");
    EXPECT_EQ(lines[12].substr(59, 22), "    11  ( T8         )");
    EXPECT_EQ(lines[13].substr(59, 22), "    10  ( T7         )");
    // For this window the counter holds lines, not entries, because its blocks differ in length.
    EXPECT_EQ(state().ReportEntries[11], 9);
    EXPECT_EQ(w.text("txtNo1"), "");
}

TEST_F(CommonTangentsWindowTest, BlocksShareAPageUntilItHoldsMoreThanThirtyEightLines)
{
    auto& w = open<frmZ_2En_Sessen>(11);
    // Four blocks fill 36 lines, which still lets the fifth on. At 45 lines the limit of 38 is
    // passed, so the sixth block opens a new page.
    for (int i = 0; i < 6; ++i) {
        pick({1, 2});
        enter(w, "txtR1", "2");
        enter(w, "txtR2", "3");
        w.cmdToroku_Click();
    }
    const auto lines = report("Z_2En_Sessen.txt");
    ASSERT_GT(lines.size(), 7u + 5 * 9 + 1);
    EXPECT_EQ(lines[7 + 5 * 9], "\f");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
    EXPECT_EQ(state().ReportEntries[11], 9);

    // Overlapping circles: two tangent lines, a block of seven lines.
    pick({1, 3});
    enter(w, "txtR1", "5");
    enter(w, "txtR2", "5");
    EXPECT_EQ(w.List1->item(0)->text().toStdString(), "  4点計算されました。");
    w.cmdToroku_Click();
    // The 9 lines of the sixth block and 7 of this one share the second page.
    EXPECT_EQ(state().ReportEntries[11], 16);
}

TEST_F(CommonTangentsWindowTest, CirclesInsideOneAnotherProposeAndRegisterNothing)
{
    auto& w = open<frmZ_2En_Sessen>(11);
    pick({1, 3});
    // The distance 6 plus the radius 2 is 8, less than 10: the second circle lies wholly inside
    // the first.
    enter(w, "txtR1", "10");
    enter(w, "txtR2", "2");
    ASSERT_EQ(w.List1->count(), 2);
    EXPECT_EQ(w.List1->item(1)->text().toStdString(), "計算点が存在しませんでした。");
    EXPECT_EQ(w.text("txtPNo"), "");
    // A number is typed by hand to show that it is the empty list that stops registration.
    w.findChild<QLineEdit*>("txtPNo")->setText("20");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
        w.cmdToroku_Click();
    }
    EXPECT_TRUE(stored(20).empty());
    // A refused registration does not even create the report file.
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_2En_Sessen.txt")));
}

}  // namespace
}  // namespace zv::prepcalc
