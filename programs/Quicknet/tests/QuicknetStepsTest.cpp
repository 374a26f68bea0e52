// The simple-network program's frame, step panel and results list: the start with and
// without the geoid model paths, the new-data confirmation, the refusals without data or
// calculation date, the results list, the point-file plot reached from the S・T data
// window of the result tables, and the result numeric data of a network in a plane system.
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/books/bas_Trv_SeikaSuuti.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/RigorousResultFiles.h"
#include "control/forms/frmGenmituSeika.h"
#include "control/forms/frmGenmituSeika_Data.h"
#include "control/forms/frmKaniKeisan.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "exchange/ResultNumericData.h"
#include "FaultInjection.h"
#include "frmKaniData.h"
#include "frmKaniKekkaLis.h"
#include "frmQuicknet.h"
#include "GeoidModelFile.h"
#include "MDIQuicknet.h"
#include "plot/frmGR_Kakuti.h"
#include "QuicknetFixture.h"
#include "ResultNumericDataSteps.h"
#include "site/TrvFile.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace zv::quicknet::tests {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using site::gs;

class QuicknetStepsTest : public QuicknetFixture {
protected:
    MDIQuicknet& start()
    {
        frame_ = std::make_unique<MDIQuicknet>();
        frame_->showFrame();
        EXPECT_NE(frame_->panel(), nullptr);
        return *frame_;
    }
    frmQuicknet& panel() { return *frame_->panel(); }
    void TearDown() override
    {
        frame_.reset();
        QuicknetFixture::TearDown();
    }
    std::vector<std::string> viewerFiles() const
    {
        std::vector<std::string> files;
        for (const auto& l : launcher_.recorder()->launches)
            files.push_back(l.arguments.empty() ? "" : std::filesystem::path(l.arguments.back()).filename().string());
        return files;
    }

    // 平均計算, grade 3, dated 2024-05-06, 計算開始: both questions of the horizontal step
    // answered as given, the height step's question Yes.
    void runAdjustment(ui::Answer horizontal = ui::Answer::Yes)
    {
        panel().cmdKeisan->click();
        control::forms::frmKaniKeisan* run = panel().adjustmentWindow();
        ASSERT_NE(run, nullptr);
        run->Option4->click();
        run->txtNen->setText("2024");
        run->txtTuki->setText("5");
        run->txtDay->setText("6");
        dialogs_->expectMessage(horizontal, "簡易水平網平均計算", HasSubstr("計算を続ける ？"));
        if (horizontal == ui::Answer::Yes) {
            dialogs_->expectMessage(ui::Answer::Yes, "簡易水平網 計算結果", HasSubstr("計算を続ける ？"));
            dialogs_->expectMessage(ui::Answer::Yes, "簡易高低網平均計算", HasSubstr("計算を続ける ？"));
        }
        run->cmdStart->click();
        dialogs_->verifyAllUsed();
    }
    // The program started, the adjustment run through as runAdjustment runs it, and the
    // result menu opened from the panel. Call it under ASSERT_NO_FATAL_FAILURE; the menu is
    // panel().resultMenu().
    void openResultMenuAfterAdjustment()
    {
        start();
        ASSERT_NO_FATAL_FAILURE(runAdjustment());
        ASSERT_EQ(gs().AbortFlag, 0);
        panel().cmdSeika->click();
        ASSERT_NE(panel().resultMenu(), nullptr);
    }

    std::unique_ptr<MDIQuicknet> frame_;
};

TEST_F(QuicknetStepsTest, WithoutGeoidPathsTheFrameStaysWithoutAPanel)
{
    std::filesystem::remove(testing_support::installedProgramFolder(temp_.path()) / "GeoidPath.sav");
    dialogs_->expectMessage(ui::Answer::OK, "ジオイド・モデルの設定 エラー");
    MDIQuicknet frame;
    frame.showFrame();
    EXPECT_TRUE(frame.isLoaded());
    EXPECT_EQ(frame.panel(), nullptr);
    EXPECT_EQ(frame.caption(), "簡易網平均計算  " + gs().GenbaFolder);
}

