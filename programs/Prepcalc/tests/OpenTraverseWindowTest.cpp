// "オープン座標計算" as a surveyor drives it: the station and its backsight, legs typed
// one after another, "登録" and the report's angle columns.
#include "CalcWindowFixture.h"
#include "OpenTraverseWindow.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using testing::CalcWindowTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

class OpenTraverseWindowTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        writePoints({{40, "ST", 0, 0}, {41, "BS", 100, 0}, {42, "X", 5, 5}});
    }
};

TEST_F(OpenTraverseWindowTest, LegsFromOneStationAreRegisteredAndReported)
{
    auto& w = open<frmZ_Open>(1);
    EXPECT_EQ(w.caption(), "オープン座標計算");
    EXPECT_TRUE(w.FrameData1->isVisibleTo(&w));
    state().NextPointName = "N1";
    pick({41, 40});
    EXPECT_TRUE(focused(w, "txtA"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "距離を入力してください。");
        enter(w, "txtA", "90");
        EXPECT_TRUE(focused(w, "txtS"));
        enter(w, "txtS", "");
    }
    // Backsight due north (T1 = 0), 90°, 10 m: 10 m east of the station.
    clickAndEnter(w, "txtA", "90");
    enter(w, "txtS", "10");
    EXPECT_EQ(w.text("txtPX"), "           0.000");
    EXPECT_EQ(w.text("txtPY"), "          10.000");
    w.cmdToroku_Click();
    EXPECT_EQ(stored(43).Y, 10);
    const std::string b(9, ' ');
    const std::vector<std::string> entry{
        b + "    41  ( BS         )" + std::string(16, ' ') + "    0  0  0" + std::string(16, ' ') +
            "      100.000" + "           0.000",
        b + "    40  ( ST         )     90  0  0      90  0  0       10.000           0.000           0.000",
        b + "    43  ( N1         )" + std::string(43, ' ') + "        0.000          10.000"};
    EXPECT_EQ(firstEntry("Z_Open.txt", 3), entry);
    // The included angle under "夾    角", the direction under "方 向 角".
    EXPECT_EQ(entry[1].find("   90  0  0"), 33u);
    const auto lines = report("Z_Open.txt");
    EXPECT_EQ(lines.at(5), "          登録No   点 名            夾    角      方 向 角     平面距離         Ｘ座標          Ｙ座標");

    // The station and backsight stay; the leg is empty and the focus on the angle.
    EXPECT_EQ(w.text("txtNo2"), "40");
    EXPECT_EQ(w.text("txtA"), "");
    EXPECT_EQ(w.text("txtPNo"), "");
    EXPECT_TRUE(focused(w, "txtA"));
    // The next leg from the same station.
    enter(w, "txtA", "270");
    enter(w, "txtS", "5");
    EXPECT_EQ(w.text("txtPY"), "          -5.000");
}

TEST_F(OpenTraverseWindowTest, TheDirectionModeTakesEveryPickAsTheStation)
{
    auto& w = open<frmZ_Open>(1);
    pick({41});
    w.findChild<QRadioButton*>("Option2")->click();
    EXPECT_EQ(w.text("txtNo1"), "");
    EXPECT_TRUE(w.FrameData2->isVisibleTo(&w));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "後視方向角を入力してください。");
        pick({40});
        clickAndEnter(w, "txtA", "45");
        enter(w, "txtS", "10");
    }
    EXPECT_TRUE(focused(w, "txtT"));
    type(w, "txtT", "300");
    pick({42});   // replaces the station
    EXPECT_EQ(w.text("txtNo3"), "42");
    EXPECT_EQ(w.text("txtT"), "300");
    clickAndEnter(w, "txtA", "100");
    enter(w, "txtS", "10");
    EXPECT_EQ(w.text("txtPX"), "          12.660");
    EXPECT_EQ(w.text("txtPY"), "          11.428");
    w.cmdToroku_Click();
    const auto entry = firstEntry("Z_Open.txt", 3);
    ASSERT_EQ(entry.size(), 3u);
    EXPECT_EQ(entry[0].find_first_not_of(' '), 49u);
    EXPECT_EQ(text::trimmed(entry[0]), "300  0  0");
    // 300 + 100: printed as 40 degrees.
    const std::string station =
        "             42  ( X          )    100  0  0      40  0  0       10.000           5.000           5.000";
    EXPECT_EQ(entry[1], station);

    // Back to the point mode: the next pick is always the backsight.
    w.findChild<QRadioButton*>("Option1")->click();
    pick({41});
    EXPECT_EQ(w.text("txtNo1"), "41");
    EXPECT_EQ(w.text("txtNo2"), "");
}

}  // namespace
}  // namespace zv::prepcalc
