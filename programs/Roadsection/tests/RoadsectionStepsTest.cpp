// The route cross-section program as the surveyor clicks through it: the start on the
// current site, the file checks of the calculation step, the compute run with its clean-up
// of header-only observation files and its first page, the results list that keeps the
// field book read-only, the results table, and the end.
#include "corridor/forms/frmGR_Oudan.h"
#include "FaultInjection.h"
#include "frmRoadsectionData.h"
#include "frmRoadsectionKeisan.h"
#include "frmRoadsectionKekkaLis.h"
#include "frmRoadsectionSeika.h"
#include "RoadsectionFixture.h"
#include "route/bas_RoadsectionKeisan.h"
#include "route/RoadsectionResults.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <optional>

namespace zv::roadsection::tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
namespace data = route::bas_RoadsectionDataFile;

const char* kSyubo = route::bas_RoadsectionKeisan::kSyuboFile;

TEST_F(RoadsectionTest, FrameStartsOnTheCurrentSiteWithTheRouteSectionKinds)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "横断測量  " + site::gs().GenbaFolder);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->caption(), "横断測量");
    std::vector<std::string> captions;
    for (QPushButton* b : {panel()->cmdData, panel()->cmdKeisan, panel()->cmdGKS, panel()->cmdKekka, panel()->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ElementsAre("観測データ 作成", "横 断 計 算", "横断面グラフィックス", "各種結果表示・出力", "終了"));
    // The panel's load makes the section windows open on the route cross-sections.
    EXPECT_EQ(site::gs().SurveyKind, 1);
    EXPECT_EQ(site::gs().ViewKind, 2);
    panel()->cmdData->click();
    EXPECT_EQ(ui::backColor(panel()->SSPanel[1]), 0x00FF00u);
    ASSERT_NE(panel()->dataMenu(), nullptr);
    // The next step closes the data menu.
    panel()->cmdKekka->click();
    EXPECT_EQ(panel()->dataMenu(), nullptr);
    EXPECT_NE(panel()->resultsList(), nullptr);
    EXPECT_EQ(ui::backColor(panel()->SSPanel[1]), ui::backColor(panel()->SSPanel[2]));
}

// The sections hang on the longitudinal stations: without the longitudinal results the
// step says so first, whatever observation files there are.
TEST_F(RoadsectionTest, CalculationStepChecksTheLongitudinalResultsThenTheObservations)
{
    putHandFile();
    putLines(data::kRouteFile, header());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "縦断測量の結果ファイルがありません。\n\n縦断測量の「縦断計算」からやり直してください。");
        panel()->cmdKeisan->click();
    }
    EXPECT_EQ(panel()->computeDialog(), nullptr);
    putProfile();
    std::filesystem::remove(sitePath(data::kRouteFile));
    std::filesystem::remove(sitePath(data::kRouteHandFile));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "観測データファイルがありません。\n\n「観測データ作成」からやり直してください。");
        panel()->cmdKeisan->click();
    }
    EXPECT_EQ(panel()->computeDialog(), nullptr);
    // The hand-typed file alone is enough.
    putHandFile();
    panel()->cmdKeisan->click();
    frmRoadsectionKeisan* dialog = panel()->computeDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtRosenMei->toPlainText().toStdString(), "県道１号");
    EXPECT_FALSE(dialog->txtRosenMei->isEnabled());
    EXPECT_EQ(dialog->txtPage->text().toStdString(), "1");
    EXPECT_TRUE(dialog->Option1->isChecked());
}

