// The break-line menu, the entry window and picks in the plot of the spot heights.
#include "contour/BreakLineFile.h"
#include "contour/forms/frmKessenData.h"
#include "contour/forms/frmKessenDataIn.h"
#include "contour/SpotHeightRanges.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PlotGeometry.h"
#include "plot/PointListPanel.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "TypingAtEveryStop.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "VerazovFixture.h"

#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::verazov {
namespace {

using contour::forms::frmKessenDataIn;
using testing::VerazovTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;

// Drives the break-line menu, the entry window and the spot height plot mostly by calling their
// handlers directly, and checks the result in the lists, the shared site state and the file
// written. Tests begin with openMenu or openEntry, which start the program on the points set up
// here.
class BreakLineWindowsTest : public VerazovTest {
protected:
    void SetUp() override
    {
        VerazovTest::SetUp();
        // The points differ on purpose: number 3 has a name of 12 characters and height 0, and
        // number 5 lies outside the range 1 to 4 selected below.
        writePoints({{1, "KP-1", 0, 0, 10}, {2, "KP-2", 40, 0, 12}, {3, "ABCDEFGHIJKL", 40, 40, 0},
                     {4, "KP-4", 0, 40, 11}, {5, "外", 20, 20, 9}});
        contour::writeSpotHeightRanges(siteFolder(), "w", {{"1", "4"}});
    }
    // Also sets lineMenu, so that a test which went through openEntry can still reach the menu.
    frmKessenData& openMenu()
    {
        frmContour& menu = start();
        menu.cmdSankaku_Click();
        lineMenu = menu.breakLineMenu();
        EXPECT_NE(lineMenu, nullptr);
        return *lineMenu;
    }
    frmKessenDataIn& openEntry()
    {
        frmKessenData& m = openMenu();
        m.cmdTuika_Click();
        EXPECT_NE(m.entryWindow(), nullptr);
        return *m.entryWindow();
    }
    // Asks for the current plot at each use instead of keeping a pointer, since a test may close
    // the entry together with its plot.
    static plot::frmGR_Kakuti& plot()
    {
        plot::frmGR_Kakuti* p = plot::frmGR_Kakuti::current();
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // A click on the plot at the mark of point (X, Y).
    static void pick(double X, double Y)
    {
        plot::frmGR_Kakuti& p = plot();
        // Converting with the plot's own map and orientation makes the click hit the point
        // whatever the size of the window.
        const plot::PicturePoint s = plot::toPicture(p.map, p.orientation, X, Y);
        p.Picture1_MouseDown(1, 0, s.x, s.y);
    }
    // A click on the line of point `no` in the registration-order list.
    static void clickList(frmKessenDataIn& w, int32_t no)
    {
        auto* list = w.points->List1;
        // rfind from position 0 tests for a prefix. The number is padded to five places and
        // followed by the bar, so 3 matches "    3|" but not the line of point 13.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().toStdString().rfind(text::padLeft(std::to_string(no), 5) + "|", 0) == 0) {
                list->setCurrentRow(i);
                w.points->List1_Click();
                return;
            }
        ADD_FAILURE() << "no line of point " << no;
    }
    static std::vector<std::string> lines(const QListWidget* list)
    {
        std::vector<std::string> all;
        for (int i = 0; i < list->count(); ++i)
            all.push_back(list->item(i)->text().toStdString());
        return all;
    }
    // The file is in code page 932; it is decoded so that it can be compared with the literals
    // here.
    std::string breakLines() const { return text::fromCp932(fileBytes(sitePath(contour::kBreakLineFile))); }

    frmKessenData* lineMenu = nullptr;
};

TEST_F(BreakLineWindowsTest, EntryOpensAboveTheMaximisedPlotOfTheSpotHeights)
{
    frmKessenDataIn& w = openEntry();
    EXPECT_EQ(site::gs().PlotMode, 17);
    // Cyan, as red is in the low byte of these colour values.
    EXPECT_EQ(ui::backColor(lineMenu->SSPanel2), 0xFFFF00u);
    plot::frmGR_Kakuti& p = plot();
    ASSERT_TRUE(p.isLoaded());
    ASSERT_NE(p.subWindow(), nullptr);
    EXPECT_TRUE(p.subWindow()->isMaximized());
    EXPECT_EQ(p.entryCount(), 4);   // the points of range 1 to 4, the one with H 0 included
    EXPECT_EQ(w.caption(), "結線データ作成");
    // The entry is a window of its own that stays on top, not a child of the frame, so the
    // maximised plot cannot cover it.
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w.subWindow(), nullptr);
    // Before cmdList_Click the lists hold lines of instructions instead of points.
    EXPECT_EQ(lines(w.List3).at(3), "地物等の結線データを");
    EXPECT_EQ(lines(w.points->List1).at(5), "「ファイルリスト」を");
    EXPECT_FALSE(w.points->cmdSort->isVisible());
    EXPECT_FALSE(w.points->Opt3->isVisible());
}

