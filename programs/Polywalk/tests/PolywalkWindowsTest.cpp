// The traverse program's frame, main step panel and calculation panel: the start with
// and without the geoid model paths, the plot button, the steps' boxes and files.
#include "bas_I_Kyori.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "control/forms/frmT_Data.h"
#include "control/forms/frmT_Kititen.h"
#include "FaultInjection.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "frmI_HoseiKeisan.h"
#include "frmI_KekkaLis.h"
#include "frmI_Koutei.h"
#include "frmI_KouteiData.h"
#include "frmPolywalk.h"
#include "InstalledSite.h"
#include "MDI_Polywalk.h"
#include "PolywalkFixture.h"
#include "site/InstallationSettings.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zv::polywalk::tests {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using site::gs;

// Runs the whole frame on an installed site in a temporary folder, while CalculationPanelTest
// opens one panel on a bare site folder. Boxes are answered by the scripted dialogs, so each
// expected box is registered before the call that shows it.
class PolywalkFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"トラバース試験", 9, 1000, true});
        // A program that does nothing and ends with success stands for the viewer, since launches
        // are not recorded in this fixture.
        gs().ViewerPath = "/usr/bin/true";
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path siteFolder() const { return testing_support::installedSiteFolder(temp_.path()); }
    // Writes only the path file. The model files it names are not created, so the frame has to
    // start on the paths alone.
    void geoidPaths() { site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"}); }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

// geoidPaths() is left out on purpose. The frame still loads, but its panel() is null, which is
// why the other tests check the panel before they use it.
TEST_F(PolywalkFrameTest, WithoutGeoidPathsTheFrameStaysWithoutAPanel)
{
    dialogs_->expectMessage(ui::Answer::OK, "ジオイド・モデルの設定 エラー");
    MDI_Polywalk frame;
    frame.showFrame();
    EXPECT_TRUE(frame.isLoaded());
    EXPECT_EQ(frame.panel(), nullptr);
    EXPECT_EQ(frame.caption(), "トラバース測量  " + gs().GenbaFolder);
    EXPECT_EQ(gs().AbortFlag, 1);
}

TEST_F(PolywalkFrameTest, ThePlotButtonShowsOnlyOnATidiedSite)
{
    geoidPaths();
    // The order matters: the flag is written to the site and stays there, so the round without it
    // has to come first.
    for (bool tidied : {false, true}) {
        SCOPED_TRACE(tidied);
        if (tidied)
            control::setStepFlag(siteFolder(), 1);
        // A new frame for each round, because the flag is set before the frame is shown.
        MDI_Polywalk frame;
        frame.showFrame();
        ASSERT_NE(frame.panel(), nullptr);
        EXPECT_EQ(frame.plotButtonVisible(), tidied);
        // The third path of the file written by geoidPaths().
        EXPECT_EQ(gs().GeoidFile3, "/g/3.asc");
        EXPECT_EQ(gs().PlotMode, 14);
    }
}

// Walks through the main steps on one frame. Each step must close the window of the step before,
// so the menus and panels are asked for again after each call instead of being kept in pointers
// that may have become invalid.
TEST_F(PolywalkFrameTest, AStepClosesTheWindowsOfTheOthersAndTheEndClosesTheProgram)
{
    geoidPaths();
    MDI_Polywalk frame;
    frame.showFrame();
    frmPolywalk* panel = frame.panel();
    ASSERT_NE(panel, nullptr);
    panel->cmdKansoku_Click();
    ASSERT_NE(panel->observationMenu(), nullptr);
    // Green marks the step in use; it has to leave this tile when the next step starts.
    EXPECT_EQ(ui::backColor(panel->SSPanel[1]), ui::RGB(0, 255, 0));
    panel->cmdKititen_Click();
    EXPECT_EQ(panel->observationMenu(), nullptr);
    ASSERT_NE(panel->knownPointMenu(), nullptr);
    EXPECT_NE(ui::backColor(panel->SSPanel[1]), ui::RGB(0, 255, 0));
    panel->cmdKeisan_Click();
    EXPECT_EQ(panel->knownPointMenu(), nullptr);
    ASSERT_NE(panel->calculationPanel(), nullptr);
    EXPECT_EQ(panel->calculationPanel()->caption(), "トラバース計算");

    // No calculation in this run: the result table only warns, old tables stay.
    text::atomicWriteLines(siteFolder() / "Kani_Seika_Keisen.txt", {"old"});
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "計算日 確認のため 「トラバース計算」 からやり直してください。");
    panel->cmdSeika_Click();
    // The calculation panel is closed even though the step only warns.
    EXPECT_EQ(panel->calculationPanel(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / "Kani_Seika_Keisen.txt"));

    // The registration step takes the kind and grade of the site; without route results
    // its window says which calculation to run and closes.
    text::atomicWriteLines(siteFolder() / "T_Toukyu.sav", {"3,5"});
    dialogs_->expectMessage(ui::Answer::OK, "エラー", ::testing::HasSubstr("[ トラバース計算 ] からやり直してください。"));
    panel->cmdZahyou_Click();
    // The file holds "3,5": the first number is the kind, the second the grade.
    EXPECT_EQ(gs().AdjustKind, 3);
    EXPECT_EQ(gs().GradeCode, 5);

    panel->cmdEnd_Click();
    // Lets events still waiting in the queue run before the frame is asked whether it has closed.
    QApplication::processEvents();
    EXPECT_FALSE(frame.isLoaded());
}

