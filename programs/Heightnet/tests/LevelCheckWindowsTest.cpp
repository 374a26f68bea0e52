// The windows of the check routes and of the result tables: the check-route editor and
// its step panel, the result-table panel and the levelling point attributes, reached
// from the program's step panel.
#include "control/files/AttributeDataFiles.h"
#include "control/files/LevelCheckFiles.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "FaultInjection.h"
#include "frmHeightnet.h"
#include "frmLevel_ZokuseiData.h"
#include "frmLevelHeikinSeika.h"
#include "frmLevelTenken.h"
#include "frmLevelTenkenData.h"
#include "HeightnetFixture.h"
#include "HeightnetSteps.h"
#include "site/forms/frmKaniGosa.h"
#include "site/InstallationSettings.h"
#include "TestFiles.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::heightnet::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ui::testing::ScopedDialogs;
using testing_support::fileBytes;
using testing_support::putBytes;
using testing_support::SmallDisk;
using ui::testing::ScopedModals;

// Pictures of the windows for a look, when ZV_SCREENSHOTS names a folder.
void shoot(QWidget* w, const char* name)
{
    if (const char* dir = std::getenv("ZV_SCREENSHOTS"))
        w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

class LevelCheckWindowsTest : public HeightnetTest {
protected:
    void SetUp() override
    {
        HeightnetTest::SetUp();
        site::gs().GenbaFolder = siteFolder().string() + "/";
        auto data = control::levelBannerLines("水準試験");
        data.insert(data.end(), {control::levelPointLine(1, "A", "10.0000", ""),
                                 control::levelPointLine(2, "B", "12.0000", ""), control::levelJunctionHeader(3),
                                 control::levelPointLine(4, "J", "11.0000", ""), control::levelObservationHeader(5),
                                 control::levelReferenceDateLine(6, ""), control::levelEndLine(7)});
        text::atomicWriteLines(sitePath(control::kLevelDataFile), data);
        control::writeLevelSummary(siteFolder(), {{"R1", "A", "J", 1.0, 1.01, 0, 0, 0},
                                                  {"R2", "J", "B", 1.0, 0.98, 0, 0, 0}});
    }
    void TearDown() override
    {
        panel_.reset();
        HeightnetTest::TearDown();
    }
    std::vector<std::string> checkData() const { return text::readLines(sitePath(control::kLevelCheckDataFile)); }
    // The mean result window, reached by the program's steps over the worked levelling
    // data: the step panel shown, the adjustment of the 2nd grade run on it, then 平均成果表
    // (none: nullptr).
    frmLevelHeikinSeika* resultsOfTheAdjustment()
    {
        text::atomicWriteLines(sitePath(control::kLevelDataFile), workedLevelData());
        panel_ = std::make_unique<frmHeightnet>(state, nullptr, makeHeightnetSteps(nullptr, state));
        panel_->showModeless();
        adjustOnThePanel(*panel_, 2);
        return windowShownBy<frmLevelHeikinSeika>("frmLevelHeikinSeika", [this] { panel_->cmdSeika->click(); });
    }
    std::unique_ptr<frmHeightnet> panel_;
};

TEST_F(LevelCheckWindowsTest, EditorAppendsCheckRoutesWithRunningLineNumbers)
{
    frmLevelTenkenData w(state);
    w.showModeless();
    ASSERT_EQ(w.List2->count(), 2);
    EXPECT_EQ(w.List2->item(0)->text().toStdString(), "R1    ");
    EXPECT_TRUE(w.Option[1]->isChecked());
    EXPECT_FALSE(w.Option[6]->isChecked() || w.Option[7]->isChecked());
    EXPECT_EQ(w.txtFileMei->text().toStdString(), "Level_TenkenData.dat");

    // No kind chosen: nothing is written and the routes stay.
    w.List2_Click(0);
    w.List2_Click(1);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "エラー", "路線の種類を選択してください。");
        w.cmdWrite->click();
    }
    EXPECT_FALSE(siteHas(control::kLevelCheckDataFile));
    EXPECT_EQ(w.chosenRoutes().size(), 2u);

    w.Option[3]->setChecked(true);
    w.Option[6]->setChecked(true);
    w.txtRosen->setText("2.5");
    w.cmdWrite->click();
    EXPECT_EQ(w.txtRosen->text(), "3");
    EXPECT_TRUE(w.chosenRoutes().empty());
    EXPECT_FALSE(w.Option[6]->isChecked());
    EXPECT_EQ(state.LevelGrade, 3);

    // A later grade does not change the head; the numbers go on from 5.
    w.Option[5]->setChecked(true);
    w.Option[7]->setChecked(true);
    w.List2_Click(1);
    shoot(&w, "frmLevelTenkenData");
    w.cmdWrite->click();
    w.cmdEnd->click();
    EXPECT_EQ(checkData(), (std::vector<std::string>{
                               "      ※※  水準網の点検計算 データ作成  ※※   [ Level_TenkenData.dat ]",
                               "作業名 ： 水準試験", "  等級 =, 3", "    1,     2,点検路線 , 1, 結合路線",
                               "    2, R1        ,", "    3, R2        ,", "    4,           ,",
                               "    5,     3,点検路線 , 2, 環閉合路線", "    6, R2        ,", "    7,           ,",
                               "    8,,,,** DATA END **"}));
}

