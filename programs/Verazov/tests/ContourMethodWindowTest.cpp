// The two contour windows: reached from the method chooser, a run loads the selected
// spot heights, writes the result files and reports its end; a short or failed run
// leaves the earlier result and its record in "Verazov.sav" alone.
#include "contour/ContourResultFiles.h"
#include "contour/SpotHeightRanges.h"
#include "ContourMethodWindow.h"
#include "frmToukousen.h"
#include "TestFiles.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "VerazovFixture.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::verazov {
namespace {

using ::testing::HasSubstr;
using testing::Point;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;

// Each test puts its site files in place first and opens the window afterwards, because the
// window's opening state depends on what the site holds: cmdKekka starts disabled on a fresh site
// and enabled where an earlier result exists.
class ContourMethodWindowTest : public testing::VerazovTest {
protected:
    // Spot heights on the plane H = 100 + 0.1 (X − 1000), 5 m apart, all selected.
    void writePlane()
    {
        std::vector<Point> points;
        // The numbers run on across both loops, so the 9 by 9 points are numbered 1 to 81, with X
        // from 1000 to 1040, Y from 50 to 90 and H from 100 to 104.
        int32_t no = 1;
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j, ++no)
                points.push_back({no, "P" + std::to_string(no), 1000 + 5.0 * i, 50 + 5.0 * j, 100 + 0.5 * i});
        writePoints(points);
        // After the loops no stands one past the last point, at 82, so the single range written is
        // "1" to "81" and takes in the whole plane.
        contour::writeSpotHeightRanges(siteFolder(), "w", {{"1", std::to_string(no - 1)}});
    }

    // Goes through the menu and the chooser as a user would; true takes the grid button, false the
    // triangle one. Both lead to the same window class, so the tests tell the two apart by
    // objectName.
    ContourMethodWindow& open(bool grid)
    {
        frmContour& menu = start();
        menu.cmdContour_Click();
        frmToukousen* chooser = menu.methodChooser();
        EXPECT_NE(chooser, nullptr);
        grid ? chooser->cmdHougan_Click() : chooser->cmdSankaku_Click();
        auto* window = dynamic_cast<ContourMethodWindow*>(chooser->methodWindow());
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

TEST_F(ContourMethodWindowTest, AGridRunWritesTheResultFiles)
{
    writePlane();
    ContourMethodWindow& window = open(true);
    EXPECT_EQ(window.objectName().toStdString(), "frmContour_1");
    EXPECT_EQ(window.caption(), "等高線の作成  （方眼方式）");
    EXPECT_TRUE(window.Opt10->isChecked());
    EXPECT_EQ(window.txtPitch->text().toStdString(), "1.0");
    EXPECT_TRUE(window.Option2->isChecked());
    EXPECT_EQ(frame->state().SimaDialect, 12);
    EXPECT_FALSE(window.cmdKekka->isEnabled());
    EXPECT_FALSE(window.Frame3->isVisibleTo(&window));
    EXPECT_EQ(window.txtSagyou->text().toStdString(), "造成地");

    // This choice shows up in Keikyoku_1.dat as 2.5; the triangle test leaves the choice alone and
    // finds 5 in its own file.
    window.Opt05->setChecked(true);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "等高線の作成", "**  作成 終了  **");
        window.cmdKeisan_Click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Information);
    }
    // The record holds the method, then the dialect: 11 for the grid and 12 as in SimaDialect
    // above. The triangle run in the other dialect gives "12,11".
    EXPECT_EQ(fileBytes(sitePath("Verazov.sav")), "11,12\r\n");
    EXPECT_EQ(fileBytes(sitePath("Keikyoku_1.dat")), "2.5\r\n");
    // The result has to be read in the dialect it was written in, here the 12 that the window had
    // set.
    const auto sima = contour::readContourSima(siteFolder(), 1, 12);
    EXPECT_EQ(sima.workName, "造成地");
    ASSERT_FALSE(sima.lines.empty());
    // Inverts the plane of writePlane: a contour at level 102.5 must lie at X = 1000 + 2.5 / 0.1 =
    // 1025 whatever its Y. The tolerance leaves room for coordinates rounded to two decimals,
    // which are off by 0.005 at most.
    for (const auto& p : sima.points)
        EXPECT_NEAR(p.X, 1000 + (p.level - 100) / 0.1, 0.0051);
    EXPECT_TRUE(window.cmdKekka->isEnabled());
    EXPECT_TRUE(window.Frame3->isVisibleTo(&window));
    EXPECT_THAT(window.lbl_BT->text().toStdString(), HasSubstr("始 = "));
    EXPECT_THAT(window.lbl_ET->text().toStdString(), HasSubstr("終 = "));
}

