// The centreline program's windows on an installed site: the frame and its step panel,
// the computation dialog, the stake entry window and the plot of the results.
#include "AxialineFixture.h"
#include "frmAxialine.h"
#include "frmAxialine_toTrv.h"
#include "frmAxialineKeisan.h"
#include "frmRD_HabaData.h"
#include "InstalledSite.h"
#include "MDIAxialine.h"
#include "plot/frmGR_Kakuti.h"
#include "route/AxialineSettingsFile.h"
#include "route/forms/frmAxialineData.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace zv::axialine::tests {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedModals;

// East from the BP, a left-hand circle of radius 100 at IP.1, then north to the EP.
const std::vector<Ip> kRoute{{0, 0, 0}, {0, 200, 1, 0, 100}, {200, 200, 7}};

// Puts a freshly installed site under the tests and gives them the helpers that open the frame and
// run a computation. The windows are driven directly, while message boxes, modal windows and the
// viewer start are caught by scoped scripts.
class AxialineWindowsTest : public AxialineTest {
protected:
    // The order matters: the base fixture provides the folder, the site is installed into it, and
    // only then can the current site be read. The viewer path and page number are set after that
    // read, so the tests run with these values.
    void SetUp() override
    {
        AxialineTest::SetUp();
        testing_support::installSite(folder() / "inst", {"中心線試験", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
        site::gs().ViewerPath = "/usr/bin/true";
        site::gs().PageNo = 1;
    }
    // The site state is global and outlives the fixture, so a page number or plot mode set by one
    // test would otherwise carry over into the next.
    void TearDown() override { site::resetState(); }

    bool siteHas(const std::string& name) const { return std::filesystem::exists(siteFolder() / name); }
    std::string siteBytes(const std::string& name) const { return testing_support::fileBytes(siteFolder() / name); }

    frmAxialine* start(MDIAxialine& frame)
    {
        frame.showFrame();
        return frame.panel();
    }

    // Runs the computation dialog with its defaults changed by `set`.
    void run(frmAxialineKeisan& k, const std::function<void()>& set = {})
    {
        // The changes are made before the script for the message box exists, so they must not
        // raise a box themselves. The closing box expected below belongs to the start button
        // alone.
        if (set)
            set();
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "中心線・幅杭座標計算", "**  計算 終了  **");
        k.cmdStart_Click();
    }
};

TEST_F(AxialineWindowsTest, FrameStartsOnTheCurrentSiteWithItsEightSteps)
{
    MDIAxialine frame;
    frmAxialine* panel = start(frame);
    ASSERT_TRUE(frame.isLoaded());
    EXPECT_EQ(frame.caption(), "中心線測量  " + site::gs().GenbaFolder);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->caption(), "中心線測量");
    std::vector<std::string> captions;
    // The buttons are listed in step order, and the captions are compared as one list, so an
    // exchanged pair fails as well as a changed text.
    for (QPushButton* b : {panel->cmdCentData, panel->cmdHabaData, panel->cmdDataSyuusei, panel->cmdKeisan,
                           panel->cmdKekka, panel->cmdYouso, panel->cmdSeikaToTrv, panel->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"中心線データ 作成", "ﾌﾟﾗｽ杭・幅杭ﾃﾞｰﾀ作成", "データ 修正・出力",
                                                  "中心線座標計算", "計算結果表示・出力", "曲線要素表示・出力",
                                                  "座標ﾌｧｲﾙへ登録", "終了"}));
}

TEST_F(AxialineWindowsTest, NewCentrelineDataAsksBeforeItDiscardsTheOldFiles)
{
    writeData(kRoute);
    // One default record is enough here, because the test looks at whether the result file is
    // present and not at what it holds.
    route::writeAxialineRecords(siteFolder(), {route::AxialineRecord{}});
    MDIAxialine frame;
    frmAxialine* panel = start(frame);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "中心線データ作成", "既存の 「中心線ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ」 が失われます。");
        // No modal window is scripted, so the empty list afterwards shows that Cancel stopped the
        // step before the data window was opened.
        ScopedModals modals;   // nothing opens
        panel->cmdCentData->click();
        EXPECT_TRUE(modals.shown().empty());
    }
    EXPECT_TRUE(siteHas("AxialineData.dat"));
    EXPECT_TRUE(siteHas("Axialine.sav"));
    // The press itself marks the step green, even though the question was answered with Cancel and
    // both files were kept.
    EXPECT_EQ(ui::backColor(panel->SSPanel1), 0x00FF00u);

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "中心線データ作成");
    ScopedModals modals;
    bool filesGone = false;
    // The files are looked at from inside the modal window. This proves that they are removed
    // before the window opens, which a check after the click could not tell apart from a removal
    // on closing. Unloading the window lets the click return.
    modals.expect<route::forms::frmAxialineData>([&](route::forms::frmAxialineData& f) {
        filesGone = !siteHas("AxialineData.dat") && !siteHas("Axialine.sav");
        f.unload();
    });
    panel->cmdCentData->click();
    EXPECT_TRUE(filesGone);
}

