// The latitude/longitude conversion, geoid height and correction entry windows: what
// they load, which grid each button acts on, the hand-over with the picker, and the
// files their writes leave (byte for byte). On a site of system 0 the X/Y input of the
// geoid and correction windows is refused.
#include "EntryWindowFixture.h"
#include "forms/frmT_TrvLis.h"
#include "geodesy/CoordEntryMode.h"
#include "geodesy/forms/frmCrustdrift_Data.h"
#include "geodesy/forms/frmGeoid_Data.h"
#include "geodesy/forms/frmLatlonplane_Data.h"
#include "geodesy/forms/frmPatch_Data.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace zv::geodesy::forms {
namespace {

using Lines = std::vector<std::string>;
using ui::testing::ScopedDialogs;

// A place in twips holds to the pixel (15 twips), so it reads back within 14 twips.
void expectPlaced(const ui::Form& f, int left, int top, int width, int height) {
    // 3050 twips is 203.3 pixels, so it reads back as 3045 or 3060, 5 or 10 twips off. A tolerance
    // of 14 takes either, but for a multiple of 15 such as 6045 it still refuses a shift of one
    // whole pixel.
    EXPECT_NEAR(f.Left(), left, 14);
    EXPECT_NEAR(f.Top(), top, 14);
    EXPECT_NEAR(f.Width(), width, 14);
    EXPECT_NEAR(f.Height(), height, 14);
}

using zv::testing_support::crlf;

// The number before the comma is the conversion direction: 1 when the first tab is written, 2 when
// the second is. The runs of blanks belong to the compared text, so they must not be tidied.
const std::string kLatLonBanner = "1,         ※※  BL→XY変換 データ作成  ※※           [ Latlonplane.dat ]";
const std::string kPlaneBanner = "2,         ※※  XY→BL変換 データ作成  ※※           [ Latlonplane.dat ]";
const std::string kGeoidBanner = "         ※※  ジオイド高の計算 データ作成  ※※           [ Geoid_Data.dat ]";
const std::string kCrustBanner =
    "         ※※  セミ・ダイナミック補正 データ作成  ※※           [ CrustdriftData.dat ]";
const std::string kPatchBanner = "         ※※  成果改正座標補正 データ作成  ※※           [ PatchData.dat ]";

using zv::forms::testing::EntryWindowTest;

// ---------------------------------------------------------------- Latlonplane.dat

using LatlonplaneWindow = EntryWindowTest<frmLatlonplane_Data>;

// The job name box can be edited here, unlike in the geoid and correction windows, which show it
// disabled. Loading also has to leave the caller code 12 and InputRow 1 in the shared site state,
// because the picker hand-over starts from there.
TEST_F(LatlonplaneWindow, LoadsOnTheLatitudeLongitudeTab) {
    show();
    EXPECT_EQ(w().caption(), "BL←→XY 変換 データ作成");
    expectPlaced(w(), 3050, 1100, 6045, 6270);
    EXPECT_EQ(w().SSTab->currentIndex(), 0);
    EXPECT_EQ(w().SSTab->tabText(0).toStdString(), "BL→XY 変換データ");
    EXPECT_EQ(w().SSTab->tabText(1).toStdString(), "ＸＹ→ＢＬ 変換データ");
    EXPECT_EQ(w().txtSagyou->toPlainText().toStdString(), "現場作業");
    EXPECT_TRUE(w().txtSagyou->isEnabled());
    EXPECT_EQ(w().txtFileName->text().toStdString(), "Latlonplane.dat");
    EXPECT_EQ(site::gs().TrvLisCaller, 12);
    EXPECT_EQ(site::gs().InputRow, 1);
    // Latitude and longitude are shown with 9 decimals, X and Y with 4.
    EXPECT_TRUE(w().SS1->enterText(2, 1, "35.04231846"));
    EXPECT_EQ(w().SS1->GetText(2, 1), "35.042318460");
    EXPECT_TRUE(w().SS2->enterText(2, 1, "-12.5"));
    EXPECT_EQ(w().SS2->GetText(2, 1), "-12.5000");
    // enterText and GetText take the column first, then the row, so this is the name in row 2.
    // Eleven letters are typed and the result is ignored; the check holds whether the grid cuts
    // the text or refuses it.
    w().SS1->enterText(1, 2, "ABCDEFGHIJK");  // a name holds at most 10 characters
    EXPECT_LE(w().SS1->GetText(1, 2).size(), 10u);
}

// Row 2 has no name, so the points end after row 1. Both tabs hold a named row here, which shows
// that the tab in front decides the grid and the direction.
TEST_F(LatlonplaneWindow, FirstTabWritesDirectionOneUpToTheFirstEmptyName) {
    show();
    w().SS1->enterText(1, 1, "BM1");
    w().SS1->enterText(2, 1, "35.04231846");
    w().SS1->enterText(3, 1, "139.1");
    w().SS2->enterText(1, 1, "XY1");  // the other tab: not written
    w().txtSagyou->setPlainText("変換作業");
    w().cmdWrite->click();
    // After the row number comes a blank, the name padded to 10 characters, then two values
    // right-aligned in 15. 35.04231846 gains a ninth decimal and becomes 35.042318460, with three
    // blanks before it.
    EXPECT_EQ(bytesOf("Latlonplane.dat"),
              crlf({kLatLonBanner, "作業名 ： 変換作業", "    0,AREA =,  9",
                         "    1, BM1       ,   35.042318460,  139.100000000,"}));
    // A successful write stores the edited job name in the shared site state and then closes the
    // window.
    EXPECT_EQ(site::gs().WorkName, "変換作業");
    EXPECT_FALSE(w().isLoaded());
}

// A point name pasted with a tab (a row copied from a spreadsheet) is refused naming the
// cell as the window writes: Latlonplane.dat is not written.
TEST_F(LatlonplaneWindow, ANamePastedWithATabIsRefusedNamingTheCellAndNothingIsWritten) {
    namespace keyboard = ui::testing::keyboard;
    show();
    // Key presses need an active window and a focused grid, so the window is activated before the
    // focus is given to the grid and the cell is chosen.
    QApplication::setActiveWindow(&w());
    w().SS1->enterText(2, 1, "35.04231846");
    w().SS1->enterText(3, 1, "139.1");
    w().SS1->SetFocus();
    w().SS1->SetActiveCell(1, 1);
    // The name goes in by key presses and the clipboard instead of enterText, so that the tab
    // character takes the same way into the cell as a user's paste.
    keyboard::type("B");
    QApplication::clipboard()->setText(QString::fromUtf8("M\t1"));
    keyboard::press(Qt::Key_V, Qt::ControlModifier);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("1 行目の「測点名」にタブは使えません"));
        w().cmdWrite->click();
        // Without this check the test would pass even if the write failed silently and no message
        // came up.
        dialogs->verifyAllUsed();
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "Latlonplane.dat"));
    // A refused write leaves the window open, so the rows typed so far can be corrected.
    EXPECT_TRUE(w().isLoaded());
}