TEST_F(ContourMethodWindowTest, ATriangleRunInTheLabelFirstDialect)
{
    writePlane();
    ContourMethodWindow& window = open(false);
    EXPECT_EQ(window.objectName().toStdString(), "frmContour_2");
    EXPECT_EQ(window.txtPitch->text().toStdString(), "30.0");
    // click() emits the clicked signal as a user's click does, which setChecked() would not. The
    // state must follow at once, before any run.
    window.Option1->click();
    EXPECT_EQ(frame->state().SimaDialect, 11);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "等高線の作成", "**  作成 終了  **");
        window.cmdKeisan_Click();
    }
    EXPECT_EQ(fileBytes(sitePath("Verazov.sav")), "12,11\r\n");
    EXPECT_EQ(fileBytes(sitePath("Keikyoku_2.dat")), "5\r\n");
    // The line breaks on both sides make this a match of one whole line, not of a part of a longer
    // one.
    EXPECT_THAT(fileBytes(sitePath("GR_Contour_2.txt")), HasSubstr("\r\nD00, 100.0,1,2,\r\n"));
    EXPECT_TRUE(std::filesystem::exists(sitePath("Narabekae.txt")));
    // The chosen method is what the DXF step reads back.
    EXPECT_EQ(contour::readContourRun(siteFolder()).method, 12);
}

TEST_F(ContourMethodWindowTest, TheFieldKeepsItsLeastValue)
{
    writePlane();
    ContourMethodWindow& grid = open(true);
    // One value below the minimum, one that is no number, the minimum itself and one above it. The
    // last two must come back exactly as typed, "2.0" with its zero.
    for (const auto& [typed, kept] : std::vector<std::pair<std::string, std::string>>{
             {"0.3", "0.5"}, {"abc", "0.5"}, {"0.5", "0.5"}, {"2.0", "2.0"}}) {
        grid.txtPitch->setText(QString::fromStdString(typed));
        grid.txtPitch_LostFocus();
        EXPECT_EQ(grid.txtPitch->text().toStdString(), kept) << typed;
    }
    // The triangle window has a minimum of its own, 10, and writes it with one decimal place.
    ContourMethodWindow& net = open(false);
    net.txtPitch->setText("5");
    net.txtPitch_LostFocus();
    EXPECT_EQ(net.txtPitch->text().toStdString(), "10.0");
}

// The pitch as typed: "1,5", "1e1" or "2m" is refused naming the box as 作成開始 is clicked
// and no result is written; full-width digits are their ASCII reading.
TEST_F(ContourMethodWindowTest, APitchThatIsNoPlainNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    writePlane();
    ContourMethodWindow& window = open(true);
    window.activateWindow();
    // A decimal comma, an exponent and a unit: each starts with a valid digit, so a reader that
    // stopped at the first odd character would accept a wrong pitch.
    for (const char* typed : {"1,5", "1e1", "2m"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(window.txtPitch);
        keyboard::retypeInto(window.txtPitch, typed);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「計算する方眼ピッチ」の 「") + typed + "」"));
            QTest::mouseClick(window.cmdKeisan, Qt::LeftButton);
            // Pending events are handled while the scripted dialogs are still in force, so a box
            // raised late would still meet the script.
            QApplication::processEvents();
        }
        // The click went to the button, yet the focus must be in the refused box, ready for
        // retyping.
        EXPECT_TRUE(keyboard::hasFocus(window.txtPitch));
        EXPECT_FALSE(std::filesystem::exists(sitePath("Verazov.sav")));
        EXPECT_FALSE(std::filesystem::exists(sitePath("Keikyoku_1.dat")));
    }
    // 2.5 is above the grid's minimum of 0.5, so the value is only turned into ASCII, not raised.
    keyboard::retypeInto(window.txtPitch, "２．５");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "等高線の作成", "**  作成 終了  **");
        QTest::mouseClick(window.cmdKeisan, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_EQ(window.txtPitch->text().toStdString(), "2.5");
    EXPECT_EQ(fileBytes(sitePath("Verazov.sav")), "11,12\r\n");
}