TEST_F(AxialineWindowsTest, StakeStepNeedsTheDataFileAndAsksFirst)
{
    MDIAxialine frame;
    frmAxialine* panel = start(frame);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "中心線データが存在しません。\n\n   * 「中心線データ作成」\n   * 「中心線座標計算」\n\n"
                               "を行った後に作成してください。");
        panel->cmdHabaData->click();
    }
    writeData(kRoute);   // no computed result: the window opens all the same
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ作成",
                               "既存の 「中心線データ」 は残りますが\n\n今までの 「ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ」 が失われます。");
        ScopedModals modals;
        panel->cmdHabaData->click();
        EXPECT_TRUE(modals.shown().empty());
    }
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ作成");
    ScopedModals modals;
    // The window has taken in the centreline part of the file when keptPart holds a value. Closing
    // it from the handler ends the modal call, so the click below can return.
    modals.expect<frmRD_HabaData>([](frmRD_HabaData& f) {
        EXPECT_TRUE(f.keptPart().has_value());
        f.cmdEnd_Click();
    });
    panel->cmdHabaData->click();
    // The expectations in the handler count only if the handler ran. A pending count of 0 shows
    // that the stake window really was opened.
    EXPECT_EQ(modals.pending(), 0u);
}

TEST_F(AxialineWindowsTest, ComputationStepNeedsTheDataFileAndEveryStepClosesItWithItsPlot)
{
    MDIAxialine frame;
    frmAxialine* panel = start(frame);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "中心線データがありません。\n\n[ 中心線データ作成 ] からやり直してください。");
        panel->cmdKeisan->click();
    }
    // The refused press must not leave a half-made dialog behind. The same button opens one as
    // soon as the data file exists.
    EXPECT_EQ(panel->computationWindow(), nullptr);
    writeData(kRoute);
    panel->cmdKeisan->click();
    frmAxialineKeisan* k = panel->computationWindow();
    ASSERT_NE(k, nullptr);
    run(*k);
    k->cmdKekka_Click();
    ASSERT_NE(k->plotWindow(), nullptr);
    k->plotWindow()->Toolbar6_ButtonClick();   // the distance tool
    // The recorder takes the place of a real program start, so the test can read the arguments
    // that the viewer would have been given.
    ui::testing::ScopedLauncher launcher;
    panel->cmdKekka->click();                  // the viewer step
    // This has to be an assertion that stops the test, since the next check reads the first
    // launch.
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments,
              std::vector<std::string>{(siteFolder() / "Axialine.txt").string()});
    EXPECT_EQ(panel->computationWindow(), nullptr);
    // The plot counts as closed in two ways: there is no current window, or the window object
    // still exists but is no longer loaded.
    EXPECT_TRUE(plot::frmGR_Kakuti::current() == nullptr || !plot::frmGR_Kakuti::current()->isLoaded());
    EXPECT_EQ(ui::backColor(panel->SSPanel5), 0x00FF00u);
    // The green mark moves with the pressed step. The panel of the computation step loses it when
    // the viewer step takes it over.
    EXPECT_NE(ui::backColor(panel->SSPanel4), 0x00FF00u);
    // The coordinate book is marked read-only before the viewer gets it.
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(siteFolder() / "Axialine.txt").permissions() & perms::owner_write, perms::none);
}

TEST_F(AxialineWindowsTest, ElementTableStepBuildsTheTableAndGivesThePrintingHints)
{
    writeData(kRoute);
    MDIAxialine frame;
    frmAxialine* panel = start(frame);
    panel->cmdKeisan->click();
    run(*panel->computationWindow());
    // The script is set up after the computation, because run() brings its own script for the
    // closing message. The box expected here comes from the element table step.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "曲線要素表示・出力",
                           "曲線要素表「出力」上の注意\n\n(1).印刷の行間隔を「通常間隔」にしてください。\n\n"
                           "(2).印刷のﾎﾟｲﾝﾄ・ｻｲｽﾞを「９」にしてください。");
    ui::testing::ScopedLauncher launcher;
    panel->cmdYouso->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments,
              std::vector<std::string>{(siteFolder() / "AxialineYouso.txt").string()});
    EXPECT_TRUE(siteHas("AxialineYouso.txt"));
    // The circular-curve table of the computation is an input of this step and is gone once the
    // finished table stands. The next test shows that it stays when the step fails.
    EXPECT_FALSE(siteHas("CentYouso_Tan.txt"));
}

