// "隅切計算" as a surveyor drives it: three picks, the length with Enter, "登録" and the
// report entry.
#include "CalcWindowFixture.h"
#include "CornerCutWindow.h"
#include "ui/Colors.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using testing::CalcWindowTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

// V is the corner, with A along X and B along Y, so the angle is 90° and each cut point lies on
// one axis. The results take the numbers 23 and 24.
class CornerCutWindowTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        writePoints({{20, "V", 0, 0}, {21, "A", 100, 0}, {22, "B", 0, 100}});
    }
    // Finds the label by its object name, so the names used in the tests must match those in the
    // window.
    static uint32_t colour(frmZ_Sumikiri& w, const char* label) { return ui::foreColor(w.findChild<QLabel*>(label)); }
};

TEST_F(CornerCutWindowTest, LengthIsCheckedMadePositiveAndTheCutReported)
{
    auto& w = open<frmZ_Sumikiri>(16);
    EXPECT_EQ(w.caption(), "隅切計算");
    state().NextPointName = "S1";
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "３点目をリストから選んでください。");
        // The third pick is left out on purpose: Enter in the length must ask for it before it
        // computes anything.
        pick({21, 20});
        clickAndEnter(w, "txtL", "10");
    }
    pick({22});
    EXPECT_TRUE(focused(w, "txtL"));
    // A length of 0, a blank or a text without a number: asked for, the field shows 0.
    for (const char* typed : {"0", "", "abc"}) {
        SCOPED_TRACE(typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "隅切長を入力してください。");
        enter(w, "txtL", typed);
        EXPECT_EQ(w.text("txtL"), "0");
        EXPECT_EQ(w.text("txtPX1"), "");
    }
    // The sign is dropped and the field is rewritten as the plain number, without the trailing
    // zero.
    enter(w, "txtL", "-10.50");
    EXPECT_EQ(w.text("txtL"), "10.5");
    EXPECT_EQ(w.text("txtAngl"), "  90° 0′ 0.000″");
    // The cut is the base of a triangle with two equal sides, so each point is (10.5 / 2) / sin
    // 45° = 7.425 from V: the first towards A, the second towards B.
    EXPECT_EQ(w.text("txtPX1"), "           7.425");
    EXPECT_EQ(w.text("txtPY2"), "           7.425");
    for (const char* label : {"lblAngl", "lblX1", "lblY1", "lblX2", "lblY2"})
        EXPECT_EQ(colour(w, label), 0x0000FFu) << label;

    // Only the second cut point registered: the first keeps its cell without number and name.
    w.findChild<QLineEdit*>("txtPNo1")->setText("");
    w.cmdToroku_Click();
    EXPECT_TRUE(stored(23).empty());
    EXPECT_EQ(text::trimmed(stored(24).Name), "S2");
    const std::string b(9, ' ');
    // The three picks are printed in the order they were made, the corner in the middle, with the
    // length, the angle and the distance cut off each side beside them.
    const std::vector<std::string> entry{
        b + "    21  ( A          )      100.000        0.000          ( 隅切長     ) L =   10.500",
        b + "    20  ( V          )        0.000        0.000          ( 交　角     ) θ=   90° 0′ 0″",
        b + "    22  ( B          )        0.000      100.000          ( 隅切剪除長 ) l =    7.425",
        "          [計算点]",
        b + "        (            )        7.425        0.000      24  ( S2         )        0.000        7.425"};
    EXPECT_EQ(firstEntry("Z_Sumikiri.txt", 5), entry);
    EXPECT_EQ(report("Z_Sumikiri.txt").at(3), std::string(48, ' ') + "隅   切   座   標   計   算");
    // Not kept: the window is emptied, the labels black again, the focus in the length.
    EXPECT_EQ(w.text("txtNo1"), "");
    EXPECT_EQ(w.text("txtL"), "");
    EXPECT_EQ(colour(w, "lblAngl"), 0u);
    EXPECT_TRUE(focused(w, "txtL"));
}

// Registering with the box ticked empties the results but keeps the three points and the length.
// All three places are then taken, so a pick changes nothing and a new length is enough to compute
// again.
TEST_F(CornerCutWindowTest, AKeptCornerIgnoresFurtherPicksAndTakesNewLengths)
{
    auto& w = open<frmZ_Sumikiri>(16);
    w.Check1->setChecked(true);
    pick({21, 20, 22});
    enter(w, "txtL", "10");
    const std::string first = w.text("txtPX1");
    w.cmdToroku_Click();
    EXPECT_EQ(w.text("txtNo1"), "21");
    EXPECT_EQ(w.text("txtL"), "10");
    EXPECT_EQ(w.text("txtPX1"), "");
    pick({22, 21});   // the corner stays
    EXPECT_EQ(w.text("txtNo1"), "21");
    EXPECT_EQ(w.text("txtNo3"), "22");
    clickAndEnter(w, "txtL", "20");
    // 20 / √2 = 14.142, measured from the corner that was kept.
    EXPECT_EQ(w.text("txtPX1"), "          14.142");
    EXPECT_NE(w.text("txtPX1"), first);
}

TEST_F(CornerCutWindowTest, SixEntriesFillAPage)
{
    auto& w = open<frmZ_Sumikiri>(16);
    // Nothing is kept here, so each round picks the corner again. The seventh entry is the one
    // that needs a new page.
    for (int i = 0; i < 7; ++i) {
        pick({21, 20, 22});
        enter(w, "txtL", "10");
        w.cmdToroku_Click();
    }
    const auto lines = report("Z_Sumikiri.txt");
    ASSERT_GT(lines.size(), 7u + 6 * 7);
    // Each entry takes its 5 lines and 2 more, so six of them end 42 lines after the heading of 7.
    // The next page's heading starts directly after the form feed.
    EXPECT_EQ(lines[7 + 6 * 7], "\f");
    EXPECT_EQ(lines[7 + 6 * 7 + 1], std::string(100, ' ') + "Page   2");
}

}  // namespace
}  // namespace zv::prepcalc