// The route number is a number and the work name text the file holds: "2,5" (written
// as 2 before), "2a" or "𠮷" is refused naming the box, and nothing is written.
TEST_F(LevelCheckWindowsTest, EditorRefusesARouteNumberOrWorkNameItCannotWrite)
{
    namespace keyboard = ui::testing::keyboard;
    frmLevelTenkenData w(state);
    w.showModeless();
    w.activateWindow();
    w.List2_Click(0);
    w.Option[6]->setChecked(true);
    ScopedDialogs dialogs;
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{w.txtRosen, "2,5", "「点検路線」の 「2,5」"}, Case{w.txtRosen, "2a", "「点検路線」の 「2a」"},
                          Case{w.txtSagyou, "水準𠮷", "「作業名」の「𠮷」"}}) {
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(siteHas(control::kLevelCheckDataFile)) << c.typed;
        EXPECT_TRUE(keyboard::hasFocus(c.box)) << c.typed;
        keyboard::retypeInto(c.box, c.box == w.txtRosen ? "２" : "水準試験");
    }
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_THAT(checkData(), Contains("    1,     2,点検路線 , 1, 結合路線"));
}

TEST_F(LevelCheckWindowsTest, EditorEndedWithoutACheckRouteLeavesNoFile)
{
    frmLevelTenkenData w(state);
    w.showModeless();
    w.List2_Click(0);
    w.cmdEnd->click();
    EXPECT_FALSE(siteHas(control::kLevelCheckDataFile));
}

TEST_F(LevelCheckWindowsTest, EditorTakesAtMostFourHundredRoutes)
{
    frmLevelTenkenData w(state);
    w.showModeless();
    for (int i = 0; i < frmLevelTenkenData::kMaxRoutes; ++i)
        w.List2_Click(i % 2);
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "エラー", "路線数 Over Flow Max=400点");
    w.List2_Click(0);
    EXPECT_EQ(w.chosenRoutes().size(), 400u);
    EXPECT_EQ(w.List1->count(), 13);
}