TEST_F(PolywalkFrameTest, TheBooksStepOpensTheListThatTheNextStepClosesWithItsWindows)
{
    geoidPaths();
    MDI_Polywalk frame;
    frame.showFrame();
    frmPolywalk* panel = frame.panel();
    ASSERT_NE(panel, nullptr);
    // Finds an open child window by its object name. A window that is closed but not yet deleted
    // can still be among the children, so isLoaded() is checked too; the result is null if none is
    // open.
    const auto childNamed = [&frame](const char* name) -> ui::Form* {
        for (ui::Form* f : frame.childForms())
            if (f->objectName() == name && f->isLoaded())
                return f;
        return nullptr;
    };
    panel->cmdKekka->click();
    EXPECT_EQ(ui::backColor(panel->SSPanel[6]), ui::RGB(0, 255, 0));
    // Null both when no such window is open and when it is of another class; the assertion below
    // covers either.
    auto* list = dynamic_cast<frmI_KekkaLis*>(childNamed("frmI_KekkaLis"));
    ASSERT_NE(list, nullptr);
    // Places are whole pixels of 15 twips.
    EXPECT_NEAR(list->Left(), 3050, 15);
    // 1100 twips are 73.3 pixels, so the window can land at 1095 or 1110. A tolerance of one pixel
    // takes both.
    EXPECT_NEAR(list->Top(), 1100, 15);
    // Row 2 opens the raw-data list; rows count from 1 here as well.
    list->List1_Click(2);
    QPointer<fieldbook::forms::frmT_NamaDataLis> raw = list->rawDataList();
    ASSERT_TRUE(raw);
    EXPECT_NEAR(raw->Left(), 7680, 15);
    // The window's object name begins with frmI although its class is frmT_NamaDataLis, and the
    // search goes by the object name.
    EXPECT_NE(childNamed("frmI_NamaDataLis"), nullptr);
    // A shot of the two lists in the frame for a look, when ZV_SCREENSHOTS names a folder.
    if (const char* dir = std::getenv("ZV_SCREENSHOTS"))
        frame.resize(1000, 560), frame.grab().save(QString::fromUtf8(dir) + "/frmI_KekkaLis.png");

    panel->cmdKititen_Click();
    // The next step closes the books list and, through it, the raw-data list that it opened.
    EXPECT_EQ(childNamed("frmI_KekkaLis"), nullptr);
    EXPECT_EQ(childNamed("frmI_NamaDataLis"), nullptr);
    EXPECT_TRUE(raw.isNull() || !raw->isLoaded());
}