TEST_F(AxialineWindowsTest, AnElementTableThatCannotBeWrittenIsToldInOneBoxAndKeepsTheComputationTables)
{
    writeData(kRoute);
    MDIAxialine frame;
    frmAxialine* panel = start(frame);
    panel->cmdKeisan->click();
    run(*panel->computationWindow());
    // Without this check the last expectation would prove little, because the table must be there
    // before the failing step for its survival to mean something.
    ASSERT_TRUE(siteHas("CentYouso_Tan.txt"));
    // A folder where the table goes: it cannot be replaced.
    std::filesystem::create_directory(siteFolder() / "AxialineYouso.txt");
    ScopedDialogs dialogs;
    // The fixed part of the message is enough, as the rest depends on the error that the file
    // system reports.
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号"));
    ui::testing::ScopedLauncher launcher;
    panel->cmdYouso->click();
    // No viewer is started for a table that was not made, so the user gets one message and no
    // window on a wrong file.
    EXPECT_TRUE(launcher.recorder()->launches.empty());
    EXPECT_TRUE(siteHas("CentYouso_Tan.txt"));
}

TEST_F(AxialineWindowsTest, RegistrationStepOpensTheRegistrationWindowAndEndClosesTheProgram)
{
    writeData(kRoute);
    MDIAxialine frame;
    frmAxialine* panel = start(frame);
    panel->cmdKeisan->click();
    run(*panel->computationWindow());
    panel->cmdSeikaToTrv->click();
    ASSERT_NE(panel->registrationWindow(), nullptr);
    EXPECT_EQ(panel->registrationWindow()->Text1->text().toStdString(), "1");
    // The registration window is still open at this point. The end button closes the frame
    // regardless.
    panel->cmdEnd->click();
    EXPECT_FALSE(frame.isLoaded());
}

// Tests the computation dialog by itself, without the frame. The dialog is a member and so is
// constructed before SetUp installs the site; the data file is written before it is shown, because
// the route name it displays comes from that data.
class ComputationDialogTest : public AxialineWindowsTest {
protected:
    void SetUp() override
    {
        AxialineWindowsTest::SetUp();
        writeData(kRoute);
        k.showModeless();
    }
    void TearDown() override
    {
        // Some tests end with the dialog already closed, by a stopped run or by its end button.
        // Otherwise it is unloaded here, while the site state it works with has not yet been
        // reset.
        if (k.isLoaded())
            k.unload();
        AxialineWindowsTest::TearDown();
    }
    // The raw bytes are compared, so the trailing comma and the CR LF at the end of the line are
    // part of what the tests hold fixed.
    std::string settingsLine() { return siteBytes(route::kAxialineSettingsFile); }
    frmAxialineKeisan k{nullptr};
};

TEST_F(ComputationDialogTest, OpensWithTheRouteNameAndTheDefaults)
{
    EXPECT_EQ(k.txtRosen->text().toStdString(), "試験路線");
    EXPECT_FALSE(k.txtRosen->isEnabled());
    EXPECT_TRUE(k.Option1->isChecked());
    EXPECT_TRUE(k.optNO->isChecked());
    EXPECT_TRUE(k.opt20->isChecked());
    EXPECT_EQ(k.txtPitch->text().toStdString(), "20");
    EXPECT_EQ(k.txtPage->text().toStdString(), "1");
    EXPECT_FALSE(k.ProgressBar1->isVisible());
}

// Two pitches are involved. Choosing STA names sets the station pitch to 100 and locks its frame,
// but leaves the calculation pitch at 20. Going back to NO. names restores 20 and unlocks the
// frame. Clicking a station pitch directly does carry over, so 50 appears in the calculation pitch
// box.
TEST_F(ComputationDialogTest, StaNamesFixTheStationPitchAtOneHundredMetres)
{
    k.optSTA->click();
    EXPECT_TRUE(k.opt100->isChecked());
    EXPECT_FALSE(k.Frame3->isEnabled());
    EXPECT_EQ(k.txtPitch->text().toStdString(), "20");
    EXPECT_EQ(k.StationPitch(), 100);
    k.optNO->click();
    EXPECT_TRUE(k.opt20->isChecked());
    EXPECT_TRUE(k.Frame3->isEnabled());
    EXPECT_EQ(k.StationPitch(), 20);
    k.opt50->click();
    EXPECT_EQ(k.txtPitch->text().toStdString(), "50");
}