// The points end at the first row without a name: a row without a name above named rows,
// or a row typed below the end, on either tab, is refused naming the row and the column;
// nothing is written.
TEST_F(LatlonplaneWindow, ARowLeftOutBelowTheFirstEmptyNameIsRefused) {
    const auto latLon = [](frmLatlonplane_Data& w) { return w.SS1; };
    // The column name in the message is taken from the grid's own heading, so a changed heading
    // does not break these cases.
    const std::string name = "「" + show().SS1->colHeader(1) + "」が空欄です";
    // The message names the first row without a name that has data in it or below it. In the
    // second case row 2 is wholly empty, yet it is the one named, because BM3 in row 3 would
    // otherwise be lost.
    expectGapsRefused(latLon,
                      {
                          {{{1, {"BM1", "35.1", "139.1"}}, {2, {"", "35.2", "139.2"}}, {3, {"BM3", "35.3", "139.3"}}},
                           "2 行目の" + name},
                          {{{1, {"BM1", "35.1", "139.1"}}, {3, {"BM3"}}}, "2 行目の" + name},
                          {{{1, {"", "35.1"}}}, "1 行目の" + name},
                      },
                      "Latlonplane.dat");
    // This selector also brings the second tab to the front, since the write checks and stores the
    // grid of the showing tab.
    const auto plane = [](frmLatlonplane_Data& w) {
        w.SSTab->setCurrentIndex(1);
        return w.SS2;
    };
    expectGapsRefused(plane, {{{{1, {"XY1", "100", "200"}}, {2, {"", "", "5"}}}, "2 行目の" + name}}, "Latlonplane.dat");
}

// Two picks fill rows 1 and 2 of the second grid and move InputRow from 1 to 3, the next free row.
// BL1 on the first tab must not reach the file.
TEST_F(LatlonplaneWindow, SecondTabTakesPickedPointsAndWritesDirectionTwo) {
    writePoints({{1, "K1", 1234.56789, -98.7654321, 5, 0}, {2, "K2", 0.5, 0.25, 0, 0}}, 2);
    show();
    w().SS1->enterText(1, 1, "BL1");
    w().SSTab->setCurrentIndex(1);
    ::zv::forms::frmT_TrvLis* picker = pick({0, 1});
    ASSERT_NE(picker, nullptr);
    // The window starts at 3050 and is 6045 wide, so it ends at 9095; the picker opens just to the
    // right of that.
    EXPECT_NEAR(picker->Left(), 9200, 14);
    // Inserting a row is switched off while the picker is open.
    EXPECT_FALSE(w().cmdTuika->isEnabled());
    EXPECT_EQ(site::gs().InputRow, 3);
    w().cmdWrite->click();
    // Values are rounded to four decimals, not cut: 1234.56789 becomes 1234.5679 and -98.7654321
    // becomes -98.7654.
    EXPECT_EQ(bytesOf("Latlonplane.dat"),
              crlf({kPlaneBanner, "作業名 ： 現場作業", "    0,AREA =,  9",
                         "    1, K1        ,      1234.5679,       -98.7654,",
                         "    2, K2        ,         0.5000,         0.2500,"}));
    // The write closes the picker together with the window that opened it.
    EXPECT_FALSE(picker->isLoaded());
}

