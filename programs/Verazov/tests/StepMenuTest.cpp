// The frame and the step menu of the contour program: start on the current site, the
// steps' preconditions, the densification before the method chooser, and the end.
#include "contour/BreakLineDensify.h"
#include "contour/BreakLineFile.h"
#include "contour/forms/frmHyoukouData.h"
#include "contour/forms/frmKessenData.h"
#include "contour/forms/frmKessenDataIn.h"
#include "contour/SpotHeightRanges.h"
#include "frmToukousen.h"
#include "plot/frmGR_Kakuti.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"
#include "VerazovFixture.h"

#include <QAction>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::verazov {
namespace {

using ::testing::HasSubstr;
using testing::VerazovTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;

using StepMenuTest = VerazovTest;

TEST_F(StepMenuTest, StartsOnTheCurrentSiteWithTheStepMenu)
{
    // start() clears the program-wide state and sets only the program folder, so the site in the
    // caption and the work name below must have been read from the installation again.
    frmContour& menu = start();
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "等高線の作成  " + siteFolder().string() + "/");
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_EQ(menu.caption(), "等高線の作成");
    EXPECT_EQ(menu.cmdDXF->text().toStdString(), "等高線 ＤＸＦ 変換");
    EXPECT_EQ(site::gs().WorkName, "造成地");

    // The toolbar starts the point-file program of the program folder.
    ScopedLauncher launcher;
    putBytes(programFolder() / "Pointregistry", "");
    frame->Toolbar1->trigger();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, (programFolder() / "Pointregistry").string());
}

TEST_F(StepMenuTest, WithoutACurrentSiteTheProgramEnds)
{
    std::filesystem::remove(programFolder() / site::bas_GenbaKanri::CurrentSiteFileName);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。");
    // startFrame and not start(), which throws when the frame shows no menu.
    startFrame();
    EXPECT_FALSE(frame->isLoaded());
}

TEST_F(StepMenuTest, ContoursNeedASelectionAndDensifyTheBreakLinesFirst)
{
    // No selection file exists yet, so the first click must be refused.
    frmContour& menu = start();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "等高線の作成",
                           "標高点データが選択されていません。\n\n「標高点データ選択」 からやり直してください。");
    menu.cmdContour_Click();
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Exclamation);
    EXPECT_EQ(menu.methodChooser(), nullptr);
    EXPECT_EQ(ui::backColor(menu.SSPanel3), 0x00FF00u);

    // The points lie 8 apart with heights 10 and 12, which gives round values for the points set
    // between them.
    writePoints({{1, "A", 0, 0, 10}, {2, "B", 8, 0, 12}});
    contour::writeSpotHeightRanges(siteFolder(), "w", {{"1", "2"}});
    // An earlier job's points go when the job has no break lines.
    putBytes(sitePath(contour::kDensifiedPointFile), "5,5,5\r\n");
    menu.cmdContour_Click();
    ASSERT_NE(menu.methodChooser(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(sitePath(contour::kDensifiedPointFile)));

    contour::appendBreakLine(siteFolder(), 1, {{"1", "A"}, {"2", "B"}});
    menu.cmdContour_Click();
    ASSERT_NE(menu.methodChooser(), nullptr);
    // Points come every 2 along the line, and the height rises by 2 over 8, or 0.5 per step: 10.5,
    // 11 and 11.5. The end points are not repeated in the file.
    EXPECT_EQ(fileBytes(sitePath(contour::kDensifiedPointFile)), "2,0,10.5\r\n4,0,11\r\n6,0,11.5\r\n");

    // A failing densification shows the common error box and opens no chooser.
    contour::appendBreakLine(siteFolder(), 2, {{"0", "X"}, {"1", "A"}});
    // The new line starts at number 0, while the site's points are 1 and 2. Only the fixed part of
    // the message is compared, not the error number.
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号"));
    menu.cmdContour_Click();
    // The chooser of the click before was open until now, so a failing step still closes what the
    // earlier one opened.
    EXPECT_EQ(menu.methodChooser(), nullptr);
}