TEST_F(ComputationDialogTest, ARunRecordsItsSettingsAndMakesTheResultAndTheBook)
{
    run(k, [&] {
        k.Option2->click();
        k.optSTA->click();
    });
    // The fields are the station pitch 100, the calculation pitch 20, the range 1 set by Option2,
    // the naming STA and the first page 1.
    EXPECT_EQ(settingsLine(), "100,20,1,STA,1,\r\n");
    EXPECT_TRUE(siteHas("Axialine.sav"));
    EXPECT_TRUE(siteHas("Axialine.txt"));
    // The working coordinate book is gone after a good run, and its finished form is Axialine.txt.
    EXPECT_FALSE(siteHas("Cent.txt"));
    EXPECT_EQ(text::readLines(siteFolder() / "RD_RosenMei.sav").at(0), "\"試験路線\"");
    EXPECT_TRUE(k.isLoaded());   // the user may run again or look at the result
    // The start point is the second record, hence index 1. With STA naming it is called STA0
    // instead of NO.0.
    EXPECT_EQ(trimmedSta(records().at(1)), "STA0");
}

TEST_F(ComputationDialogTest, TheCalculationPitchIsHeldToItsRangeAndShownAsRun)
{
    // The station pitch stays at 20 throughout. A typed 30 is brought down to 20, and 0.2 is
    // raised to 0.5. An empty box runs at 0.5, and 12.5 is taken as it is. Enter after 12.5 leaves
    // "12." in the box, and the run records 12.
    const struct {
        const char* typed;
        bool enter;
        const char* shown;
        const char* line;
    } cases[] = {{"30", false, "20", "20,20,0,NO.,1,\r\n"},
                 {"0.2", false, "0.5", "20,0.5,0,NO.,1,\r\n"},
                 {"", false, "0.5", "20,0.5,0,NO.,1,\r\n"},
                 {"12.5", false, "12.5", "20,12.5,0,NO.,1,\r\n"},
                 {"12.5", true, "12.", "20,12,0,NO.,1,\r\n"}};
    // The cases share one dialog, so each starts from what the run before left in the box. The
    // shown text and the recorded line are checked together, so the two cannot drift apart.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : ""));
        run(k, [&] {
            keyboard::clickInto(k.txtPitch);
            keyboard::retypeInto(k.txtPitch, c.typed);
            if (c.enter)
                keyboard::pressEnter();
        });
        EXPECT_EQ(k.txtPitch->text().toStdString(), c.shown);
        EXPECT_EQ(settingsLine(), c.line);
    }
}

// The pitch and the first page typed as a surveyor types them, then 計算開始: what is no
// number of the box (a comma, a letter, an exponent; a page with decimals or beyond 16
// bits) is refused naming the box and nothing is calculated or recorded; full-width
// digits are taken as their ASCII reading.
TEST_F(ComputationDialogTest, ATypedPitchOrPageThatIsNoNumberOfItsBoxIsRefusedNamingTheBox)
{
    // The page limit is that of a signed 16-bit number, 32767, so 40000 is refused although it
    // consists of digits only. A comma is not read as a decimal point in either box.
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* field;
    } cases[] = {{k.txtPitch, "1,5", "計算ピッチ"}, {k.txtPitch, "2a", "計算ピッチ"},   {k.txtPitch, "1e1", "計算ピッチ"},
                 {k.txtPage, "3,5", "帳票のページ"}, {k.txtPage, "3.5", "帳票のページ"}, {k.txtPage, "40000", "帳票のページ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「") + c.field + "」の 「" + c.typed));
        // A real mouse click is used instead of calling the handler, so the focus may move to the
        // button as it does for a user. The focus check below then shows that the refusal leads
        // back to the box.
        QTest::mouseClick(k.cmdStart, Qt::LeftButton);
        // Exactly one box may appear, even though both leaving the field and pressing start could
        // look at the same text.
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_FALSE(siteHas(route::kAxialineSettingsFile));
        EXPECT_FALSE(siteHas("Axialine.sav"));
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        // A valid number is put back before the next case. Otherwise a bad pitch left behind would
        // be the one refused when the page cases are run.
        keyboard::retypeInto(c.box, "1");
    }
    run(k, [&] {
        keyboard::clickInto(k.txtPitch);
        keyboard::retypeInto(k.txtPitch, "１２．５");
        keyboard::clickInto(k.txtPage);
        keyboard::retypeInto(k.txtPage, "３");
    });
    // The full-width pitch is recorded as 12.5 and the full-width page as 3, both in ASCII.
    EXPECT_EQ(settingsLine(), "20,12.5,0,NO.,3,\r\n");
}

