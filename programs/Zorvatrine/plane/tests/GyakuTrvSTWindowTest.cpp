// The window "逆座標（Ｓ・Ｔ）計算" on the point file: opening, picks of each kind, the
// range calculations, the report buttons and the page state kept on closing.
#include "PointWindowsFixture.h"
#include "TestFiles.h"
#include "Zorvatrine/plane/bas_4Ten_Gyaku.h"
#include "Zorvatrine/plane/frmGyakuTrvST.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::Icon;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;

const std::string Page1 = std::string(100, ' ') + "Page   1";

// The three points form a right angle: 1 to 2 is 100 at 90 degrees, 2 to 3 is 100 at 0 degrees,
// and 1 to 3 is 141.421. The expected distances in the tests below come from these.
class GyakuTrvSTWindow : public testing::PointWindowsTest {
protected:
    void SetUp() override
    {
        PointWindowsTest::SetUp();
        registerPoint(1, "A", 0, 0);
        registerPoint(2, "B", 0, 100);
        registerPoint(3, "C", 100, 100);
    }
    static std::string text(QLineEdit* box) { return box->text().toStdString(); }
    std::vector<std::string> report() const { return lines(GyakuTrvST::ReportName); }
};

// The first pick fills the base boxes, the second the sight boxes and the result, and only a
// completed pair reaches the report. Ten lines are the seven of the first head plus two points and
// the closing empty line, which puts the sight with its distance at index 8.
TEST_F(GyakuTrvSTWindow, SinglePairShowsDistanceAndDirectionAndStartsTheReport)
{
    frmGyakuTrvST w;
    open(w);
    EXPECT_EQ(w.caption(), "逆座標（Ｓ・Ｔ）計算");
    pick(*w.points, 1);
    pick(*w.points, 2);
    EXPECT_EQ(zv::text::trimmed(text(w.txtPS)), "100.000");
    EXPECT_EQ(text(w.txtPT), "  90  0  0   ");
    EXPECT_EQ(text(w.txtNo1), "1");
    // Names are kept padded to 15 columns, so the box is compared with its trailing blanks.
    EXPECT_EQ(text(w.txtName2), "B              ");
    const auto got = report();
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[0], "");
    EXPECT_EQ(got[1], Page1);
    EXPECT_EQ(got[2], std::string(98, ' ') + "世界測地系");
    EXPECT_THAT(got[3], HasSubstr("[ 単 独 ]"));
    EXPECT_THAT(got[8], ::testing::EndsWith("    100.000      90  0  0"));
    // The page counter stands at 2 now, and that is what turns the report buttons on.
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    // The next pick starts a new pair: the sight boxes are emptied.
    pick(*w.points, 3);
    EXPECT_EQ(text(w.txtNo1), "3");
    EXPECT_EQ(text(w.txtNo2), "");
}

TEST_F(GyakuTrvSTWindow, OpeningShowsTheHintsAndKeepsReportButtonsOffOnPageOne)
{
    // A report file is present, but the page state still says page 1. The buttons follow the page
    // state and not the file, so they stay off.
    zv::testing_support::putBytes(folder() / GyakuTrvST::ReportName, "old\r\n");
    frmGyakuTrvST w;
    w.showModeless();
    ASSERT_EQ(w.points->List1->count(), 20);
    EXPECT_EQ(w.points->List1->item(1)->text().toStdString(), "* [計算書作成]にチェックを入れると計算書が作成されます。");
    EXPECT_EQ(w.points->List2->count(), 3);
    EXPECT_TRUE(w.points->cmdSort->isHidden());
    EXPECT_EQ(w.points->lblTrvmax->text().toStdString(), "登録可能点番 = 49 番まで");
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    EXPECT_FALSE(w.cmdClear->isEnabled());
    EXPECT_TRUE(w.Check1->isChecked());
    // A click on a hint line does nothing.
    w.points->List1->setCurrentRow(1);
    w.points->List1_Click();
    EXPECT_EQ(text(w.txtNo1), "");
    w.unload();

    bas_4Ten_Gyaku::SavePageRow(folder(), bas_4Ten_Gyaku::GyakuTrvSTRow, {4, 12});
    frmGyakuTrvST again;
    again.showModeless();
    EXPECT_TRUE(again.cmdPrint->isEnabled());
    EXPECT_TRUE(again.cmdClear->isEnabled());
    EXPECT_EQ(again.report.state.PageNo, 4);
    EXPECT_EQ(again.report.state.LineCount, 12);
}