TEST_F(QuicknetStepsTest, StartsOnTheSiteAndTheToolbarStartsThePointFileProgram)
{
    start();
    EXPECT_EQ(frame_->caption(), "簡易網平均計算  " + gs().GenbaFolder);
    EXPECT_EQ(panel().caption(), "簡易網平均計算");
    EXPECT_EQ(gs().GeoidFile3, "/g/3.asc");
    EXPECT_EQ(gs().PlotMode, 0);
    EXPECT_EQ(text::Val(gs().CalcDate), 0.0);
    const auto program = testing_support::installedProgramFolder(temp_.path()) / "Pointregistry";
    text::atomicWrite(program, "");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    frame_->Toolbar1->trigger();
    ASSERT_EQ(launcher_.recorder()->launches.size(), 1u);
    EXPECT_EQ(std::filesystem::path(launcher_.recorder()->launches[0].program).filename(), "Pointregistry");
}

TEST_F(QuicknetStepsTest, NewDataAnsweredCancelLeavesTheFileAndOpensNoEditor)
{
    start();
    text::atomicWriteLines(dataFile(), {"old data"});
    dialogs_->expectMessage(ui::Answer::Cancel, "簡易網データ作成", "今までの平均データが失われます。");
    panel().cmdDataSinki->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(dataLines(), std::vector<std::string>{"old data"});
    EXPECT_TRUE(modals_.shown().empty());
    EXPECT_EQ(ui::backColor(panel().SSPanel[1]), ui::RGB(0, 255, 0));
}