// A height of 12.5 together with area 9 is the combination for which heights are carried, so the
// step opens its panel instead of showing the box that it is left out. The second half of the test
// checks how the panel's windows are closed.
TEST_F(PolywalkFrameTest, KnownHeightsInAPlaneSystemOpenTheApproximateHeightPanel)
{
    geoidPaths();
    text::atomicWriteLines(siteFolder() / control::kKnownPointDataFile,
                           {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,", "    0, 測点名",
                            control::knownPointDataRow(1, {"1", "K1", 0, 0, 12.5, 0})});
    MDI_Polywalk frame;
    frame.showFrame();
    frame.panel()->cmdKeisan_Click();
    frame.panel()->calculationPanel()->cmdKoutei_Click();
    // The height step sets 101 for the route editor; the traverse step sets 102.
    EXPECT_EQ(frame.state().RouteEditorMode, 101);
    // Kept in a variable because begin() and end() must belong to the same container.
    const auto children = frame.childForms();
    const bool shown = std::any_of(children.begin(), children.end(), [](ui::Form* f) {
        return f->objectName() == "frmI_Koutei" && f->isLoaded();
    });
    EXPECT_TRUE(shown);
    // Another main step closes it with the calculation panel.
    frame.panel()->cmdKititen_Click();
    // Passes both when the window is deleted and when it is only unloaded.
    for (ui::Form* f : frame.childForms())
        EXPECT_FALSE(f->objectName() == "frmI_Koutei" && f->isLoaded());

    // The route editor is a window of its own: closing the program closes it too.
    frame.panel()->cmdKeisan_Click();
    // The calculation panel was closed by the step above, so it is opened again and fetched anew.
    frame.panel()->calculationPanel()->cmdKoutei_Click();
    frmI_Koutei* heights = nullptr;
    // The object name is the only test of the type before the static_cast, so name and class have
    // to go together.
    for (ui::Form* f : frame.childForms())
        if (f->objectName() == "frmI_Koutei" && f->isLoaded())
            heights = static_cast<frmI_Koutei*>(f);
    ASSERT_NE(heights, nullptr);
    heights->cmdDataIn_Click();
    // Held by a QPointer because unloading the frame may delete the editor; the check after it
    // looks for null first.
    QPointer<frmI_KouteiData> editor = heights->routeEditor();
    ASSERT_FALSE(editor.isNull());
    frame.unload();
    EXPECT_TRUE(editor.isNull() || !editor->isLoaded());
}

// The calculation panel on a site folder of its own.
class CalculationPanelTest : public PolywalkTest {
protected:
    void SetUp() override
    {
        // The panel is built with the fixture, before SetUp runs, so it is shown only once the
        // base has set the site folder.
        PolywalkTest::SetUp();
        panel_.showModeless();
    }

    // Two known points that do not see each other, joined through the new point P (the
    // second attempt at approximate coordinates and the rotation run), and a point Q that
    // is only sighted.
    void smallTraverse()
    {
        // K1, K2 and P form a triangle with sides of 500 and an angle of 60 degrees at P, between
        // the readings 300 and 0. The line K1-P is measured both ways, 500.000 and then 500.004,
        // so the tidy step has one distance to clear.
        observations({{"K1", "1.500", "P", "0.0000", "0.0000", "1.500", "500.000"},
                      {"", "", "", "", "", "", ""},
                      {"P", "1.500", "K1", "0.0000", "0.0000", "1.500", "500.004"},
                      {"", "", "K2", "300.0000", "0.0000", "1.500", "500.000"},
                      {"", "", "Q", "100.0000", "0.0000", "1.500", "100.000"},
                      {"", "", "", "", "", "", ""},
                      {"K2", "1.500", "P", "0.0000", "0.0000", "1.500", "500.000"},
                      {"", "", "", "", "", "", ""}});
        // K1 and K2 differ only in Y, by 500. Area 0 is written to the file in place of the
        // fixture's usual 9.
        knownPoints({{"K1", 1000, 2000, 10}, {"K2", 1000, 2500, 10}}, 0);
        // A scale factor of 1 and a geoid height of 0.
        meanValues("  1.000000", "  0.000,1");
    }

    // The state has to be declared before the panel, which is built with it. Members are destroyed
    // in reverse order, so the panel goes before the dialogs and the state.
    PolywalkState state_;
    ui::testing::ScopedDialogs dialogs_;
    frmI_HoseiKeisan panel_{state_};
};