TEST_F(LevelCheckWindowsTest, StepPanelRunsTheCheckAndShowsItsResults)
{
    frmHeightnet panel(state, nullptr, makeHeightnetSteps(nullptr, state));
    panel.showModeless();
    panel.cmdTenken->click();
    auto* checks = openWindow<frmLevelTenken>("frmLevelTenken");
    ASSERT_NE(checks, nullptr);
    shoot(checks, "frmLevelTenken");

    // データ作成 over an old file asks first; the editor then starts a new file.
    text::atomicWriteLines(sitePath(control::kLevelCheckDataFile), {"old"});
    {
        ScopedDialogs dialogs;
        ScopedModals modals;
        dialogs->expectMessage(ui::Answer::OK, "水準網 点検データ作成", "今までの点検データが失われます。");
        modals.expect<frmLevelTenkenData>([](frmLevelTenkenData& w) {
            w.Option[6]->setChecked(true);
            w.List2_Click(0);
            w.List2_Click(1);
            w.cmdWrite->click();
            w.cmdEnd->click();
        });
        checks->cmdDataIn->click();
    }
    EXPECT_EQ(checkData().size(), 8u);

    checks->cmdKeisan->click();
    auto* list = checks->resultList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle().toStdString(), "水準網点検計算");
    EXPECT_EQ(list->Label1->text().toStdString(), "   点　検　結　果");
    EXPECT_THAT(list->lines(), Contains("      1     -10.0       21.2        ◯"));
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(control::readLevelCheckResults(siteFolder()).routes.size(), 1u);
    const std::vector<std::string> goodData = text::readLines(sitePath(control::kLevelCheckDataFile));

    // A connecting route that ends at the junction stops with the data-error box.
    text::atomicWriteLines(sitePath(control::kLevelCheckDataFile),
                           {"h", "w", "  等級 =, 1", control::levelCheckHeaderLine(1, 1, 1),
                            control::levelCheckRouteLine(2, "R1"), control::levelCheckRouteEndLine(3),
                            control::levelCheckDataEndLine(4)});
    // It leaves the book and the results of the sound run before as they were.
    auto before = testing_support::treeState(siteFolder());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "水準網 点検計算", "  1 点検路線  データエラー  計算結果を参照してください。");
        checks->cmdKeisan->click();
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_THAT(checks->resultList()->lines(), Contains("  ** データエラー **"));
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    EXPECT_EQ(control::readLevelCheckResults(siteFolder()).routes.size(), 1u);

    // So does a disk that fills, with one box.
    text::atomicWriteLines(sitePath(control::kLevelCheckDataFile), goodData);
    before = testing_support::treeState(siteFolder());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        testing_support::FileSizeLimit full(64);
        checks->cmdKeisan->click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
}

void writeResults(const std::filesystem::path& site)
{
    text::atomicWriteLines(site / control::kLevelResultFile,
                           {"水準試験", control::levelResultHeaderLine(4, 0), control::levelResultRouteLine("R1"),
                            control::levelResultPointLine("A", 10.0, 4), control::levelResultDistanceLine(1.0),
                            control::levelResultPointLine("J", 11.0075, 4), control::levelResultRouteLine("R2"),
                            control::levelResultPointLine("J", 11.0075, 4), control::levelResultDistanceLine(1.0),
                            control::levelResultPointLine("B", 12.0, 4)});
}