TEST_F(QuicknetStepsTest, NewDataAnsweredOkStartsANewFileInTheModalEditor)
{
    start();
    text::atomicWriteLines(dataFile(), {"old data"});
    dialogs_->expectMessage(ui::Answer::OK, "簡易網データ作成", "今までの平均データが失われます。");
    modals_.expect<frmKaniData>([this](frmKaniData& editor) {
        EXPECT_FALSE(std::filesystem::exists(dataFile()));
        EXPECT_EQ(editor.LineNo, 1);
        dialogs_->expectMessage(ui::Answer::Yes, "簡易網データ作成", "簡易網平均データ作成 を終了しますか ？");
        editor.cmdEnd->click();
    });
    panel().cmdDataSinki->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(modals_.pending(), 0u);
    // Closed without a write: no file is left.
    EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

// Opened by Enter on its step button, the editor is held at its size and opens in the
// first cell of its grid, the cell it shows as active: the first point typed lands there,
// not in the work name.
TEST_F(QuicknetStepsTest, EditorOpenedByEnterTakesTheFirstPointInItsFirstCell)
{
    namespace keyboard = ui::testing::keyboard;
    start();
    // The work name the program came up with (the site's), which typing into the grid
    // must leave as it is.
    const std::string workName = gs().WorkName;
    modals_.expect<frmKaniData>([this, workName](frmKaniData& editor) {
        EXPECT_EQ(editor.minimumSize(), editor.maximumSize());
        EXPECT_EQ(editor.SS1->ActiveRow(), 1);
        EXPECT_EQ(editor.SS1->ActiveCol(), 1);
        // The surveyor types once the editor is in front: under a window manager that
        // comes a moment after it is shown, and the grid then holds the keyboard.
        EXPECT_TRUE(keyboard::waitForFocus(editor.SS1));
        keyboard::type("K1");
        keyboard::pressEnter();
        EXPECT_EQ(editor.SS1->GetText(1, 1), "K1");
        EXPECT_EQ(editor.txtSagyou->text().toStdString(), workName);
        EXPECT_EQ(editor.txtSagyou->text().toStdString().find("K1"), std::string::npos);
        dialogs_->expectMessage(ui::Answer::Yes, "簡易網データ作成", "簡易網平均データ作成 を終了しますか ？");
        editor.cmdEnd->click();
    });
    keyboard::clickInto(panel().cmdDataSinki);
    keyboard::pressEnter();
    EXPECT_EQ(modals_.pending(), 0u);
}

TEST_F(QuicknetStepsTest, AdjustmentAndResultTablesRefuseWithoutDataOrCalculationDate)
{
    start();
    dialogs_->expectMessage(ui::Answer::OK, "簡易網平均計算",
                            "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    panel().cmdKeisan->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(panel().adjustmentWindow(), nullptr);

    // Result files of an earlier run do not count: the date is of this run.
    text::atomicWriteLines(siteFolder() / "Kani_XY.sav", {"9,3,2024.0506"});
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
    panel().cmdSeika->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(panel().resultMenu(), nullptr);

    writeSampleData();
    panel().cmdKeisan->click();
    ASSERT_NE(panel().adjustmentWindow(), nullptr);
    EXPECT_FALSE(panel().adjustmentWindow()->storeAdjustedXY);
    // The next step closes it.
    panel().cmdKekka->click();
    EXPECT_EQ(panel().adjustmentWindow(), nullptr);
    EXPECT_NE(panel().resultsList(), nullptr);
}

TEST_F(QuicknetStepsTest, AdjustmentLeadsToTheResultTablesAndAStoppedRunClosesThemAgain)
{
    writeAdjustableData();
    ASSERT_NO_FATAL_FAILURE(openResultMenuAfterAdjustment());
    control::forms::frmT_Seika* menu = panel().resultMenu();
    modals_.expect<control::forms::frmTrv_属性Data>([](control::forms::frmTrv_属性Data& w) {
        EXPECT_GT(w.PointCount(), 0);
        w.cmdWrite->click();
    });
    menu->cmdZokuseiData->click();
    EXPECT_EQ(modals_.pending(), 0u);
    menu->cmdComment->click();
    ASSERT_NE(menu->commentWindow(), nullptr);
    menu->commentWindow()->cmdKaisi->click();   // keeps the comments as shown
    dialogs_->expectMessage(ui::Answer::OK, "簡易網 成果表作成", "**  成果表作成 終了  **");
    menu->cmdSeika->click();
    dialogs_->verifyAllUsed();
    ASSERT_TRUE(exists("Kani_Seika_Keisen.txt"));
    const auto table = text::readLines(siteFolder() / "Kani_Seika_Keisen.txt");
    EXPECT_THAT(table, Contains(HasSubstr("J         ")));
    // The S・T page is dated by the run.
    EXPECT_THAT(text::readLines(siteFolder() / "Seika_ST.txt"), Contains(HasSubstr("2024年 5月 6日")));

    // A run stopped at its first question leaves the result files and the tables of the
    // good run: the table step now refuses instead of making a table from them.
    const auto results = text::readLines(siteFolder() / "Kani_XY.sav");
    runAdjustment(ui::Answer::No);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(text::readLines(siteFolder() / "Kani_XY.sav"), results);
    EXPECT_EQ(text::readLines(siteFolder() / "Kani_Seika_Keisen.txt"), table);
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
    panel().cmdSeika->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(panel().resultMenu(), nullptr);

    // The next good run replaces the reports and takes the tables of the run before away.
    runAdjustment();
    ASSERT_EQ(gs().AbortFlag, 0);
    EXPECT_FALSE(exists("Kani_Seika_Keisen.txt"));
    EXPECT_TRUE(exists("Kani_XY.txt"));

    // After a good run, new data close the tables as well.
    dialogs_->expectMessage(ui::Answer::OK, "簡易網データ作成", "今までの平均データが失われます。");
    modals_.expect<frmKaniData>([this](frmKaniData& editor) {
        dialogs_->expectMessage(ui::Answer::Yes, "簡易網データ作成", "簡易網平均データ作成 を終了しますか ？");
        editor.cmdEnd->click();
    });
    panel().cmdDataSinki->click();
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
    panel().cmdSeika->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(panel().resultMenu(), nullptr);
}

// The attribute data take the grade of the run the surveyor made (grade 3 of a simple
// network): every new point is offered as a grade-3 control point (the known points keep
// theirs to be chosen), and so written.
// The adjustment run six times on the same data writes six byte-identical sets of files.
TEST_F(QuicknetStepsTest, SixAdjustmentsOfOneNetworkWriteTheSameFiles)
{
    writeAdjustableData();
    start();
    std::map<std::string, std::string> first;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(runAdjustment());
        ASSERT_EQ(gs().AbortFlag, 0);
        const auto state = testing_support::treeState(siteFolder());
        if (round == 1) {
            first = state;
            continue;
        }
        testing_support::expectSameTree(first, state);
    }
}

TEST_F(QuicknetStepsTest, AttributeDataTakeTheGradeOfTheRun)
{
    writeAdjustableData();
    ASSERT_NO_FATAL_FAILURE(openResultMenuAfterAdjustment());
    control::forms::frmT_Seika* menu = panel().resultMenu();
    modals_.expect<control::forms::frmTrv_属性Data>([](control::forms::frmTrv_属性Data& w) {
        EXPECT_EQ(w.Combo1->currentText().toStdString(), "23:３級基準点");
        ASSERT_GT(w.PointCount(), 0);
        for (int row = 1; row <= w.PointCount(); ++row) {
            const std::string point = w.SS1->GetText(1, row);
            const bool known = point == "K1" || point == "K2";
            EXPECT_EQ(w.SS1->GetText(2, row), known ? "" : "23:３級基準点") << point;
        }
        w.cmdWrite->click();
    });
    menu->cmdZokuseiData->click();
    ASSERT_EQ(modals_.pending(), 0u);
    EXPECT_THAT(text::readLines(siteFolder() / control::kAttributeFile), Contains(::testing::StartsWith("J         , 23:３級基準点,")));
}

// A run that stops, on a data file damaged or removed while its window is open or on a full
// disk, leaves every file
// of the site as the good run before left it (its reports, result files and tables), and
// its box says what stopped it.
TEST_F(QuicknetStepsTest, AStoppedRunLeavesEveryFileOfTheSiteAsItWas)
{
    writeAdjustableData();
    start();
    runAdjustment();
    ASSERT_EQ(gs().AbortFlag, 0);
    text::atomicWriteLines(siteFolder() / "Kani_Seika.txt", {"the table of the good run"});
    const std::string data = text::readBytes(dataFile());
    auto cut = text::readLines(dataFile());
    cut.at(6) = cut.at(6).substr(0, cut.at(6).find(',', 30) + 1);
    std::optional<testing_support::FileSizeLimit> full;
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> mend;
        std::vector<std::string> boxes;   // what the boxes say, in turn
    };
    const std::string refusal = "KaniData.dat の 7 行目を読めません。（項目が 7 個のはずが 4 個です）";
    const std::vector<Case> cases{
        {"a row cut short", [&] { control::writeNetworkLines(siteFolder(), cut); },
         [&] { text::atomicWrite(dataFile(), data); }, {refusal}},
        {"no data file", [&] { std::filesystem::remove(dataFile()); }, [&] { text::atomicWrite(dataFile(), data); },
         {"ファイルが見つかりません。"}},
        {"a full disk", [&] { full.emplace(64); }, [&] { full.reset(); }, {"ディスクの空き容量が不足しています。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data go bad while the window is open (another program, a hand in the viewer).
        panel().cmdKeisan->click();
        control::forms::frmKaniKeisan* run = panel().adjustmentWindow();
        ASSERT_NE(run, nullptr);
        run->Option4->click();
        c.spoil();
        const auto before = testing_support::treeState(siteFolder());
        for (const std::string& box : c.boxes) dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr(box));
        run->cmdStart->click();
        full.reset();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_TRUE(gs().CalcDate.empty());
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        c.mend();
    }
}

// A known point's row the surveyor cut short in the viewer (after its T value) is refused
// with the common box naming the file and line, when the adjustment window opens and when
// its run is started anyway: never adjusted with K1 at 0, 0, 0, and no result is written.
TEST_F(QuicknetStepsTest, AHandEditedRowCutShortIsRefusedNamingItsLine)
{
    writeAdjustableData();
    auto data = text::readLines(siteFolder() / control::kSimpleNetworkFile);
    ASSERT_EQ(data.at(6).substr(0, 17), "    5, K1        ");
    data.at(6) = data.at(6).substr(0, data.at(6).find(',', 30) + 1);
    control::writeNetworkLines(siteFolder(), data);
    const auto refusal = HasSubstr("KaniData.dat の 7 行目を読めません。（項目が 7 個のはずが 4 個です）");
    start();
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", refusal);
    panel().cmdKeisan->click();
    control::forms::frmKaniKeisan* run = panel().adjustmentWindow();
    ASSERT_NE(run, nullptr);
    run->Option4->click();
    // The run says so once: a stopped run rebuilds no entry data from the file.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", refusal);
    run->cmdStart->click();
    dialogs_->verifyAllUsed();
    for (const char* name : {"Kani_XY.sav", "Kani_H.sav"})
        EXPECT_FALSE(exists(name)) << name;
}

TEST_F(QuicknetStepsTest, ResultsListEntryOneWithoutDataWarnsAndKeepsTheOldListing)
{
    start();
    text::atomicWriteLines(siteFolder() / "T_KaniDataLis.txt", {"old listing"});
    panel().cmdKekka->click();
    frmKaniKekkaLis* list = panel().resultsList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->List1->count(), 6);
    EXPECT_EQ(list->List1->item(4)->text().toStdString(), "5.成  果  表");
    dialogs_->expectMessage(ui::Answer::OK, "簡易網平均計算データ", "「簡易網平均計算データ」 は存在しませんでした。");
    list->List1_Click(1);
    dialogs_->verifyAllUsed();
    EXPECT_EQ(text::readLines(siteFolder() / "T_KaniDataLis.txt"), std::vector<std::string>{"old listing"});
    EXPECT_TRUE(launcher_.recorder()->launches.empty());
}

