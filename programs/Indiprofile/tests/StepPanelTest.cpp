// The frame and step panel of the indirect longitudinal program, and the steps it opens:
// the start on the current site, the data-file checks before the computation, one line
// of work open at a time, the known-point menu, the results list with its read-only books,
// and the end that resets the section kinds.
#include "corridor/forms/frmGR_Oudan.h"
#include "FaultInjection.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "frmTS_JyuKekkaLis.h"
#include "frmTS_JyuKititen.h"
#include "frmTS_JyuKititenData.h"
#include "HostileFiles.h"
#include "IndiprofileFixture.h"
#include "LongitudinalSurveys.h"
#include "route/forms/frmRoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "SectionResultSamples.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/DialogService.h"
#include "ui/Grid.h"
#include "ui/PictureBox.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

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

    // The file goes only when the entry writes its own: a cancel leaves it as it was.
    const auto before = testing_support::treeState(siteFolder());
    ScopedModals modals;
    modals.expect<frmTS_JyuKititenData>([](frmTS_JyuKititenData& entry) { entry.cmdCAN->click(); });
    dialogs->expectMessage(Answer::OK, "間接縦断測量 既知点データ作成", "今までのデータが失われます。");
    menu->cmdKitiData->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);

    ScopedLauncher launcher;
    menu->cmdKitiMi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), (siteFolder() / route::kKnownPointFile).string());
}

// A new known-point file that does not fit leaves the one before byte for byte, with the
// one full-disk box, and the rows stay in the entry for another try; with room the new
// file replaces it.
TEST_F(StepPanelTest, NewKnownPointsOnAFullDiskKeepTheFileBefore)
{
    putLines(route::kKnownPointFile, {route::kKnownPointBanner, "作業名 ： 縦断作業", "    0,", "    1, BM1       ,   10.000,"});
    panel().cmdKititenData->click();
    frmTS_JyuKititen* menu = panel().knownPointMenu();
    ASSERT_NE(menu, nullptr);
    const auto typeAndWrite = [](frmTS_JyuKititenData& entry) {
        for (int row = 1; row <= 60; ++row) {
            entry.SS1->enterText(1, row, "BM" + std::to_string(row));
            entry.SS1->enterText(2, row, "12.345");
        }
        entry.cmdWrite->click();
    };
    const auto before = testing_support::treeState(siteFolder());
    // The file of at most a hundred rows fits in one page of the disk: only a disk without
    // a free page refuses it.
    {
        testing_support::SmallDisk disk(siteFolder(), 0);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        ScopedDialogs dialogs;
        ScopedModals modals;
        modals.expect<frmTS_JyuKititenData>([&](frmTS_JyuKititenData& entry) {
            dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
            typeAndWrite(entry);
            EXPECT_TRUE(entry.isLoaded());
            EXPECT_EQ(entry.SS1->GetText(1, 60), "BM60");
            entry.cmdCAN->click();
        });
        dialogs->expectMessage(Answer::OK, "間接縦断測量 既知点データ作成", "今までのデータが失われます。");
        menu->cmdKitiData->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    }
    testing_support::SmallDisk disk(siteFolder(), 64 * 1024);
    ScopedDialogs dialogs;
    ScopedModals modals;
    modals.expect<frmTS_JyuKititenData>(typeAndWrite);
    dialogs->expectMessage(Answer::OK, "間接縦断測量 既知点データ作成", "今までのデータが失われます。");
    menu->cmdKitiData->click();
    dialogs->verifyAllUsed();
    const auto written = lines(route::kKnownPointFile);
    ASSERT_EQ(written.size(), 63u);
    EXPECT_EQ(written[62], "   60, BM60      ,    12.345,");
}

