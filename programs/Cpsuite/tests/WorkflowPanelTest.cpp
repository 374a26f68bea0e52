// The total system's frame and workflow panel on an installed site: the flag file of a new
// site, the plot button, the tests each step makes of the earlier steps, the end with its
// question, and the results list with its listings, read-only books and report form.
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/EccentricFiles.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/files/StepFlags.h"
#include "control/forms/frmKaniKeisan.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "CpsuiteSteps.h"
#include "FaultInjection.h"
#include "frmCpsuite.h"
#include "frmT_Heikin.h"
#include "frmT_KekkaLis.h"
#include "frmT_Koutei.h"
#include "frmT_KouteiData.h"
#include "frmT_Mokuzi.h"
#include "frmT_Suihei.h"
#include "frmT_SuiheiData.h"
#include "MDICpsuite.h"
#include "ProgramSiteFixture.h"
#include "SimpleNetworkSample.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::cpsuite {
namespace {

using ::testing::HasSubstr;
using site::gs;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

class WorkflowPanelTest : public testing_support::ProgramSiteFixture<MDICpsuite> {
protected:
    WorkflowPanelTest() : ProgramSiteFixture(9) {}
    void SetUp() override
    {
        ProgramSiteFixture::SetUp();
        ASSERT_NE(frame->panel(), nullptr);
        gs().ViewerPath = "/usr/bin/true";
    }
    frmCpsuite& panel() { return *frame->panel(); }
    bool readOnly(const std::string& name) const
    {
        return (std::filesystem::status(siteFolder() / name).permissions() & std::filesystem::perms::owner_write) ==
               std::filesystem::perms::none;
    }
    // Shots of the windows for a look, when ZV_SCREENSHOTS names a folder.
    static void shoot(QWidget* w, const char* name)
    {
        if (const char* dir = std::getenv("ZV_SCREENSHOTS"))
            w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
};

TEST_F(WorkflowPanelTest, NewSiteGetsEmptyFlagFileAndTheAdjustmentNeedsEveryCheck)
{
    EXPECT_EQ(frame->caption(), "基準点測量トータルシステム  " + gs().GenbaFolder);
    ASSERT_TRUE(std::filesystem::exists(siteFolder() / "T_Kakusyu.sav"));
    EXPECT_EQ(std::filesystem::file_size(siteFolder() / "T_Kakusyu.sav"), 0u);
    EXPECT_EQ(control::readStepFlags(siteFolder()).flags, (std::array<int16_t, 5>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(frame->plotButtonVisible());
    EXPECT_EQ(gs().PlotMode, 14);
    EXPECT_EQ(panel().cmdHeikin->text().toStdString(), "平  均  計  算");
    frame->resize(1100, 800);
    shoot(frame.get(), "MDICpsuite");

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "平均計算",
                               "高低角の補正計算がありません。\n\n「各種計算」、「高低角の補正計算」 からやり直してください。");
        panel().cmdHeikin->click();
        EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Exclamation);
    }
    EXPECT_EQ(ui::backColor(panel().SSPanel[4]), ui::RGB(0, 255, 0));
    EXPECT_EQ(panel().stepWindow(), nullptr);

    // Flag 4 (the eccentric reduction) is not needed; flag 5 is.
    for (int step : {1, 2, 3})
        control::setStepFlag(siteFolder(), step);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "平均計算", HasSubstr("水平位置の点検計算がありません。"));
        panel().cmdHeikin->click();
    }
    control::setStepFlag(siteFolder(), 5);
    control::writeAdjustmentKind(siteFolder(), {0, 3});
    panel().cmdHeikin->click();
    EXPECT_NE(dynamic_cast<frmT_Heikin*>(panel().stepWindow()), nullptr);

    // The next button closes the step window before it tests anything.
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "エラー", HasSubstr("観測データがありません。"));
    panel().cmdKeisan->click();
    EXPECT_EQ(panel().stepWindow(), nullptr);
}

TEST_F(WorkflowPanelTest, PlotButtonShowsOnlyWhenTheVerticalAnglesAreCorrected)
{
    control::setStepFlag(siteFolder(), 1);
    MDICpsuite again;
    again.showFrame();
    EXPECT_TRUE(again.plotButtonVisible());
    again.unload();
}

