// The centreline entry window: loading with the saved route name, the file it appends,
// the route name it saves, the row buttons and the picker.
#include "EntryWindowFixture.h"
#include "forms/frmT_TrvLis.h"
#include "route/forms/frmAxialineData.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::route::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

// First line of each block in the data file; the append test also uses it to find where the second
// block starts.
const std::string kBanner = "                    ※※  中心線データ作成  ※※           [ AxialineData.dat ]";

// Grid cells are addressed column first, then row: type(3, 2, ...) fills column 3 of row 2, and
// GetText and SetActiveCell follow the same order. typeRow differs, taking the row number and then
// the cells from column 1 on.
class AxialineWindowTest : public zv::forms::testing::EntryWindowTest<frmAxialineData> {
protected:
    void SetUp() override {
        EntryWindowTest::SetUp();
        // The blanks around the name are there so that the load test can tell a trimmed work name
        // from a copied one.
        site::gs().WorkName = "  中心線作業  ";
    }
};

using zv::testing_support::crlf;

TEST_F(AxialineWindowTest, LoadingShowsTheSavedRouteNameAndTheDesignRows) {
    // The saved line carries quotes as well as blanks inside them; both must be gone when the name
    // reaches the box, while the blanks within the name stay.
    writeLines("RD_RosenMei.sav", {"\"  県道 3 号線  \""});
    show();
    EXPECT_EQ(w().caption(), "中心線データ作成");
    // Places are kept in whole pixels of 15 twips.
    EXPECT_NEAR(w().Left(), 3050, 15);
    EXPECT_NEAR(w().Top(), 1100, 15);
    EXPECT_EQ(w().Width(), 10380);
    EXPECT_EQ(w().Height(), 5730);
    EXPECT_EQ(w().txtSagyou->toPlainText().toStdString(), "中心線作業");
    EXPECT_FALSE(w().txtSagyou->isEnabled());
    EXPECT_EQ(w().txtRosenMei->toPlainText().toStdString(), "県道 3 号線");
    EXPECT_EQ(w().txtFileName->text().toStdString(), "AxialineData.dat");
    EXPECT_FALSE(w().txtFileName->isEnabled());
    EXPECT_EQ(w().cmdEnd->text().toStdString(), "キャンセル");
    // 14 is the number under which this window is found among the picker's callers; the writing
    // test below looks it up again to see that unloading removed it.
    EXPECT_EQ(site::gs().TrvLisCaller, 14);
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_EQ(w().SS1->MaxRows(), 200);
    EXPECT_EQ(w().SS1->MaxCols(), 6);
    EXPECT_EQ(w().SS1->GetText(3, 1), "0,起点");
    // Row 2 holds a single blank, not an empty text. That blank counts as a curve type when the
    // row is written, as the picker test shows.
    EXPECT_EQ(w().SS1->GetText(3, 2), " ");
    EXPECT_EQ(w().SS1->cellFormat(3).items.size(), 8u);
}

// Covers both ways to have no name: no file at all, then a file of zero bytes. The window is
// unloaded in between because the name is read while loading.
TEST_F(AxialineWindowTest, MissingOrEmptyNameFileGivesAnEmptyRouteName) {
    show();
    EXPECT_EQ(w().txtRosenMei->toPlainText().toStdString(), "");
    w().unload();
    writeBytes("RD_RosenMei.sav", "");
    show();
    EXPECT_EQ(w().txtRosenMei->toPlainText().toStdString(), "");
}

