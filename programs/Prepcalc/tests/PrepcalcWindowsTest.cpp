// The frame, the menu of kinds and the point list of the preparation program.
#include "Bas_Z_Prepcalc.h"
#include "bas_Z_PrepcalcData.h"
#include "bas_Z_PrepcalcKeisan.h"
#include "CalcWindow.h"
#include "FakeCalcWindow.h"
#include "frmZ_PrepcalcMenu.h"
#include "frmZ_ZahyoList.h"
#include "MDIPrepcalc.h"
#include "PrepcalcFixture.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace zv::prepcalc {
namespace {

using ::testing::HasSubstr;
using testing::FakeCalcWindow;
using testing::PrepcalcTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;

// These tests drive the frame, menu and point list by calling their handlers, then compare what
// the run leaves behind: window state, counters, files on disk, recorded launches and message
// boxes. Most of them start the frame through startFrame or start after writing the files the
// start-up is to read. Expected boxes are scripted before the step that opens them. The point list
// tests and the last test leave the frame out and pass their own PrepcalcState to the window under
// test. All of them share the site state behind site::gs(), which is reset after each test.
class PrepcalcWindowsTest : public PrepcalcTest {
protected:
    void TearDown() override
    {
        // The frame goes first, so whatever it does while being destroyed still finds the site
        // state that the base class resets next.
        frame.reset();
        PrepcalcTest::TearDown();
    }
    // Starts the program as a new process would: only the program folder is known.
    void startFrame()
    {
        // This also wipes the capacity, area and last number that SetUp put into the site state,
        // so a test passes only if start-up reads them back from the files.
        site::resetState();
        site::gs().ProgramFolder = programFolder().string() + "/";
        // On a second start within one test the new frame is built before the assignment destroys
        // the old one. Only the new one exists when showFrame runs.
        frame = std::make_unique<MDIPrepcalc>();
        frame->showFrame();
    }
    // Starts the program and gives its menu, which a start on a site must show.
    frmZ_PrepcalcMenu& start()
    {
        startFrame();
        frmZ_PrepcalcMenu* menu = frame->menu();
        // A gtest ASSERT needs a void function, and this one must return a reference. The
        // exception stops the test with a failure instead of dereferencing null.
        if (!menu)
            throw std::runtime_error("the program showed no menu");
        return *menu;
    }
    static void clickKind(frmZ_PrepcalcMenu& menu, int kind)
    {
        // Kinds count from 1 and rows from 0, so kind 3 is row 2. Moving the current row from code
        // raises no click in Qt, so the handler is called explicitly afterwards.
        menu.List1->setCurrentRow(kind - 1);
        menu.List1_Click();
    }
    static std::string lines(const QListWidget* list)
    {
        std::string all;
        for (int i = 0; i < list->count(); ++i)
            all += list->item(i)->text().toStdString() + "\n";
        return all;
    }
    std::string counterFile() const { return fileBytes(sitePath(Bas_Z_Prepcalc::SavFileName)); }
    // Builds the whole counters file: one "page,entries" line per kind in kind order, each ended
    // by CR LF. With kind 7 and "3,4" the seventh line is "3,4" and the other lines hold the
    // starting values "1,0". Tests compare it byte for byte with the file.
    static std::string counterLines(int kind, const std::string& line)
    {
        std::string all;
        for (int k = 1; k <= KindCount; ++k)
            all += (k == kind ? line : std::string("1,0")) + "\r\n";
        return all;
    }