// The observation and check-survey menus open beside the workflow panel, not over it.
TEST_F(WorkflowPanelTest, StepMenusOpenBesideThePanel)
{
    for (QPushButton* step : {panel().cmdKansoku, panel().cmdTenken}) {
        step->click();
        QWidget* menu = nullptr;
        for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList())
            if (sub->isVisible() && sub->widget() != &panel()) menu = sub;
        ASSERT_NE(menu, nullptr) << step->text().toStdString();
        EXPECT_GE(menu->x(), panel().container()->geometry().right()) << step->text().toStdString();
    }
}

// The route entry of the height check keeps itself in front, as one window in the frame:
// its end button closes that window and ends the route file once.
TEST_F(WorkflowPanelTest, HeightCheckRouteEntryIsOneWindowInTheFrame)
{
    auto* menu = new frmT_Koutei(frame.get());
    menu->setDeleteOnUnload(true);
    frame->showChild(menu);
    menu->cmdDataIn->click();
    frmT_KouteiData* entry = nullptr;
    for (ui::Form* f : frame->childForms())
        if (auto* e = qobject_cast<frmT_KouteiData*>(f)) entry = e;
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isWindow());
    ASSERT_NE(entry->subWindow(), nullptr);
    EXPECT_TRUE(entry->subWindow()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList()) EXPECT_NE(sub->widget(), nullptr);

    entry->Combo1->setEditText(ui::qs("３級 基準点測量"));
    entry->Option[5]->click();
    for (const char* name : {"K1", "P2", "K2"}) entry->AddRoutePoint(name);
    entry->cmdWrite->click();
    entry->cmdEnd->click();
    EXPECT_FALSE(entry->isLoaded());
    EXPECT_FALSE(entry->subWindow()->isVisible());
    for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList()) {
        if (sub->isVisible()) {
            EXPECT_EQ(qobject_cast<frmT_KouteiData*>(sub->widget()), nullptr);
        }
    }
    const auto lines = text::readLines(siteFolder() / "T_KouteiData.dat");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("** DATA END **") != std::string::npos; }),
              1);
    menu->unload();
}

// The route entry of the horizontal check opens as one window in the frame as well,
// not as a window of its own over the frame.
TEST_F(WorkflowPanelTest, HorizontalCheckRouteEntryIsOneWindowInTheFrame)
{
    control::writeAdjustmentKind(siteFolder(), {0, 1});
    auto* menu = new frmT_Suihei(frame.get());
    menu->setDeleteOnUnload(true);
    frame->showChild(menu);
    menu->cmdDataIn_Click();
    frmT_SuiheiData* entry = menu->dataWindow();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isLoaded());
    EXPECT_FALSE(entry->isWindow());
    ASSERT_NE(entry->subWindow(), nullptr);
    EXPECT_EQ(entry->subWindow()->mdiArea(), frame->mdiArea());
    for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList()) EXPECT_NE(sub->widget(), nullptr);
    menu->unload();
}

TEST_F(WorkflowPanelTest, CalculationsNameTheFirstMissingFile)
{
    putLines("T_KansokuData.dat", {"x"});
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "エラー",
                           "平均縮尺係数が計算されていません。\n\n「既知点データ作成」 「既知点に関する計算」 "
                           "「平均縮尺係数の計算」\n\nを実行してください。");
    panel().cmdKeisan->click();
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
}

TEST_F(WorkflowPanelTest, ResultTablesNeedAnAdjustmentOfThisRun)
{
    putLines("XYmou_Kekka.sav", {"x"});   // results of an earlier run carry no date
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
    panel().cmdSeika->click();
}

