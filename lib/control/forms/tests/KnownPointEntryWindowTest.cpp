// The known-point entry window: the block it appends, the numbering across writes, the
// limit of 100 points and the picks from the point file.
#include "control/files/KnownPointFiles.h"
#include "control/forms/frmT_KititenDataIn.h"
#include "FaultInjection.h"
#include "forms/frmT_TrvLis.h"
#include "KnownPointFixture.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control::forms {
namespace {

using site::gs;

// Each test gets its own window as a member. It is constructed together with the fixture, before
// `SetUp` runs, so site values prepared by the base `SetUp` can reach it only when it is shown.
class KnownPointEntryWindowTest : public testing::KnownPointWindowTest {
protected:
    void SetUp() override {
        KnownPointWindowTest::SetUp();
        window_.showModeless();
    }
    // Arguments go column first, then row. The grid answers false for text it will not take, which
    // fails the test here instead of leaving a cell silently empty.
    void type(int col, int row, const std::string& text) { ASSERT_TRUE(window_.SS1->enterText(col, row, text)); }
    // Fills rows from 1 on with a name and an X, leaving the other columns blank.
    void typeRows(int count) {
        for (int r = 1; r <= count; ++r) {
            type(1, r, "K" + std::to_string(r));
            type(2, r, "100");
        }
    }
    // Has to be called before the write, which shows the message. `count` is the total of points
    // in the file, not the number added by this write.
    void expectWritten(const std::string& count) {
        dialogs_->expectMessage(ui::Answer::OK, "既知点データ作成", count + "点 書き込まれました。");
    }
    frmT_KititenDataIn window_;
};

TEST_F(KnownPointEntryWindowTest, OpensOnTheSiteWithItsCallerCode) {
    EXPECT_EQ(window_.txtFileName->text().toStdString(), "T_Kititen.dat");
    EXPECT_EQ(window_.txtArea->text().toStdString(), "9");
    EXPECT_FALSE(window_.txtSagyou->isEnabled());
    EXPECT_EQ(gs().TrvLisCaller, 11);
    EXPECT_EQ(gs().InputRow, 1);
    EXPECT_EQ(window_.SS1->MaxRows(), 100);
    // The header is in half-width kana. Refusal messages quote headers, so tests look for this
    // exact text.
    EXPECT_EQ(window_.SS1->colHeader(5), "ｼﾞｵｲﾄﾞ高");
    // The grid's limits.
    EXPECT_FALSE(window_.SS1->enterText(2, 1, "1000000"));
    // The grid refuses a fifth digit before the point for the height and, below, a third one for
    // the geoid height, instead of cutting the number.
    EXPECT_FALSE(window_.SS1->enterText(4, 1, "10000"));
    EXPECT_FALSE(window_.SS1->enterText(5, 1, "100"));
}

// Typed as a tired surveyor types, through the keyboard with the input method on: "1000,5"
// in X is refused naming the column and row (it never becomes 10005.000), the file is
// not written, and full-width digits are stored as their ASCII reading.
TEST_F(KnownPointEntryWindowTest, TypedCellsAreStoredAsTypedOrRefused) {
    // The window must be active before the grid can hold the keyboard focus that the typed keys go
    // to.
    QApplication::setActiveWindow(&window_);
    window_.SS1->SetFocus();
    window_.SS1->SetActiveCell(1, 1);
    ui::testing::keyboard::type("基準点１");
    // Tab closes the name cell and moves on to X, so the next text lands in column 2 of the same
    // row.
    ui::testing::keyboard::press(Qt::Key_Tab);
    ui::testing::keyboard::type("1000,5");
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("1 行目の「" + window_.SS1->colHeader(2) + "」の 「1000,5」"));
    // The cell is still being edited when the button is clicked, so the write has to look at the
    // text as typed and not just at finished cells.
    window_.cmdWrite->click();
    EXPECT_FALSE(std::filesystem::exists(folder() / control::kKnownPointEntryFile));
    EXPECT_TRUE(ui::testing::keyboard::hasFocus(window_.SS1));
    ui::testing::keyboard::retypeInto(window_.SS1, "１０００．５");
    expectWritten("1");
    window_.cmdWrite->click();
    // The name is padded to 10 bytes: four full-width characters take 8 in Shift-JIS, so two
    // blanks follow. Columns left empty stay blank and are not written as 0.
    EXPECT_EQ(lines(control::kKnownPointEntryFile).back(), "    1, 基準点１  ,     1000.500,             ,          ,         ,");
}