// A run: an observation file of its header and end line only (5 lines) goes, one with a
// line more stays; the sections are computed, the list ends with the good-end lines.
TEST_F(RoadsectionTest, ComputeRunDropsHeaderOnlyFilesAndComputes)
{
    putProfile();
    putHandFile();
    std::vector<std::string> five = header();
    five.emplace_back(data::kEndLine);
    ASSERT_EQ(five.size(), 5u);
    putLines(data::kRouteFile, five);
    panel()->cmdKeisan->click();
    frmRoadsectionKeisan* dialog = panel()->computeDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->cmdStart->click();
    EXPECT_FALSE(siteHas(data::kRouteFile));
    EXPECT_TRUE(siteHas(data::kRouteHandFile));
    EXPECT_EQ(dialog->StationCount, 2);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    site::forms::frmKaniGosa* list = panel()->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "横断測量計算");
    const auto shown = list->lines();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(shown.end() - 4, shown.end()),
                ElementsAre("計算が正常に終了しました。", "計算簿・成果表の出力は、断面確認後にして",
                            std::string(34, ' ') + "ください。", ""));
    const auto results = route::readRoadsectionResults(siteFolder());
    ASSERT_TRUE(results);
    ASSERT_EQ(results->stations.size(), 1u);
    EXPECT_EQ(results->stations[0].name, "NO.1");
    EXPECT_TRUE(dialog->txtPage->isVisible());

    // Six lines stay; an emptied page box starts the field book at page 0.
    std::vector<std::string> six = header();
    six.push_back(data::separator("LeE", 59));
    six.emplace_back(data::kEndLine);
    putLines(data::kRouteFile, six);
    dialog->txtPage->setText("");
    dialog->cmdStart->click();
    EXPECT_TRUE(siteHas(data::kRouteFile));
    EXPECT_THAT(lines(kSyubo)[1], HasSubstr(std::string(100, ' ') + "Page   0"));
}

// A run that stops, on a cut observation file or a full disk, leaves every file of the site
// as the sound run before left it: the book, the results and the observation file of a
// header alone, which goes only with the results of a run that went through.
TEST_F(RoadsectionTest, ARunThatStopsLeavesTheSiteAsItWas)
{
    putProfile();
    putHandFile();
    panel()->cmdKeisan->click();
    frmRoadsectionKeisan* dialog = panel()->computeDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->cmdStart->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    ASSERT_TRUE(route::readRoadsectionResults(siteFolder()));
    const std::vector<std::string> sound = lines(data::kRouteHandFile);
    std::vector<std::string> five = header();
    five.emplace_back(data::kEndLine);

    // A total-station shot of NO.1 whose vertical angle the angle conversion cannot hold.
    std::vector<std::string> angle = header();
    data::HandConditions conditions;
    conditions.station = "NO.1";
    angle.push_back(data::handTr1("Tr1", conditions));
    angle.push_back(data::handTr2(conditions));
    angle.emplace_back("Tr3,");
    angle.push_back(data::handTr4("C", "1.500", ""));
    const std::string shot[5] = {"1", "1.500", "40000.0000", "5.000", ""};
    angle.push_back(data::handRow("TrL", shot));
    const std::string angleLine = std::to_string(angle.size());
    angle.push_back(data::separator("LeE", 59));
    angle.emplace_back(data::kEndLine);

    struct Case {
        const char* what;
        std::vector<std::string> hand;
        rlim_t fileLimit;   // 0: none
        std::string says;   // in the box; empty: any text
    };
    const Case cases[] = {
        {"a cut observation file", std::vector<std::string>(sound.begin(), sound.end() - 3), 0, ""},
        {"a full disk", sound, 64, "ディスクの空き容量が不足しています。"},
        {"an angle beyond the conversion", angle, 0,
         std::string(data::kRouteHandFile) + " の " + angleLine + " 行目を読めません。（4 番目の項目「40000.0000」が角度の範囲を超えています）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putLines(data::kRouteHandFile, c.hand);
        putLines(data::kRouteFile, five);
        const auto before = testing_support::treeState(siteFolder());
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, ::testing::_, ::testing::_);
            std::optional<testing_support::FileSizeLimit> full;
            if (c.fileLimit)
                full.emplace(c.fileLimit);
            dialog->cmdStart->click();
            dialogs->verifyAllUsed();
            if (!c.says.empty()) {
                EXPECT_THAT(dialogs->records()[0].text, HasSubstr(c.says));
            }
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    }
}