// This file has no end line, so an empty grid leaves just the three head lines. The second write
// adds a whole new block after them: 3 + 3 + 1 = 7 lines. A point with a name alone is kept, its
// two values written as 15 blanks each.
TEST_F(LatlonplaneWindow, EmptyGridWritesOnlyTheHeadAndWritingTwiceAppends) {
    show().cmdWrite_Click();
    show();
    w().SS1->enterText(1, 1, "A");
    w().cmdWrite_Click();
    const Lines head{kLatLonBanner, "作業名 ： 現場作業", "    0,AREA =,  9"};
    Lines both = head;
    both.insert(both.end(), head.begin(), head.end());
    both.push_back("    1, A         ,               ,               ,");
    EXPECT_EQ(bytesOf("Latlonplane.dat"), crlf(both));
}

TEST_F(LatlonplaneWindow, RowButtonsActOnTheShowingTab) {
    show();
    // Both grids get the same rows, so a button that acts on the wrong grid shows up in the checks
    // on the other one.
    for (auto* g : {w().SS1, w().SS2}) {
        g->enterText(1, 1, "A");
        g->enterText(1, 2, "B");
    }
    // 3 is the value InputRow would have after two picks, matching the two filled rows.
    site::gs().InputRow = 3;

    // First tab: delete leaves InputRow.
    w().SS1->SetActiveCell(2, 1);
    w().cmdOneClear->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "B");
    EXPECT_EQ(w().SS2->GetText(1, 1), "A");
    EXPECT_EQ(site::gs().InputRow, 3);

    // Second tab: insert leaves InputRow and the active cell; delete lowers InputRow.
    w().SSTab->setCurrentIndex(1);
    // The active cell is column 3, row 2. The insert pushes B from row 2 to row 3 and leaves a
    // blank row in its place; the delete then takes that blank row out again, lowers InputRow from
    // 3 to 2 and moves the active cell to column 1.
    w().SS2->SetActiveCell(3, 2);
    w().cmdTuika->click();
    EXPECT_EQ(w().SS2->GetText(1, 2), "");
    EXPECT_EQ(w().SS2->GetText(1, 3), "B");
    EXPECT_EQ(site::gs().InputRow, 3);
    EXPECT_EQ(w().SS2->ActiveRow(), 2);
    EXPECT_EQ(w().SS2->ActiveCol(), 3);
    w().cmdOneClear->click();
    EXPECT_EQ(w().SS2->GetText(1, 2), "B");
    EXPECT_EQ(site::gs().InputRow, 2);
    EXPECT_EQ(w().SS2->ActiveCol(), 1);

    // Clearing empties only the showing grid.
    ScopedDialogs dialogs;  // no question
    w().cmdAllClear->click();
    EXPECT_EQ(w().SS2->GetText(1, 1), "");
    EXPECT_EQ(w().SS2->GetText(1, 2), "");
    EXPECT_EQ(w().SS1->GetText(1, 1), "B");
    EXPECT_EQ(site::gs().InputRow, 1);
}

TEST_F(LatlonplaneWindow, ChoosingATabFocusesItsGrid) {
    show();
    // focusWidget gives a widget of the active window, so without this line the focus checks could
    // find none.
    QApplication::setActiveWindow(&w());
    // The window loads on tab 0, and choosing the current index again signals no change; the test
    // therefore goes to tab 1 first and then back.
    w().SSTab->setCurrentIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), w().SS2);
    w().SSTab->setCurrentIndex(0);
    EXPECT_EQ(QApplication::focusWidget(), w().SS1);
}

// ---------------------------------------------------------------- Geoid_Data.dat

using GeoidWindow = EntryWindowTest<frmGeoid_Data>;

