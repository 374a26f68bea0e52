// The frame and step panel of the route longitudinal program, and the steps it opens: the
// start on the current site in the route longitudinal view, the field book checked before
// the computation, a field book typed and computed into the results file, one line of
// work open at a time while the results list stays, the questions before old data goes,
// the results list with its read-only books, and the end that resets the section kinds.
#include "corridor/forms/frmGR_Oudan.h"
#include "frmJyudanKekkaLis.h"
#include "frmRoadprofileSeikaData.h"
#include "RoadprofileFixture.h"
#include "route/forms/frmRoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::roadprofile::testing {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

class StepPanelTest : public RoadprofileProgram {
protected:
    // Looks at the owner-write bit on disk, so a test sees the read-only mark itself and not what
    // the list window says about it.
    bool writable(const std::string& name) const
    {
        using std::filesystem::perms;
        return (std::filesystem::status(siteFolder() / name).permissions() & perms::owner_write) != perms::none;
    }
};

TEST_F(StepPanelTest, FrameStartsOnTheSiteWithThePanelInTheRouteLongitudinalView)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "縦断測量  " + site::gs().GenbaFolder);
    EXPECT_EQ(panel().caption(), "縦断測量");
    // The kinds are program-wide state: both are 1 here, and the last test checks that the end
    // step puts both back to 0.
    EXPECT_EQ(site::gs().SurveyKind, 1);
    EXPECT_EQ(site::gs().ViewKind, 1);
}