    std::unique_ptr<MDIPrepcalc> frame;
};

TEST_F(PrepcalcWindowsTest, StartUpShowsTheMenuOfTheTwentyThreeKindsInComputeMode)
{
    frmZ_PrepcalcMenu& menu = start();
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "準備計算  " + siteFolder().string() + "/");
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_EQ(menu.caption(), "準備計算 ");
    ASSERT_EQ(menu.List1->count(), 23);
    EXPECT_EQ(menu.List1->item(0)->text().toStdString(), "オープン座標計算");
    // Row 18 is kind 19, one less because rows start at 0.
    EXPECT_EQ(menu.List1->item(18)->text().toStdString(), "円のピッチ指定（弦長）");
    EXPECT_EQ(menu.List1->item(22)->text().toStdString(), "三角形の要素");
    EXPECT_EQ(frame->state().MenuMode, ModeCompute);
    EXPECT_EQ(frame->state().CalcDecimals, 3);
    // Green marks the panel of the mode in force: SSPanel1 for computing, SSPanel2 for showing
    // reports.
    EXPECT_EQ(ui::backColor(menu.SSPanel1), 0x00FF00u);
    EXPECT_NE(ui::backColor(menu.SSPanel2), 0x00FF00u);
    for (int k = 1; k <= KindCount; ++k)
        EXPECT_TRUE(frame->state().ReportPage[k] == 1 && frame->state().ReportEntries[k] == 0) << k;
}

TEST_F(PrepcalcWindowsTest, WithoutACurrentSiteTheProgramEnds)
{
    // This file names the site to work on. The test calls startFrame and not start, because start
    // throws when no menu appears.
    std::filesystem::remove(programFolder() / site::bas_GenbaKanri::CurrentSiteFileName);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。");
    startFrame();
    EXPECT_FALSE(frame->isLoaded());
    EXPECT_EQ(frame->menu(), nullptr);
}

TEST_F(PrepcalcWindowsTest, EndingWritesTheCountersOfEveryKind)
{
    // The counters are read while the program starts, so the file has to be in place before start
    // is called.
    putBytes(sitePath("Prepcalc.sav"), counterLines(7, "3,4"));
    frmZ_PrepcalcMenu& menu = start();
    EXPECT_EQ(frame->state().ReportPage[7], 3);
    EXPECT_EQ(frame->state().ReportEntries[7], 4);
    frame->state().ReportEntries[7] = 5;
    menu.cmdEnd_Click();
    EXPECT_FALSE(frame->isLoaded());
    EXPECT_EQ(counterFile(), counterLines(7, "3,5"));
}

// A damaged counters line is named in the common error box when the menu opens; the
// menu still opens with every kind on page 1. Ending without a report entry keeps the
// file for mending; a run whose reports moved a counter writes the counters it holds.
TEST_F(PrepcalcWindowsTest, ADamagedCountersLineIsNamedInTheErrorBoxWhenTheMenuOpens)
{
    const std::string damaged = counterLines(7, "3,4x");
    for (const bool entered : {false, true}) {
        SCOPED_TRACE(entered);
        putBytes(sitePath("Prepcalc.sav"), damaged);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("Prepcalc.sav の 7 行目を読めません。"));
        frmZ_PrepcalcMenu& menu = start();
        EXPECT_TRUE(menu.isLoaded());
        EXPECT_EQ(frame->state().ReportPage[7], 1);
        EXPECT_EQ(frame->state().ReportEntries[7], 0);
        if (entered)
            frame->state().ReportEntries[16] = 1;
        menu.cmdEnd_Click();
        EXPECT_EQ(counterFile(), entered ? counterLines(16, "1,1") : damaged);
    }
}

TEST_F(PrepcalcWindowsTest, ClosingTheFrameByItsCloseBoxAlsoWritesTheCounters)
{
    start();
    frame->state().ReportPage[16] = 2;
    frame->state().ReportEntries[16] = 1;
    // No menu handler is involved here; closing the frame itself must lead to the same save as the
    // menu's end button.
    frame->close();
    EXPECT_EQ(counterFile(), counterLines(16, "2,1"));
}

