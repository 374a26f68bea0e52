// The spot-height menu and its range grid.
#include "contour/forms/frmHyoukouData.h"
#include "contour/forms/frmHyoukouDataIn.h"
#include "contour/SpotHeightRanges.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "VerazovFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

namespace zv::verazov {
namespace {

using contour::forms::frmHyoukouDataIn;
using testing::VerazovTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ::testing::HasSubstr;
namespace keyboard = ui::testing::keyboard;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;

// Tests write their points first, then let openGrid start the program and walk from the step menu
// through the spot-height menu to the range grid. type fills rows of the grid, cmdWrite_Click
// checks and saves them, and rangeFile reads back what reached the disk. A grid that closes itself
// is seen through spotMenu->rangeWindow() turning null, so tests ask the menu again and leave the
// old reference alone.
class SpotHeightWindowsTest : public VerazovTest {
protected:
    // Scripts no dialog answer, so it fits only a site without a selection file; with one,
    // cmdSentaku_Click asks before it opens the grid.
    frmHyoukouDataIn& openGrid()
    {
        frmContour& menu = start();
        menu.cmdHyoukou_Click();
        spotMenu = menu.spotHeightMenu();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_NE(spotMenu, nullptr);
        spotMenu->cmdSentaku_Click();
        EXPECT_NE(spotMenu->rangeWindow(), nullptr);
        return *spotMenu->rangeWindow();
    }
    // Column 1 holds the start and column 2 the end of a range, with rows counted from 1. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    static void type(frmHyoukouDataIn& w, int row, const char* first, const char* last)
    {
        ASSERT_TRUE(w.SS1->enterText(1, row, first));
        ASSERT_TRUE(w.SS1->enterText(2, row, last));
    }
    // The file is in code page 932; converting it lets tests compare it with the literals of this
    // source.
    std::string rangeFile() const { return text::fromCp932(fileBytes(sitePath(contour::kSpotHeightRangeFile))); }