TEST_F(WorkflowPanelTest, TheSimpleAdjustmentLeadsToTheResultTables)
{
    // The site as the checks of an earlier session left it: their flags, the reduced
    // observations and the simple network input built by the data menu (an arbitrary
    // system, so the tables need no geoid model).
    for (int step : {1, 2, 3, 5})
        control::setStepFlag(siteFolder(), step);
    control::ReducedObservation a1;
    a1.StationName = "A1";
    control::writeReducedObservations(siteFolder(), {a1});
    control::writeNetworkLines(siteFolder(), control::networkDataLines(testing_support::twoRouteSimpleNetwork("簡易網試験")));
    text::atomicWriteLines(std::filesystem::path(gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    // The program started as its main starts it, with the result-table menu among its steps.
    frame.reset();
    frame = std::make_unique<MDICpsuite>();
    frame->setSteps(makeCpsuiteSteps(frame.get()));
    frame->showFrame();
    ASSERT_NE(frame->panel(), nullptr);

    panel().cmdHeikin->click();
    auto* chooser = dynamic_cast<frmT_Heikin*>(panel().stepWindow());
    ASSERT_NE(chooser, nullptr);
    chooser->cmdKani->click();
    ASSERT_NE(chooser->subMenu(), nullptr);
    chooser->subMenu()->cmdkeisan->click();
    control::forms::frmKaniKeisan* run = chooser->subMenu()->simpleRunForm();
    ASSERT_NE(run, nullptr);
    run->Option4->click();
    run->txtNen->setText("2024");
    run->txtTuki->setText("5");
    run->txtDay->setText("6");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "簡易水平網平均計算", HasSubstr("計算を続ける ？"));
        dialogs->expectMessage(ui::Answer::Yes, "簡易水平網 計算結果", HasSubstr("計算を続ける ？"));
        dialogs->expectMessage(ui::Answer::Yes, "簡易高低網平均計算", HasSubstr("計算を続ける ？"));
        run->cmdStart->click();
    }
    ASSERT_EQ(gs().AbortFlag, 0);

    panel().cmdSeika->click();
    auto* menu = frame->findChild<control::forms::frmT_Seika*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isLoaded());
    ui::testing::ScopedModals modals;
    modals.expect<control::forms::frmTrv_属性Data>([](control::forms::frmTrv_属性Data& w) { w.cmdWrite->click(); });
    menu->cmdZokuseiData->click();
    menu->cmdComment->click();
    ASSERT_NE(menu->commentWindow(), nullptr);
    menu->commentWindow()->cmdKaisi->click();   // keeps the comments as shown
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "簡易網 成果表作成", "**  成果表作成 終了  **");
        menu->cmdSeika->click();
    }
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_FALSE(lines("Kani_Seika_Keisen.txt").empty());
    EXPECT_THAT(lines("Seika_ST.txt"), ::testing::Contains(HasSubstr("2024年 5月 6日")));

    // The attribute data the surveyor edited stay when their window is closed unwritten,
    // and when the network it lists cannot be read (the window then closes after its box).
    putLines(control::kAttributeFile, {"edited by the surveyor"});
    const auto edited = testing_support::fileBytes(siteFolder() / control::kAttributeFile);
    const auto network = testing_support::fileBytes(siteFolder() / control::kSimpleNetworkFile);
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "network cut short" : "closed unwritten");
        if (damaged)
            testing_support::putBytes(siteFolder() / control::kSimpleNetworkFile, network.substr(0, network.size() / 2));
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "基準点属性ﾃﾞｰﾀ作成", "編集済みの 「 基準点属性データ 」 が失われます。");
        if (damaged)
            dialogs->expectMessage(ui::Answer::OK, ::testing::_, ::testing::_);
        ui::testing::ScopedModals attributes;
        if (!damaged)
            attributes.expect<control::forms::frmTrv_属性Data>([&](control::forms::frmTrv_属性Data& w) {
                EXPECT_TRUE(w.cmdWrite->isEnabled());
                w.cmdEnd->click();
            });
        menu->cmdZokuseiData->click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(attributes.pending(), 0u);
        EXPECT_EQ(testing_support::fileBytes(siteFolder() / control::kAttributeFile), edited);
    }
}

TEST_F(WorkflowPanelTest, RegistrationFollowsTheAdjustmentKind)
{
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "エラー", "* 登録する点がありません。\n\n[ 平均計算 ] からやり直してください。");
        panel().cmdZahyou->click();
    }
    control::writeAdjustmentKind(siteFolder(), {0, 3});   // only the checks have run
    panel().cmdZahyou->click();
    EXPECT_EQ(panel().stepWindow(), nullptr);
    EXPECT_EQ(gs().GradeCode, 3);
}