TEST_F(ComputationDialogTest, TheFirstPageNumbersTheBook)
{
    run(k, [&] { k.txtPage->setText("3"); });
    EXPECT_EQ(settingsLine(), "20,20,0,NO.,3,\r\n");
    bool page3 = false;
    // The page number is right-aligned in four places after the word, so page 3 reads as three
    // blanks and the digit.
    for (const auto& l : lines("Axialine.txt"))
        page3 = page3 || (l.find("Page") != std::string::npos && text::trimmed(l).ends_with("Page   3"));
    EXPECT_TRUE(page3);
}

// The result goes, so that nothing of other data can be registered or plotted, and the
// box says so; the coordinate book of the good run stays as it was.
TEST_F(ComputationDialogTest, ARunThatStopsLeavesNoResultAndClosesTheDialog)
{
    run(k);   // a first, good run leaves its result and book
    const std::string book = testing_support::fileBytes(siteFolder() / "Axialine.txt");
    // The list lacks its closing row of type 7. The computation reports this as an overflow of the
    // 200 points it can take.
    writeData({{0, 0, 0}, {0, 200, 1, 0, 100}});   // no EP
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー",
                           "ＩＰデータ Over Flow   MAX = 200 点\n\n"
                           "前回の計算結果 ( Axialine.sav ) は、別のデータの結果として登録されないよう削除しました。");
    // The handler is called directly because run() would expect the message of a completed
    // computation.
    k.cmdStart_Click();
    EXPECT_FALSE(k.isLoaded());
    EXPECT_FALSE(siteHas("Axialine.sav"));
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / "Axialine.txt"), book);
}

// The coordinate book belongs with the books and the tables of its run: a book that cannot
// be made (a folder in its place) leaves the books and tables of the good run before, byte
// for byte, beside no result.
TEST_F(ComputationDialogTest, ACoordinateBookThatCannotBeMadeKeepsTheBooksOfTheRunBefore)
{
    run(k);
    namespace K = route::bas_AxialineKeisan;
    const std::vector<std::string> books{K::kTanTable, K::kKroTable, K::kBandFile};
    std::vector<std::string> before;
    for (const auto& b : books)
        before.push_back(siteBytes(b));
    // The new route differs on purpose: it turns right between legs of 300, where the first turned
    // left between legs of 200. Tables of this run would therefore differ from the old ones, and
    // the byte comparison can detect a replacement.
    writeData({{0, 0, 0}, {300, 0, 1, 0, 100}, {300, 300, 7}});
    // The finished book has to go first, since a folder cannot be created under a name that a file
    // already holds.
    std::filesystem::remove(siteFolder() / "Axialine.txt");
    std::filesystem::create_directory(siteFolder() / "Axialine.txt");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("( Axialine.sav ) は、別のデータの結果として"));
    k.cmdStart_Click();
    // This makes sure that the error box did appear before the files are judged. Without it, a run
    // that did nothing would pass the comparisons below.
    dialogs->verifyAllUsed();
    for (size_t i = 0; i < books.size(); ++i)
        EXPECT_EQ(siteBytes(books[i]), before[i]) << books[i];
    EXPECT_FALSE(siteHas("Axialine.sav"));
    EXPECT_FALSE(siteHas("Cent.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(siteFolder() / "Axialine.txt"));
}

TEST_F(ComputationDialogTest, ThePlotShowsTheComputedPointsOnceUntilItIsClosed)
{
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "計算結果のファイルがありません。\n\n\n[ 中心線の計算 ] からやり直してください。");
        k.cmdKekka_Click();
        // The missing result is reported with the critical icon, which the message text alone
        // would not show.
        EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    }
    EXPECT_TRUE(k.plotWindow() == nullptr || !k.plotWindow()->isLoaded());

    run(k, [&] { k.Option2->click(); });
    k.cmdKekka_Click();
    plot::frmGR_Kakuti* plot = k.plotWindow();
    ASSERT_TRUE(plot && plot->isLoaded());
    // The global plot mode is 16 while this plot is open and returns to 0 when the dialog is ended
    // below.
    EXPECT_EQ(site::gs().PlotMode, 16);
    EXPECT_EQ(plot->Check2->text().toStdString(), "追加距離表示");
    EXPECT_EQ(plot->data.entries.front().name, "IP.1");
    EXPECT_EQ(plot->data.entries.front().kind, 20);
    const size_t count = plot->data.entries.size();
    // A second press does not read the file again.
    std::filesystem::remove(siteFolder() / "Axialine.sav");
    // With the result file deleted, a second read would bring up the error box tested above.
    // Getting the same window with the same number of entries shows that the press reuses what was
    // loaded.
    k.cmdKekka_Click();
    EXPECT_EQ(k.plotWindow(), plot);
    EXPECT_EQ(plot->data.entries.size(), count);

    // Ending the dialog takes the plot with it, so no plot stays open on a result whose dialog is
    // gone.
    k.cmdEnd_Click();
    EXPECT_EQ(site::gs().PlotMode, 0);
    EXPECT_TRUE(plot::frmGR_Kakuti::current() == nullptr || !plot::frmGR_Kakuti::current()->isLoaded());
}