TEST_F(AxialineWindowTest, ThreeIpsAreAppendedByteForByteAndTheRouteNameSaved) {
    show();
    w().txtRosenMei->setPlainText("  国道 1 号  ");
    w().txtTD->setText("100");
    w().txtIPNo->setText("1");
    type(1, 1, "-1234.56789");
    type(2, 1, "2345.5");
    type(1, 2, "-1100");
    type(2, 2, "2500");
    type(3, 2, "1,単曲線        R");
    type(5, 2, "150");
    type(1, 3, "-1000");
    type(2, 3, "2600");
    type(3, 3, "7,終点");
    w().cmdWrite->click();

    const std::string expected = crlf({
        kBanner,
        "路線名 ： 国道 1 号",
        "    0,",
        "    0,     起点 TD=,    100.000000",
        "    0, 最初のIP.No=,      1",
        "    0,      IP.X            IP.Y        曲線の型                  A1            R             A2",
        "    0,   -1234.567890,    2345.500000,  0,起点              ,             ,             ,             ,",
        "    1,   -1100.000000,    2500.000000,  1,単曲線        R   ,             ,   150.000000,             ,",
        "    2,   -1000.000000,    2600.000000,  7,終点              ,             ,             ,             ,",
        "    3,",
        "    4, プラス杭及び幅杭データ",
        "    5,     L2         L1        追加距離      R1         R2",
        "    6,          ,          ,  -9999.0000,          ,          ,",
        "    7,,,** DATA END **,",
    });
    // Whole files are compared as bytes, so a change in padding, decimals, line ends or encoding
    // fails here.
    EXPECT_EQ(bytesOf("AxialineData.dat"), expected);
    EXPECT_EQ(bytesOf("RD_RosenMei.sav"), text::toCp932("\"国道 1 号\"\r\n"));
    EXPECT_FALSE(w().isLoaded());
    EXPECT_EQ(::zv::forms::trvLisCallers().find(14), nullptr);
}

// The IPs end at the first row without an X: a row with a blank X above filled rows, or a
// row typed below the end, is refused naming the row and the column, and nothing is
// written (never the start row alone).
TEST_F(AxialineWindowTest, ARowLeftOutBelowTheFirstBlankXIsRefused) {
    const std::string x = "IP.Ｘ";
    // Each case lists rows as number and cells, then the message expected. In the first, row 2 has
    // a Y of 50 but no X. In the second, rows 1 and 2 are filled and row 4 has an X, so the empty
    // row 3 between them is named. In the last, row 2 has neither X nor Y, yet its typed curve
    // type is enough to make it count as filled.
    expectGapsRefused([](frmAxialineData& w) { return w.SS1; },
                      {
                          {{{1, {"0", "0"}}, {2, {"", "50"}}, {3, {"200", "100"}}}, "2 行目の「" + x + "」が空欄です"},
                          {{{1, {"0", "0"}}, {2, {"100", "0"}}, {4, {"5"}}}, "3 行目の「" + x + "」が空欄です"},
                          {{{1, {"", "5"}}}, "1 行目の「" + x + "」が空欄です"},
                          {{{1, {"0", "0"}}, {2, {"", "", "7,終点"}}}, "2 行目の「" + x + "」が空欄です"},
                      },
                      "AxialineData.dat");
    // Filled to the last row typed: written.
    typeRow(w().SS1, 1, {"0", "0"});
    typeRow(w().SS1, 2, {"200", "100", "7,終点"});
    w().cmdWrite->click();
    EXPECT_FALSE(w().isLoaded());
    const auto lines = text::readLines(folder() / "AxialineData.dat");
    ASSERT_GE(lines.size(), 8u);
    // Six header lines come first, so index 6 is the first IP and index 7 the second. The 37
    // characters are the 5-column number, a comma, X in 15 columns, a comma and Y in 15 columns.
    EXPECT_EQ(lines[7].substr(0, 37), "    1,     200.000000,     100.000000");
}

// An IP typed "100,5" through the keyboard is refused naming the column and row (never
// written as 1005.000000), as is a TD typed so; nothing is written.
TEST_F(AxialineWindowTest, TypedValuesAreStoredAsTypedOrRefused) {
    show();
    w().txtRosenMei->setPlainText("国道");
    keyboard::clickInto(w().txtTD);
    // The comma value is refused as Enter is pressed, and the focus stays in the box, so the
    // retyping that follows lands there.
    keyboard::retypeInto(w().txtTD, "100,5");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「起点 TD」の 「100,5」"));
        keyboard::pressEnter();
        EXPECT_TRUE(keyboard::hasFocus(w().txtTD));
    }
    // Full-width digits are accepted and stored as plain ones; the last check of the test reads
    // the box back as "100".
    keyboard::retypeInto(w().txtTD, "１００");
    keyboard::pressEnter();
    keyboard::retypeInto(w().txtIPNo, "1");
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::hasFocus(w().SS1));
    w().SS1->SetActiveCell(1, 1);
    // No Enter follows, so the cell is still being edited when the write button is clicked. The
    // click has to take up the open entry and check it, or the value would slip past the refusal.
    keyboard::type("100,5");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー",
                               ::testing::HasSubstr("1 行目の「" + w().SS1->colHeader(1) + "」の 「100,5」"));
        w().cmdWrite->click();
    }
    EXPECT_TRUE(w().isLoaded());
    EXPECT_FALSE(std::filesystem::exists(folder() / "AxialineData.dat"));
    EXPECT_EQ(w().txtTD->text().toStdString(), "100");
}

