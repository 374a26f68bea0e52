// The frame and step panel of the indirect longitudinal program, and the steps it opens:
// the start on the current site, the data-file checks before the computation, one line
// of work open at a time, the known-point menu, the results list with its read-only books,
// and the end that resets the section kinds.
#include "corridor/forms/frmGR_Oudan.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "frmTS_JyuKekkaLis.h"
#include "frmTS_JyuKititen.h"
#include "frmTS_JyuKititenData.h"
#include "IndiprofileFixture.h"
#include "route/forms/frmRoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "SectionResultSamples.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::indiprofile::testing {
namespace {

using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

const std::string kMissing = "データファイルがありません。\n\n「データ作成」 からやり直してください。";

class StepPanelTest : public IndiprofileProgram {
protected:
    bool writable(const std::string& name) const
    {
        using std::filesystem::perms;
        return (std::filesystem::status(siteFolder() / name).permissions() & perms::owner_write) != perms::none;
    }
};

TEST_F(StepPanelTest, FrameStartsOnTheSiteWithThePanelInTheIndirectView)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "間接縦断測量  " + site::gs().GenbaFolder);
    EXPECT_EQ(panel().caption(), "間接縦断測量");
    EXPECT_EQ(site::gs().SurveyKind, 1);
    EXPECT_EQ(site::gs().ViewKind, 3);
}

TEST_F(StepPanelTest, ComputationNeedsBothDataFiles)
{
    putLines(route::kIndiprofileDataFile, {route::kIndiprofileBanner, "作業名 ： 縦断作業", "    0" + std::string(",,,,,,,,,,,,,,,*** DATA END ***,")});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "間接縦断計算", kMissing);
    panel().cmdKeisan->click();
    EXPECT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(panel().computation(), nullptr);
    EXPECT_EQ(ui::backColor(panel().SSPanel[3]), 0x00FF00u);

    putLines(route::kKnownPointFile, {route::kKnownPointBanner, "作業名 ： 縦断作業", "    0,"});
    panel().cmdKeisan->click();
    ASSERT_NE(panel().computation(), nullptr);
    EXPECT_EQ(panel().computation()->caption(), "間接縦断測量 計算");
    panel().cmdKekka->click();   // another step closes it
    EXPECT_EQ(panel().computation(), nullptr);
    EXPECT_NE(panel().resultsList(), nullptr);
}

TEST_F(StepPanelTest, EachStepClosesTheOthers)
{
    panel().cmdData_Click();
    ASSERT_NE(panel().dataMenu(), nullptr);
    panel().cmdKititenData->click();
    EXPECT_EQ(panel().dataMenu(), nullptr);
    ASSERT_NE(panel().knownPointMenu(), nullptr);
    // Without results the graphics say so and close again.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "間接縦断の結果ファイルがありません。\n\n「間接縦断計算」からやり直してください。");
    panel().cmdGKS->click();
    EXPECT_EQ(panel().knownPointMenu(), nullptr);
    EXPECT_EQ(panel().graphics(), nullptr);
    EXPECT_EQ(ui::backColor(panel().SSPanel[4]), 0x00FF00u);
    EXPECT_EQ(ui::backColor(panel().SSPanel[2]), ui::backColor(panel().SSPanel[1]));
}

TEST_F(StepPanelTest, LongitudinalGraphicsDrawTheIndirectResultsUntilTheNextStep)
{
    testing_support::writeProfileResults(siteFolder(), route::kIndiprofileKekkaFile,
                                         {{"BM1", 0.0, 30.0}, {"NO.1", 20.0, 30.8}, {"NO.2", 40.0, 29.6}});
    panel().cmdGKS->click();
    corridor::forms::frmGR_Oudan* w = panel().graphics();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DispMode, corridor::section_graphics::kIndiProfile);
    w->cmdHyouzi->click();
    EXPECT_EQ(w->tables.texts, (std::vector<std::string>{"BM1", "NO.1", "NO.2"}));
    EXPECT_FALSE(w->Picture1->primitives().empty());
    panel().cmdKekka->click();
    EXPECT_EQ(panel().graphics(), nullptr);
}