// Opens the stake entry window directly on the site's data file. Its grids have five columns with
// the chainage in the third and two widths on either side. SS1 has the left side first and SS2 the
// right.
class StakeWindowTest : public AxialineWindowsTest {
protected:
    // The window can unload itself while it is being shown, when the data file is not usable. A
    // returned pointer therefore does not mean an open window, and tests of bad files check
    // isLoaded.
    std::unique_ptr<frmRD_HabaData> open()
    {
        auto w = std::make_unique<frmRD_HabaData>();
        w->showModeless();
        return w;
    }
    // Vector index 0 goes to grid column 1. An empty string skips its cell and does not clear it,
    // so {"", "3.5", "40", "3.5", ""} fills columns 2, 3 and 4 and leaves 1 and 5 as they were.
    static void type(ui::Grid* g, int row, const std::vector<std::string>& cells)
    {
        for (size_t c = 0; c < cells.size(); ++c) {
            if (!cells[c].empty()) {
                ASSERT_TRUE(g->enterText(static_cast<int>(c) + 1, row, cells[c])) << cells[c];
            }
        }
    }
};

// The stakes end at the first row without a chainage: a row typed below it, or widths
// without a chainage above stakes, are refused naming the row and the column, on either
// side's grid, and the data file stays as it was.
TEST_F(StakeWindowTest, ARowLeftOutBelowTheFirstBlankChainageIsRefused)
{
    namespace keyboard = ui::testing::keyboard;
    writeData(kRoute);
    const std::string fresh = siteBytes("AxialineData.dat");
    struct Case {
        bool rightFirst;
        std::vector<std::pair<int, std::vector<std::string>>> rows;
        const char* named;
    };
    // In the first case the chainages stand in rows 1 and 3, so row 2 is named. In the second, row
    // 1 has a width but no chainage while row 2 has one, so row 1 is named. In the third, row 2 of
    // the right-first grid has only a width in column 5.
    const Case cases[] = {
        {false, {{1, {"", "", "40"}}, {3, {"", "", "90"}}}, "2 行目の「追加距離」が空欄です"},
        {false, {{1, {"", "3.5", ""}}, {2, {"", "", "65.25"}}}, "1 行目の「追加距離」が空欄です"},
        {true, {{1, {"", "", "40"}}, {2, {"", "", "", "", "2"}}}, "2 行目の「追加距離」が空欄です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        auto w = open();
        if (c.rightFirst)
            w->Check2->click();
        // Ticking Check2 brings SS2 to the front, so the typing and the later focus check must
        // follow the grid that is shown.
        ui::Grid* g = c.rightFirst ? w->SS2 : w->SS1;
        // Key presses go to the focused widget, and a widget can hold the focus only in the active
        // window.
        QApplication::setActiveWindow(w.get());
        g->SetFocus();
        for (const auto& [row, texts] : c.rows)
            for (size_t i = 0; i < texts.size(); ++i) {
                // The cell is set explicitly for each text, so the test does not depend on where
                // Tab moves. Tab is there to finish the entry as a user would.
                g->SetActiveCell(static_cast<int>(i) + 1, row);
                keyboard::type(texts[i]);
                keyboard::press(Qt::Key_Tab);
            }
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
            w->cmdWrite->click();
        }
        EXPECT_TRUE(w->isLoaded());
        EXPECT_TRUE(keyboard::hasFocus(g));
        EXPECT_EQ(siteBytes("AxialineData.dat"), fresh);
    }
}