TEST_F(LevelCheckWindowsTest, ResultPanelWritesTheTablesAndOpensTheNumericData)
{
    frmLevelHeikinSeika* results = resultsOfTheAdjustment();
    ASSERT_NE(results, nullptr);
    shoot(results, "frmLevelHeikinSeika");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成",
                               "平均成果表が作成されていません。\n\n「平均成果表の作成」 からやり直してください。");
        results->cmdSeikaSuuti->click();
    }
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "**  作成 終了  **");
        results->cmdHeikinSeika->click();
    }
    EXPECT_THAT(text::readLines(sitePath("Level_Seika1.txt")), Contains(HasSubstr("２　級  水　準　測　量")));
    EXPECT_FALSE(siteHas("Level_Seika2.txt"));
    {
        // Rewriting asks first; Cancel keeps the table.
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Cancel, "平均成果表の作成", "既存の平均成果表が書き換えられます。\n\nよろしいですか？");
        results->cmdHeikinSeika->click();
    }
    EXPECT_TRUE(siteHas("Level_Seika1.txt"));

    // A rewrite that stops on a missing or damaged result file or a full disk keeps the
    // table of the run before, byte for byte, and says why.
    const std::string table = testing_support::fileBytes(sitePath("Level_Seika1.txt"));
    const std::string results_ = testing_support::fileBytes(sitePath(control::kLevelResultFile));
    auto failedRewrite = [&](const std::function<void()>& damage, const char* what) {
        SCOPED_TRACE(what);
        damage();
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "既存の平均成果表が書き換えられます。\n\nよろしいですか？");
        dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ");
        {
            testing_support::FileSizeLimit full(std::string(what) == "full disk" ? table.size() / 2 : 1u << 30);
            results->cmdHeikinSeika->click();
        }
        EXPECT_EQ(dialogs->records().size(), 2u);
        EXPECT_EQ(testing_support::fileBytes(sitePath("Level_Seika1.txt")), table);
        std::filesystem::remove_all(sitePath(control::kLevelResultFile));
        testing_support::putBytes(sitePath(control::kLevelResultFile), results_);
    };
    failedRewrite([&] { std::filesystem::remove(sitePath(control::kLevelResultFile)); }, "missing result file");
    failedRewrite([&] {
        std::filesystem::remove(sitePath(control::kLevelResultFile));
        std::filesystem::create_directory(sitePath(control::kLevelResultFile));
    }, "a folder in the result file's place");
    failedRewrite([] {}, "full disk");

    // With the results of the survey before, the two tables go together: an old result
    // file that ends early stops the variation table, and the mean table stays that of the
    // run before as well.
    site::writeEraFile({"令和", 2018});
    auto dated = text::readLines(sitePath(control::kLevelResultFile));
    dated.at(1) = control::levelResultHeaderLine(4, 2024.0401);
    text::atomicWriteLines(sitePath(control::kLevelResultFile), dated);
    text::atomicWriteLines(sitePath(control::kLevelOldResultFile), dated);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "既存の平均成果表が書き換えられます。\n\nよろしいですか？");
        dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "**  作成 終了  **");
        results->cmdHeikinSeika->click();
    }
    ASSERT_TRUE(siteHas("Level_Seika2.txt"));
    const auto tables = testing_support::treeState(siteFolder());
    // New results (B a centimetre higher) beside the damaged old file.
    auto higher = dated;
    higher.back() = control::levelResultPointLine("B", 12.01, 4);
    text::atomicWriteLines(sitePath(control::kLevelResultFile), higher);
    text::atomicWriteLines(sitePath(control::kLevelOldResultFile), std::vector<std::string>(dated.begin(), dated.begin() + 4));
    const auto before = testing_support::treeState(siteFolder());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "既存の平均成果表が書き換えられます。\n\nよろしいですか？");
        dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ");
        results->cmdHeikinSeika->click();
    }
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    EXPECT_EQ(before.at("Level_Seika1.txt"), tables.at("Level_Seika1.txt"));
    std::filesystem::remove(sitePath(control::kLevelOldResultFile));

    results->cmdSeikaSuuti->click();
    auto* numeric = results->numericData();
    ASSERT_NE(numeric, nullptr);
    EXPECT_EQ(site::gs().PlotPickForm, 3);
    EXPECT_EQ(numeric->Mode(), 3);
    EXPECT_TRUE(numeric->isVisible());
}

// The levelling numeric data typed as a surveyor types them, along the window's Enter
// chain from the business name through the year to the button: the year in full-width
// digits is written as its ASCII reading, and every point goes in with the height of the
// adjustment's results.
TEST_F(LevelCheckWindowsTest, NumericDataTypedWithTheInputMethodHoldTheYearAndTheAdjustedHeights)
{
    namespace keyboard = ui::testing::keyboard;
    frmLevelHeikinSeika* results = resultsOfTheAdjustment();
    ASSERT_NE(results, nullptr);
    ui::testing::ScopedDialogs dialogs;
    {
        ui::testing::ScopedModals modals;
        modals.expect<frmLevel_属性Data>([](frmLevel_属性Data& w) { w.cmdWrite->click(); });
        results->cmdZokuseiData->click();
        ASSERT_EQ(modals.pending(), 0u);
    }
    dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "**  作成 終了  **");
    results->cmdHeikinSeika->click();
    results->cmdSeikaSuuti->click();
    dialogs->verifyAllUsed();
    auto* numeric = results->numericData();
    ASSERT_NE(numeric, nullptr);

    keyboard::clickInto(numeric->txtTitol);
    keyboard::retypeInto(numeric->txtTitol, "令和７年度　水準測量");
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::waitForFocus(numeric->txtNen));
    keyboard::retypeInto(numeric->txtNen, "２０２５");
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::waitForFocus(numeric->cmdSakusei));
    dialogs->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
    numeric->cmdSakusei->click();
    dialogs->verifyAllUsed();

    const auto lines = text::readLines(sitePath("水準成果数値データ.txt"));
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Z01,令和７年度　水準測量,");
    EXPECT_EQ(lines[2], "Z03,2025年度平均成果,");
    // Each new point with its adjusted height, as the results hold it.
    const auto adjusted = control::readLevelResults(sitePath(control::kLevelResultFile));
    int points = 0;
    for (const auto& r : adjusted.lines) {
        if (r.kind != 2 || r.item1 == "A" || r.item1 == "B")
            continue;
        ++points;
        SCOPED_TRACE(r.item1);
        char height[32];
        std::snprintf(height, sizeof height, "%.4f", r.height());
        EXPECT_THAT(lines, Contains(::testing::AllOf(::testing::StartsWith("S01,"),
                                                     HasSubstr("," + r.item1 + ","),
                                                     HasSubstr(std::string(",") + height + ","))));
    }
    EXPECT_GT(points, 0);
    // Closed as the surveyor closes them: no window is left to take the next test's keys.
    const QPointer<frmLevelHeikinSeika> shown = results;
    results->cmdEnd->click();
    EXPECT_TRUE(!shown || !shown->isVisible());
}