TEST_F(WorkflowPanelTest, EndAsksBeforeUnregisteredResultsAreDeleted)
{
    putLines("Kani_H.sav", {"\"  1\"", "A,10"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Cancel, "終了", HasSubstr("座標ファイルへ登録していない結果は失われます。"));
        panel().cmdEnd->click();
    }
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / "Kani_H.sav"));
    EXPECT_TRUE(panel().isLoaded());
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "終了", ::testing::_);
    panel().cmdEnd->click();
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Kani_H.sav"));
    EXPECT_EQ(gs().PlotMode, 0);
}

TEST_F(WorkflowPanelTest, AccuracyTablesAreReplacedOnlyAfterOk)
{
    putLines("T_SeidoKanri_1.sei", {"old"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Cancel, "精度管理表作成", "既存の精度管理表が書き換えられます。\n\nよろしいですか ？");
        panel().cmdSeido->click();
    }
    EXPECT_EQ(lines("T_SeidoKanri_1.sei"), std::vector<std::string>{"old"});
    // No adjustment has run: the tables cannot be made and say so.
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", ::testing::_);
    dialogs->expectMessage(ui::Answer::OK, "エラー", HasSubstr("[ 各種計算 ]、[ 平均計算 ] からやり直してください。"));
    panel().cmdSeido->click();
    // The tables of the run before stay as they were.
    EXPECT_EQ(lines("T_SeidoKanri_1.sei"), std::vector<std::string>{"old"});
    EXPECT_EQ(gs().AbortFlag, 1);
}

TEST_F(WorkflowPanelTest, AccuracyTablesThatCannotBeMadeLeaveThoseBefore)
{
    // A simple adjustment's results, as its run leaves them.
    site::writeEraFile({"令和", 2018});
    control::resetOldRegulationFlag(siteFolder());
    control::resetEccentricDistances(siteFolder());
    control::writeAdjustmentKind(siteFolder(), {2, 3});
    control::writeRouteDeviation(siteFolder(), 1, {1, 0, 0, 0});
    control::writeRouteDeviation(siteFolder(), 2, {4, 0.021, 0.018, 0});
    control::writeRouteDeviation(siteFolder(), 3, {1, 12, 0.05, 0});
    control::RouteCoordinates xy;
    xy.areaNo = 9;
    xy.gradeCode = 3;
    xy.routes.push_back({"  1", {{"K1", 0, 0, 100, 0}, {"P1", 100, 0, 100, 0}, {"P2", 200, 0, 0, 0}}});
    control::writeRouteCoordinates(siteFolder(), xy);
    text::atomicWriteLines(siteFolder() / control::kKnownPointDataFile,
                           {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,",
                            "    0, 測点名", control::knownPointDataRow(1, {"1", "K1", 0, 0, 5, 0})});
    text::atomicWrite(siteFolder() / control::kAccuracyRecordFile, "");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", "**  作成 終了  **");
        panel().cmdSeido->click();
    }
    ASSERT_EQ(gs().AbortFlag, 0);
    ASSERT_FALSE(lines("T_SeidoKanri_1.sei").empty());
    ASSERT_FALSE(lines("T_SeidoKanri_2.sei").empty());
    const std::filesystem::path deviations = siteFolder() / control::kRouteDeviationFile;
    const std::filesystem::path aside = siteFolder().parent_path() / "deviations.kept";

    // A missing result file: its box, and both tables of the sound run as they were.
    std::filesystem::rename(deviations, aside);
    auto before = testing_support::treeState(siteFolder());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", ::testing::_);
        dialogs->expectMessage(ui::Answer::OK, "エラー", HasSubstr("* 平均計算結果のファイルがありません。"));
        panel().cmdSeido->click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);

    // A full disk: one box, and the site as it was.
    std::filesystem::rename(aside, deviations);
    before = testing_support::treeState(siteFolder());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "精度管理表作成", ::testing::_);
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        testing_support::FileSizeLimit full(64);
        panel().cmdSeido->click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
}