// The kinds that work by picked points (1, 2 and 4) show the point and result frames and the sort
// button, while the two range kinds show their own frame instead. The button for changing the base
// appears for kinds 2 and 4, where a base is held over several picks. Kind 1 comes last so that
// its frames are seen returning after a range kind.
TEST_F(GyakuTrvSTWindow, KindsShowTheirFrames)
{
    frmGyakuTrvST w;
    open(w);
    struct Case {
        int kind;
        bool point, hosya, renzoku, kiten, sort;
    } cases[] = {
        {2, true, false, false, true, true},
        {3, false, true, false, false, false},
        {4, true, false, false, true, true},
        {5, false, false, true, false, false},
        {1, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        w.Option[c.kind]->click();
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(w.CalcKind, c.kind);
        EXPECT_EQ(!w.fraPoint->isHidden(), c.point);
        EXPECT_EQ(!w.fraResult->isHidden(), c.point);
        EXPECT_EQ(!w.fraHosya->isHidden(), c.hosya);
        EXPECT_EQ(!w.fraRenzoku->isHidden(), c.renzoku);
        EXPECT_EQ(!w.cmdKitenHenkou->isHidden(), c.kiten);
        EXPECT_EQ(!w.points->cmdSort->isHidden(), c.sort);
        // Choosing a kind clears the entry count, which makes the next entry begin a page with the
        // title of that kind.
        EXPECT_EQ(w.report.state.EntryCount, 0);
    }
}

// In the radial kind the base stays at 1 while the sights change. In the chain kind each further
// pick is measured from the previous sight, so after 1, 2, 3 the base box holds 2.
TEST_F(GyakuTrvSTWindow, RadialAndChainByPointWriteSeries)
{
    frmGyakuTrvST w;
    open(w);
    w.Option[2]->click();
    pick(*w.points, 1);
    pick(*w.points, 2);
    pick(*w.points, 3);
    EXPECT_EQ(text(w.txtNo1), "1");
    EXPECT_EQ(text(w.txtNo2), "3");
    EXPECT_EQ(zv::text::trimmed(text(w.txtPS)), "141.421");
    w.Option[4]->click();
    pick(*w.points, 1);
    pick(*w.points, 2);
    pick(*w.points, 3);
    // The sight became the base, shown with its 10-character name.
    EXPECT_EQ(text(w.txtNo1), "2");
    EXPECT_EQ(text(w.txtName1), "B         ");
    EXPECT_EQ(text(w.txtNo2), "3");
    const auto got = report();
    std::vector<std::string> body;
    // Point lines are recognised by the parenthesis round the name and cut from the star column
    // on. Distance lines have 68 leading blanks and a decimal point; the page number and datum
    // lines are indented too but have no point.
    for (const auto& l : got)
        if (l.size() > 20 && l.find('(') != std::string::npos)
            body.push_back(l.substr(13, 7));
        else if (l.size() > 68 && l.substr(0, 68) == std::string(68, ' ') && l.find('.') != std::string::npos)
            body.push_back("distance");
    EXPECT_THAT(body, ElementsAre("*     1", "      2", "      3", "      1", "distance", "      2", "distance", "      3"));
    // The chain started a new page with a form feed.
    EXPECT_EQ(std::count(got.begin(), got.end(), std::string("\f")), 1);
}

TEST_F(GyakuTrvSTWindow, UncheckedReportWritesNothingForPicks)
{
    frmGyakuTrvST w;
    open(w);
    w.Check1->setChecked(false);
    pick(*w.points, 1);
    pick(*w.points, 3);
    // The calculation itself does not depend on the box: the distance from (0, 0) to (100, 100) is
    // still shown.
    EXPECT_EQ(zv::text::trimmed(text(w.txtPS)), "141.421");
    EXPECT_FALSE(exists(GyakuTrvST::ReportName));
}

TEST_F(GyakuTrvSTWindow, SixDecimalsInTheWindowAndThreeInTheReport)
{
    registerPoint(4, "D", 3, 4);
    frmGyakuTrvST w;
    open(w);
    // Changes the shared number of decimals and redraws the list with it. The report keeps its own
    // 3 decimals, so the same pair reads 5.000000 in the window and 5.000 on paper.
    w.points->Opt6->click();
    EXPECT_EQ(zv::site::gs().CoordDecimals, 6);
    EXPECT_THAT(w.points->List1->item(0)->text().toStdString(), HasSubstr("0.000000|"));
    pick(*w.points, 1);
    pick(*w.points, 4);
    EXPECT_EQ(text(w.txtPS), "         5.000000");
    EXPECT_EQ(text(w.txtPT), "  53  7 48.368475");
    EXPECT_THAT(report()[8], ::testing::EndsWith("      5.000      53  7 48"));
}

TEST_F(GyakuTrvSTWindow, DeletedPointIsRefusedAndThePickStepStays)
{
    frmGyakuTrvST w;
    open(w);
    pick(*w.points, 1);
    // The point is deleted after the window has filled its list, so the line can still be picked.
    // The pick has to look at the point file itself to find that the number is now empty.
    deletePoint(2);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    pick(*w.points, 2);
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
    // The base is kept and the window still waits for a sight, so another point can be picked
    // without starting over.
    EXPECT_EQ(w.PickStep, 2);
    EXPECT_EQ(text(w.txtNo2), "");
}

TEST_F(GyakuTrvSTWindow, NameOrderPickGivesTheNumberOfAFullWidthName)
{
    zv::site::gs().Trvmax = 300;
    // Number 123 lies beyond the 49 numbers of the usual point file, so the file is laid out again
    // for 300 and point 1 is registered anew.
    zv::site::initialiseTrvFile(folder() / zv::site::TrvFileName, 300);
    registerPoint(1, "A", 0, 0);
    registerPoint(123, "基準点１２３", 100, 0);
    frmGyakuTrvST w;
    open(w);
    // In a list sorted by name the picked line has to lead back to the point number. The six
    // full-width characters take twelve columns, so character positions and columns differ on this
    // line.
    w.points->cmdSort->click();
    w.points->Option9->click();
    pick(*w.points, 1);
    pick(*w.points, 123);
    EXPECT_EQ(text(w.txtNo2), "123");
    EXPECT_EQ(text(w.txtName2), "基準点１２３   ");
    EXPECT_EQ(text(w.txtPT), "   0  0  0   ");
}

TEST_F(GyakuTrvSTWindow, RadialRangeAsksForTheRadiusThenRunsAndResets)
{
    frmGyakuTrvST w;
    open(w);
    w.Option[3]->click();
    // The four picks fill the boxes in order: first base, last base, first sight, last sight. Here
    // base 1 alone is sighted to 1 through 3, and 1 itself is not taken as a sight.
    for (int n : {1, 1, 1, 3})
        pick(*w.points, n);
    EXPECT_EQ(text(w.txtKiBp), "1");
    EXPECT_EQ(text(w.txtSiEp), "3");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "計算範囲（半径）を入力してください。");
        w.cmdHosyaKeisan->click();
    }
    // The radius is checked before the report is touched, and the picked range survives the
    // refusal, so typing the radius is enough to run.
    EXPECT_FALSE(exists(GyakuTrvST::ReportName));
    w.txtR->setText("100");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "放射 (範囲指定)", "**  計算 終了  **");
        w.cmdHosyaKeisan->click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Information);
    }
    // Only point 2 lies within 100 m of point 1 (3 is 141 m away).
    const auto got = report();
    EXPECT_THAT(got[3], HasSubstr("[ 放 射 ]"));
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(got[7].substr(13, 7), "*     1");
    EXPECT_EQ(got[8].substr(14, 6), "     2");
    // A run that went through empties the range boxes and waits for the first base again.
    EXPECT_EQ(text(w.txtKiBp), "");
    EXPECT_EQ(w.PickStep, 1);
}