// The route name heads the data file and the route-name file, both CP932: "𠮷" would be
// written as "?", so it is refused naming the box as 書き込み is pressed; nothing is written.
TEST_F(AxialineWindowTest, ARouteNameTheFilesCannotHoldIsRefused) {
    show();
    type(1, 1, "1");
    w().txtRosenMei->clear();
    keyboard::clickInto(w().txtRosenMei);
    keyboard::type("𠮷川線");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「路線名」の「𠮷」"));
        w().cmdWrite->click();
    }
    // A refused name leaves the window loaded with the focus back in the name box. The second name
    // is typed without another click and relies on that.
    EXPECT_TRUE(w().isLoaded());
    EXPECT_TRUE(keyboard::hasFocus(w().txtRosenMei));
    EXPECT_FALSE(std::filesystem::exists(folder() / "AxialineData.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder() / "RD_RosenMei.sav"));
    w().txtRosenMei->clear();
    keyboard::type("吉川線");
    w().cmdWrite->click();
    EXPECT_EQ(text::readLines(folder() / "AxialineData.dat").at(1), "路線名 ： 吉川線");
}

// Writing unloads the window, so the second show() starts with a fresh grid and appends to the
// file left by the first write. The second block has no IP typed at all: the start type that the
// design puts into row 1 does not count as an entry, and the block is still written.
TEST_F(AxialineWindowTest, WritingAgainAppendsABlockNumberedFromZero) {
    show();
    type(1, 1, "1");
    w().cmdWrite_Click();
    show();
    // The first write saved an empty route name, and that is what the second load reads back.
    EXPECT_EQ(w().txtRosenMei->toPlainText().toStdString(), "");
    w().cmdWrite_Click();
    const auto lines = text::readLines(folder() / "AxialineData.dat");
    // Six header lines and five closing lines make 11 for the block without IPs; the first block
    // has one IP row more, hence 12.
    ASSERT_EQ(lines.size(), 12u + 11u);
    EXPECT_EQ(lines[12], kBanner);
    // Index 18 is the seventh line of the second block. With no IP rows the closing lines begin
    // there and take the numbers 0 to 4.
    EXPECT_EQ(lines[18], "    0,");
    EXPECT_EQ(lines.back(), "    4,,,** DATA END **,");
}

// Each of the 18 characters is two columns wide, 36 in all, so the fit to 34 drops the last one
// and leaves 17.
TEST_F(AxialineWindowTest, EnterInTheRouteNameFitsItToThirtyFourColumns) {
    show();
    const std::string longName = "一二三四五六七八九十一二三四五六七八";   // 36 columns
    keyboard::clickInto(w().txtRosenMei);
    keyboard::type(longName);
    keyboard::pressEnter();
    EXPECT_EQ(w().txtRosenMei->toPlainText().toStdString(), "一二三四五六七八九十一二三四五六七");
    // The key handlers are called directly here: Enter comes back as 0, which swallows it, and any
    // other key must pass through unchanged.
    int key = 13;
    w().txtTD_KeyPress(key);
    EXPECT_EQ(key, 0);
    key = 'A';
    w().txtIPNo_KeyPress(key);
    EXPECT_EQ(key, 'A');
}

// The fit to 34 columns belongs to the Enter key. Text set without it goes at its full 39 columns
// into both the data file and the name file.
TEST_F(AxialineWindowTest, LongRouteNameTypedWithoutEnterIsWrittenWhole) {
    show();
    const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789XYZ";   // 39 columns
    w().txtRosenMei->setPlainText(ui::qs(longName));
    w().cmdWrite_Click();
    EXPECT_EQ(text::readLines(folder() / "AxialineData.dat").at(1), "路線名 ： " + longName);
    EXPECT_EQ(text::readLines(folder() / "RD_RosenMei.sav").at(0), "\"" + longName + "\"");
}

// The name takes exactly one line of the block. A break left in it would push the following lines
// down, which the check of index 2 would catch; the two parts are joined without a blank.
TEST_F(AxialineWindowTest, LineBreaksPastedIntoTheRouteNameDoNotSplitTheLine) {
    show();
    w().txtRosenMei->setPlainText("第1\n工区");
    w().cmdWrite_Click();
    const auto lines = text::readLines(folder() / "AxialineData.dat");
    EXPECT_EQ(lines.at(1), "路線名 ： 第1工区");
    EXPECT_EQ(lines.at(2), "    0,");
}

TEST_F(AxialineWindowTest, FirstIpBeyondSixteenBitsIsRefusedAndNothingWritten) {
    show();
    // 40000 is above 32767, the largest signed 16-bit value. The refusal must come before either
    // file is touched, so the name file is checked as well as the data file.
    w().txtIPNo->setText("40000");
    type(1, 1, "1");
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK);
    w().cmdWrite_Click();
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_TRUE(w().isLoaded());
    EXPECT_FALSE(exists("AxialineData.dat"));
    EXPECT_FALSE(exists("RD_RosenMei.sav"));
}