TEST_F(WorkflowPanelTest, ResultsListListsMarksAndOpens)
{
    ScopedLauncher launcher;
    panel().cmdKekka->click();
    auto* list = dynamic_cast<frmT_KekkaLis*>(panel().stepWindow());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->List1->count(), 43);
    EXPECT_EQ(list->List1->item(42)->text().toStdString(), "34.基準点網図");
    EXPECT_EQ(list->List1->item(2)->text().toStdString(), "");
    shoot(list, "frmT_KekkaLis");

    putLines("T_Kibo.txt", {"book"});
    putLines("T_SeidoKanri_1.sei", {"table"});
    list->List1_Click(3);   // a blank row still marks the books
    EXPECT_TRUE(readOnly("T_Kibo.txt"));
    EXPECT_FALSE(readOnly("T_SeidoKanri_1.sei"));
    EXPECT_TRUE(launcher.recorder()->launches.empty());

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "簡易網平均計算データ", "「簡易網平均計算データ」 は存在しませんでした。");
        list->List1_Click(26);
    }
    list->List1_Click(12);
    auto* contents = dynamic_cast<frmT_Mokuzi*>(list->openedWindow());
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->ContentsKind, 3);
    list->List1_Click(13);
    EXPECT_EQ(list->openedWindow(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), gs().GenbaFolder + "T_Kibo.txt");

    // Row 34 follows the grade: an S・T book exists for grades 3 and 4 only.
    gs().GradeCode = 2;
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "成果表の為のＳ・Ｔ計算簿", HasSubstr("「成果表の為のＳ・Ｔ計算簿」はありません。"));
        list->List1_Click(34);
    }
    gs().GradeCode = 7;
    list->List1_Click(34);
    EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
}

// A fresh listing whose data cannot be read stops with one box and opens nothing: the
// listing before keeps its bytes and its read-only mark, marked or not.
TEST_F(WorkflowPanelTest, AListingThatStopsKeepsTheListingBeforeAndItsMark)
{
    ScopedLauncher launcher;
    panel().cmdKekka->click();
    auto* list = dynamic_cast<frmT_KekkaLis*>(panel().stepWindow());
    ASSERT_NE(list, nullptr);
    putLines(control::kKnownPointDataFile, {"", "作業名 ： 試験"});   // ends inside its heading
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "read-only" : "writable");
        putLines("T_KititenData.txt", {"the listing before"});
        text::setReadOnly(siteFolder() / "T_KititenData.txt", marked);
        const auto before = testing_support::treeState(siteFolder());
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, ::testing::_);
        list->List1_Click(4);
        dialogs->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        EXPECT_EQ(readOnly("T_KititenData.txt"), marked);
        text::setReadOnly(siteFolder() / "T_KititenData.txt", false);
    }
    EXPECT_TRUE(launcher.recorder()->launches.empty());
}

TEST_F(WorkflowPanelTest, ReportFormIsCopiedOnceAndAMissingFormSaysSo)
{
    ScopedLauncher launcher;
    site::writeExcelPath("/usr/bin/calc");
    frmT_KekkaLis list(frame.get());
    list.load();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "基準点現況調査報告書", HasSubstr("Trv_GenkyouTyousa.xls"));
        list.List1_Click(2);
    }
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / frmT_KekkaLis::kReportCopy));
    EXPECT_TRUE(launcher.recorder()->launches.empty());

    testing_support::putBytes(std::filesystem::path(gs().ProgramFolder) / frmT_KekkaLis::kReportTemplate, "FORM");
    // A copy the disk cannot hold is told in one box; no copy, nothing opened.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        testing_support::FileSizeLimit full(2);
        list.List1_Click(2);
        dialogs->verifyAllUsed();
    }
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / frmT_KekkaLis::kReportCopy));
    EXPECT_TRUE(launcher.recorder()->launches.empty());
    list.List1_Click(2);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / frmT_KekkaLis::kReportCopy), "FORM");
    // The site's copy may hold the user's entries: it is never replaced.
    testing_support::putBytes(siteFolder() / frmT_KekkaLis::kReportCopy, "FILLED");
    list.List1_Click(2);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / frmT_KekkaLis::kReportCopy), "FILLED");
    ASSERT_EQ(launcher.recorder()->launches.size(), 2u);
    EXPECT_EQ(launcher.recorder()->launches[1].arguments.back(), gs().GenbaFolder + frmT_KekkaLis::kReportCopy);
}

}  // namespace
}  // namespace zv::cpsuite