// One of the three files is missing in each case, and each has its own box. The old record file
// must come through unchanged, so the check has to be made before the tidying starts.
TEST_F(CalculationPanelTest, TheTidyStepNeedsTheKnownPointFilesAndKeepsTheRecordsWithoutThem)
{
    const struct {
        const char* missing;
        const char* text;
    } cases[] = {
        {control::kMeanScaleFactorFile, "平均縮尺係数が計算されていません。\n\n「既知点データ作成」 「既知点に関する計算」 "
                                        "「平均縮尺係数の計算」\n\nを実行してください。"},
        {control::kMeanGeoidFile, "平均ジオイド高が計算されていません。\n\n「既知点データ作成」 「既知点に関する計算」 "
                                  "「平均ジオイド高の計算」\n\n を実行してください。"},
        {control::kKnownPointDataFile,
         "既知点データファイルがありません。\n\n「既知点データ作成」 「既知点データファイル作成」\n\n を実行してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Writes the full set again, so that only the file of this case is missing and not that of
        // the case before as well.
        smallTraverse();
        writeLines(control::kReducedObservationFile, {"old"});
        std::filesystem::remove(folder() / c.missing);
        dialogs_->expectMessage(ui::Answer::OK, "エラー", c.text);
        panel_.cmdKoudo_Click();
        EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
        EXPECT_EQ(lines(control::kReducedObservationFile), std::vector<std::string>{"old"});
        // The step's tile has this colour although the step stopped at its check.
        EXPECT_EQ(ui::backColor(panel_.SSPanel[1]), 0xFFFF00u);
    }
}

// A tidy step that stops, on a damaged or missing observation file or a full disk, leaves
// the records, the known-point check report and the approximate coordinates of the good
// run before as they were, and its box says what stopped it.
TEST_F(CalculationPanelTest, ATidyStepThatStopsLeavesTheFilesOfTheRunBefore)
{
    smallTraverse();
    // The good observation file, kept byte for byte so that it can be put back after each case.
    const std::string data = text::readBytes(folder() / control::kObservationDataFile);
    dialogs_->expectMessage(ui::Answer::OK, "観測ﾃﾞｰﾀﾌｧｲﾙ整理", "観測ﾃﾞｰﾀﾌｧｲﾙの整理が正常終了しました。");
    panel_.cmdKoudo_Click();
    // Confirms that the good run really showed its end box before the failing cases begin.
    dialogs_->verifyAllUsed();
    ASSERT_EQ(control::readReducedObservations(folder()).size(), 6u);

    // Empty until the disk case sets the limit. It is declared outside the cases so that the limit
    // lasts through the click and can be lifted afterwards.
    std::optional<testing_support::FileSizeLimit> full;
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::string box;
    };
    const std::vector<Case> cases{
        {"a distance with letters in it",
         [&] {
             // The distance is written with two letters O in place of zeros. The box has to name
             // the observation file.
             observations({{"K1", "1.500", "P", "0.0000", "0.0000", "1.500", "5OO.000"}, {"", "", "", "", "", "", ""}});
         },
         control::kObservationDataFile},
        {"no observation file", [&] { std::filesystem::remove(folder() / control::kObservationDataFile); },
         "ファイルが見つかりません。"},
        {"a full disk", [&] { full.emplace(64); }, "ディスクの空き容量が不足しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // Taken after the damage is done, so that only changes made by the step itself count.
        const auto before = testing_support::treeState(folder());
        dialogs_->expectMessage(ui::Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
        panel_.cmdKoudo_Click();
        // Lifted before the data file is written back, which the limit could stop. It does nothing
        // in the other two cases.
        full.reset();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(folder()), before);
        // The next case starts from good data again.
        text::atomicWrite(folder() / control::kObservationDataFile, data);
    }
}

TEST_F(CalculationPanelTest, TheTidyStepBuildsTheRecordsAndSetsTheFlag)
{
    smallTraverse();
    // A read-only report from an earlier run must not stop the step.
    writeLines("T_KititenTenken.txt", {"old"});
    text::setReadOnly(folder() / "T_KititenTenken.txt", true);
    dialogs_->expectMessage(ui::Answer::OK, "観測ﾃﾞｰﾀﾌｧｲﾙ整理", "観測ﾃﾞｰﾀﾌｧｲﾙの整理が正常終了しました。");
    panel_.cmdKoudo_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::None);
    EXPECT_EQ(gs().AbortFlag, 0);
    // The same flag that makes the plot button appear in the frame.
    EXPECT_TRUE(control::readStepFlags(folder()).done(1));
    const auto r = control::readReducedObservations(folder());
    ASSERT_EQ(r.size(), 6u);  // five sights and the never-occupied Q
    EXPECT_EQ(r[1].SlopeDistance, 0.0);       // P -> K1, measured after K1 -> P
    // The record for Q comes after those of the five sights, with P, the station that sights it,
    // as the sighted name.
    EXPECT_EQ(r[5].StationName, "Q         ");
    EXPECT_EQ(r[5].SightedName, "P         ");
    EXPECT_EQ(text::trimmed(r[4].StationName), "K2");
    // The coordinates come from the known-point file: K2 has X = 1000.
    EXPECT_EQ(r[4].StationX, 1000);           // the known points loaded
    // The side K1-K2 runs along Y and the triangle has equal sides, so P lies 500 * cos 30 =
    // 433.013 away from it in X, at about 1433.013.
    EXPECT_NEAR(r[2].StationX, 1000 + 500 * std::cos(30 * 3.14159265358979323846 / 180), 0.001);
    EXPECT_TRUE(exists("I_Zyuhuku.txt"));
}