TEST_F(StakeWindowTest, WritingTheTypedRowsGivesTheFileTheComputationReads)
{
    writeData(kRoute);
    const std::string fresh = siteBytes("AxialineData.dat");
    {
        auto w = open();
        EXPECT_EQ(w->txtRosen->text().toStdString(), "試験路線");
        EXPECT_EQ(w->txtFileName->text().toStdString(), "AxialineData.dat");
        // Writing closes the window. An untouched grid must give the same bytes as the fresh file,
        // so opening and writing without input changes nothing.
        w->cmdWrite_Click();   // an empty grid gives back the empty block
        EXPECT_FALSE(w->isLoaded());
    }
    EXPECT_EQ(siteBytes("AxialineData.dat"), fresh);

    auto w = open();
    type(w->SS1, 1, {"", "3.5", "40", "3.5", ""});
    type(w->SS1, 2, {"", "", "65.25", "", "-2"});
    w->cmdWrite_Click();
    const auto written = lines("AxialineData.dat");
    ASSERT_GE(written.size(), 4u);
    // The last four lines are the two stakes, the terminating row with chainage -9999 and the end
    // mark.
    const std::vector<std::string> tail(written.end() - 4, written.end());
    // The first five characters hold the line number and are skipped. The sign comes from the side
    // and not from the typing: 3.5 on the left becomes -3.500, and -2 typed on the right becomes
    // 2.000. Chainages get four decimals and widths three.
    EXPECT_EQ(tail[0].substr(5), ",          ,    -3.500,     40.0000,     3.500,          ,");
    EXPECT_EQ(tail[1].substr(5), ",          ,          ,     65.2500,          ,     2.000,");
    EXPECT_EQ(tail[2].substr(5), ",          ,          ,  -9999.0000,          ,          ,");
    EXPECT_EQ(tail[3].substr(5), ",,,** DATA END **,");
    const std::string once = siteBytes("AxialineData.dat");

    // Loaded again and the same rows typed: the file stays byte for byte.
    auto again = open();
    type(again->SS1, 1, {"", "3.5", "40", "3.5", ""});
    type(again->SS1, 2, {"", "", "65.25", "", "-2"});
    again->cmdWrite_Click();
    EXPECT_EQ(siteBytes("AxialineData.dat"), once);

    // The computation takes the widths on their sides.
    keisan::Settings s;
    s.CalcRange = 1;
    // A question about overlapping points would be answered with Abort, so a run that is not
    // aborted also shows that these stakes raised none.
    ASSERT_FALSE(keisan::ComputeCentreline(s, [](const std::string&) { return keisan::OverlapAnswer::Abort; }).aborted);
    std::vector<std::string> names;
    for (const auto& r : records())
        names.push_back(trimmedSta(r));
    // The point name is made of the side and the width without trailing zeros, so -3.500 gives
    // L3.5 and 2.000 gives R2.
    EXPECT_NE(std::find(names.begin(), names.end(), "L3.5"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "R2"), names.end());
}

TEST_F(StakeWindowTest, TheRightSideFirstGridWritesItsOwnHeader)
{
    writeData(kRoute);
    auto w = open();
    type(w->SS1, 1, {"", "9", "10", "", ""});   // the hidden grid is not written
    w->Check2->click();
    EXPECT_TRUE(w->SS2->isVisible());
    EXPECT_FALSE(w->SS1->isVisible());
    type(w->SS2, 1, {"", "3.5", "40", "1.25", ""});
    w->cmdWrite_Click();
    const auto written = lines("AxialineData.dat");
    // With one stake the header is the fourth line from the end, before the stake, the terminating
    // row and the end mark.
    EXPECT_EQ(written[written.size() - 4].substr(5), ",     R2         R1        追加距離      L1         L2");
    // The negative sign belongs to the first two columns, whichever side they stand for. Here
    // -3.500 is a right-hand width, and only the header above tells a reader so.
    EXPECT_EQ(written[written.size() - 3].substr(5), ",          ,    -3.500,     40.0000,     1.250,          ,");
    EXPECT_TRUE(route::readAxialineDataFile(siteFolder()).swapped);
}