TEST_F(StepPanelTest, ATypedFieldBookIsComputedIntoTheResultsFile)
{
    ScopedDialogs dialogs;
    // The expected box is scripted before the click, because the click runs the step to its end
    // before it returns.
    dialogs->expectMessage(Answer::OK, "縦断計算",
                           "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    panel().cmdKeisan->click();
    EXPECT_EQ(panel().computation(), nullptr);
    // The step is marked green although it was refused and opened no window.
    EXPECT_EQ(ui::backColor(panel().SSPanel[2]), 0x00FF00u);

    frmRoadprofileData& menu = dataMenu();
    ScopedModals modals;
    // The entry window is modal, so the click on the menu returns only after it has closed. The
    // typing therefore has to be handed over beforehand, as a function that runs while the window
    // is open.
    modals.expect<frmRoadprofileSyuboData>([&](frmRoadprofileSyuboData& w) {
        // The levels close on both runs. Forward: 12 + 1.5 gives a sight height of 13.5, then 13.5
        // - 1.2 = 12.3 at NO.1 and 13.5 - 1.0 = 12.5 at BM2. Back: 12.5 + 1.0 = 13.5, again 12.3
        // at NO.1, and 13.5 - 1.5 = 12 at BM1.
        typeKnownPoints(w, "県道１号", "1", "BM1", "12", "BM2", "12.5");
        forwardRow(w, "", "", "1.5", "");
        forwardRow(w, "NO.1         TG", "20", "", "1.2");
        forwardRow(w, "BM2", "", "", "1.0");
        w.cmdWrite->click();
        // The rows after the first write are the way back from BM2, whose name is not typed again.
        returnRow(w, "", "1.0", "");
        returnRow(w, "NO.1", "", "1.2");
        returnRow(w, "BM1", "", "1.5");
        w.cmdWrite->click();
        dialogs->expectMessage(Answer::Yes, "縦断データ作成", "縦断データ作成 を終了しますか ？");
        w.cmdEnd->click();
    });
    menu.cmdData->click();
    // Zero pending shows that the window really opened; otherwise none of the typing above would
    // have run.
    EXPECT_EQ(modals.pending(), 0u);

    panel().cmdKeisan->click();
    EXPECT_EQ(panel().dataMenu(), nullptr);
    route::forms::frmRoadprofileKeisan* keisan = panel().computation();
    ASSERT_NE(keisan, nullptr);
    EXPECT_EQ(keisan->caption(), "直接縦断測量 計算");
    // Only a part of the question is matched; Yes lets the computation go on to write the results
    // file.
    dialogs->expectMessage(Answer::Yes, "縦断計算", HasSubstr("計算を続ける"));
    keisan->cmdKeisan->click();
    ASSERT_TRUE(siteHas("RoadprofileKekka.sav"));
    const auto results = route::readProfileResults(siteFolder(), "RoadprofileKekka.sav");
    ASSERT_TRUE(results.has_value());
    EXPECT_EQ(results->head, "県道１号");
    // The known points and the station read for ground and pile head, met forward and back.
    ASSERT_EQ(results->rows.size(), 3u);
    // The name comes back without the TG typed after it, and ground and pile get the same 12.3
    // because the single reading of 1.2 serves both.
    EXPECT_EQ(results->rows[1].name, "NO.1");
    EXPECT_DOUBLE_EQ(results->rows[1].added, 20.0);
    EXPECT_DOUBLE_EQ(results->rows[1].ground, 12.3);
    EXPECT_DOUBLE_EQ(results->rows[1].pile, 12.3);
    EXPECT_TRUE(siteHas("JyudanWakuSeika.txt"));
    ASSERT_NE(panel().resultList(), nullptr);

    // Another step closes the computation and its result list.
    panel().cmdSyubo->click();
    EXPECT_EQ(panel().computation(), nullptr);
    EXPECT_EQ(panel().resultList(), nullptr);
    ASSERT_NE(panel().resultsList(), nullptr);
    // The results list stays through the other steps.
    panel().cmdData->click();
    EXPECT_NE(panel().resultsList(), nullptr);
    EXPECT_EQ(ui::backColor(panel().SSPanel[1]), 0x00FF00u);
    // Panel 4 must have lost its green again; panel 3, not used in this test, gives the colour of
    // an unmarked panel.
    EXPECT_EQ(ui::backColor(panel().SSPanel[4]), ui::backColor(panel().SSPanel[3]));
}

TEST_F(StepPanelTest, GraphicsDrawTheCopiedResultsTableAndCloseWithTheNextStep)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "縦断の結果ファイルがありません。\n\n「縦断計算」からやり直してください。");
    panel().cmdGKS->click();
    EXPECT_EQ(panel().graphics(), nullptr);
    EXPECT_EQ(ui::backColor(panel().SSPanel[3]), 0x00FF00u);
    // A refused drawing must not leave the program-wide abort flag set for the steps after it.
    EXPECT_EQ(site::gs().AbortFlag, 0);

    frmRoadprofileData& menu = dataMenu();
    ScopedModals modals;
    modals.expect<frmRoadprofileSeikaData>([&](frmRoadprofileSeikaData& w) {
        clickAndType(w.txtRosenMei, "県道２号");
        const char* rows[3][3] = {{"NO.0", "0", "30"}, {"NO.1", "20", "30.8"}, {"NO.2", "40", "29.6"}};
        // enterText takes the column before the row and counts both from 1, while the array is
        // indexed row first from 0.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_TRUE(w.SS1->enterText(c + 1, r + 1, rows[r][c]));
        w.cmdWrite->click();
    });
    menu.cmdSeika->click();
    dialogs->expectMessage(Answer::OK, "コピー", "成果表データを結果ファイルへコピーしました。");
    menu.cmdCopy->click();

    panel().cmdGKS->click();
    EXPECT_EQ(panel().dataMenu(), nullptr);
    corridor::forms::frmGR_Oudan* graphics = panel().graphics();
    ASSERT_NE(graphics, nullptr);
    EXPECT_TRUE(graphics->RouteVariant());
    EXPECT_EQ(site::gs().SurveyKind, 1);
    EXPECT_EQ(site::gs().ViewKind, 1);
    graphics->cmdHyouzi->click();
    // Index 0 of each entry is the distance. The points keep the typed order, so 20 and 40 sit at
    // entries 1 and 2.
    ASSERT_EQ(graphics->tables.dXY.size(), 3u);
    EXPECT_DOUBLE_EQ(graphics->tables.dXY[1][0], 20.0);
    EXPECT_DOUBLE_EQ(graphics->tables.dXY[2][0], 40.0);

    panel().cmdSyubo->click();
    EXPECT_EQ(panel().graphics(), nullptr);
    EXPECT_EQ(dialogs->pending(), 0u);
}