// InputGrid holds the name of the grid in use. The system number, its label and the picker button
// belong to X/Y input and stay hidden in this mode.
TEST_F(GeoidWindow, LoadsInLatitudeLongitudeMode) {
    show();
    EXPECT_EQ(w().caption(), "ジオイド高の計算 データ作成");
    expectPlaced(w(), 3050, 1100, 5565, 6690);
    EXPECT_TRUE(w().Option1->isChecked());
    EXPECT_EQ(w().InputGrid, "SS1");
    EXPECT_TRUE(w().SS1->isVisible());
    EXPECT_FALSE(w().SS2->isVisible());
    EXPECT_FALSE(w().txtArea->isVisible());
    EXPECT_FALSE(w().lblArea->isVisible());
    EXPECT_FALSE(w().cmdTrvLis->isVisible());
    EXPECT_TRUE(w().Label2->isVisible());
    EXPECT_FALSE(w().txtSagyou->isEnabled());
    EXPECT_EQ(w().txtSagyou->toPlainText().toStdString(), "現場作業");
    EXPECT_EQ(w().txtFileName->text().toStdString(), "Geoid_Data.dat");
    EXPECT_EQ(site::gs().TrvLisCaller, 15);
    EXPECT_EQ(site::gs().InputRow, 1);
}