TEST_F(ContourMethodWindowTest, TooFewPointsEndTheRunSilentlyAndKeepTheEarlierResult)
{
    writePoints({{1, "A", 0, 0, 10}, {2, "B", 8, 0, 12}});
    contour::writeSpotHeightRanges(siteFolder(), "w", {{"1", "2"}});
    // The record names the other method and dialect. A grid run that wrote its own would leave
    // "11,12", so any write shows.
    putBytes(sitePath("Verazov.sav"), "12,11\r\n");
    putBytes(sitePath("Contour_1.sim"), "old");
    ContourMethodWindow& window = open(true);
    EXPECT_TRUE(window.cmdKekka->isEnabled());
    ScopedDialogs dialogs;   // no box at all
    window.cmdKeisan_Click();
    // The button goes off although the earlier result is still on disk: it follows the run just
    // made, not the files.
    EXPECT_FALSE(window.cmdKekka->isEnabled());
    EXPECT_EQ(fileBytes(sitePath("Verazov.sav")), "12,11\r\n");
    EXPECT_EQ(fileBytes(sitePath("Contour_1.sim")), "old");
    EXPECT_FALSE(std::filesystem::exists(sitePath("Keikyoku_1.dat")));
}

TEST_F(ContourMethodWindowTest, AFailedRunShowsTheErrorBoxAndKeepsTheEarlierRecord)
{
    // Three points within 0.3 m: not one node of a 1 m grid.
    writePoints({{1, "A", 0.2, 0.2, 10}, {2, "B", 0.4, 0.3, 11}, {3, "C", 0.3, 0.5, 12}});
    contour::writeSpotHeightRanges(siteFolder(), "w", {{"1", "3"}});
    putBytes(sitePath("Verazov.sav"), "12,11\r\n");
    ContourMethodWindow& window = open(true);
    {
        ScopedDialogs dialogs;
        // Unlike too few points, which end silently, three points that yield no grid node are an
        // error and must raise a box.
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("62"));
        window.cmdKeisan_Click();
    }
    EXPECT_EQ(fileBytes(sitePath("Verazov.sav")), "12,11\r\n");
    EXPECT_FALSE(std::filesystem::exists(sitePath("Contour_1.sim")));
    EXPECT_FALSE(window.cmdKekka->isEnabled());
}

TEST_F(ContourMethodWindowTest, SwitchingTheMethodClosesTheOtherWindow)
{
    writePlane();
    frmContour& menu = start();
    menu.cmdContour_Click();
    frmToukousen* chooser = menu.methodChooser();
    chooser->cmdHougan_Click();
    // QPointer turns null when Qt deletes the window, so the old window can be asked about after
    // the switch without a dangling pointer.
    QPointer<ui::Form> grid = chooser->methodWindow();
    ASSERT_TRUE(grid);
    chooser->cmdSankaku_Click();
    // Either outcome counts as closed: the object already deleted, or still there but unloaded.
    EXPECT_TRUE(!grid || !grid->isLoaded());
    ASSERT_NE(chooser->methodWindow(), nullptr);
    EXPECT_EQ(chooser->methodWindow()->objectName().toStdString(), "frmContour_2");
    // Ending the window must also clear the chooser's hold on it, so that methodWindow() gives
    // null again.
    dynamic_cast<ContourMethodWindow*>(chooser->methodWindow())->cmdEND_Click();
    EXPECT_EQ(chooser->methodWindow(), nullptr);
}

}  // namespace
}  // namespace zv::verazov