TEST_F(QuicknetStepsTest, ResultsListWritesTheListingAfreshAndOpensEachBook)
{
    writeSampleData();
    text::atomicWriteLines(siteFolder() / "Kani_XY.txt", {"book"});
    start();
    panel().cmdKekka->click();
    frmKaniKekkaLis* list = panel().resultsList();
    ASSERT_NE(list, nullptr);
    list->List1_Click(1);
    const auto listing = text::readLines(siteFolder() / "T_KaniDataLis.txt");
    EXPECT_GT(listing.size(), 5u);
    list->List1_Click(2);
    dialogs_->expectMessage(ui::Answer::OK, "成果表の為のＳ・Ｔ計算簿",
                            "成果表の為のＳ・Ｔ計算簿「出力」上の注意\n\n行の間隔を「通常間隔」にしてください。");
    list->List1_Click(4);
    dialogs_->expectMessage(ui::Answer::OK, "基準点成果数値データ", HasSubstr("(２).「印刷」「用紙/余白」"));
    list->List1_Click(6);
    dialogs_->verifyAllUsed();
    EXPECT_EQ(viewerFiles(), (std::vector<std::string>{"T_KaniDataLis.txt", "Kani_XY.txt", "Seika_ST.txt",
                                                       "基準点成果数値データ.txt"}));
    // The finished books are marked read-only at every click.
    const auto perms = std::filesystem::status(siteFolder() / "Kani_XY.txt").permissions();
    EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
}

