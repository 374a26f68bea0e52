// "直線のピッチ指定" and "直線の等分割" as a surveyor drives them: start and end picked,
// the pitch or divisions with Enter, the listed series, "登録" and the report pages.
#include "CalcWindowFixture.h"
#include "FaultInjection.h"
#include "SeriesWindows.h"
#include "site/TrvFile.h"
#include "TestFiles.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using testing::CalcWindowTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

class LinePitchWindowTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        writePoints({{1, "S", 0, 0}, {2, "E", 0, 10}, {50, "LAST", 100, 100}});
    }
    static std::vector<std::string> listed(frmZ_Tyoku_Pitch& w)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < w.List1->count(); ++i)
            lines.push_back(w.List1->item(i)->text().toStdString());
        return lines;
    }
    bool anyPointAfter(int32_t last) const
    {
        auto file = site::TrvFile::openCurrent(false);
        return file.lastNo() > last;
    }
};

TEST_F(LinePitchWindowTest, PitchSeriesIsListedRegisteredAndReported)
{
    auto& w = open<frmZ_Tyoku_Pitch>(17);
    EXPECT_EQ(w.caption(), "直線のピッチ指定");
    EXPECT_EQ(w.LblPitch->text().toStdString(), " ピッチ");
    EXPECT_TRUE(w.findChild<QLineEdit*>("txtPitch")->isEnabled());
    state().NextPointName = "K1";
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "ピッチ長を入力してください。");
        pick({1, 2});
        EXPECT_TRUE(focused(w, "txtPitch"));
        enter(w, "txtPitch", "");
    }
    enter(w, "txtPitch", "3");
    EXPECT_EQ(listed(w).at(0), "  3点計算されました。");
    EXPECT_EQ(w.text("txtPNo"), "51");
    EXPECT_EQ(w.text("txtPName"), "K1");
    w.cmdToroku_Click();
    EXPECT_EQ(text::trimmed(stored(53).Name), "K3");
    EXPECT_EQ(stored(53).Code, 11);
    EXPECT_EQ(stored(53).Y, 9);
    EXPECT_EQ(text::trimmed(state().NextPointName), "K4");
    EXPECT_EQ(w.text("txtNo1"), "");   // the window is emptied

    const auto lines = report("Z_Tyoku_Pitch.txt");
    const std::vector<std::string> expected{
        "",
        std::string(100, ' ') + "Page   1",
        std::string(98, ' ') + "世界測地系",
        std::string(43, ' ') + "直 線 の ピ ッ チ 指 定 座 標 計 算",
        std::string(88, ' ') + "m",
        std::string(71, ' ') + "計算ピッチ =    3.000",
        std::string(20, ' ') + "登録No   点 名             Ｘ座標       Ｙ座標       方 向 角     距  離",
        std::string(50, ' ') + "m            m           ° ′ ″     m",
        "             始点       1  ( S          )        0.000        0.000      90  0  0      0.000",
        "                1      51  ( K1         )        0.000        3.000                    3.000",
        "                2      52  ( K2         )        0.000        6.000                    6.000",
        "                3      53  ( K3         )        0.000        9.000                    9.000",
        "             終点       2  ( E          )        0.000       10.000                   10.000"};
    EXPECT_EQ(lines, expected);
}

// A series and its report entry go into the site together: an entry a full disk stops
// puts every slot of the series back, says so once and keeps the series for another try.
TEST_F(LinePitchWindowTest, AReportEntryThatCannotBeWrittenTakesTheSeriesBack)
{
    auto& w = open<frmZ_Tyoku_Pitch>(17);
    pick({1, 2});
    enter(w, "txtPitch", "3");
    ASSERT_EQ(w.text("txtPNo"), "51");
    const std::string points = testing_support::fileBytes(sitePath(site::TrvFileName));
    {
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        w.cmdToroku_Click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(site::TrvFileName)), points);
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_Tyoku_Pitch.txt")));
    EXPECT_EQ(w.text("txtNo1"), "1");   // the series stays

    w.cmdToroku_Click();
    EXPECT_EQ(stored(53).Y, 9);
    EXPECT_TRUE(std::filesystem::exists(sitePath("Z_Tyoku_Pitch.txt")));
}