// A point with a name but no angles still counts, so three points give an end line numbered 4.
// Negative angles are accepted here, whereas the correction windows refuse a negative latitude.
TEST_F(GeoidWindow, LatitudeLongitudeRowsEndWithTheEndLine) {
    show();
    const char* rows[][3] = {{"G1", "35.04231846", "139.5"}, {"G2", "-1.25", "-0.5"}, {"G3", "", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) ASSERT_TRUE(w().SS1->enterText(c + 1, r + 1, rows[r][c]));
    w().cmdWrite->click();
    // Angles have eight decimals in this file, against nine in Latlonplane.dat and the correction
    // files, in the same width of 15.
    EXPECT_EQ(bytesOf("Geoid_Data.dat"),
              crlf({kGeoidBanner, "作業名 ： 現場作業", "    0, 測点名    ,    緯   度    ,    経   度    ,",
                         "    1, G1        ,    35.04231846,   139.50000000,",
                         "    2, G2        ,    -1.25000000,    -0.50000000,",
                         "    3, G3        ,               ,               ,",
                         "    4,           ,               , ** DATA END **,"}));
    EXPECT_EQ(site::gs().WorkName, "現場作業");
    EXPECT_FALSE(w().isLoaded());
}

// The points end at two empty names in a row (one empty row is data, written as an empty
// line): a row typed below them is refused naming the two rows, and nothing is written.
TEST_F(GeoidWindow, ARowBelowTwoEmptyNamesIsRefused) {
    // In the second case the empty row 2 is a permitted gap between G1 and G3; rows 4 and 5 end
    // the points. Row 6 holds a latitude without a name, and that is enough for the refusal.
    expectGapsRefused([](frmGeoid_Data& w) { return w.SS1; },
                      {
                          {{{1, {"G1", "35.1", "139.1"}}, {4, {"G4", "35.4", "139.4"}}}, "2 行目と 3 行目の「"},
                          {{{1, {"G1"}}, {3, {"G3"}}, {6, {"", "35.3"}}}, "4 行目と 5 行目の「"},
                      },
                      "Geoid_Data.dat");
    // One empty row between names: written.
    show();
    typeRow(w().SS1, 1, {"G1"});
    typeRow(w().SS1, 3, {"G3"});
    w().cmdWrite->click();
    EXPECT_FALSE(w().isLoaded());
    EXPECT_EQ(text::readLines(folder() / "Geoid_Data.dat").at(5).substr(0, 17), "    3, G3        ");
}

// Latitude and longitude are packed degrees-minutes-seconds: typed with 60 minutes or
// seconds, or as no number at all, they are refused naming the column and row and nothing
// is written; the same in the X/Y grid. Full-width digits are written as their ASCII reading.
TEST_F(GeoidWindow, TypedCellsAreStoredAsTypedOrRefused) {
    show();
    typeRow(w().SS1, 1, {"G1", "３５．０４２３１８４６", "１３９．５"});
    // 35.6000 reads as 60 minutes and 139.0060 as 60 seconds, so both are numbers but not angles.
    // 1e2 is refused although many number readers would take it as 100. The write further down
    // expects the values first typed, so the refused texts must be gone from the row by then.
    expectTypedCellsRefused(w().SS1,
                            {{2, 1, "35.6000", "1 行目の「緯  度」の 「35.6000」 は角度として読めません"},
                             {3, 1, "139.0060", "1 行目の「経  度」の 「139.0060」 は角度として読めません"},
                             {2, 1, "35,04", "1 行目の「緯  度」の 「35,04」 は数値として読めません"},
                             {3, 1, "1e2", "1 行目の「経  度」の 「1e2」"},
                             {2, 1, "35.04231846a", "1 行目の「緯  度」の 「35.04231846a」"},
                             {1, 1, "G,1", "1 行目の「測点名」に「,」は使えません"}},
                            "Geoid_Data.dat");
    w().cmdWrite->click();
    EXPECT_EQ(text::readLines(folder() / "Geoid_Data.dat").at(3), "    1, G1        ,    35.04231846,   139.50000000,");

    // The write above closed the window, so it has to be shown again for the X/Y part.
    show();
    w().Option2->click();
    typeRow(w().SS2, 1, {"P1", "１００．５", "－２"});
    expectTypedCellsRefused(w().SS2,
                            {{2, 1, "100,5", "1 行目の「Ｘ」の 「100,5」 は数値として読めません"},
                             {3, 1, "1-0", "1 行目の「Ｙ」の 「1-0」"},
                             {3, 1, "1000000", "1 行目の「Ｙ」の 「1000000」 は入力できる範囲を外れています"}},
                            "Geoid_Data.dat");
    w().cmdWrite->click();
    EXPECT_EQ(text::readLines(folder() / "Geoid_Data.dat").at(8), "    1, P1        ,        100.500,         -2.000,");
}

// In X/Y mode the heading line starts with the site's system number, 9, where the
// latitude/longitude heading has 0. The height 7 of the picked point has no column in this file
// and is dropped; X is rounded to three decimals.
TEST_F(GeoidWindow, PlaneModeOnSystemNineTakesPickedPoints) {
    writePoints({{3, "KP3", -1234.5678, 50, 7, 0}}, 3);
    show();
    w().Option2->click();
    EXPECT_EQ(w().InputGrid, "SS2");
    EXPECT_TRUE(w().SS2->isVisible());
    EXPECT_FALSE(w().SS1->isVisible());
    EXPECT_TRUE(w().txtArea->isVisible());
    EXPECT_TRUE(w().cmdTrvLis->isVisible());
    EXPECT_FALSE(w().Label2->isVisible());
    ::zv::forms::frmT_TrvLis* picker = pick({0});
    ASSERT_NE(picker, nullptr);
    EXPECT_NEAR(picker->Left(), 8680, 14);
    EXPECT_FALSE(w().cmdTuika->isEnabled());
    w().cmdWrite->click();
    EXPECT_EQ(bytesOf("Geoid_Data.dat"),
              crlf({kGeoidBanner, "作業名 ： 現場作業", "    9, 測点名    ,       Ｘ      ,       Ｙ      ,",
                         "    1, KP3       ,      -1234.568,         50.000,",
                         "    2,           ,               , ** DATA END **,"}));
}

// Changing the mode keeps what was typed in the other grid, so the write must go by the chosen
// mode and not by which grid has data.
TEST_F(GeoidWindow, PointsTypedInTheHiddenGridAreNotWritten) {
    show();
    w().Option2->click();
    w().SS2->enterText(1, 1, "XY");
    w().Option1->click();
    w().SS1->enterText(1, 1, "BL");
    w().cmdWrite_Click();
    const Lines lines = text::readLines(folder() / "Geoid_Data.dat");
    // Five lines are the three head lines, one point and the end line, so the X/Y point was not
    // added as a second row or block.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2].substr(0, 6), "    0,");
    EXPECT_EQ(lines[3], "    1, BL        ,               ,               ,");
}

TEST_F(GeoidWindow, RowButtonsOfTheTwoModes) {
    show();
    w().SS1->enterText(1, 1, "A");
    w().SS1->enterText(1, 2, "B");
    // 5 does not match the two filled rows, so it can come from no row count, and a change made by
    // a button stands out.
    site::gs().InputRow = 5;
    w().SS1->SetActiveCell(1, 1);
    w().cmdOneClear->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "B");
    EXPECT_EQ(site::gs().InputRow, 5);
    w().cmdAllClear->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "");
    EXPECT_EQ(site::gs().InputRow, 5);  // the latitude/longitude grid leaves InputRow

    w().Option2->click();
    w().SS2->enterText(1, 1, "C");
    w().SS2->enterText(1, 2, "D");
    // With row 2 active, the insert moves D to row 3 and leaves InputRow at 5; the delete brings D
    // back and lowers it to 4; clearing sets it to 1. Picks go in this grid, which is why its
    // delete and clear keep InputRow in step.
    w().SS2->SetActiveCell(2, 2);
    w().cmdTuika->click();
    EXPECT_EQ(w().SS2->GetText(1, 3), "D");
    EXPECT_EQ(site::gs().InputRow, 5);
    EXPECT_EQ(w().SS2->ActiveRow(), 2);
    w().cmdOneClear->click();
    EXPECT_EQ(w().SS2->GetText(1, 2), "D");
    EXPECT_EQ(site::gs().InputRow, 4);
    w().cmdAllClear->click();
    EXPECT_EQ(w().SS2->GetText(1, 1), "");
    EXPECT_EQ(site::gs().InputRow, 1);
}