// Every cell of a row, typed with what the file could not take: each is refused naming its
// column and row as 書き込み is pressed, the focus goes back to it and nothing is written.
TEST_F(KnownPointEntryWindowTest, EveryTypedCellIsRefusedWhenItIsNoValueOfItsColumn) {
    QApplication::setActiveWindow(&window_);
    window_.SS1->SetFocus();
    // First fills the row with sound values, numbers in full width, so that each case below has a
    // single bad cell to be refused.
    for (int col = 1; col <= 5; ++col) {
        window_.SS1->SetActiveCell(col, 1);
        ui::testing::keyboard::type(std::vector<const char*>{"K1", "－１２．５", "２０", "３．２５", "３６．１"}[col - 1]);
        ui::testing::keyboard::press(Qt::Key_Tab);
    }
    struct Case {
        int col;
        const char* typed;
        const char* named;
    };
    // The cases cover a separator, a character missing from Shift-JIS, an exponent, values out of
    // range, a fourth decimal, a sign inside a number, a letter and a doubled point. Most columns
    // get more than one kind.
    for (const Case& c : {Case{1, "K,1", "1 行目の「既知点名」に「,」は使えません"},
                          Case{1, "𠮷田", "1 行目の「既知点名」の「𠮷」は Shift-JIS にない文字"},
                          Case{2, "1e3", "1 行目の「Ｘ」の 「1e3」 は数値として読めません"},
                          Case{2, "1000000", "1 行目の「Ｘ」の 「1000000」 は入力できる範囲を外れています"},
                          Case{2, "12.3456", "1 行目の「Ｘ」の 「12.3456」 は小数以下 3 桁まで"},
                          Case{3, "1-0", "1 行目の「Ｙ」の 「1-0」"},
                          Case{4, "12a", "1 行目の「Ｈ」の 「12a」"},
                          Case{4, "10000", "1 行目の「Ｈ」の 「10000」 は入力できる範囲を外れています"},
                          Case{5, "100", "1 行目の「ｼﾞｵｲﾄﾞ高」の 「100」 は入力できる範囲を外れています"},
                          Case{5, "36..1", "1 行目の「ｼﾞｵｲﾄﾞ高」の 「36..1」"}}) {
        SCOPED_TRACE(c.typed);
        // The sound value is kept and typed back after the refusal. Otherwise the next case could
        // be refused for this cell instead of its own.
        const std::string before = window_.SS1->GetText(c.col, 1);
        window_.SS1->SetActiveCell(c.col, 1);
        ui::testing::keyboard::type(c.typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        window_.cmdWrite->click();
        EXPECT_FALSE(std::filesystem::exists(folder() / control::kKnownPointEntryFile));
        EXPECT_TRUE(ui::testing::keyboard::hasFocus(window_.SS1));
        ui::testing::keyboard::retypeInto(window_.SS1, before);
        ui::testing::keyboard::press(Qt::Key_Tab);
    }
    expectWritten("1");
    window_.cmdWrite->click();
    // The ten refusals have left no trace: the row holds the values typed at the start, with three
    // decimals and in ASCII digits.
    EXPECT_EQ(lines(control::kKnownPointEntryFile).back(), "    1, K1        ,      -12.500,       20.000,     3.250,   36.100,");
}

// The points end at the first row without a name: a row typed below it, or a row with
// coordinates and no name above named rows, is refused naming the row and the column and
// nothing is written; with the name typed the rows go in.
TEST_F(KnownPointEntryWindowTest, ARowLeftOutBelowTheFirstEmptyNameIsRefused) {
    namespace keyboard = ui::testing::keyboard;
    QApplication::setActiveWindow(&window_);
    window_.SS1->SetFocus();
    // Types through the keyboard and leaves the cell with Tab, so the text is finished before the
    // next cell is chosen.
    const auto typeAt = [&](int col, int row, const std::string& text) {
        window_.SS1->SetActiveCell(col, row);
        keyboard::type(text);
        keyboard::press(Qt::Key_Tab);
    };
    typeAt(1, 1, "K1");
    typeAt(2, 1, "100");
    // Row 3 gets a name while row 2 gets only an X. Stopping at the first empty name would write
    // K1 alone and lose both rows without a word.
    typeAt(1, 3, "K3");
    typeAt(2, 2, "200");
    const std::string name = window_.SS1->colHeader(1);
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("2 行目の「" + name + "」が空欄です"));
    window_.cmdWrite->click();
    EXPECT_FALSE(std::filesystem::exists(folder() / control::kKnownPointEntryFile));
    EXPECT_TRUE(keyboard::hasFocus(window_.SS1));
    // The active row moves to the gap, so the user can type the missing name at once.
    EXPECT_EQ(window_.SS1->ActiveRow(), 2);
    // Filling in the name closes the gap, and all three rows are written with nothing else typed
    // again.
    typeAt(1, 2, "K2");
    expectWritten("3");
    window_.cmdWrite->click();
    EXPECT_EQ(lines(control::kKnownPointEntryFile).back().substr(0, 17), "    3, K3        ");
}