TEST_F(LinePitchWindowTest, OnlyTheStandingSeriesIsEverRegistered)
{
    auto& w = open<frmZ_Tyoku_Pitch>(17);
    // Each "登録" without a series standing says so, and stores nothing.
    const auto nothingToRegister = [&] {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録する点がありません。");
        w.cmdToroku_Click();
    };
    // "登録" before any calculation: nothing stored, no report.
    nothingToRegister();
    pick({1, 2});
    enter(w, "txtPitch", "12");
    EXPECT_EQ(listed(w), (std::vector<std::string>{"", "計算点が存在しませんでした。"}));
    EXPECT_EQ(w.text("txtPNo"), "");
    nothingToRegister();
    // A good series, then a calculation without a point: the old series is withdrawn.
    clickAndEnter(w, "txtPitch", "3");
    clickAndEnter(w, "txtPitch", "12");
    w.findChild<QLineEdit*>("txtPNo")->setText("60");
    nothingToRegister();
    // Too many points: the count told, no proposal, nothing registered.
    clickAndEnter(w, "txtPitch", "0.01");
    EXPECT_EQ(listed(w), (std::vector<std::string>{"", "計算点 Over Flow Max = 500点", "1000点計算しようとしました。",
                                                   "計算ピッチを変えてください。"}));
    nothingToRegister();
    // A good series and a new pick: the list is emptied and so is its series.
    clickAndEnter(w, "txtPitch", "3");
    pick({2});
    w.findChild<QLineEdit*>("txtPNo")->setText("60");
    nothingToRegister();
    EXPECT_FALSE(anyPointAfter(50));
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_Tyoku_Pitch.txt")));
}

TEST_F(LinePitchWindowTest, DivisionReportsItsPitchAndCount)
{
    auto& w = open<frmZ_Tyoku_Pitch>(18);
    EXPECT_EQ(w.caption(), "直線の等分割");
    pick({1, 2});
    enter(w, "txtPitch", "5");
    w.cmdToroku_Click();
    const auto lines = report("Z_Tyoku_Toubun.txt");
    ASSERT_EQ(lines.size(), 8u + 1 + 4 + 1);
    EXPECT_EQ(lines[3], std::string(46, ' ') + "直 線 の 等 分 割 座 標 計 算");
    EXPECT_EQ(lines[5], std::string(71, ' ') + "計算ピッチ =    2.000   分割数 =   5");
    EXPECT_EQ(lines[9].substr(lines[9].size() - 10), "     2.000");
    EXPECT_EQ(lines[12].substr(lines[12].size() - 10), "     8.000");
    EXPECT_EQ(lines[13].substr(lines[13].size() - 10), "    10.000");

    // 502 divisions are refused with a box; 501 give 500 points.
    pick({1, 2});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "計算点 Over Flow Max = 500点");
        enter(w, "txtPitch", "502");
    }
    EXPECT_EQ(w.text("txtPNo"), "");
    enter(w, "txtPitch", "501");
    EXPECT_EQ(listed(w).at(2), "500点計算されました。");
}

TEST_F(LinePitchWindowTest, ALongSeriesPutsFortyTwoPointsOnAPage)
{
    auto& w = open<frmZ_Tyoku_Pitch>(18);
    pick({1, 2});
    enter(w, "txtPitch", "101");
    w.cmdToroku_Click();
    const auto lines = report("Z_Tyoku_Toubun.txt");
    // Page 1: the head (8 lines), the start line and 42 points; then a form feed.
    ASSERT_GT(lines.size(), 51u);
    EXPECT_EQ(lines[9 + 41].substr(14, 3), " 42");
    EXPECT_EQ(lines[51], "\f");
    EXPECT_EQ(lines[52], std::string(100, ' ') + "Page   2");
    // The first point of the next page repeats the direction.
    EXPECT_EQ(lines[52 + 7].substr(14, 3), " 43");
    EXPECT_NE(lines[52 + 7].find("90  0  0"), std::string::npos);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 2);

    // A second calculation starts a new page with a form feed.
    pick({1, 2});
    enter(w, "txtPitch", "2");
    w.cmdToroku_Click();
    const auto again = report("Z_Tyoku_Toubun.txt");
    EXPECT_EQ(std::count(again.begin(), again.end(), "\f"), 3);
}

TEST_F(LinePitchWindowTest, ASeriesRegistersUnderConsecutiveNumbersAndNames)
{
    auto& w = open<frmZ_Tyoku_Pitch>(18);
    pick({1, 2});
    enter(w, "txtPitch", "6");
    w.findChild<QLineEdit*>("txtPNo")->setText("100");
    w.findChild<QLineEdit*>("txtPName")->setText("P10");
    w.cmdToroku_Click();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(text::trimmed(stored(100 + i).Name), "P1" + std::to_string(i));
    auto file = site::TrvFile::openCurrent(false);
    EXPECT_EQ(file.lastNo(), 104);
    EXPECT_EQ(text::trimmed(state().NextPointName), "P15");
}

}  // namespace
}  // namespace zv::prepcalc
