// The window "逆座標（Ｓ・A）計算": single triples, chains and how they are closed in the
// report, and the page state kept on closing.
#include "PointWindowsFixture.h"
#include "Zorvatrine/plane/bas_4Ten_Gyaku.h"
#include "Zorvatrine/plane/frmGyakuTrvSA.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;

// The points lie around point 2 at the origin, so the expected directions are plain: 1 and 5
// north, 3 east, 4 west, 6 south-east at 135°. The parent's SetUp runs before any point is
// registered.
class GyakuTrvSAWindow : public testing::PointWindowsTest {
protected:
    void SetUp() override
    {
        PointWindowsTest::SetUp();
        registerPoint(1, "北", 100, 0);
        registerPoint(2, "基", 0, 0);
        registerPoint(3, "東", 0, 100);
        registerPoint(4, "西", 0, -100);
        registerPoint(5, "北２", 50, 0);
        registerPoint(6, "南東", -100, 100);
    }
    static std::string text(QLineEdit* box) { return box->text().toStdString(); }
    // The report's body lines, each told by the number it starts with, "distance" or "".
    std::vector<std::string> shape() const
    {
        // Heading lines fall through all the branches and are left out; only the empty ones among
        // them remain, which is why a page starts with two "" entries. The page number line also
        // has 64 leading blanks, but no decimal point, so it is not taken for a distance.
        std::vector<std::string> out;
        const auto got = lines(GyakuTrvSA::ReportName);
        for (const auto& l : got) {
            if (l.empty() || l == "\f")
                out.push_back(l.empty() ? "" : "ff");
            else if (l.find('(') != std::string::npos)
                out.push_back(zv::text::trimmed(l.substr(12, 6)));
            else if (l.size() > 64 && l.substr(0, 64) == std::string(64, ' ') && l.find('.') != std::string::npos)
                out.push_back("distance");
        }
        return out;
    }
};

// Three picks fill back point, base and fore point, and the third computes, writes the report and
// sets PickStep back to 1. The result stays on show until the next pick, which begins a new triple
// and writes nothing yet.
TEST_F(GyakuTrvSAWindow, IncludedAngleOfPickedTriples)
{
    frmGyakuTrvSA w;
    open(w);
    EXPECT_EQ(w.caption(), "逆座標（Ｓ・A）計算");
    EXPECT_EQ(w.points->List1->count(), 6);
    struct Case {
        int fore;
        std::string angle;
    } cases[] = {{3, "  90° 0′ 0.000″"}, {4, " 270° 0′ 0.000″"}, {5, "   0° 0′ 0.000″"}};
    for (const auto& c : cases) {
        pick(*w.points, 1);
        pick(*w.points, 2);
        pick(*w.points, c.fore);
        EXPECT_EQ(text(w.txtPA), c.angle) << c.fore;
        EXPECT_EQ(text(w.txtPT1), " 180° 0′ 0.000″");
        EXPECT_EQ(text(w.txtPS1), std::string(9, ' ') + "100.000m ");
        EXPECT_EQ(w.PickStep, 1);
    }
    // The next pick starts a new triple and clears the boxes.
    pick(*w.points, 6);
    EXPECT_EQ(text(w.txtNo[1]), "6");
    EXPECT_EQ(text(w.txtNo[2]), "");
    EXPECT_EQ(text(w.txtPA), "");
    EXPECT_THAT(shape(), ElementsAre("", "", "1", "distance", "2", "distance", "3", "", "1", "distance", "2",
                                     "distance", "4", "", "1", "distance", "2", "distance", "5", ""));
    // Seven header lines come first and each triple takes six, so the base lines carrying the
    // angle are at 7 + 2 = 9 and 7 + 6 + 2 = 15.
    const auto got = lines(GyakuTrvSA::ReportName);
    EXPECT_THAT(got[9], EndsWith("  90  0  0"));
    EXPECT_THAT(got[15], EndsWith(" 270  0  0"));
}

// From point 6 at (-100, 100) to the origin the distance is 100·√2 and the direction 315°. The
// chosen decimals apply to the boxes only; the report keeps three decimals and whole seconds.
TEST_F(GyakuTrvSAWindow, SixDecimalsInTheBoxes)
{
    frmGyakuTrvSA w;
    open(w);
    w.points->Opt6->click();
    pick(*w.points, 6);
    pick(*w.points, 2);
    pick(*w.points, 3);
    EXPECT_EQ(text(w.txtPS1), std::string(9, ' ') + "141.421356m ");
    EXPECT_EQ(text(w.txtPT1), " 315° 0′ 0.000000″");
    EXPECT_THAT(lines(GyakuTrvSA::ReportName)[8], EndsWith("    141.421     315  0  0"));
}