TEST_F(StakeWindowTest, LinkingFillsTheChainagesOfTheComputedCentreline)
{
    writeData(kRoute);
    auto w = open();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ作成",
                               "中心線座標が計算されていません。\n\n「中心線座標計算」を行ってからデータ作成を行ってください。");
        w->Check1->click();
    }
    // A refused link must also take its tick back, or the box would claim a link that was not
    // made.
    EXPECT_FALSE(w->Check1->isChecked());

    ASSERT_FALSE(compute(20, 20).aborted);
    // A width is typed before linking, so the test can show that only the chainage column is
    // filled in.
    type(w->SS1, 1, {"", "2", "", "", ""});
    w->Check1->click();
    ASSERT_TRUE(w->Check1->isChecked());
    const auto chainages = route::axialineStakeChainages(route::readAxialinePoints(siteFolder()));
    ASSERT_FALSE(chainages.empty());
    EXPECT_EQ(w->SS1->GetText(3, 1), "20.0000");
    // Both grids receive the chainages, including the one that is hidden, so switching sides later
    // finds them there.
    EXPECT_EQ(w->SS2->GetText(3, 1), "20.0000");
    EXPECT_EQ(w->SS1->GetText(2, 1), "2.000");   // other cells keep what they hold
    // With n chainages, row n must be filled and row n + 1 empty. Together the two checks catch a
    // list that is cut short or runs on.
    EXPECT_FALSE(w->SS1->GetText(3, static_cast<int>(chainages.size())).empty());
    EXPECT_TRUE(w->SS1->GetText(3, static_cast<int>(chainages.size()) + 1).empty());
    w->Check1->click();   // unticked: both grids are cleared
    EXPECT_TRUE(w->SS1->GetText(3, 1).empty());
    // Unticking removes the typed width too, not just the chainages that linking brought in.
    EXPECT_TRUE(w->SS1->GetText(2, 1).empty());
    EXPECT_TRUE(w->SS2->GetText(3, 1).empty());
}

TEST_F(StakeWindowTest, ADataFileWithoutAWholeCentrelinePartIsNeverWritten)
{
    text::atomicWriteLines(siteFolder() / "AxialineData.dat", {"banner", "路線名 ： 試験", "    0,"});
    std::string before = siteBytes("AxialineData.dat");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "「中心線ﾃﾞｰﾀ」の並びがおかしい ？\n\n"
                               "「ﾌﾟﾗｽ杭ﾃﾞｰﾀ・幅杭ﾃﾞｰﾀ」を入力する前に「中心線ﾃﾞｰﾀ」をチェックしてください。");
        auto w = open();
        EXPECT_FALSE(w->isLoaded());
        // The window has already unloaded itself, yet its write handler can still be called. It
        // must then leave the file alone.
        w->cmdWrite_Click();
    }
    EXPECT_EQ(siteBytes("AxialineData.dat"), before);

    // More lines before the stake header than the window holds: the common error box,
    // and a write afterwards must not cut the file short.
    std::vector<std::string> longFile(215, "    1,  0.0,  0.0,");
    longFile.push_back("  216,     L2         L1        追加距離      R1         R2");
    text::atomicWriteLines(siteFolder() / "AxialineData.dat", longFile);
    before = siteBytes("AxialineData.dat");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
    auto w = open();
    EXPECT_FALSE(w->isLoaded());
    // The lines before the stakes were not kept, so there is nothing complete that a write could
    // put back in front of them.
    EXPECT_FALSE(w->keptPart().has_value());
    w->cmdWrite_Click();
    EXPECT_EQ(siteBytes("AxialineData.dat"), before);
}

TEST_F(StakeWindowTest, RowButtonsWorkOnBothGrids)
{
    writeData(kRoute);
    auto w = open();
    type(w->SS1, 1, {"", "", "10", "", ""});
    type(w->SS1, 2, {"", "", "20", "", ""});
    type(w->SS2, 1, {"", "", "30", "", ""});
    // The row buttons work from the active cell, so it is set in both grids, the hidden one
    // included.
    w->SS1->SetActiveCell(3, 1);
    w->SS2->SetActiveCell(3, 1);
    w->cmdTuika_Click();
    // Inserting puts a blank row at the active one and moves the rest down, so 10 goes from row 1
    // to row 2, and 30 does the same in the other grid.
    EXPECT_TRUE(w->SS1->GetText(3, 1).empty());
    EXPECT_EQ(w->SS1->GetText(3, 2), "10.0000");
    EXPECT_EQ(w->SS2->GetText(3, 2), "30.0000");
    w->cmdOneClear_Click();
    // Deleting the active row 1 removes the blank row again, and 10 comes back to row 1.
    EXPECT_EQ(w->SS1->GetText(3, 1), "10.0000");
    w->cmdAllClear_Click();
    // Row 2 held 20 after the deletion, so finding it empty shows that more than the active row is
    // cleared.
    EXPECT_TRUE(w->SS1->GetText(3, 2).empty());
    EXPECT_TRUE(w->SS2->GetText(3, 1).empty());
}

}  // namespace
}  // namespace zv::axialine::tests