TEST_F(GeoidWindow, ShownModalThePickerStillFillsTheGrid) {
    writePoints({{1, "M1", 10, 20, 0, 0}}, 1);
    ui::testing::ScopedModals modals;
    // showModal does not return until the window closes, so the steps have to be registered
    // beforehand and run while it is open. The write at the end closes the window and lets the
    // test go on.
    modals.expect<frmGeoid_Data>([this](frmGeoid_Data& f) {
        // The picker button is visible in X/Y mode only, so the mode is changed first.
        f.Option2->click();
        f.cmdTrvLis->click();
        ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
        // A failed ASSERT leaves just this lambda, not the test; the code after showModal still
        // runs.
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(picker->isLoaded());
        picker->List1->setCurrentRow(0);
        picker->List1_Click();
        f.cmdWrite->click();
    });
    // The window is built here instead of through show(), since it must be opened with showModal.
    window_ = std::make_unique<frmGeoid_Data>();
    window_->showModal();
    EXPECT_EQ(text::readLines(folder() / "Geoid_Data.dat").at(3), "    1, M1        ,         10.000,         20.000,");
}

// ---------------------------------------------------------------- CrustdriftData.dat, PatchData.dat

template <class W>
class CorrectionWindow : public EntryWindowTest<W> {};

using CorrectionWindows = ::testing::Types<frmCrustdrift_Data, frmPatch_Data>;
// Each TYPED_TEST below runs once for each of the two windows. The suite depends on a template
// parameter, so inherited fixture members have to be reached through this->.
TYPED_TEST_SUITE(CorrectionWindow, CorrectionWindows);

// The caption, file, caller code and banner of each twin.
template <class W>
struct Twin;
template <>
struct Twin<frmCrustdrift_Data> {
    static constexpr const char* caption = "セミ・ダイナミック補正 データ作成";
    static constexpr const char* file = "CrustdriftData.dat";
    static constexpr int code = 20;
    // The banner is a std::string defined at run time, so it is handed out by a function instead
    // of a constexpr member like the others.
    static const std::string& banner() { return kCrustBanner; }
};
template <>
struct Twin<frmPatch_Data> {
    // The caption says 変換 where the banner of the same window says 補正; both are compared exactly,
    // so neither can be derived from the other.
    static constexpr const char* caption = "成果改正座標変換 データ作成";
    static constexpr const char* file = "PatchData.dat";
    static constexpr int code = 21;
    static const std::string& banner() { return kPatchBanner; }
};

TYPED_TEST(CorrectionWindow, LoadsInLatitudeLongitudeMode) {
    using T = Twin<TypeParam>;
    auto& w = this->show();
    EXPECT_EQ(w.caption(), T::caption);
    expectPlaced(w, 3050, 1100, 6465, 6570);
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_EQ(w.InputGrid, "SS1");
    EXPECT_TRUE(w.SS1->isVisible());
    EXPECT_FALSE(w.SS2->isVisible());
    EXPECT_FALSE(w.cmdTrvLis->isVisible());
    EXPECT_FALSE(w.txtSagyou->isEnabled());
    // The system number is loaded into its box but cannot be edited here; it comes from the site.
    EXPECT_FALSE(w.txtArea->isEnabled());
    EXPECT_EQ(w.txtArea->text().toStdString(), "9");
    EXPECT_EQ(w.txtFileName->text().toStdString(), T::file);
    EXPECT_EQ(site::gs().TrvLisCaller, T::code);
    EXPECT_EQ(site::gs().InputRow, 1);
    // The four columns are name, latitude, longitude and height.
    EXPECT_EQ(w.SS1->MaxCols(), 4);
    EXPECT_EQ(w.SS1->MaxRows(), 200);
}

// With no points the end line is numbered 1, directly after the three head lines. Its fields are
// empty and unpadded, unlike the end line of Geoid_Data.dat.
TYPED_TEST(CorrectionWindow, EmptyLatitudeLongitudeGridWritesTheEndLineNumberedOne) {
    using T = Twin<TypeParam>;
    this->show().cmdWrite->click();
    EXPECT_EQ(this->bytesOf(T::file),
              crlf({T::banner(), "作業名 ： 現場作業",
                         "    0, 測点名    ,    緯   度    ,    経   度    ,      Ｈ   ,", "    1,,,,** DATA END **,"}));
}

// C1 has no height and C2 no position. What is missing is written as blanks of the full field
// width, 15 for an angle and 11 for a height, so it cannot be taken for a zero.
TYPED_TEST(CorrectionWindow, LatitudeIsWrittenWithNineDecimalsAndAnEmptyHeight) {
    using T = Twin<TypeParam>;
    auto& w = this->show();
    ASSERT_TRUE(w.SS1->enterText(1, 1, "C1"));
    ASSERT_TRUE(w.SS1->enterText(2, 1, "35.04231846"));
    ASSERT_TRUE(w.SS1->enterText(3, 1, "139.5"));
    ASSERT_TRUE(w.SS1->enterText(1, 2, "C2"));
    ASSERT_TRUE(w.SS1->enterText(4, 2, "-12.3"));
    w.cmdWrite->click();
    const Lines lines = text::readLines(this->folder() / T::file);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "    1, C1        ,   35.042318460,  139.500000000,           ,");
    EXPECT_EQ(lines[4], "    2, C2        ,               ,               ,    -12.300,");
    EXPECT_EQ(lines[5], "    3,,,,** DATA END **,");
}