TEST_F(StepPanelTest, KnownPointMenuAsksBeforeTheOldFileGoes)
{
    putLines(route::kKnownPointFile, {route::kKnownPointBanner, "作業名 ： 縦断作業", "    0,", "    1, BM1       ,   10.000,"});
    panel().cmdKititenData->click();
    frmTS_JyuKititen* menu = panel().knownPointMenu();
    ASSERT_NE(menu, nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "間接縦断測量 既知点データ作成", "今までのデータが失われます。");
    menu->cmdKitiData->click();
    EXPECT_EQ(lines(route::kKnownPointFile).size(), 4u);
    EXPECT_EQ(ui::backColor(menu->SSPanel[1]), 0xFFFF00u);

    ScopedModals modals;
    modals.expect<frmTS_JyuKititenData>([](frmTS_JyuKititenData& entry) { entry.cmdCAN->click(); });
    dialogs->expectMessage(Answer::OK, "間接縦断測量 既知点データ作成", "今までのデータが失われます。");
    menu->cmdKitiData->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_FALSE(siteHas(route::kKnownPointFile));

    ScopedLauncher launcher;
    menu->cmdKitiMi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), (siteFolder() / route::kKnownPointFile).string());
}

TEST_F(StepPanelTest, ResultsListMarksOnlyTheFourBooksReadOnly)
{
    for (const char* name : {"IndiprofileSyubo.txt", "IndiprofileKeisan.txt", "IndiprofileSeika.txt",
                             "JyudanWakuSeika.txt", "IndiprofileKekka.sav", "RoadprofileKekka.sav"})
        putLines(name, {"x"});
    putLines(route::kIndiprofileDataFile, {route::kIndiprofileBanner});
    panel().cmdKekka->click();
    frmTS_JyuKekkaLis* list = panel().resultsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->List1->count(), 10);
    EXPECT_EQ(list->List1->item(9)->text().toStdString(), " 9.直接縦断結果ファイル");

    ScopedLauncher launcher;
    list->List1_Click(1);
    for (const char* name : {"IndiprofileSyubo.txt", "IndiprofileKeisan.txt", "IndiprofileSeika.txt", "JyudanWakuSeika.txt"})
        EXPECT_FALSE(writable(name)) << name;
    for (const char* name : {"IndiprofileData.dat", "IndiprofileKekka.sav", "RoadprofileKekka.sav"})
        EXPECT_TRUE(writable(name)) << name;
    list->List1_Click(8);   // the empty line
    list->List1_Click(9);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "罫線付き成果表",
                           "罫線付き成果表「出力」上の注意\n\n・行の間隔を「通常間隔」にしてください。");
    list->List1_Click(6);
    const auto& launches = launcher.recorder()->launches;
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(launches[0].arguments.back(), (siteFolder() / route::kIndiprofileDataFile).string());
    EXPECT_EQ(launches[1].arguments.back(), (siteFolder() / "RoadprofileKekka.sav").string());
    EXPECT_EQ(launches[2].arguments.back(), (siteFolder() / "JyudanWakuSeika.txt").string());

    // The raw-data list opens the block file of a Topcon model, and closes with the list.
    list->List1_Click(0);
    fieldbook::forms::frmT_NamaDataLis* raw = list->rawDataList();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->objectName().toStdString(), "frmIndiprofileNamaDataLis");
    EXPECT_EQ(raw->Combo1->count(), 8);
    raw->Combo1->setCurrentIndex(0);
    raw->Combo1_Click();
    EXPECT_EQ(launches.back().arguments.back(), (siteFolder() / "FcTSJ_Data.dat").string());
    QPointer<fieldbook::forms::frmT_NamaDataLis> rawWindow(raw);
    list->cmdEnd->click();
    EXPECT_EQ(panel().resultsList(), nullptr);
    EXPECT_TRUE(!rawWindow || !rawWindow->isLoaded());
}

TEST_F(StepPanelTest, EndResetsTheSectionKindsAndEndsTheProgram)
{
    panel().cmdEnd->click();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_EQ(site::gs().ViewKind, 0);
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::indiprofile::testing