// The results list: every click, on any entry, leaves the field book read-only; each entry
// opens its own file, the code table from the program folder in the PDF viewer.
TEST_F(RoadsectionTest, EveryResultsListClickLeavesTheFieldBookReadOnly)
{
    ScopedLauncher launcher;
    site::writeAcrobatPath("/usr/bin/pdf");
    panel()->cmdKekka->click();
    frmRoadsectionKekkaLis* list = panel()->resultsList();
    ASSERT_NE(list, nullptr);
    std::vector<std::string> entries;
    for (int i = 0; i < list->List1->count(); ++i)
        entries.push_back(list->List1->item(i)->text().toStdString());
    EXPECT_THAT(entries, ElementsAre("0.横断測量コード表", "1.電子野帳の観測データファイル", "2.手 入 力の観測データファイル",
                                     "3.観 測 手 簿", "4.横断結果ファイル", "5.成　果　表"));
    const auto perms = std::filesystem::perms::owner_write;
    for (int i = 0; i < 6; ++i) {
        putLines(kSyubo, {"book"});
        std::filesystem::permissions(sitePath(kSyubo), perms, std::filesystem::perm_options::add);
        ASSERT_FALSE(readOnly(kSyubo));
        list->List1_Click(i);
        EXPECT_TRUE(readOnly(kSyubo)) << i;
        std::filesystem::permissions(sitePath(kSyubo), perms, std::filesystem::perm_options::add);
        std::filesystem::remove(sitePath(kSyubo));
    }
    std::vector<std::string> opened;
    for (const auto& launch : launcher.recorder()->launches)
        opened.push_back(launch.arguments.back());
    const std::string p = site::gs().ProgramFolder, s = site::gs().GenbaFolder;
    EXPECT_THAT(opened, ElementsAre(p + "RoadsectionCode.pdf", s + "RoadsectionData.dat", s + "RoadsectionData_T.dat",
                                    s + "RoadsectionSyubo.txt", s + "RoadsectionKekka.sav"));
    // The last click opened the results-table dialog beside the list, afresh on every click.
    ASSERT_NE(list->tableDialog(), nullptr);
    EXPECT_NEAR(list->tableDialog()->Left(), 7700, 15);
    list->tableDialog()->txtPage->setText("7");
    list->List1_Click(5);
    EXPECT_EQ(list->tableDialog()->txtPage->text().toStdString(), "1");
}

// The results table after a calculation: written from the chosen page, made read-only and
// shown; without results the box says where to go back to and nothing is shown.
// The first pages typed as a surveyor types them, then 計算開始 and 作成開始: what is no
// whole page (a comma, a letter, beyond 16 bits) is refused naming the box, and no book or
// table is written; a page typed full-width is taken as its ASCII reading.
TEST_F(RoadsectionTest, TypedPagesThatAreNoWholeNumberAreRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    putProfile();
    putHandFile();
    panel()->cmdKeisan->click();
    frmRoadsectionKeisan* compute = panel()->computeDialog();
    ASSERT_NE(compute, nullptr);
    struct Step {
        QLineEdit* box;
        QPushButton* start;
        const char* field;
        const char* file;
    };
    const auto refuses = [&](const Step& step) {
        for (const char* typed : {"2,5", "2a", "40000"}) {
            SCOPED_TRACE(typed);
            keyboard::clickInto(step.box);
            keyboard::retypeInto(step.box, typed);
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「") + step.field + "」の 「" + typed));
            QTest::mouseClick(step.start, Qt::LeftButton);
            EXPECT_EQ(dialogs->records().size(), 1u);
            EXPECT_FALSE(siteHas(step.file));
            EXPECT_TRUE(keyboard::hasFocus(step.box));
        }
    };
    refuses({compute->txtPage, compute->cmdStart, "観測手簿のページ", kSyubo});
    keyboard::retypeInto(compute->txtPage, "２");
    QTest::mouseClick(compute->cmdStart, Qt::LeftButton);
    EXPECT_THAT(lines(kSyubo)[1], HasSubstr(std::string(100, ' ') + "Page   2"));

    ScopedLauncher launcher;
    panel()->cmdKekka->click();
    panel()->resultsList()->List1_Click(5);
    frmRoadsectionSeika* table = panel()->resultsList()->tableDialog();
    ASSERT_NE(table, nullptr);
    refuses({table->txtPage, table->cmdStart, "帳票のページ", "RoadsectionSeika.txt"});
    keyboard::retypeInto(table->txtPage, "３");
    QTest::mouseClick(table->cmdStart, Qt::LeftButton);
    const auto written = lines("RoadsectionSeika.txt");
    ASSERT_GT(written.size(), 1u);
    EXPECT_EQ(written[1], std::string(100, ' ') + "Page   3");
}