TYPED_TEST(CorrectionWindow, CellRangesOfTheTwoGrids) {
    auto& w = this->show();
    struct Case {
        ui::Grid* grid;
        int col;
        const char* typed;
        bool taken;
    };
    // 99.595999999 means 99 degrees 59 minutes 59.99999 seconds, just below 100 degrees; longitude
    // likewise stops below 180. The X/Y grid is hidden during these entries, so its limits hold
    // whichever mode is chosen.
    for (const Case& c : std::vector<Case>{{w.SS1, 2, "-0.1", false},
                                           // Packed degrees-minutes-seconds: the largest angles below the limits.
                                           {w.SS1, 2, "99.595999999", true},
                                           {w.SS1, 3, "179.595999999", true},
                                           {w.SS1, 3, "180", false},
                                           {w.SS1, 4, "-9999.999", true},
                                           {w.SS1, 4, "10000", false},
                                           {w.SS2, 2, "-999999.9999", true},
                                           {w.SS2, 3, "1000000", false}})
        EXPECT_EQ(c.grid->enterText(c.col, 5, c.typed), c.taken) << c.col << " " << c.typed;
}

// Typed as a tired surveyor types, with the input method on: a latitude or longitude with
// 60 minutes or seconds, or anything that is no number of its column, is refused naming the
// column and row and nothing is written; full-width digits are written as their ASCII
// reading.
TYPED_TEST(CorrectionWindow, TypedCellsAreStoredAsTypedOrRefused) {
    using T = Twin<TypeParam>;
    auto& w = this->show();
    this->typeRow(w.SS1, 1, {"C1", "３５．０４２３１８４６", "１３９．５", "－１２．３"});
    // 35.0460 has 60 seconds and 139.60 has 60 minutes. The last character is not in CP932, and
    // the message quotes it so the user can find it in the name.
    this->expectTypedCellsRefused(w.SS1,
                                  {{2, 1, "35.0460", "1 行目の「緯  度」の 「35.0460」 は角度として読めません"},
                                   {3, 1, "139.60", "1 行目の「経  度」の 「139.60」 は角度として読めません"},
                                   {2, 1, "35,5", "1 行目の「緯  度」の 「35,5」"},
                                   {4, 1, "1e1", "1 行目の「標　高」の 「1e1」"},
                                   {4, 1, "12.3.4", "1 行目の「標　高」の 「12.3.4」"},
                                   {1, 1, "𠮷", "1 行目の「測点名」の「𠮷」"}},
                                  T::file);
    w.cmdWrite->click();
    EXPECT_EQ(text::readLines(this->folder() / T::file).at(3),
              "    1, C1        ,   35.042318460,  139.500000000,    -12.300,");
}

TYPED_TEST(CorrectionWindow, PlaneModeOnSystemNineTakesNameXYAndHeightFromThePicker) {
    using T = Twin<TypeParam>;
    // The fifth value is the height, which these windows take over from the picker: 12.3456 is
    // written as 12.346. X keeps four decimals, so 100.12346 becomes 100.1235.
    this->writePoints({{2, "KH2", 100.12346, -200.5, 12.3456, 0}}, 2);
    auto& w = this->show();
    w.SS1->enterText(1, 1, "BL");  // the hidden grid is not written
    w.Option2->click();
    EXPECT_EQ(w.InputGrid, "SS2");
    EXPECT_TRUE(w.cmdTrvLis->isVisible());
    ::zv::forms::frmT_TrvLis* picker = this->pick({0});
    ASSERT_NE(picker, nullptr);
    EXPECT_NEAR(picker->Left(), 9570, 14);
    EXPECT_FALSE(w.cmdTuika->isEnabled());
    w.cmdWrite->click();
    EXPECT_EQ(this->bytesOf(T::file),
              crlf({T::banner(), "作業名 ： 現場作業",
                         "    9, 測点名    ,       Ｘ      ,       Ｙ      ,      Ｈ   ,",
                         "    1, KH2       ,       100.1235,      -200.5000,     12.346,",
                         "    2,,,,** DATA END **,"}));
    EXPECT_FALSE(picker->isLoaded());
}

// The named row in the hidden grid must neither be written nor counted: the end line is still
// numbered 1, and the block has four lines.
TYPED_TEST(CorrectionWindow, PlaneModeWithNothingTypedWritesThePlaneHeadingOnly) {
    using T = Twin<TypeParam>;
    auto& w = this->show();
    w.SS1->enterText(1, 1, "BL");
    w.Option2->click();
    w.cmdWrite_Click();
    const Lines lines = text::readLines(this->folder() / T::file);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "    9, 測点名    ,       Ｘ      ,       Ｙ      ,      Ｈ   ,");
    EXPECT_EQ(lines[3], "    1,,,,** DATA END **,");
}