    // Set by openGrid and null before it; the fixture never deletes it.
    frmHyoukouData* spotMenu = nullptr;
};

TEST_F(SpotHeightWindowsTest, GridOpensEmptyWithTheWorkNameAndTheLastRegisteredNumber)
{
    // The gap between 1 and 120 shows that the label gives the highest number, not the count of
    // points, which would be 2.
    writePoints({{1, "A", 0, 0, 1}, {120, "B", 1, 1, 2}});
    frmHyoukouDataIn& w = openGrid();
    EXPECT_EQ(w.caption(), "標高点データ選択");
    EXPECT_EQ(w.txtSagyou->text().toStdString(), "造成地");
    EXPECT_FALSE(w.txtSagyou->isEnabled());
    EXPECT_EQ(w.txtFileMei->text().toStdString(), "ContHyoukou.dat");
    EXPECT_EQ(w.lblTouroku->text().toStdString(), "120 番まで登録済み");
    EXPECT_EQ(w.SS1->MaxRows(), 20);
    EXPECT_EQ(w.SS1->GetText(1, 1), "");
    EXPECT_EQ(ui::backColor(spotMenu->SSPanel1), 0xFFFF00u);
    // A cell takes whole point numbers from 1 to 999999 only.
    EXPECT_FALSE(w.SS1->enterText(1, 1, "0"));
    // Together with the 0 above, this tries the nearest number outside each end of the range.
    EXPECT_FALSE(w.SS1->enterText(1, 1, "1000000"));
}

TEST_F(SpotHeightWindowsTest, WritingChecksTheRangesAndClosesWhenAllPass)
{
    // Only the last number counts for the check: 50 and 80 lie below 100, so both ranges pass
    // although no point inside them was written.
    writePoints({{100, "A", 0, 0, 1}});
    frmHyoukouDataIn& w = openGrid();
    type(w, 1, "1", "50");
    // Row 2 stays blank on purpose. The file closes the gap: grid row 3 becomes entry 2, and the
    // end mark takes the next number, 3.
    type(w, 3, "60", "80");
    w.cmdWrite_Click();
    EXPECT_EQ(spotMenu->rangeWindow(), nullptr);
    EXPECT_EQ(rangeFile(), "    ※※  等高線の作成　標高点データ選択  ※※   [ ContHyoukou.dat ]\r\n"
                           "作業名 ： 造成地\r\n"
                           "    0,       自, ～ ,      至,\r\n"
                           "    1,        1, ～ ,      50,\r\n"
                           "    2,       60, ～ ,      80,\r\n"
                           "    3,,,,,,,,,*** DATA END ***\r\n");
}

TEST_F(SpotHeightWindowsTest, AFailingRangeIsNamedAndTheWindowStaysForCorrection)
{
    // With 55 as the last number, 1 to 50 passes and 60 is the first value beyond it.
    writePoints({{55, "A", 0, 0, 1}});
    frmHyoukouDataIn& w = openGrid();
    type(w, 1, "1", "50");
    type(w, 3, "60", "80");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "入力データ 2 行目  自：60番は、登録の範囲を超えています。");
    w.cmdWrite_Click();
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
    // ASSERT, because w refers to this window and is used again below.
    ASSERT_NE(spotMenu->rangeWindow(), nullptr);
    // The file stays as written; a corrected grid writes it again and closes.
    EXPECT_NE(rangeFile().find("60, ～ ,"), std::string::npos);
    // Both numbers are now below 55, so only their order is left to be refused.
    type(w, 3, "20", "10");
    dialogs->expectMessage(Answer::OK, "エラー", "入力データ 2 行目  標高点データの使用範囲がおかしい ？\n\n自　≦　至");
    w.cmdWrite_Click();
    // 10 to 20 lies inside the 1 to 50 of row 1; overlapping ranges are accepted.
    type(w, 3, "10", "20");
    w.cmdWrite_Click();
    EXPECT_EQ(spotMenu->rangeWindow(), nullptr);
}

// A point number typed into the grid and left in its cell as 書き込み is clicked: what is
// no whole number of the column (a comma, an exponent, a sign inside, a letter, a decimal,
// a number beyond the file's column) is refused naming the row and column, the focus goes
// back to the cell and no file is written; full-width digits are written as ASCII.
TEST_F(SpotHeightWindowsTest, APointNumberBeingTypedIsRefusedOrWrittenAsItsAsciiReading)
{
    writePoints({{100, "A", 0, 0, 1}});
    frmHyoukouDataIn& w = openGrid();
    // Keys go to the widget with the focus, which needs an active window.
    w.activateWindow();
    keyboard::clickInto(w.SS1);
    // The first entry fixes the tuple type and the braces of the others convert to it. The
    // full-width "１．５" is expected back as "1.5", so the text is turned to ASCII before it is
    // judged.
    for (auto [col, typed, named] : {std::tuple{1, "12,5", "1 行目の「自  ～」の 「12,5」 は数値として読めません"},
                                     {2, "1e3", "1 行目の「至」の 「1e3」 は数値として読めません"},
                                     {1, "1-0", "1 行目の「自  ～」の 「1-0」"},
                                     {1, "12a", "1 行目の「自  ～」の 「12a」"},
                                     {2, "１．５", "1 行目の「至」の 「1.5」 は小数以下 0 桁まで"},
                                     {1, "1000000", "1 行目の「自  ～」の 「1000000」 は入力できる範囲を外れています"}}) {
        SCOPED_TRACE(typed);
        w.SS1->SetActiveCell(col, 1);
        // Typed as keys and not set with enterText, so that the text is still open in its cell
        // when the button is clicked.
        keyboard::type(typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        // A mouse event and not a call of cmdWrite_Click, which would skip whatever the click
        // itself does to the open cell.
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        // Checked in each round, so that a message that did not come is blamed on the input under
        // trace.
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(w.SS1));
        EXPECT_NE(spotMenu->rangeWindow(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(sitePath(contour::kSpotHeightRangeFile)));
        // Gives up the refused text before the next case uses the grid.
        keyboard::press(Qt::Key_Escape);
    }
    // Typed with the input method on, the last cell still open as 書き込み is clicked.
    w.SS1->SetActiveCell(1, 1);
    keyboard::type("１");
    // Leaving column 1 ends its entry; only the 50 is still being typed at the click.
    w.SS1->SetActiveCell(2, 1);
    keyboard::type("５０");
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(spotMenu->rangeWindow(), nullptr);
    EXPECT_NE(rangeFile().find("    1,        1, ～ ,      50,\r\n"), std::string::npos) << rangeFile();
}

TEST_F(SpotHeightWindowsTest, RowButtonsInsertDeleteAndClear)
{
    frmHyoukouDataIn& w = openGrid();
    type(w, 1, "1", "2");
    type(w, 2, "3", "4");
    w.SS1->SetActiveCell(1, 1);
    // Inserts at the active row: 1 to 2 moves down to row 2 and 3 to 4 to row 3.
    w.cmdTuika_Click();
    EXPECT_EQ(w.SS1->GetText(1, 1), "");
    EXPECT_EQ(w.SS1->GetText(1, 2), "1");
    EXPECT_EQ(w.SS1->GetText(2, 3), "4");
    w.SS1->SetActiveCell(1, 2);
    // Removes the row instead of blanking it, so 3 to 4 moves up from row 3 to row 2.
    w.cmdOneClear_Click();
    EXPECT_EQ(w.SS1->GetText(1, 2), "3");
    w.cmdAllClear_Click();
    EXPECT_EQ(w.SS1->GetText(1, 2), "");
    EXPECT_EQ(w.SS1->GetText(2, 2), "");
    EXPECT_EQ(w.SS1->ActiveRow(), 1);
    w.cmdCAN_Click();
    EXPECT_EQ(spotMenu->rangeWindow(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(sitePath(contour::kSpotHeightRangeFile)));
}

TEST_F(SpotHeightWindowsTest, ANewSelectionAsksBeforeTheOldOneIsLost)
{
    // Not a real selection: the question depends on the file being there, and the odd content
    // shows that Cancel leaves it untouched.
    putBytes(sitePath(contour::kSpotHeightRangeFile), "old\r\n");
    frmContour& menu = start();
    menu.cmdHyoukou_Click();
    frmHyoukouData* m = menu.spotHeightMenu();
    ASSERT_NE(m, nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "標高点データ選択", "今までの標高点データが失われます。");
    m->cmdSentaku_Click();
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Exclamation);
    EXPECT_EQ(m->rangeWindow(), nullptr);
    EXPECT_EQ(fileBytes(sitePath(contour::kSpotHeightRangeFile)), "old\r\n");
    // OK deletes the old file at once, before any new range is written, so cancelling the grid
    // afterwards does not bring it back.
    dialogs->expectMessage(Answer::OK, "標高点データ選択", "今までの標高点データが失われます。");
    m->cmdSentaku_Click();
    EXPECT_NE(m->rangeWindow(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(sitePath(contour::kSpotHeightRangeFile)));

    // "データ修正・出力" closes the grid and opens the file in the viewer.
    ScopedLauncher launcher;
    m->cmdSyuusei_Click();
    EXPECT_EQ(m->rangeWindow(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments,
              (std::vector<std::string>{siteFolder().string() + "/ContHyoukou.dat"}));
    m->cmdEnd_Click();
    EXPECT_EQ(menu.spotHeightMenu(), nullptr);
}

}  // namespace
}  // namespace zv::verazov