// A fourth pick shifts the chain on by one point, so the boxes hold 2, 3 and 6. The last distance
// and fore point are not in the report until something closes the chain, here the End button.
TEST_F(GyakuTrvSAWindow, ChainIsClosedByEndAndThePageStateSaved)
{
    {
        frmGyakuTrvSA w;
        open(w);
        w.Option2->click();
        EXPECT_TRUE(w.cmdKitenHenkou->isEnabled());
        for (int n : {1, 2, 3, 6})
            pick(*w.points, n);
        EXPECT_EQ(text(w.txtNo[1]), "2");
        EXPECT_EQ(text(w.txtNo[2]), "3");
        EXPECT_EQ(text(w.txtNo[3]), "6");
        EXPECT_TRUE(w.chainOpen());
        w.cmdEnd->click();
    }
    EXPECT_THAT(shape(), ElementsAre("", "", "1", "distance", "2", "distance", "3", "distance", "6", ""));
    EXPECT_THAT(lines(GyakuTrvSA::ReportName)[3], ::testing::HasSubstr("[ 連 続 ]"));
    // This window uses the third row. It holds the page number to print next, 2 after page 1, and
    // the 8 body lines already used. The other rows must stay as they are.
    EXPECT_THAT(lines(bas_4Ten_Gyaku::FileName), ElementsAre("1,0", "1,0", "2,8", "1,0"));
}

// A page-state file that is not the suite's (a fifth row) is named in the common error
// box when the window opens; the window starts its report on page 1 and the file stays.
TEST_F(GyakuTrvSAWindow, ADamagedPageStateIsNamedWhenTheWindowOpens)
{
    const std::string damaged = "1,0\r\n1,0\r\n4,7\r\n1,0\r\n9,9\r\n";
    zv::testing_support::putBytes(folder() / bas_4Ten_Gyaku::FileName, damaged);
    frmGyakuTrvSA w;
    {
        // The message is expected before the window opens, because the page state is read while it
        // opens.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("4Ten_Gyaku.sav の 5 行目を読めません。"));
        open(w);
    }
    EXPECT_EQ(w.report.state.PageNo, 1);
    EXPECT_EQ(zv::testing_support::fileBytes(folder() / bas_4Ten_Gyaku::FileName), damaged);
}

// Closing by the window's own close box must take the same path as the End button, or the last
// point would be lost. Three picks give three lines at the start and three at the close, hence
// "2,6".
TEST_F(GyakuTrvSAWindow, CloseBoxAlsoClosesTheChainAndKeepsThePage)
{
    {
        frmGyakuTrvSA w;
        open(w);
        w.Option2->click();
        for (int n : {1, 2, 3})
            pick(*w.points, n);
        w.close();
        EXPECT_FALSE(w.isLoaded());
    }
    EXPECT_THAT(shape(), ElementsAre("", "", "1", "distance", "2", "distance", "3", ""));
    EXPECT_THAT(lines(bas_4Ten_Gyaku::FileName), ElementsAre("1,0", "1,0", "2,6", "1,0"));
}

// Check1 governs the entries written while picking, but not the closing of a chain. With it off,
// three picks leave no report at all, yet changing the start writes the distance, point 3 and two
// empty lines without a header. Switching back to single triples also closes an open chain and
// disables the start button.
TEST_F(GyakuTrvSAWindow, NewStartAndKindChangeCloseTheChainEvenWithoutEntries)
{
    frmGyakuTrvSA w;
    open(w);
    w.Option2->click();
    w.Check1->setChecked(false);
    for (int n : {1, 2, 3})
        pick(*w.points, n);
    EXPECT_FALSE(exists(GyakuTrvSA::ReportName));
    w.cmdKitenHenkou->click();
    // The closing lines and the empty line of "起点変更" are written all the same.
    EXPECT_THAT(shape(), ElementsAre("distance", "3", "", ""));
    w.Check1->setChecked(true);
    // With entries on again, the first one gets a form feed and a header of its own, below the
    // lines already written.
    for (int n : {6, 2, 1, 5})
        pick(*w.points, n);
    w.Option1->click();
    EXPECT_FALSE(w.cmdKitenHenkou->isEnabled());
    EXPECT_THAT(shape(), ElementsAre("distance", "3", "", "", "ff", "", "", "6", "distance", "2", "distance", "1",
                                     "distance", "5", ""));
}

// Printing closes the chain first, so the report handed to the viewer is complete, and then the
// window is ready for a new start. Clearing instead deletes the report and forgets the chain.
TEST_F(GyakuTrvSAWindow, PrintClosesTheChainAndClearDropsIt)
{
    zv::site::gs().ViewerPath = "/usr/bin/viewer";
    frmGyakuTrvSA w;
    open(w);
    w.Option2->click();
    for (int n : {1, 2, 3})
        pick(*w.points, n);
    {
        // The launcher records the start of the viewer, so the count can be checked.
        ScopedLauncher launcher;
        w.cmdPrint->click();
        EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
    }
    EXPECT_EQ(w.PickStep, 1);
    EXPECT_EQ(text(w.txtNo[1]), "");
    EXPECT_THAT(shape(), ElementsAre("", "", "1", "distance", "2", "distance", "3", ""));
    // A second chain is opened so that clearing has one to drop.
    for (int n : {1, 2, 3})
        pick(*w.points, n);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "逆座標（S・A）計算", "今までの計算書が失われます。");
        w.cmdClear->click();
    }
    EXPECT_FALSE(exists(GyakuTrvSA::ReportName));
    EXPECT_FALSE(w.chainOpen());
    // Unloading closes an open chain. Had the clear left one open, this would write closing lines
    // and bring the deleted report back; the page state would not be "1,0" either.
    w.unload();
    EXPECT_FALSE(exists(GyakuTrvSA::ReportName));
    EXPECT_THAT(lines(bas_4Ten_Gyaku::FileName), ElementsAre("1,0", "1,0", "1,0", "1,0"));
}

}  // namespace
}  // namespace zv::zorvatrine::plane