TEST_F(LevelCheckWindowsTest, AttributeWindowListsKnownThenNewPointsAndWrites)
{
    writeResults(siteFolder());
    state.LevelGrade = 3;
    site::gs().AreaNo = 9;
    frmLevel_属性Data w(state);
    w.showModeless();
    ASSERT_EQ(w.PointCount(), 3);
    EXPECT_EQ(w.SS1->GetText(1, 1), "A");
    EXPECT_EQ(w.SS1->GetText(2, 1), "");
    EXPECT_EQ(w.SS1->GetText(1, 3), "J");
    EXPECT_EQ(w.SS1->GetText(2, 3), "23:３級水準点");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "23:３級水準点");
    EXPECT_EQ(w.txtArea->text().toStdString(), "9");
    shoot(&w, "frmLevel_ZokuseiData");

    w.Combo1->setCurrentIndex(w.Combo1->findText("11:一等水準点"));
    w.Combo1_Click();
    EXPECT_EQ(w.SS1->GetText(2, 1), "11:一等水準点");
    w.SS1->SetText(2, 3, "24:４級水準点");
    w.SS1->SetText(3, 3, "-1234.5");
    w.cmdWrite->click();
    EXPECT_FALSE(w.isLoaded());
    const auto l = text::readLines(sitePath(control::kLevelAttributeFile));
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[2], "Area =,  9");
    EXPECT_EQ(l[4], "A         , 11:一等水準点," + std::string(13, ' ') + "," + std::string(13, ' ') + ",");
    EXPECT_EQ(l[6], "J         , 24:４級水準点,    -1234.500," + std::string(13, ' ') + ",");
}

// A cell being edited as 書き込み is clicked is checked as well: a name with a comma or an
// X typed "1234,5" is refused naming the cell and the file is not written; full-width
// digits are written as ASCII.
TEST_F(LevelCheckWindowsTest, AttributeCellsAreWrittenAsTypedOrRefused)
{
    namespace keyboard = ui::testing::keyboard;
    writeResults(siteFolder());
    state.LevelGrade = 3;
    site::gs().AreaNo = 9;
    frmLevel_属性Data w(state);
    w.showModeless();
    w.activateWindow();
    struct Case {
        int col;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{1, "J,2", "3 行目の「点名称」に「,」"}, Case{3, "1234,5", "3 行目の「Ｘ」の 「1234,5」"}}) {
        SCOPED_TRACE(c.typed);
        w.SS1->SetFocus();
        w.SS1->SetActiveCell(c.col, 3);
        keyboard::type(c.typed);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr(c.named));
            QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
            QApplication::processEvents();
        }
        EXPECT_TRUE(w.isLoaded());
        EXPECT_FALSE(siteHas(control::kLevelAttributeFile));
        keyboard::retypeInto(w.SS1, c.col == 1 ? "J" : "－１２３４．５");
    }
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    const auto l = text::readLines(sitePath(control::kLevelAttributeFile));
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[6], "J         , 23:３級水準点,    -1234.500," + std::string(13, ' ') + ",");
}