// Answers a question Yes and every other box OK, keeping what each said: the closure
// question of the computation comes only when the run got as far as it.
class AnsweringDialogs : public ui::DialogBackend {
public:
    ui::Answer message(QWidget*, const std::string& title, const std::string& text, ui::Icon,
                       ui::Buttons buttons) override
    {
        if (buttons == ui::Buttons::YesNo)
            return ui::Answer::Yes;
        boxes.push_back(title + "|" + text);
        return ui::Answer::OK;
    }
    std::string openFile(QWidget*, const std::string&, const std::string&, const std::vector<ui::FileFilter>&) override
    {
        return {};
    }
    std::string saveFile(QWidget*, const std::string&, const std::string&, const std::vector<ui::FileFilter>&) override
    {
        return {};
    }
    std::string chooseFolder(QWidget*, const std::string&, const std::string&) override { return {}; }
    bool print(QWidget*, const std::string&, QPrinter&, int) override { return false; }
    std::vector<std::string> boxes;   // every box but the questions
};

// A computation that stops, on a damaged or missing input or a full disk at any free size
// short of the room it needs, leaves every file of the site as the run before left it and
// says why in one box; with room it goes through.
TEST_F(StepPanelTest, AComputationThatStopsLeavesEveryFileOfTheRunBefore)
{
    route::testing::writeKnown(siteFolder());
    route::IndiprofileData d;
    d.workName = "縦断作業";
    d.routes = {route::testing::closingRoute()};
    route::writeIndiprofileData(siteFolder(), d);
    panel().cmdKeisan->click();
    route::forms::frmRoadprofileKeisan* w = panel().computation();
    ASSERT_NE(w, nullptr);
    auto answers = std::make_shared<AnsweringDialogs>();
    const auto previous = ui::DialogService::instance().backend();
    ui::DialogService::instance().setBackend(answers);
    struct Restore {
        std::shared_ptr<ui::DialogBackend> previous;
        ~Restore() { ui::DialogService::instance().setBackend(previous); }
    } restore{previous};
    const auto run = [&] {
        answers->boxes.clear();
        w->cmdKeisan->click();
    };
    run();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    ASSERT_TRUE(siteHas(route::kIndiprofileKekkaFile));

    const std::string data = testing_support::fileBytes(siteFolder() / route::kIndiprofileDataFile);
    const std::string known = testing_support::fileBytes(siteFolder() / route::kKnownPointFile);
    std::vector<std::pair<std::string, std::function<void()>>> spoils;
    for (const auto& damage : testing_support::rowDamageCases(data))
        if (damage.name == "row cut before its last number" || damage.name == "cut at 60 % inside a row")
            spoils.emplace_back(damage.name, [&, bytes = damage.bytes] {
                testing_support::putBytes(siteFolder() / route::kIndiprofileDataFile, bytes);
            });
    ASSERT_EQ(spoils.size(), 2u);
    spoils.emplace_back("no known points", [&] { std::filesystem::remove(siteFolder() / route::kKnownPointFile); });
    for (const auto& [what, spoil] : spoils) {
        SCOPED_TRACE(what);
        spoil();
        const auto before = testing_support::treeState(siteFolder());
        run();
        EXPECT_EQ(answers->boxes.size(), 1u);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        testing_support::putBytes(siteFolder() / route::kIndiprofileDataFile, data);
        testing_support::putBytes(siteFolder() / route::kKnownPointFile, known);
    }

    // Free room a page at a time, from none to the room the run needs: each size short of
    // it stops at a different file (the copy of the site, a book, the results, the ruled
    // table) and leaves them all.
    const auto restored = testing_support::treeState(siteFolder());
    int stopped = 0;
    for (std::uintmax_t free = 0;; free += 4096) {
        SCOPED_TRACE(free);
        ASSERT_LT(stopped, 200) << "the run never found room";
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        run();
        if (site::gs().AbortFlag == 0)
            break;
        ++stopped;
        ASSERT_EQ(answers->boxes.size(), 1u);
        EXPECT_THAT(answers->boxes[0], ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        EXPECT_EQ(testing_support::treeState(siteFolder()), restored);
    }
    EXPECT_GT(stopped, 2);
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