TEST_F(BreakLineWindowsTest, PlotPicksAndListClicksBuildOneLineInTheirOrder)
{
    frmKessenDataIn& w = openEntry();
    w.points->cmdList_Click();
    EXPECT_THAT(lines(w.points->List1).at(0), ::testing::HasSubstr("0.000"));
    // "0.000" is also part of "0.000000", so the first check alone would accept six decimals.
    EXPECT_THAT(lines(w.points->List1).at(0), ::testing::Not(::testing::HasSubstr("0.000000")));
    pick(0, 0);
    pick(40, 0);
    clickList(w, 3);   // the whole name from the list
    pick(40, 40);      // the plot's 10 characters
    // InputRow is the row of the next point: four points taken leave it at 5, and an empty entry
    // has it at 1.
    EXPECT_EQ(site::gs().InputRow, 5);
    EXPECT_EQ(lines(w.List3), (std::vector<std::string>{"    1|KP-1           ", "    2|KP-2           ",
                                                        "    3|ABCDEFGHIJKL   ", "    3|ABCDEFGHIJ     "}));
    w.cmdWrite_Click();
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_EQ(w.List3->count(), 0);
    // One D00 record opens the line, a B01 record follows for each point in the order picked, and
    // D99 closes the file. Point 3 appears twice because repeated picks are not merged.
    EXPECT_EQ(breakLines(), "D00,    1,1              ,2,\r\nB01,    1,KP-1           ,\r\n"
                            "B01,    2,KP-2           ,\r\nB01,    3,ABCDEFGHIJKL   ,\r\n"
                            "B01,    3,ABCDEFGHIJ     ,\r\nD99,\r\n");
}

// The entry's points come from its list and the plot only: what a surveyor types at each
// of its stops (a number with a comma, full-width digits, a character the file cannot
// hold) is taken by no control, and the line written is the one picked.
TEST_F(BreakLineWindowsTest, TypingAtTheEntryReachesNothingItWrites)
{
    frmKessenDataIn& w = openEntry();
    w.points->cmdList_Click();
    w.activateWindow();
    ui::testing::keyboard::clickInto(w.cmdCan);
    // Taken before the typing, to show afterwards that no key press changed the list.
    const std::vector<std::string> listed = lines(w.List3);
    const std::vector<QWidget*> stops = testing_support::typeAtEveryStop({"12,5", "１２", "𠮷"});
    // The lower bound keeps the loop below from passing because no stop was visited.
    EXPECT_GE(stops.size(), 4u);
    for (const QWidget* stop : stops)
        EXPECT_FALSE(testing_support::takesTyping(stop)) << stop->objectName().toStdString();
    EXPECT_EQ(lines(w.List3), listed);
    EXPECT_EQ(site::gs().InputRow, 1);
    // Picking after the typing shows that the typed text has left nothing behind for the file
    // either.
    pick(0, 0);
    clickList(w, 2);
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    EXPECT_EQ(breakLines(), "D00,    1,1              ,2,\r\nB01,    1,KP-1           ,\r\n"
                            "B01,    2,KP-2           ,\r\nD99,\r\n");
}

// Lines in name order begin with the name, so the point is found by that prefix. Point 5 is
// accepted although it lies outside the selected range. Its full-width character counts as two
// columns, and 13 spaces fill the field of 15.
TEST_F(BreakLineWindowsTest, ANameOrderLineOfAFullWidthNameAddsItsPoint)
{
    frmKessenDataIn& w = openEntry();
    w.points->cmdList_Click();
    w.points->cmdSort_Click();
    w.points->Option9->setChecked(true);
    w.points->Option9_Click();
    auto* list = w.points->List2;
    int row = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().toStdString().rfind("外", 0) == 0)
            row = i;
    ASSERT_GE(row, 0);
    list->setCurrentRow(row);
    w.points->List2_Click();
    EXPECT_EQ(lines(w.List3), (std::vector<std::string>{"    5|外             "}));
}

TEST_F(BreakLineWindowsTest, LinesAreNumberedFromOnePerOpeningAndOnePointIsRefused)
{
    frmKessenDataIn& w = openEntry();
    w.points->cmdList_Click();
    clickList(w, 1);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "１点以下では結線データとして扱えません。\n\n入力データをクリアします。");
        w.cmdWrite_Click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
    }
    // The refused line leaves no file behind, and the entry is back at its first row.
    EXPECT_FALSE(std::filesystem::exists(sitePath(contour::kBreakLineFile)));
    EXPECT_EQ(site::gs().InputRow, 1);
    for (int line = 0; line < 2; ++line) {
        clickList(w, 1);
        clickList(w, 2);
        w.cmdWrite_Click();
    }
    // Closing and opening the entry again starts the numbers over.
    w.cmdEND_Click();
    EXPECT_FALSE(plotOpen());
    lineMenu->cmdTuika_Click();
    frmKessenDataIn& again = *lineMenu->entryWindow();
    again.points->cmdList_Click();
    // The same point twice counts as two points, so this line is not refused.
    clickList(again, 4);
    clickList(again, 4);
    again.cmdWrite_Click();
    // The file grows across openings while the numbers restart, so number 1 occurs twice. The
    // second one, with KP-4, must be present but not at the start of the file.
    const std::string all = breakLines();
    EXPECT_EQ(all.find("D00,    1,"), 0u);
    EXPECT_NE(all.find("D00,    2,"), std::string::npos);
    EXPECT_NE(all.rfind("D00,    1,1              ,2,\r\nB01,    4,KP-4"), 0u);
    EXPECT_NE(all.rfind("D00,    1,1              ,2,\r\nB01,    4,KP-4"), std::string::npos);
}