TEST_F(LevelCheckWindowsTest, ResultPanelAsksBeforeDroppingEditedAttributes)
{
    writeResults(siteFolder());
    text::atomicWriteLines(sitePath(control::kLevelAttributeFile), {"edited"});
    frmLevelHeikinSeika panel(state, nullptr);
    panel.showModeless();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Cancel, "水準点属性ﾃﾞｰﾀ作成", "編集済みの 「 水準点属性データ 」 が失われます。");
        panel.cmdZokuseiData->click();
    }
    EXPECT_EQ(text::readLines(sitePath(control::kLevelAttributeFile)).size(), 1u);
    {
        // キャンセル in the window after OK writes nothing: the edited data stay.
        ScopedDialogs dialogs;
        ScopedModals modals;
        dialogs->expectMessage(ui::Answer::OK, "水準点属性ﾃﾞｰﾀ作成", ::testing::_);
        modals.expect<frmLevel_属性Data>([](frmLevel_属性Data& w) { w.cmdEnd->click(); });
        panel.cmdZokuseiData->click();
    }
    EXPECT_EQ(text::readLines(sitePath(control::kLevelAttributeFile)), std::vector<std::string>{"edited"});
}

// The edited attribute data go only when the window's write has replaced them whole: a
// list of points that cannot be read closes the window after its box, and a write on a
// full disk keeps the window open with its rows; either way the edited file stays byte
// for byte, and the next sound write replaces it.
TEST_F(LevelCheckWindowsTest, EditedAttributesStayUntilTheWindowWritesAnew)
{
    writeResults(siteFolder());
    const std::string results = fileBytes(sitePath(control::kLevelResultFile));
    state.LevelGrade = 3;
    site::gs().AreaNo = 9;
    text::atomicWriteLines(sitePath(control::kLevelAttributeFile), {"edited"});
    const std::string edited = fileBytes(sitePath(control::kLevelAttributeFile));
    frmLevelHeikinSeika panel(state, nullptr);
    panel.showModeless();

    // The adjustment's results cut short: the window says so and closes, nothing written.
    putBytes(sitePath(control::kLevelResultFile), results.substr(0, results.size() / 2));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "水準点属性ﾃﾞｰﾀ作成", ::testing::_);
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ｴﾗｰ番号"));
        const auto previous = ui::Form::setModalHandler([](ui::Form& w) {
            ADD_FAILURE() << "the window stayed open without its points";
            w.unload();
        });
        panel.cmdZokuseiData->click();
        ui::Form::setModalHandler(previous);
    }
    EXPECT_EQ(fileBytes(sitePath(control::kLevelAttributeFile)), edited);
    putBytes(sitePath(control::kLevelResultFile), results);

    // A full disk: one box, the window stays with its rows, キャンセル then writes nothing.
    {
        SmallDisk disk(siteFolder(), 0);
        if (disk.available()) {
            ScopedDialogs dialogs;
            ScopedModals modals;
            dialogs->expectMessage(ui::Answer::OK, "水準点属性ﾃﾞｰﾀ作成", ::testing::_);
            dialogs->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ｴﾗｰ番号"));
            modals.expect<frmLevel_属性Data>([](frmLevel_属性Data& w) {
                w.cmdWrite->click();
                EXPECT_TRUE(w.isLoaded());
                EXPECT_EQ(w.PointCount(), 3);
                w.cmdEnd->click();
            });
            panel.cmdZokuseiData->click();
            dialogs->verifyAllUsed();
            EXPECT_EQ(fileBytes(sitePath(control::kLevelAttributeFile)), edited);
        }
    }

    {
        ScopedDialogs dialogs;
        ScopedModals modals;
        dialogs->expectMessage(ui::Answer::OK, "水準点属性ﾃﾞｰﾀ作成", ::testing::_);
        modals.expect<frmLevel_属性Data>([](frmLevel_属性Data& w) { w.cmdWrite->click(); });
        panel.cmdZokuseiData->click();
    }
    const auto lines = text::readLines(sitePath(control::kLevelAttributeFile));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], "J         , 23:３級水準点," + std::string(13, ' ') + "," + std::string(13, ' ') + ",");
}

}  // namespace
}  // namespace zv::heightnet::testing