TEST_F(StepPanelTest, DataMenuAsksBeforeTheFieldBookGoes)
{
    putLines("RoadprofileData.dat", {route::kRoadprofileBanner, "作業名 ： 縦断作業", "路線名 ： 県道", "    0,"});
    frmRoadprofileData& menu = dataMenu();
    ScopedDialogs dialogs;
    // Cancel keeps the field book: all 4 lines remain, though the menu has marked the button's
    // panel.
    dialogs->expectMessage(Answer::Cancel, "縦断データ作成", "今までの観測データが失われます。");
    menu.cmdData->click();
    EXPECT_EQ(lines("RoadprofileData.dat").size(), 4u);
    EXPECT_EQ(ui::backColor(menu.SSPanel[1]), 0xFFFF00u);

    // A file that cannot be deleted stays, and no entry window writes a second banner into it.
    auto* unlinkBefore = text::detail::unlinkFile;
    // The hook is a shared function pointer, so it is put back right after the click. No ASSERT
    // may stand in between: its early return would leave the deletions of later tests failing too.
    text::detail::unlinkFile = [](const char*) {
        errno = EACCES;
        return -1;
    };
    dialogs->expectMessage(Answer::OK, "縦断データ作成", "今までの観測データが失われます。");
    dialogs->expectMessage(Answer::OK);
    menu.cmdData->click();
    text::detail::unlinkFile = unlinkBefore;
    EXPECT_EQ(lines("RoadprofileData.dat").size(), 4u);

    ScopedModals modals;
    modals.expect<frmRoadprofileSyuboData>([&](frmRoadprofileSyuboData& w) {
        // The old field book is already gone when the window opens, so nothing typed here can be
        // added to it.
        EXPECT_FALSE(siteHas("RoadprofileData.dat"));
        dialogs->expectMessage(Answer::Yes, "縦断データ作成", "縦断データ作成 を終了しますか ？");
        w.cmdEnd->click();
    });
    // This question is answered before the end question scripted inside the window, because that
    // one is added only once the window is open.
    dialogs->expectMessage(Answer::OK, "縦断データ作成", "今までの観測データが失われます。");
    menu.cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);

    ScopedLauncher launcher;
    menu.cmdSeikaSyuusei->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), (siteFolder() / "RoadprofileSeikaData.dat").string());
    EXPECT_EQ(dialogs->pending(), 0u);
}

TEST_F(StepPanelTest, ResultsListMarksOnlyTheThreeBooksReadOnly)
{
    for (const char* name : {"RoadprofileData.dat", "RoadprofileSyubo.txt", "RoadprofileSeika.txt",
                             "JyudanWakuSeika.txt", "RoadprofileKekka.sav"})
        putLines(name, {"x"});
    panel().cmdSyubo->click();
    frmJyudanKekkaLis* list = panel().resultsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->List1->count(), 5);
    // Items count from 0 but their labels from 1, so item 4 reads 5.
    EXPECT_EQ(list->List1->item(4)->text().toStdString(), " 5.縦断結果ファイル");

    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    list->List1_Click(0);
    for (const char* name : {"RoadprofileSyubo.txt", "RoadprofileSeika.txt", "JyudanWakuSeika.txt"})
        EXPECT_FALSE(writable(name)) << name;
    // The field book and the results file are rewritten by the program's own steps, so they must
    // stay writable.
    for (const char* name : {"RoadprofileData.dat", "RoadprofileKekka.sav"})
        EXPECT_TRUE(writable(name)) << name;
    dialogs->expectMessage(Answer::OK, "罫線付き成果表",
                           "罫線付き成果表「出力」上の注意\n\n・行の間隔を「通常間隔」にしてください。");
    list->List1_Click(3);
    list->List1_Click(4);
    const auto& launches = launcher.recorder()->launches;
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(launches[0].arguments.back(), (siteFolder() / "RoadprofileData.dat").string());
    EXPECT_EQ(launches[1].arguments.back(), (siteFolder() / "JyudanWakuSeika.txt").string());
    EXPECT_EQ(launches[2].arguments.back(), (siteFolder() / "RoadprofileKekka.sav").string());
}

TEST_F(StepPanelTest, EndResetsTheSectionKindsAndEndsTheProgram)
{
    // A step is opened first, so that the end is tried with a window still to close.
    panel().cmdSyubo->click();
    panel().cmdEnd->click();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_EQ(site::gs().ViewKind, 0);
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::roadprofile::testing