TEST_F(AxialineWindowTest, MissingSiteFolderShowsTheErrorBoxAndKeepsTheData) {
    show();
    // The folder is changed after show(), so loading works and the write alone meets the missing
    // path. The window stays open with the entry in the grid, ready for another try.
    site::gs().GenbaFolder = (folder() / "gone").string() + "/";
    type(1, 1, "5");
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK);
    w().cmdWrite_Click();
    EXPECT_TRUE(w().isLoaded());
    EXPECT_EQ(w().SS1->GetText(1, 1), "5.000000");
}

// The new row goes in at the active row 2, so the old row 2 moves down to row 3. InputRow, the row
// the next picked point goes to, stays at 3, and so does the active cell.
TEST_F(AxialineWindowTest, InsertRowLeavesInputRowAndTheActiveCell) {
    show();
    type(1, 1, "1");
    type(1, 2, "2");
    site::gs().InputRow = 3;
    w().SS1->SetActiveCell(2, 2);
    w().cmdTuika->click();
    EXPECT_EQ(w().SS1->GetText(1, 2), "");
    EXPECT_EQ(w().SS1->GetText(1, 3), "2.000000");
    EXPECT_EQ(site::gs().InputRow, 3);
    EXPECT_EQ(w().SS1->ActiveRow(), 2);
    EXPECT_EQ(w().SS1->ActiveCol(), 2);
}

TEST_F(AxialineWindowTest, DeleteRowLowersInputRowAndRemovesTheActiveRow) {
    show();
    type(1, 1, "1");
    type(1, 2, "2");
    type(1, 3, "3");
    site::gs().InputRow = 4;
    // Column 4, row 2: the row alone decides what is deleted. Row 3 moves up into its place, and
    // InputRow drops from 4 to 3 along with the rows.
    w().SS1->SetActiveCell(4, 2);
    w().cmdOneClear->click();
    EXPECT_EQ(site::gs().InputRow, 3);
    EXPECT_EQ(w().SS1->GetText(1, 2), "3.000000");
    EXPECT_EQ(w().SS1->GetText(1, 3), "");
}

TEST_F(AxialineWindowTest, ClearingPutsTheStartTypeBackIntoRowOne) {
    show();
    type(1, 1, "1");
    type(3, 1, "6,折れ点");
    // Row 200 is the last row and column 6 the last column, so this cell shows that clearing
    // reaches the far corner of the grid.
    type(6, 200, "5");
    site::gs().InputRow = 7;
    ui::testing::ScopedDialogs dialogs;   // no question
    w().cmdAllClear->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "");
    EXPECT_EQ(w().SS1->GetText(6, 200), "");
    // Clearing is not simply emptying: the changed type in row 1 must go back to the start type,
    // as after loading.
    EXPECT_EQ(w().SS1->GetText(3, 1), "0,起点");
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_EQ(w().SS1->ActiveRow(), 1);
    EXPECT_EQ(w().SS1->ActiveCol(), 1);
}