// No height gives ApproxHeightsNone whatever the area is, a height in area 0 gives
// ApproxHeightsLocalSystem, and a height in area 9 gives ApproxHeightsComputed. K2 has height 0 in
// each case, so one point with a height is enough.
TEST_F(CalculationPanelTest, TheApproximateHeightStepDecidesFromTheKnownPoints)
{
    const struct {
        double H;
        int area;
        int state;
        bool warned;
    } cases[] = {
        {0, 9, control::ApproxHeightsNone, true},
        {0, 0, control::ApproxHeightsNone, true},
        {12.5, 0, control::ApproxHeightsLocalSystem, true},
        {12.5, 9, control::ApproxHeightsComputed, false},
    };
    for (const auto& c : cases) {
        // The sums 9, 0, 12.5 and 21.5 only serve to tell the cases apart in a failure message.
        SCOPED_TRACE(c.H + c.area);
        knownPoints({{"K1", 0, 0, c.H}, {"K2", 0, 100, 0}}, c.area);
        writeLines("I_Koutei.txt", {"old"});
        // 5 is in none of the cases, so the value checked after the click must have been taken
        // from the known-point file.
        gs().AreaNo = 5;
        // Cleared so that a warned case can show that it leaves the mode alone.
        state_.RouteEditorMode = 0;
        // Records add up over the cases, so the number of boxes is compared with the count before
        // the click.
        const size_t boxes = dialogs_->records().size();
        if (c.warned)
            dialogs_->expectMessage(ui::Answer::OK, "概算標高の計算",
                                    "概算標高の計算\n\n1.座標系が任意座標系である。\n2.既知点データに標高がない。\n\n"
                                    "上記理由により概算標高の計算は省略します。");
        panel_.cmdKoutei_Click();
        EXPECT_EQ(dialogs_->records().size(), boxes + (c.warned ? 1 : 0));
        if (c.warned) {
            EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
        }
        EXPECT_EQ(control::readApproxHeightState(folder()), c.state);
        // The file holds the number of the state as its only line.
        EXPECT_EQ(lines(control::kApproxHeightFile), std::vector<std::string>{std::to_string(c.state)});
        EXPECT_EQ(gs().AreaNo, c.area);
        EXPECT_EQ(state_.RouteEditorMode, c.warned ? 0 : 101);
        // Heights to carry keep the book before until the heights panel's run replaces it.
        EXPECT_EQ(exists("I_Koutei.txt"), !c.warned);
    }
    // Without the known-point file: the common error box, the state already 0.
    std::filesystem::remove(folder() / control::kKnownPointDataFile);
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    panel_.cmdKoutei_Click();
    EXPECT_EQ(control::readApproxHeightState(folder()), 0);
}

// Presses the same button three times while only the height state changes: no state file, then
// ApproxHeightsComputed, then ApproxHeightsNone. The records stay the same in between, so the
// state decides the outcome.
TEST_F(CalculationPanelTest, TheDistanceStepReportsItsEnd)
{
    meanValues();
    control::ReducedObservation a, b;
    a.StationName = "A";
    a.SightedName = "B";
    a.SlopeDistance = 1000;
    a.StationH = 60;
    b.StationName = "B";
    b.SightedName = "A";
    // With ApproxHeightsComputed a height of 0 counts as missing, so B is the point named in the
    // box while A passes with 60.
    b.StationH = 0;
    control::writeReducedObservations(folder(), {a, b});
    writeLines(bas_I_Kyori::kReportFile, {"old"});
    // The report of an earlier run is read-only, and the run that succeeds has to get past that.
    text::setReadOnly(folder() / bas_I_Kyori::kReportFile, true);

    // Before the approximate-height step: the common error box, no end box.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("53"));
    panel_.cmdKyori_Click();

    control::writeApproxHeightState(folder(), control::ApproxHeightsComputed);
    dialogs_->expectMessage(ui::Answer::OK, "距離補正計算", "測点名  B  は、概算標高が有りません。\n\n標高の点検計算を行ってください。");
    panel_.cmdKyori_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);

    // With this state the height of 0 at B no longer stops the calculation.
    control::writeApproxHeightState(folder(), control::ApproxHeightsNone);
    dialogs_->expectMessage(ui::Answer::OK, "距離補正計算", "**  計算 終了  **");
    panel_.cmdKyori_Click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Information);
    EXPECT_DOUBLE_EQ(control::readReducedObservations(folder())[0].PlaneDistance, 999.994);
}

TEST_F(CalculationPanelTest, TheTraverseStepSetsTheTraverseRoutes)
{
    panel_.cmdHeikin_Click();
    // Set by the click alone: this test writes no site files first.
    EXPECT_EQ(state_.RouteEditorMode, 102);
    EXPECT_EQ(ui::backColor(panel_.SSPanel[4]), 0xFFFF00u);
    panel_.cmdEnd_Click();
    EXPECT_FALSE(panel_.isLoaded());
}

}  // namespace
}  // namespace zv::polywalk::tests