TEST_F(KnownPointEntryWindowTest, WritesOneHeaderAndNumbersAcrossWrites) {
    type(1, 1, "基準点１");
    type(2, 1, "-1234.5");
    type(3, 1, "98765.432");
    type(4, 1, "12.3");
    type(5, 1, "36.1");
    // A name alone makes a point: its row is written with blank columns.
    type(1, 2, "B2");
    expectWritten("2");
    window_.cmdWrite->click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Information);
    EXPECT_EQ(window_.SS1->GetText(1, 4), "");
    EXPECT_EQ(gs().InputRow, 1);

    // The grid was emptied by the write, so the new point goes into row 1 again but receives
    // number 3 in the file.
    type(1, 1, "C3");
    expectWritten("3");
    window_.cmdWrite->click();

    // The header is expected once, ahead of the rows of both writes, so the second write must
    // append without repeating it.
    auto expected = control::knownPointEntryHeader("試験作業", 9);
    expected.push_back("    1, 基準点１  ,    -1234.500,    98765.432,    12.300,   36.100,");
    expected.push_back("    2, B2        ,             ,             ,          ,         ,");
    expected.push_back("    3, C3        ,             ,             ,          ,         ,");
    EXPECT_EQ(lines(control::kKnownPointEntryFile), expected);
    // Holds the number the next point will get, one more than the three written.
    EXPECT_EQ(window_.NextPointNo, 4);
}

TEST_F(KnownPointEntryWindowTest, AFailedWriteKeepsTheGridAndTheNumbering) {
    type(1, 1, "K1");
    {
        // The limit ends with the inner block, so the second attempt below runs without it.
        testing_support::FileSizeLimit full(200);
        dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号"));
        window_.cmdWrite->click();
    }
    EXPECT_EQ(text::trimmed(window_.SS1->GetText(1, 1)), "K1");
    // The number is still 0, its value before a first successful write, so the retry starts
    // numbering at 1.
    EXPECT_EQ(window_.NextPointNo, 0);
    // An empty file may be left behind, but one with lines in it fails the test.
    EXPECT_FALSE(exists(control::kKnownPointEntryFile) && !lines(control::kKnownPointEntryFile).empty());

    expectWritten("1");
    window_.cmdWrite->click();
    const auto l = lines(control::kKnownPointEntryFile);
    // Six header lines and one point: the failed attempt has added neither a second header nor a
    // second K1.
    ASSERT_EQ(l.size(), 7u);
    EXPECT_TRUE(l[6].starts_with("    1, K1"));
}

// An empty first row ends the input at once. That is no error: the header is written and the
// message reports 0 points.
TEST_F(KnownPointEntryWindowTest, EmptyFirstRowWritesOnlyTheHeader) {
    expectWritten("0");
    window_.cmdWrite->click();
    EXPECT_EQ(lines(control::kKnownPointEntryFile).size(), 6u);
}

// The limit of 100 applies to the file as a whole. 60 and 50 points each fit the grid, but
// together they make 110, which are written and then reported with a critical icon.
TEST_F(KnownPointEntryWindowTest, MoreThanHundredPointsStayWrittenWithAWarning) {
    typeRows(60);
    expectWritten("60");
    window_.cmdWrite->click();
    typeRows(50);
    dialogs_->expectMessage(ui::Answer::OK, "既知点データ作成",
                            "110点 書き込まれました。\n\n既知点データ数  MAX=100点以内  \n"
                            "データ修正で100点以内にしてください。");
    window_.cmdWrite->click();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    const auto l = lines(control::kKnownPointEntryFile);
    // Six header lines and 110 points. The second batch starts again at K1 in the grid, so the
    // last line pairs number 110 with the name K50.
    ASSERT_EQ(l.size(), 116u);
    EXPECT_TRUE(l.back().starts_with("  110, K50"));
}

TEST_F(KnownPointEntryWindowTest, PickerFillsNameAndCoordinatesAndAddingARowKeepsThePlace) {
    writePointFile("T1", 1500.25, -300.5, 45.125);
    // The geoid height is typed before the pick, to show that the pick fills the first four
    // columns and leaves the fifth alone.
    type(5, 1, "36.500");
    window_.cmdTrvLis->click();
    ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
    ASSERT_NE(picker, nullptr);
    // Rows cannot be inserted while the picker is open. Closing it enables the button again.
    EXPECT_FALSE(window_.cmdTuika->isEnabled());
    picker->List1->setCurrentRow(0);
    picker->List1_Click();
    EXPECT_EQ(text::trimmed(window_.SS1->GetText(1, 1)), "T1");
    EXPECT_EQ(window_.SS1->GetText(2, 1), "1500.250");
    EXPECT_EQ(window_.SS1->GetText(3, 1), "-300.500");
    EXPECT_EQ(window_.SS1->GetText(4, 1), "45.125");
    EXPECT_EQ(window_.SS1->GetText(5, 1), "36.500");  // the geoid height is the user's
    // The pick went into row 1, and the next one would go into row 2.
    EXPECT_EQ(gs().InputRow, 2);
    picker->cmdEnd_Click();
    EXPECT_TRUE(window_.cmdTuika->isEnabled());

    window_.SS1->SetActiveCell(1, 1);
    // The empty row goes in at the active row 1 and pushes T1 down to row 2.
    window_.cmdTuika_Click();
    EXPECT_EQ(window_.SS1->GetText(1, 1), "");
    EXPECT_EQ(text::trimmed(window_.SS1->GetText(1, 2)), "T1");
    EXPECT_EQ(gs().InputRow, 2);
}

}  // namespace
}  // namespace zv::control::forms
