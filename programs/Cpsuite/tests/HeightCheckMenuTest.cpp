// The height-check menu: the warning before the check routes are dropped, the run
// without routes, the step flag set only after a clean check, and the report chooser.
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "frmT_KakusyuKeisan.h"
#include "frmT_Koutei.h"
#include "frmT_KouteiData.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::cpsuite {
namespace {

using site::gs;

// Gives each test a temporary site folder holding a two-station survey, then clicks the menu's
// buttons and judges the outcome by files on disk, the global state and the scripted message
// boxes. The folder starts without a route file. Tests that need routes call writeRoutes() before
// the click, and the others show what the menu does without them.
class HeightCheckMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        // The folder name is joined directly with file names, so it has to end in a slash.
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().WorkName = "試験";
        control::ReducedObservation k1b1, b1k1;
        k1b1.StationName = "K1";
        k1b1.SightedName = "B1";
        k1b1.InstrumentHeight = 1.4;
        k1b1.TargetHeight = 1.4;
        k1b1.SlopeDistance = 1000;
        k1b1.EllipsoidDistance = 1000;
        k1b1.StationH = 30;
        // The return sight is the outward sight with its two names swapped. Instrument and target
        // heights are equal and both stations lie at 30, the height the known-point rows below
        // give K1 and B1, so the survey agrees with its known points.
        b1k1 = k1b1;
        b1k1.StationName = "B1";
        b1k1.SightedName = "K1";
        b1k1.StationH = 30;
        control::writeReducedObservations(folder(), {k1b1, b1k1});
        write(control::kKnownPointDataFile,
              {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,", "    0, 測点名",
               control::knownPointDataRow(1, {"1", "K1", 2000, 2000, 30, 0}),
               control::knownPointDataRow(2, {"2", "B1", 3000, 2000, 30, 0})});
        write(control::kMeanGeoidFile, {" 36.500,1"});
        write(control::kMeanScaleFactorFile, {"  0.999900"});
        write(control::kNewPointListFile, {});
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder() / name, lines);
    }
    bool exists(const std::string& name) const { return text::findFile(folder(), name).has_value(); }
    // Writes one route, number 1, from K1 to B1. Both names must match the observations and known
    // points from SetUp, or the check has nothing to work on.
    void writeRoutes() {
        write("T_KouteiData.dat", {"      ※※  標高の点検計算 データ作成  ※※   [ T_KouteiData.dat ]", "作業名 ： 試験", "  等級 =, 3",
                                   "    1,    1,点検路線 , 1, 結合路線", "    2, K1        ,", "    3, B1        ,",
                                   "    4,           ,", "    5,,,,** DATA END **"});
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

TEST_F(HeightCheckMenuTest, DataCreationKeepsTheRoutesOnCancel) {
    writeRoutes();
    write("T_SeidoKanri.sav", {"old"});
    frmT_Koutei menu;
    menu.showModeless();
    // The answer has to be queued before the click, because the box opens and is answered while
    // click() is still running.
    dialogs_->expectMessage(ui::Answer::Cancel, "標高の点検データ作成", "今までの点検データが失われます。");
    menu.cmdDataIn->click();
    EXPECT_TRUE(exists("T_KouteiData.dat"));
    EXPECT_TRUE(exists("T_SeidoKanri.sav"));
    EXPECT_EQ(menu.entryWindow(), nullptr);
    EXPECT_EQ(ui::backColor(menu.SSPanel[1]), 0xFF80FFu);

    dialogs_->expectMessage(ui::Answer::OK, "標高の点検データ作成", "今までの点検データが失われます。");
    // Same window, second click: the earlier Cancel must leave the menu usable. With OK,
    // T_SeidoKanri.sav goes together with the routes, and only then does the entry window open.
    menu.cmdDataIn->click();
    EXPECT_FALSE(exists("T_KouteiData.dat"));
    EXPECT_FALSE(exists("T_SeidoKanri.sav"));
    ASSERT_NE(menu.entryWindow(), nullptr);
    EXPECT_TRUE(menu.entryWindow()->isVisible());
}

// A check that cannot run takes nothing of the run before away.
TEST_F(HeightCheckMenuTest, WithoutRoutesOnlyTheWarningAndTheOldReportsStay) {
    write("T_Koutei.txt", {"old"});
    write("T_SeidoKanri.sav", {"records"});
    // The bytes are compared, not just the file's presence, because a report that had been
    // rewritten would still exist.
    const std::string report = text::readBytes(folder() / "T_Koutei.txt");
    frmT_Koutei menu;
    menu.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "標高の点検計算",
                            "標高の点検データがありません。\n\n「点検データ作成」から実行してください。");
    menu.cmdKeisan->click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    EXPECT_EQ(text::readBytes(folder() / "T_Koutei.txt"), report);
    EXPECT_TRUE(exists("T_SeidoKanri.sav"));
    // Qt returns null here only when no override cursor is left, so this catches a wait cursor
    // that stays on when the run ends early.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(control::readStepFlags(folder()).done(control::HeightCheckStep));
}

TEST_F(HeightCheckMenuTest, ACleanCheckMarksTheStepDone) {
    writeRoutes();
    frmT_Koutei menu;
    menu.showModeless();
    // No message is scripted, since a clean check is expected to end in the result list and not in
    // a box.
    menu.cmdKeisan->click();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_TRUE(control::readStepFlags(folder()).done(control::HeightCheckStep));
    ASSERT_NE(menu.resultList(), nullptr);
    EXPECT_EQ(menu.resultList()->caption(), "標高の点検計算");
    EXPECT_TRUE(exists("T_Koutei.txt"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(HeightCheckMenuTest, TheCalculationMenuOpensItAndClosesItWithTheNextStep) {
    frmT_KakusyuKeisan menu;
    menu.showModeless();
    menu.cmdKotei_Click();
    ASSERT_NE(menu.heightCheckMenu(), nullptr);
    EXPECT_TRUE(menu.heightCheckMenu()->isVisible());
    // SetUp already wrote this list, empty. The line shows that opening the menu does not take it
    // away.
    EXPECT_TRUE(exists(control::kNewPointListFile));
    // Moving the highlight to another step drops the height-check menu, so a pointer taken from
    // heightCheckMenu() must not be used after this call.
    menu.HighlightPanel(3);
    EXPECT_EQ(menu.heightCheckMenu(), nullptr);
}

}  // namespace
}  // namespace zv::cpsuite