TEST_F(PrepcalcWindowsTest, ShowModeOpensTheReportOrTellsWhichProgramHasIt)
{
    frmZ_PrepcalcMenu& menu = start();
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    menu.cmdPrint_Click();
    EXPECT_EQ(frame->state().MenuMode, ModeShowReport);
    EXPECT_EQ(ui::backColor(menu.SSPanel2), 0x00FF00u);
    clickKind(menu, 3);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments,
              (std::vector<std::string>{siteFolder().string() + "/Z_2Ten_2Hou.txt"}));

    // The boxes are scripted in the order of the clicks below: kinds 2 and 22 point to the program
    // menu that holds their report, while kind 23 has none to name.
    dialogs->expectMessage(Answer::OK, "逆座標（Ｓ・Ｔ）計算",
                           "計算書はありません。\n\n「一般測量」 「逆座標（Ｓ・Ｔ）計算」 を使用してください。");
    dialogs->expectMessage(Answer::OK, "座標面積計算",
                           "計算書はありません。\n\n「用地測量」 「座標面積計算」 を使用してください。");
    dialogs->expectMessage(Answer::OK, "三角形の要素", "計算書はありません。");
    for (int kind : {2, 22, 23})
        clickKind(menu, kind);
    for (const auto& r : dialogs->records())
        EXPECT_EQ(r.icon, Icon::Exclamation);
    // The count is still the one launch from kind 3, so a kind without a report starts nothing.
    // Show mode opens no point list either.
    EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(menu.pointList(), nullptr);
}

TEST_F(PrepcalcWindowsTest, ClearModeAsksBeforeDeletingAReportAndStartsItsPagesOver)
{
    putBytes(sitePath("Z_4Ten.txt"), "entry\r\n");
    putBytes(sitePath("Prepcalc.sav"), counterLines(7, "2,3"));
    frmZ_PrepcalcMenu& menu = start();
    menu.cmdClear_Click();
    ScopedDialogs dialogs;
    // Cancel must leave both halves alone, the file and its counters. The same click answered with
    // OK then removes the file and puts the counters back from 2,3 to 1,0.
    dialogs->expectMessage(Answer::Cancel, "４点交点", "今までの計算書が失われます。");
    clickKind(menu, 7);
    EXPECT_EQ(dialogs->records().at(0).buttons, ui::Buttons::OKCancel);
    EXPECT_TRUE(std::filesystem::exists(sitePath("Z_4Ten.txt")));
    EXPECT_EQ(frame->state().ReportPage[7], 2);

    dialogs->expectMessage(Answer::OK, "４点交点", "今までの計算書が失われます。");
    clickKind(menu, 7);
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_4Ten.txt")));
    EXPECT_EQ(frame->state().ReportPage[7], 1);
    EXPECT_EQ(frame->state().ReportEntries[7], 0);

    // No report: the kind's own clear title; the kinds without a report look for a file
    // of their name all the same.
    dialogs->expectMessage(Answer::OK, "円のピッチ指定（弦）", "計算書はありません。");
    clickKind(menu, 19);
    putBytes(sitePath("Z_Area.txt"), "x\r\n");
    dialogs->expectMessage(Answer::OK, "座標面積計算", "今までの計算書が失われます。");
    clickKind(menu, 22);
    EXPECT_FALSE(std::filesystem::exists(sitePath("Z_Area.txt")));
}

TEST_F(PrepcalcWindowsTest, ToolbarStartsThePointFileProgramAndThePlotter)
{
    start();
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    // An empty file is enough for the plotter to count as installed. The point file program is
    // left out on purpose, so the other button shows its box and the launch count stays at 1.
    putBytes(programFolder() / "Pointplotter", "");
    frame->Toolbar2->trigger();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, programFolder().string() + "/Pointplotter");
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("「 Pointregistry.exe 」 がありません。"));
    frame->Toolbar1->trigger();
    EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
}