TEST_F(BreakLineWindowsTest, ADeletedPointAndTheFiveHundredPointLimit)
{
    frmKessenDataIn& w = openEntry();
    w.points->cmdList_Click();
    {
        // Removes point 2 from the site file after the list was filled, so the list still offers a
        // line whose point is gone.
        auto file = site::TrvFile::openCurrent();
        file.clear(2);
        file.flush();
    }
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    clickList(w, 2);
    EXPECT_EQ(site::gs().InputRow, 1);

    // Adds 499 points, one short of the limit, so the next call takes the last free place.
    for (int i = 1; i < 500; ++i)
        w.AddPoint(1);
    // The list keeps just 15 lines in view, although 499 points have been taken.
    EXPECT_EQ(w.List3->count(), 15);
    dialogs->expectMessage(Answer::OK, "エラー", "画地点 Over Flow Max=500点");
    w.AddPoint(4);   // the 500th is taken, with the box
    EXPECT_EQ(site::gs().InputRow, 501);
    dialogs->expectMessage(Answer::OK, "エラー", "画地点 Over Flow Max=500点");
    w.AddPoint(4);   // a 501st from the list is refused
    // The plot's message differs from the list's by one character, which shows that the refusal
    // comes from the other path.
    dialogs->expectMessage(Answer::OK, "エラー", "画地点数 Over Flow Max=500点");
    pick(0, 0);      // and from the plot
    EXPECT_EQ(site::gs().InputRow, 501);
    // The last line is the 500th point; the refused ones have not replaced it.
    EXPECT_EQ(lines(w.List3).back(), "    4|KP-4           ");
    w.cmdWrite_Click();
    const std::string all = breakLines();
    size_t b01 = 0;
    for (size_t at = all.find("B01,"); at != std::string::npos; at = all.find("B01,", at + 1))
        ++b01;
    // 499 points from the loop and the one that raised the box; the refused picks are not in the
    // file.
    EXPECT_EQ(b01, 500u);
}

// With a file present, cmdSinki asks before discarding it: Cancel keeps the file and opens
// nothing, OK removes it and opens the entry.
TEST_F(BreakLineWindowsTest, NewFileAsksFirstAndBothButtonsNeedASelection)
{
    putBytes(sitePath(contour::kBreakLineFile), "D00,1,1,2,\r\nD99,\r\n");
    frmKessenData& m = openMenu();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "結線データ作成", "今までの結線データが失われます。");
    m.cmdSinki_Click();
    EXPECT_EQ(m.entryWindow(), nullptr);
    EXPECT_FALSE(plotOpen());
    EXPECT_TRUE(std::filesystem::exists(sitePath(contour::kBreakLineFile)));
    dialogs->expectMessage(Answer::OK, "結線データ作成", "今までの結線データが失われます。");
    m.cmdSinki_Click();
    EXPECT_NE(m.entryWindow(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(sitePath(contour::kBreakLineFile)));

    // Without the range file no spot heights are selected. Both buttons then show the message, and
    // no entry window remains, not even the one opened just before.
    std::filesystem::remove(sitePath(contour::kSpotHeightRangeFile));
    for (QPushButton* button : {m.cmdSinki, m.cmdTuika}) {
        dialogs->expectMessage(Answer::OK, "結線データ作成",
                               "標高点データが選択されていません。\n\n「標高点データ選択」 からやり直してください。");
        button->click();
        EXPECT_EQ(m.entryWindow(), nullptr);
    }
    // The launcher records the start of the external program, so the test can check the path
    // handed over.
    ScopedLauncher launcher;
    m.cmdSyuusei_Click();
    // ASSERT stops the test here, since the next check reads the first element.
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments,
              (std::vector<std::string>{siteFolder().string() + "/ContKessenData.dat"}));
}

TEST_F(BreakLineWindowsTest, EndOfTheMenuClosesEntryAndPlotAndLeavesTheSpotHeightMode)
{
    frmKessenDataIn& w = openEntry();
    pick(0, 0);
    w.cmdCAN_Click();
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_EQ(site::gs().PickLineShown, 0);
    // The entry is still open at this point, so the menu itself has to close it and the plot and
    // reset the plot mode.
    lineMenu->cmdEnd_Click();
    EXPECT_FALSE(plotOpen());
    EXPECT_EQ(site::gs().PlotMode, 0);
    EXPECT_EQ(frame->menu()->breakLineMenu(), nullptr);
}

}  // namespace
}  // namespace zv::verazov