// The point-file plot opens from the S・T data window of the result tables when the
// site's kind file holds a rigorous adjustment of grade 3 (as the rigorous program leaves
// it on the same site after this program's adjustment).
class QuicknetPlotTest : public QuicknetStepsTest {
protected:
    control::forms::frmGenmituSeika_Data& openStEntry()
    {
        writeAdjustableData();
        start();
        runAdjustment();
        control::writeAdjustmentKind(siteFolder(), {1, 3});
        control::writeAttributeFile(siteFolder(), "簡易網試験", 9, {{"P1", "23:３級基準点", "", "0:地上", "2:その他", ""}},
                                    {});
        control::bas_T_SeikaComment::writeCommentFile(siteFolder(), {"", "", "", "", ""});
        control::AdjustedPoints p;
        p.header = control::AdjustedPointHeader::of(9, 0, 1, 1, 3);
        p.known = {{"K1", "K1", 1000, 2000, 10, 40}};
        p.fresh = {{"P1", "P1", 1100, 2050, 11, 40}};
        control::writeAdjustedPoints(siteFolder(), p);
        panel().cmdSeika->click();
        control::forms::frmT_Seika* menu = panel().resultMenu();
        EXPECT_NE(menu, nullptr);
        dialogs_->expectMessage(ui::Answer::Yes, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
        menu->cmdSeika->click();
        dialogs_->verifyAllUsed();
        control::forms::frmGenmituSeika* st = menu->stMenu();
        EXPECT_NE(st, nullptr);
        st->cmdDataIn->click();
        control::forms::frmGenmituSeika_Data* entry = st->entryWindow();
        EXPECT_NE(entry, nullptr);
        EXPECT_TRUE(entry->cmdMouzu->isEnabled());
        return *entry;
    }
    void registerPoints(const std::vector<site::TrvRecord>& points)
    {
        site::TrvFile file(siteFolder() / site::TrvFileName, 1000);
        site::registerPoints(file, 1, points);
    }
};

TEST_F(QuicknetPlotTest, WithoutARegisteredPointThePlotSaysSoAndCloses)
{
    auto& entry = openStEntry();
    dialogs_->expectMessage(ui::Answer::OK, "座標点の展開", "座標が登録されていません。");
    entry.cmdMouzu->click();
    dialogs_->verifyAllUsed();
    plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
    EXPECT_TRUE(plot == nullptr || !plot->isLoaded());
    EXPECT_TRUE(entry.isLoaded());
}

TEST_F(QuicknetPlotTest, OneRegisteredPointIsShownWithFifteenMetresAround)
{
    site::TrvRecord p;
    p.Name = "T1";
    p.X = 1234.5;
    p.Y = -678.25;
    p.H = 12.3;
    p.Code = 0;
    registerPoints({p});
    auto& entry = openStEntry();
    entry.cmdMouzu->click();
    plot::frmGR_Kakuti* plot = plot::frmGR_Kakuti::current();
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->isLoaded());
    EXPECT_EQ(gs().PlotMode, 0);
    // Twips go to whole pixels of 15 twips.
    EXPECT_NEAR(plot->Left(), 30, 14);
    EXPECT_NEAR(plot->Top(), 1100, 14);
    ASSERT_EQ(plot->data.entries.size(), 1u);
    EXPECT_DOUBLE_EQ(plot->view.xMin, 1234.5 - 15);
    EXPECT_DOUBLE_EQ(plot->view.xMax, 1234.5 + 15);
    EXPECT_DOUBLE_EQ(plot->view.yMin, -678.25 - 15);
    EXPECT_DOUBLE_EQ(plot->view.yMax, -678.25 + 15);
    // A second press raises the same plot with its view.
    entry.cmdMouzu->click();
    EXPECT_EQ(plot::frmGR_Kakuti::current(), plot);
    // The next step of the panel closes the menu with its windows and the plot.
    panel().cmdKekka->click();
    EXPECT_EQ(panel().resultMenu(), nullptr);
    plot = plot::frmGR_Kakuti::current();
    EXPECT_TRUE(plot == nullptr || !plot->isLoaded());
}