TEST_F(StepMenuTest, TheChooserRecordsTheMethodAndItsEndClearsIt)
{
    // One point and a range from 1 to 1 are enough to open the chooser.
    writePoints({{1, "A", 0, 0, 10}});
    contour::writeSpotHeightRanges(siteFolder(), "w", {{"1", "1"}});
    frmContour& menu = start();
    menu.cmdContour_Click();
    frmToukousen* chooser = menu.methodChooser();
    ASSERT_NE(chooser, nullptr);
    chooser->cmdSankaku_Click();
    EXPECT_EQ(frame->state().ContourMethod, 12);
    EXPECT_EQ(ui::backColor(chooser->SSPanel2), 0xFFFF00u);
    // Choosing again replaces the recorded method: 12 for cmdSankaku_Click, 11 for
    // cmdHougan_Click.
    chooser->cmdHougan_Click();
    EXPECT_EQ(frame->state().ContourMethod, 11);
    // Given a value by hand, so that the 0 expected below shows that cmdEnd_Click clears it.
    frame->state().SimaDialect = 12;
    chooser->cmdEnd_Click();
    EXPECT_EQ(frame->state().ContourMethod, 0);
    EXPECT_EQ(frame->state().SimaDialect, 0);
    EXPECT_EQ(menu.methodChooser(), nullptr);
}

TEST_F(StepMenuTest, DxfNeedsAContourRunAndReadsItsMethod)
{
    frmContour& menu = start();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "等高線ＤＸＦ変換",
                           "等高線の作成ファイルがありません。\n\n「等高線の作成」からやり直してください。");
    menu.cmdDXF_Click();
    // The record of a contour run: the first number comes back as ContourMethod and the second as
    // SimaDialect. Two different values show that they are not swapped.
    putBytes(sitePath("Verazov.sav"), "12,11\r\n");
    // The DXF window opens even though it finds no spot-height selection to load.
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ファイルが見つかりません。"));
    menu.cmdDXF_Click();
    EXPECT_NE(menu.dxfWindow(), nullptr);
    EXPECT_EQ(frame->state().ContourMethod, 12);
    EXPECT_EQ(frame->state().SimaDialect, 11);
}

TEST_F(StepMenuTest, EveryStepClosesTheWindowsOfTheStepBefore)
{
    writePoints({{1, "A", 0, 0, 10}, {2, "B", 10, 10, 11}});
    // Needed by the last step of this test, since cmdContour_Click opens no chooser without a
    // selection.
    contour::writeSpotHeightRanges(siteFolder(), "w", {{"1", "2"}});
    frmContour& menu = start();
    menu.cmdSankaku_Click();
    menu.breakLineMenu()->cmdTuika_Click();
    // Must hold before the next step, or the later check that the plot is closed would prove
    // nothing.
    ASSERT_TRUE(plotOpen());
    menu.cmdHyoukou_Click();
    EXPECT_EQ(menu.breakLineMenu(), nullptr);
    EXPECT_FALSE(plotOpen());
    // The mode is program-wide and outlives the plot window, so it has to be reset along with it.
    EXPECT_EQ(site::gs().PlotMode, 0);
    ASSERT_NE(menu.spotHeightMenu(), nullptr);
    // The selection file is still there because cmdHyoukou_Click only opens the menu;
    // cmdSentaku_Click is what deletes it.
    menu.cmdContour_Click();
    EXPECT_EQ(menu.spotHeightMenu(), nullptr);
    EXPECT_NE(menu.methodChooser(), nullptr);
}

TEST_F(StepMenuTest, EndDeletesTheGridNodesAndEndsTheProgram)
{
    frmContour& menu = start();
    // Leaves a step's window open, so the program has to end with more than the bare menu showing.
    menu.cmdSankaku_Click();
    putBytes(sitePath("Mesh.sav"), "1,1\r\n");
    // A method still recorded, as if the chooser had not been ended, so that the reset to 0 can be
    // seen.
    frame->state().ContourMethod = 11;
    menu.cmdEnd_Click();
    EXPECT_FALSE(std::filesystem::exists(sitePath("Mesh.sav")));
    EXPECT_FALSE(frame->isLoaded());
    EXPECT_EQ(frame->state().ContourMethod, 0);
}

TEST_F(StepMenuTest, ClosingTheFrameKeepsTheGridNodes)
{
    // The menu is not used, but start() also makes sure that there is one.
    start();
    putBytes(sitePath("Mesh.sav"), "1,1\r\n");
    // Closing the frame does not pass through cmdEnd_Click, which is where the grid nodes are
    // deleted.
    frame->close();
    EXPECT_FALSE(frame->isLoaded());
    EXPECT_TRUE(std::filesystem::exists(sitePath("Mesh.sav")));
}

}  // namespace
}  // namespace zv::verazov