TEST_F(AxialineWindowTest, PickedPointsGiveXAndYOfTheIpRows) {
    // The points carry the numbers 2 and 3, yet the first list row gives IP1. List rows therefore
    // are not point numbers.
    writePoints({{2, "IP1", 100.5, -200.25, 10, 0}, {3, "IP2", 110, -210, 0, 0}}, 3);
    show();
    w().cmdTrvLis->click();
    ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
    ASSERT_NE(picker, nullptr);
    EXPECT_NEAR(picker->Left(), 13450, 15);
    EXPECT_NEAR(picker->Top(), 1100, 15);
    // The row buttons are locked while the picker is open and freed again when it closes.
    EXPECT_FALSE(w().cmdTuika->isEnabled());
    picker->List1->setCurrentRow(0);
    picker->List1_Click();
    picker->List1->setCurrentRow(1);
    picker->List1_Click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "100.500000");
    EXPECT_EQ(w().SS1->GetText(2, 1), "-200.250000");
    EXPECT_EQ(w().SS1->GetText(3, 1), "0,起点");
    EXPECT_EQ(w().SS1->GetText(1, 2), "110.000000");
    // Each pick fills X and Y of the current row and moves InputRow on by one: two picks take it
    // from 1 to 3. The curve type in column 3 is left alone.
    EXPECT_EQ(site::gs().InputRow, 3);
    picker->cmdEnd->click();
    EXPECT_TRUE(w().cmdTuika->isEnabled());

    w().cmdWrite_Click();
    const auto lines = text::readLines(folder() / "AxialineData.dat");
    // Row 2 holds the design's single blank as its curve type: 22 blanks in the file.
    EXPECT_EQ(lines.at(7), "    1,     110.000000,    -210.000000," + std::string(22, ' ') +
                               ",             ,             ,             ,");
}

TEST_F(AxialineWindowTest, CancelClosesWithoutWriting) {
    writePoints({{1, "A", 0, 0, 0, 0}}, 1);
    show();
    w().cmdTrvLis_Click();
    type(1, 1, "1");
    ui::testing::ScopedDialogs dialogs;   // no question
    w().cmdEnd->click();
    EXPECT_FALSE(w().isLoaded());
    // Cancelling must close the picker along with the window. Both outcomes count as closed: the
    // picker object is gone, or it still exists but is unloaded.
    EXPECT_TRUE(::zv::forms::frmT_TrvLis::current() == nullptr || !::zv::forms::frmT_TrvLis::current()->isLoaded());
    EXPECT_FALSE(exists("AxialineData.dat"));
    EXPECT_FALSE(exists("RD_RosenMei.sav"));
}

// The script runs while the window is shown modally, so it proves that the picker can be opened
// and used from within that state. It works on its own window object, not on the one the fixture
// keeps.
TEST_F(AxialineWindowTest, ShownModalItStillTakesPicks) {
    writePoints({{1, "A", 5, 6, 0, 0}}, 1);
    ui::testing::ScopedModals modals;
    modals.expect<frmAxialineData>([](frmAxialineData& f) {
        f.cmdTrvLis_Click();
        ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
        // A failed ASSERT here leaves the lambda, not the test, so the checks after showModal()
        // still run.
        ASSERT_TRUE(picker && picker->isLoaded());
        picker->List1->setCurrentRow(0);
        picker->List1_Click();
        // Writing unloads the window, which is what the isLoaded() check after showModal() looks
        // for.
        f.cmdWrite_Click();
    });
    frmAxialineData modal;
    modal.showModal();
    EXPECT_FALSE(modal.isLoaded());
    EXPECT_EQ(text::readLines(folder() / "AxialineData.dat").at(6).substr(0, 38),
              "    0,       5.000000,       6.000000,");
}

}  // namespace
}  // namespace zv::route::forms