TYPED_TEST(CorrectionWindow, RowButtonsOfTheTwoGrids) {
    auto& w = this->show();
    w.SS1->enterText(1, 1, "A");
    w.SS1->enterText(4, 1, "1.000");
    w.SS1->enterText(1, 2, "B");
    site::gs().InputRow = 4;
    // The active cell is column 4, row 1. The insert moves A down to row 2 and keeps the active
    // cell where it was, so the delete that follows takes out the new blank row and A returns to
    // row 1.
    w.SS1->SetActiveCell(4, 1);
    w.cmdTuika->click();
    EXPECT_EQ(w.SS1->GetText(1, 2), "A");
    EXPECT_EQ(site::gs().InputRow, 4);
    EXPECT_EQ(w.SS1->ActiveRow(), 1);
    EXPECT_EQ(w.SS1->ActiveCol(), 4);
    w.cmdOneClear->click();
    EXPECT_EQ(w.SS1->GetText(1, 1), "A");
    EXPECT_EQ(site::gs().InputRow, 4);
    w.cmdAllClear->click();
    EXPECT_EQ(w.SS1->GetText(4, 1), "");  // the height column is cleared too
    EXPECT_EQ(site::gs().InputRow, 4);

    w.Option2->click();
    w.SS2->enterText(1, 1, "C");
    w.SS2->SetActiveCell(1, 1);
    w.cmdOneClear->click();
    EXPECT_EQ(w.SS2->GetText(1, 1), "");
    // InputRow drops by exactly one for a deleted row, from 4 to 3, although no named row is left
    // in the grid.
    EXPECT_EQ(site::gs().InputRow, 3);
    w.cmdAllClear->click();
    EXPECT_EQ(site::gs().InputRow, 1);
}

// ---------------------------------------------------------------- system 0: no X/Y input

// Chooses X/Y input in a window of a site of system 0: the box refuses it and the
// latitude/longitude input stays; the write then stores a latitude/longitude block.
template <class W>
void expectPlaneRefused(W& w) {
    // The script must be in place before the click, because the message comes up while the click
    // is being handled.
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, w.caption(), coord_entry::kPlaneRefusedText);
    w.Option2->click();
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Exclamation);
    EXPECT_EQ(dialogs->records()[0].buttons, ui::Buttons::OK);
    // The click has already moved the choice to X/Y, so the refusal has to set both buttons back
    // as well as leave the grid, InputGrid and the picker button as they were.
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_FALSE(w.Option2->isChecked());
    EXPECT_EQ(w.InputGrid, "SS1");
    EXPECT_TRUE(w.SS1->isVisible());
    EXPECT_FALSE(w.SS2->isVisible());
    EXPECT_FALSE(w.cmdTrvLis->isVisible());
}

TEST_F(GeoidWindow, SystemZeroRefusesPlaneInput) {
    // The system is set before the window is shown, so the window loads with 0 already in place.
    site::gs().AreaNo = 0;
    show();
    expectPlaneRefused(w());
    w().SS1->enterText(1, 1, "B1");
    w().cmdWrite_Click();
    // The number 0 at the start of the heading marks a latitude/longitude block, and its column
    // titles agree with that.
    EXPECT_EQ(text::readLines(folder() / "Geoid_Data.dat").at(2), "    0, 測点名    ,    緯   度    ,    経   度    ,");
}

TYPED_TEST(CorrectionWindow, SystemZeroRefusesPlaneInput) {
    using T = Twin<TypeParam>;
    site::gs().AreaNo = 0;
    auto& w = this->show();
    expectPlaneRefused(w);
    w.cmdWrite_Click();
    EXPECT_EQ(text::readLines(this->folder() / T::file).at(2),
              "    0, 測点名    ,    緯   度    ,    経   度    ,      Ｈ   ,");
}

TYPED_TEST(CorrectionWindow, PlaneBlockIsNotWrittenWhenTheSiteSystemBecameZero) {
    using T = Twin<TypeParam>;
    auto& w = this->show();
    // X/Y input is accepted at this point because the system is still 9. The write therefore has
    // to check the system again; X/Y rows under system 0 would get the heading number of a
    // latitude/longitude block.
    w.Option2->click();
    w.SS2->enterText(1, 1, "XY");
    site::gs().AreaNo = 0;  // the site was read again meanwhile
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, w.caption(), coord_entry::kPlaneRefusedText);
    w.cmdWrite_Click();
    EXPECT_FALSE(this->exists(T::file));
    EXPECT_TRUE(w.isLoaded());
    // The refusal keeps both the window and the typed point, so no input is lost.
    EXPECT_EQ(w.SS2->GetText(1, 1), "XY");
}

}  // namespace
}  // namespace zv::geodesy::forms