// A range whose two ends are the same number has no pair to compute. It is refused with its own
// box, the input is emptied, and the report keeps the 7 head lines and 19 chain lines of the run
// before.
TEST_F(GyakuTrvSTWindow, ContinuousRangeChainsTheRangeAndRefusesAnEmptyOne)
{
    for (int n = 4; n <= 10; ++n)
        registerPoint(n, "P" + std::to_string(n), n * 10.0, 0);
    frmGyakuTrvST w;
    open(w);
    w.Option[5]->click();
    pick(*w.points, 1);
    pick(*w.points, 10);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "連続 (範囲指定)", "**  計算 終了  **");
        w.cmdRenzokuKeisan->click();
    }
    const auto got = report();
    ASSERT_EQ(got.size(), 7u + 19u);
    EXPECT_THAT(got[3], HasSubstr("[ 連 続 ]"));
    EXPECT_EQ(got[7].substr(14, 6), "     1");
    EXPECT_EQ(got.back().substr(14, 6), "    10");

    pick(*w.points, 3);
    pick(*w.points, 3);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", "計算出来ません。");
        w.cmdRenzokuKeisan->click();
    }
    EXPECT_EQ(text(w.txtRenBp), "");
    EXPECT_EQ(report().size(), 26u);
}

TEST_F(GyakuTrvSTWindow, RangeLeavingThePointFileGivesTheErrorBoxAndKeepsTheInput)
{
    frmGyakuTrvST w;
    open(w);
    w.Option[5]->click();
    pick(*w.points, 2);
    pick(*w.points, 3);
    // No registered point follows 3 before the end of the point file.
    w.txtRenEp->setText("4");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("63"));
    w.cmdRenzokuKeisan->click();
    // Unlike a finished run, a failed one leaves the range in its boxes so that it can be
    // corrected.
    EXPECT_EQ(text(w.txtRenBp), "2");
    // The pair 2-3 written before the fault stays.
    EXPECT_EQ(report().size(), 7u + 3u);
    EXPECT_TRUE(w.cmdPrint->isEnabled());
}