TEST_F(RoadsectionTest, ResultsTableFromTheResultsList)
{
    ScopedLauncher launcher;
    panel()->cmdKekka->click();
    panel()->resultsList()->List1_Click(5);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "横断測量の結果ファイルがありません。\n\n「横断計算」からやり直してください。");
        panel()->resultsList()->tableDialog()->cmdStart->click();
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(siteHas("RoadsectionSeika.txt"));
    EXPECT_TRUE(launcher.recorder()->launches.empty());

    putProfile();
    putHandFile();
    panel()->cmdKeisan->click();
    panel()->computeDialog()->cmdStart->click();
    panel()->cmdKekka->click();
    panel()->resultsList()->List1_Click(5);
    frmRoadsectionSeika* dialog = panel()->resultsList()->tableDialog();
    dialog->txtPage->setText("3");
    dialog->cmdStart->click();
    EXPECT_EQ(panel()->resultsList()->tableDialog(), nullptr);
    EXPECT_TRUE(readOnly("RoadsectionSeika.txt"));
    const auto table = lines("RoadsectionSeika.txt");
    ASSERT_GT(table.size(), 6u);
    EXPECT_EQ(table[1], std::string(100, ' ') + "Page   3");
    EXPECT_EQ(table[5], "          測点名 [ NO.1          ]   追加距離 =      20.000");
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), site::gs().GenbaFolder + "RoadsectionSeika.txt");
}

// A results table that cannot be made, for results that are gone or a full disk, shows
// one box and leaves the table before (read-only, as the viewer left it) byte for byte.
TEST_F(RoadsectionTest, AResultsTableThatCannotBeMadeKeepsTheTableBefore)
{
    ScopedLauncher launcher;
    putProfile();
    putHandFile();
    panel()->cmdKeisan->click();
    panel()->computeDialog()->cmdStart->click();
    panel()->cmdKekka->click();
    panel()->resultsList()->List1_Click(5);
    panel()->resultsList()->tableDialog()->cmdStart->click();
    ASSERT_TRUE(readOnly("RoadsectionSeika.txt"));
    const std::filesystem::path table = siteFolder() / "RoadsectionSeika.txt";
    const std::filesystem::path results = siteFolder() / "RoadsectionKekka.sav";
    const std::string before = testing_support::fileBytes(table);
    const std::string resultBytes = testing_support::fileBytes(results);
    const auto mode = std::filesystem::status(table).permissions();

    std::optional<testing_support::FileSizeLimit> full;
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* title;
        ::testing::Matcher<const std::string&> box;
    } cases[] = {
        {"no results", [&] { std::filesystem::remove(results); }, "エラー", HasSubstr("横断測量の結果ファイルがありません。")},
        {"a full disk", [&] { full.emplace(64); }, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        panel()->resultsList()->List1_Click(5);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, c.title, c.box);
            panel()->resultsList()->tableDialog()->cmdStart->click();
            full.reset();
            dialogs->verifyAllUsed();
        }
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::fileBytes(table), before);
        EXPECT_EQ(std::filesystem::status(table).permissions(), mode);
        testing_support::putBytes(results, resultBytes);
    }
    EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
}

// The graphics step shows the route cross-sections in the standard drawing; without
// results the window says so and closes, leaving the stop flag up.
TEST_F(RoadsectionTest, GraphicsStepShowsTheComputedSections)
{
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK);
        panel()->cmdGKS->click();
    }
    EXPECT_EQ(panel()->graphicsWindow(), nullptr);
    EXPECT_EQ(site::gs().AbortFlag, 1);

    putProfile();
    putHandFile();
    panel()->cmdKeisan->click();
    panel()->computeDialog()->cmdStart->click();
    panel()->cmdGKS->click();
    EXPECT_EQ(panel()->computeDialog(), nullptr);
    corridor::forms::frmGR_Oudan* w = panel()->graphicsWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->RouteVariant());
    EXPECT_EQ(site::gs().SurveyKind, 1);
    EXPECT_EQ(site::gs().ViewKind, 2);
    // The next step closes it.
    panel()->cmdKekka->click();
    EXPECT_EQ(panel()->graphicsWindow(), nullptr);
}

TEST_F(RoadsectionTest, EndButtonClearsTheKindsAndEndsTheProgram)
{
    panel()->cmdEnd->click();
    EXPECT_EQ(site::gs().SurveyKind, 0);
    EXPECT_EQ(site::gs().ViewKind, 0);
    EXPECT_FALSE(frame->isLoaded());
}

}  // namespace
}  // namespace zv::roadsection::tests