TEST_F(PrepcalcWindowsTest, ComputeModeOpensThePointListWhichKeepsItsListsAcrossKinds)
{
    // Number 2 is left free, which tells the two figures below apart: the list has 2 rows, but the
    // highest number shown is 3.
    writePoints({{1, "A1", 1000.5, 2000.25}, {3, "C3", -5, 7}});
    frmZ_PrepcalcMenu& menu = start();
    clickKind(menu, 3);
    EXPECT_EQ(frame->state().CalcKind, 3);
    EXPECT_EQ(frame->state().PickIndex, 1);
    frmZ_ZahyoList* list = menu.pointList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->caption(), "座標ファイル リスト");
    // The site's file has 1000 records, and the highest number offered is one less.
    EXPECT_EQ(list->lblTrvmax->text().toStdString(), "登録可能点番 = 999 番まで");
    EXPECT_THAT(lines(list->List1), HasSubstr("[ ファイルリスト ]をクリックして"));
    EXPECT_FALSE(list->cmdSort->isVisible());
    EXPECT_FALSE(list->txtMax->isEnabled());

    list->cmdList_Click();
    EXPECT_EQ(list->List1->count(), 2);
    EXPECT_EQ(list->txtMax->text().toStdString(), "3");
    EXPECT_TRUE(list->cmdSort->isVisible());
    EXPECT_EQ(list->List1->item(0)->text().toStdString().substr(0, 6), "    1|");

    // This puts the first kind in the middle of its picks. Choosing another kind must start again
    // at pick 1 while the list keeps its rows without being filled anew.
    frame->state().PickIndex = 2;
    clickKind(menu, 14);
    EXPECT_EQ(menu.pointList(), list);
    EXPECT_EQ(list->List1->count(), 2);
    EXPECT_EQ(frame->state().PickIndex, 1);

    // Leaving compute mode closes the point list.
    menu.cmdClear_Click();
    EXPECT_EQ(menu.pointList(), nullptr);
}

// A kind chosen on a point file that cannot be read: one box, and neither the point list
// nor the kind's window stays open for a later click to show the box again. Once the
// file reads, the next choice opens both.
TEST_F(PrepcalcWindowsTest, AKindChosenOnAnUnreadablePointFileLeavesNoWindowOpenAfterItsBox)
{
    writePoints({{1, "A1", 1000.5, 2000.25}});
    const std::string sound = fileBytes(sitePath(site::TrvFileName));
    frmZ_PrepcalcMenu& menu = start();
    // Keeps half of the bytes plus one, so the file exists but breaks off early. The intact bytes
    // are held in memory to restore it later.
    putBytes(sitePath(site::TrvFileName), sound.substr(0, sound.size() / 2 + 1));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK);
        clickKind(menu, 3);
        // Checked while the file is still damaged, so the box is known to have come from this one
        // click.
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(menu.pointList(), nullptr);
    EXPECT_EQ(menu.calcWindow(), nullptr);
    putBytes(sitePath(site::TrvFileName), sound);
    // The same menu is used again without a restart, which shows that the failed choice left
    // nothing behind that blocks the next one.
    clickKind(menu, 3);
    EXPECT_NE(menu.pointList(), nullptr);
    EXPECT_NE(menu.calcWindow(), nullptr);
}

// A point list beside a window made of named fields.
class PointListTest : public PrepcalcWindowsTest {
protected:
    void SetUp() override
    {
        PrepcalcWindowsTest::SetUp();
        writePoints({{1, "Ｚ点", 0, 0}, {2, "A2", 10, 0}, {3, "B3", 10, 10}, {4, "C4", 0, 10}});
        window.with({"txtNo1", "txtName1", "txtNo2", "txtName2", "txtT1", "txtT2", "txtArea", "txtPX", "txtPY",
                     "txtPNo", "txtPName"});
        window.lists["List1"];
        // The list asks this function for the window at the time of a pick, so a test can close
        // the window just by setting open to false.
        list = std::make_unique<frmZ_ZahyoList>(state, [this]() -> CalcFields* { return open ? &window : nullptr; });
        list->load();
        list->cmdList_Click();
    }
    void TearDown() override
    {
        // The list is destroyed while the state, the window and the site data it works with still
        // exist.
        list.reset();
        PrepcalcWindowsTest::TearDown();
    }
    void clickRow(QListWidget* l, int row)
    {
        l->setCurrentRow(row);
        // Each list has its own handler, so the one belonging to the clicked list must be called.
        l == list->List1 ? list->List1_Click() : list->List2_Click();
    }

    PrepcalcState state;
    FakeCalcWindow window;
    bool open = true;
    std::unique_ptr<frmZ_ZahyoList> list;
};