TEST_F(GyakuTrvSTWindow, PrintOpensTheViewerAndClearStartsAgainFromPageOne)
{
    zv::site::gs().ViewerPath = "/usr/bin/viewer";
    frmGyakuTrvST w;
    open(w);
    pick(*w.points, 1);
    pick(*w.points, 2);
    {
        // Records the launch instead of starting a viewer, so the test can check that the report's
        // path is the one argument handed over.
        ScopedLauncher launcher;
        w.cmdPrint->click();
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        EXPECT_THAT(launcher.recorder()->launches[0].arguments,
                    ElementsAre((folder() / GyakuTrvST::ReportName).string()));
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "逆座標（S・T）計算", "今までの計算書が失われます。");
        w.cmdClear->click();
    }
    // Cancel leaves the report as it was; the next block answers OK, which deletes the file and
    // sets the page state back to page 1.
    EXPECT_TRUE(exists(GyakuTrvST::ReportName));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "逆座標（S・T）計算", "今までの計算書が失われます。");
        w.cmdClear->click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Exclamation);
    }
    EXPECT_FALSE(exists(GyakuTrvST::ReportName));
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    pick(*w.points, 1);
    pick(*w.points, 3);
    const auto got = report();
    // The empty first line belongs to page 1 alone, so it shows that numbering began again and
    // that no form feed was sent.
    EXPECT_EQ(got[0], "");
    EXPECT_EQ(got[1], Page1);
    EXPECT_EQ(w.report.state.PageNo, 2);
}

// Both ways of closing must store the state, or a later window would number its pages from 1
// within the same report. The second row of the page file belongs to this window and holds the
// next page and the line count; the other rows stay at 1,0.
TEST_F(GyakuTrvSTWindow, PageStateIsKeptByEndAndByTheCloseBox)
{
    {
        frmGyakuTrvST w;
        open(w);
        pick(*w.points, 1);
        pick(*w.points, 2);
        w.cmdEnd->click();
        EXPECT_FALSE(w.isLoaded());
    }
    EXPECT_THAT(lines(bas_4Ten_Gyaku::FileName), ElementsAre("1,0", "2,3", "1,0", "1,0"));
    {
        frmGyakuTrvST w;
        open(w);
        pick(*w.points, 1);
        pick(*w.points, 3);
        w.close();
        EXPECT_FALSE(w.isLoaded());
    }
    // The second opening began a new page: a form feed, page 2 and its three lines.
    EXPECT_THAT(lines(bas_4Ten_Gyaku::FileName), ElementsAre("1,0", "3,3", "1,0", "1,0"));
    const auto got = report();
    // The first window left ten lines, so index 10 is the first line of the second. The entry
    // count is not stored, and therefore a reopened window begins a new page even though only 3
    // lines were used.
    EXPECT_EQ(got[10], "\f");
    EXPECT_EQ(got[11], std::string(100, ' ') + "Page   2");
}

}  // namespace
}  // namespace zv::zorvatrine::plane