// A network in a plane system, through the adjustment and the result tables to the result
// numeric data: the business name typed with the input method on and the geoid heights
// chosen go into the file, and the registration of result numeric data reads back every
// adjusted point as the result tables left it.
TEST_F(QuicknetStepsTest, ResultNumericDataOfAPlaneNetworkHoldTheTypedNameAndTheAdjustedPoints)
{
    const std::string model = gs().ProgramFolder + "geoid.asc";
    testing_support::writeUniformGeoidModel(model, 40.0);
    site::writeGeoidPathFile({model, model, model, "2011"});
    text::atomicWriteLines(testing_support::installedProgramFolder(temp_.path()) / "S_Kanrisya.sav",
                           {"\"測量社\"", "\"山田\""});
    control::writeNetworkLines(siteFolder(),
                               control::networkDataLines(testing_support::planeSimpleNetwork("簡易網試験")));
    ASSERT_NO_FATAL_FAILURE(openResultMenuAfterAdjustment());
    control::forms::frmT_Seika* menu = panel().resultMenu();
    const auto tablesAsk = [&] {
        dialogs_->expectMessage(ui::Answer::OK, "簡易網 成果表作成", "**  成果表作成 終了  **");
    };
    ASSERT_NO_FATAL_FAILURE(testing_support::makeNamedNumericDataAfterTables(*menu, dialogs_, tablesAsk, "３級基準点",
                                                                             "令和６年度　基準点測量"));

    const auto file = siteFolder() / control::bas_Trv_成果数値::kControlPointNumericFile;
    const auto lines = text::readLines(file);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Z00,新設,2,02.00,");
    EXPECT_EQ(lines[1], "Z01,令和６年度　基準点測量,");
    EXPECT_EQ(lines[2], "Z02,0,9,");
    const auto points = exchange::readNumericPoints(file, 9);
    const auto results = control::bas_Kani_Seika_Keisen::readSimpleResults(siteFolder());
    std::vector<std::string> names;
    for (const auto& p : points) {
        names.push_back(p.name);
        SCOPED_TRACE(p.name);
        const auto r = std::find_if(results.lines.begin(), results.lines.end(),
                                    [&](const auto& l) { return !l.routeEnd && l.name == p.name; });
        ASSERT_NE(r, results.lines.end());
        EXPECT_DOUBLE_EQ(p.X, r->X);
        EXPECT_DOUBLE_EQ(p.Y, r->Y);
        EXPECT_DOUBLE_EQ(p.H, r->H);
        EXPECT_EQ(p.system, 9);
    }
    // The known points too, as chosen; each point with the model's geoid height.
    EXPECT_THAT(names, ::testing::IsSupersetOf({"K1", "K2", "J", "A1", "A2", "C1", "C2"}));
    for (const std::string& l : lines)
        if (l.rfind("A01,", 0) == 0) {
            EXPECT_THAT(l, ::testing::EndsWith(",40.000,"));
        }
}

TEST_F(QuicknetStepsTest, TheEndStepClosesTheProgramAndKeepsTheSiteFiles)
{
    text::atomicWriteLines(dataFile(), {"data"});
    start();
    panel().cmdEnd->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame_->isLoaded());
    EXPECT_EQ(dataLines(), std::vector<std::string>{"data"});
}

}  // namespace
}  // namespace zv::quicknet::tests