TEST_F(PointListTest, APointPickedInNameOrderHandsOverItsOwnNumber)
{
    state.CalcKind = 3;
    list->cmdSort_Click();
    list->Option9->setChecked(true);
    list->Option9_Click();
    EXPECT_FALSE(list->List2->isHidden());
    EXPECT_TRUE(list->List1->isHidden());
    ASSERT_EQ(list->List2->count(), 4);
    // Sorted by name: A2, B3, C4, then the full-width name.
    clickRow(list->List2, 3);
    // Row 3 of the name order is point 1, so the number has to come from the row's content and not
    // from its position. The name arrives padded with blanks to 15 columns, a full-width character
    // taking two.
    EXPECT_EQ(window.texts["txtNo1"], "1");
    EXPECT_EQ(window.texts["txtName1"], "Ｚ点           ");
    clickRow(list->List2, 1);
    EXPECT_EQ(window.texts["txtNo2"], "3");
    // Kind 3 takes two points, so after the second pick the turn is back at 1.
    EXPECT_EQ(state.PickIndex, 1);
}

TEST_F(PointListTest, InstructionLinesAndAClosedWindowTakeNoPick)
{
    state.CalcKind = 3;
    list->load();
    // SetUp has already filled the list with points, so the instruction rows are put in by hand.
    // Neither holds a point number, and a click on them must not use up the turn.
    list->List1->clear();
    list->List1->addItem(" ");
    list->List1->addItem("        [ ファイルリスト ]をクリックして");
    clickRow(list->List1, 0);
    clickRow(list->List1, 1);
    EXPECT_EQ(window.texts["txtNo1"], "");
    EXPECT_EQ(state.PickIndex, 1);

    list->cmdList_Click();
    open = false;
    clickRow(list->List1, 0);
    EXPECT_EQ(state.PickIndex, 1);
}

TEST_F(PointListTest, QuickAreaClicksCloseTheSquare)
{
    state.CalcKind = 22;
    // The corners (0,0), (10,0), (10,10) and (0,10) are picked in order. Picking the first again
    // closes the figure, which gives 10 x 10 = 100 and starts the picks over.
    for (int row : {0, 1, 2, 3, 0})
        clickRow(list->List1, row);
    EXPECT_EQ(window.texts["txtArea"], " 100 ㎡");
    EXPECT_EQ(state.PickIndex, 1);
}

TEST_F(PointListTest, SixDecimalsListSixDecimalsAndAnEmptyFileWarnsAsTheListOpens)
{
    list->Option6->setChecked(true);
    list->Option6_Click();
    EXPECT_THAT(list->List1->item(1)->text().toStdString(), HasSubstr("10.000000"));
    // The decimals of the list are separate from those of the calculation, which stay at 3.
    EXPECT_EQ(state.CalcDecimals, 3);

    // Replaces the point file with an empty one of 1000 records. A new list is then needed,
    // because the warning comes from load.
    site::initialiseTrvFile(sitePath(site::TrvFileName), 1000);
    frmZ_ZahyoList fresh(state, [] { return nullptr; });
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標が登録されていません。");
    fresh.load();
    EXPECT_EQ(fresh.List2->count(), 0);
}

// A calculation window of real controls: the routing and the dispatcher reach them by
// their names wherever they sit in the window.
class TwoDirectionWindow : public CalcWindow {
public:
    explicit TwoDirectionWindow(PrepcalcState& state) : CalcWindow(state)
    {
        // Some boxes sit inside this frame and others directly on the window, so a lookup by name
        // has to search below the first level.
        auto* data = ui::makeFrame(this, "Frame2", "入力データ", {60, 60, 3500, 1500});
        ui::makeTextBox(data, "txtNo1", {60, 240, 600, 285});
        ui::makeTextBox(data, "txtName1", {700, 240, 1500, 285});
        ui::makeTextBox(data, "txtT1", {2300, 240, 1000, 285});
        ui::makeTextBox(data, "txtNo2", {60, 600, 600, 285});
        ui::makeTextBox(data, "txtName2", {700, 600, 1500, 285});
        ui::makeTextBox(data, "txtT2", {2300, 600, 1000, 285});
        ui::makeCheck(this, "Check1", "Data1 固定", {60, 1600, 1500, 240});
        // The result boxes share one rectangle, since the test reaches them by name and never by
        // position.
        for (const char* name : {"txtPX", "txtPY", "txtPNo", "txtPName"})
            ui::makeTextBox(this, name, {60, 2000, 1500, 285});
    }
};

TEST_F(PointListTest, RealControlsAreFilledByTheRoutingAndTheDispatcher)
{
    state.CalcKind = 3;
    TwoDirectionWindow w(state);
    w.load();
    EXPECT_TRUE(w.has("txtT2"));
    EXPECT_FALSE(w.has("txtW1"));
    // The routing takes the picked point's number from the shared record, so setting it here
    // replaces a click in the list.
    site::gs().TrvRecord.No = 2;
    bas_Z_PrepcalcData::RoutePick(w, state);
    EXPECT_EQ(w.text("txtNo1"), "2");
    EXPECT_EQ(w.text("txtName1"), "A2             ");
    w.setText("txtT1", "90");
    site::gs().TrvRecord.No = 4;
    bas_Z_PrepcalcData::RoutePick(w, state);
    w.setText("txtT2", "0");
    bas_Z_PrepcalcKeisan::Calculate(w, state);
    // The line from A2 (10, 0) in direction 90 keeps X at 10, and the one from C4 (0, 10) in
    // direction 0 keeps Y at 10, so they meet at (10, 10). The point number offered is 5, the next
    // after the last one, 4.
    EXPECT_EQ(w.text("txtPX"), "          10.000");
    EXPECT_EQ(w.text("txtPY"), "          10.000");
    EXPECT_EQ(w.text("txtPNo"), "5");
}

TEST_F(PrepcalcWindowsTest, AKindsWindowTakesThePicksOfThePointListUntilTheNextKindClosesIt)
{
    writePoints({{1, "A1", 100, 0}, {2, "B2", 0, 50}});
    // No frame runs here, so the test itself sets the program folder and reads the current site
    // before the menu opens.
    site::gs().ProgramFolder = programFolder().string() + "/";
    site::bas_GenbaKanri::ReadCurrentSite();
    PrepcalcState state;
    // The menu gets its calculation windows from this function. A null result for the other kinds
    // lets the later choice of kind 5 close the old window without opening a new one.
    frmZ_PrepcalcMenu menu(state, nullptr, [](int kind, PrepcalcState& s) -> CalcWindow* {
        return kind == 3 ? new TwoDirectionWindow(s) : nullptr;
    });
    menu.showModeless();
    clickKind(menu, 3);
    CalcWindow* window = menu.calcWindow();
    ASSERT_NE(window, nullptr);
    frmZ_ZahyoList* list = menu.pointList();
    ASSERT_NE(list, nullptr);
    list->cmdList_Click();
    list->List1->setCurrentRow(0);
    list->List1_Click();
    window->setText("txtT1", "90");
    list->List1->setCurrentRow(1);
    list->List1_Click();
    EXPECT_EQ(window->text("txtNo2"), "2");
    window->setText("txtT2", "0");
    bas_Z_PrepcalcKeisan::Calculate(*window, state);
    // Direction 90 from A1 (100, 0) fixes X at 100 and direction 0 from B2 (0, 50) fixes Y at 50.
    EXPECT_EQ(window->text("txtPX"), "         100.000");
    EXPECT_EQ(window->text("txtPY"), "          50.000");
    EXPECT_EQ(window->text("txtPNo"), "3");

    // A QPointer turns null when its object is destroyed, so the check below holds both for a
    // window already deleted and for one merely unloaded. A plain pointer could dangle here.
    QPointer<CalcWindow> gone(window);
    clickKind(menu, 5);
    EXPECT_EQ(menu.calcWindow(), nullptr);
    EXPECT_TRUE(!gone || !gone->isLoaded());
    EXPECT_EQ(menu.pointList(), list);
    menu.unload();
}

}  // namespace
}  // namespace zv::prepcalc
