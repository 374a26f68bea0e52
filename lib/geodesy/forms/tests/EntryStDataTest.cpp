// The S・T calculation data window and its file: the block layout, the end of the data
// by two empty rows, the row buttons and InputRow, the hand-over with the picker.
#include "EntryWindowFixture.h"
#include "forms/frmT_TrvLis.h"
#include "geodesy/forms/frmST_Data.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::geodesy::forms {
namespace {

// A place in twips as a window shows it: whole pixels of 15 twips.
int shownTwips(int twips) { return ui::pixelsToTwips(ui::twipsToPixels(twips)); }

// The expected lines are spelled out instead of being built with the functions under test, so a
// shift by a single column shows up. The numbers 1 and 2 in the closing and end lines hold for an
// empty grid only.
const std::string kBanner = "         ※※  Ｓ・Ｔ計算 データ作成  ※※           [ ST_Data.dat ]";
const std::string kClosing1 = "    1,           ,               ,               ,";
const std::string kEnd2 = "    2,           ,               , ** DATA END **,";

TEST(StDataBlock, EmptyGridWritesHeaderClosingAndEndLines) {
    const auto lines = site::entry::stBlock("測量作業", 9, {});
    EXPECT_EQ(lines, (std::vector<std::string>{kBanner, "作業名 ： 測量作業", "    0,AREA =,  9", kClosing1, kEnd2}));
    // The 50 columns are 5 for the number, 11 for the name with its leading blank, 15 for each
    // coordinate and 4 commas.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(lines[3]), 50);
    EXPECT_EQ(text::fun_Str_Length::Str_Length(lines[4]), 50);
}

TEST(StDataBlock, DataLinesHaveFiftyColumns) {
    // The blanks around the name are dropped before it is padded to ten columns, and the
    // coordinates are set to the right in fifteen.
    EXPECT_EQ(site::entry::dataLine(1, " BASE ", "-1234.500", "99.000"),
              "    1, BASE      ,      -1234.500,         99.000,");
    // Six full-width characters (12 columns) keep their first five.
    EXPECT_EQ(site::entry::dataLine(12, "基準点基準点", "", ""), "   12, 基準点基準,               ,               ,");
    // A name of twelve letters is cut to ten, so a long name cannot push the coordinates out of
    // their columns.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(site::entry::dataLine(200, "ABCDEFGHIJKL", "1.000", "2.000")), 50);
}

// Rows by their names (X and Y "1.000" where named); the rows after the list are empty.
std::vector<site::entry::NamedRow> rowsNamed(const std::vector<std::string>& names) {
    std::vector<site::entry::NamedRow> rows;
    for (const auto& n : names) rows.push_back({n, n.empty() ? "" : "1.000", n.empty() ? "" : "2.000"});
    return rows;
}

struct ScanCase {
    std::vector<std::string> names;
    // One more than the number of rows written, since the closing line takes the next number. For
    // {"", "B"} rows 1 and 2 are written and the closing line is 3.
    int closing;   // number of the closing line
};

class StDataScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(StDataScan, TwoEmptyRowsEndTheData) {
    const auto lines = site::entry::stBlock("W", 1, rowsNamed(GetParam().names));
    const int n = GetParam().closing;
    // Three heading lines, n - 1 rows, then the closing and end lines. For A, B, C the closing
    // number is 4, which makes 3 + 3 + 2 = 8 lines.
    ASSERT_EQ(lines.size(), static_cast<size_t>(3 + n - 1 + 2));
    EXPECT_EQ(lines[lines.size() - 2].substr(0, 5), site::entry::lineNumber(n));
    EXPECT_EQ(lines.back().substr(0, 5), site::entry::lineNumber(n + 1));
    // Row r stands at index 2 + r, behind the three heading lines. The numbers run on without a
    // gap, a single empty row inside the data included.
    for (int r = 1; r < n; ++r) EXPECT_EQ(lines[static_cast<size_t>(2 + r)].substr(0, 5), site::entry::lineNumber(r));
}

// The end of a list counts like empty rows, so a list without an empty pair closes right after its
// last name.
INSTANTIATE_TEST_SUITE_P(Rows, StDataScan,
                         ::testing::Values(ScanCase{{}, 1}, ScanCase{{"A", "B", "C"}, 4},
                                           ScanCase{{"", "B"}, 3},                 // row 1 empty, data go on
                                           ScanCase{{"A", "", "C"}, 4},            // one empty row: new base point
                                           ScanCase{{"A", "", "", "D", "E"}, 2},   // two empty rows end the data
                                           ScanCase{{"A", "  ", " ", "D"}, 2}));   // blanks count as empty

TEST(StDataBlock, RowWithoutNameButWithCoordinatesIsWrittenBeforeTheNextNamedRow) {
    const auto lines = site::entry::stBlock("W", 1, {{"A", "1.000", "2.000"}, {"", "3.000", "4.000"}, {"C", "5.000", "6.000"}});
    // Index 4 is row 2. The name alone decides where the data end; coordinates without a name are
    // kept as long as a named row follows directly.
    EXPECT_EQ(lines[4], "    2,           ,          3.000,          4.000,");
}

// A full grid has no empty row to stop the scan, so the limit of 200 rows ends it and the closing
// and end lines take numbers beyond the grid.
TEST(StDataBlock, TwoHundredNamedRowsCloseAt201) {
    std::vector<std::string> names;
    for (int i = 1; i <= 200; ++i) names.push_back("P" + std::to_string(i));
    const auto lines = site::entry::stBlock("W", 1, rowsNamed(names));
    ASSERT_EQ(lines.size(), 3u + 200u + 2u);
    EXPECT_EQ(lines[202], "  200, P200      ,          1.000,          2.000,");
    EXPECT_EQ(lines[203], "  201,           ,               ,               ,");
    EXPECT_EQ(lines[204], "  202,           ,               , ** DATA END **,");
}

// The window is shown before each test.
class StDataWindowTest : public zv::forms::testing::EntryWindowTest<frmST_Data> {
protected:
    void SetUp() override {
        EntryWindowTest::SetUp();
        show();
    }
    // Read from disk at each call, so a test can look again after a second write.
    std::vector<std::string> fileLines() { return text::readLines(folder() / "ST_Data.dat"); }
};

TEST_F(StDataWindowTest, LoadingFillsThePanelAndSetsTheCallerCode) {
    EXPECT_EQ(w().caption(), "Ｓ・Ｔ 計算 データ作成");
    // 3050 and 1100 are not multiples of 15, so the window cannot stand exactly there and the raw
    // numbers would not match. 5100 and 6330 are multiples.
    EXPECT_EQ(w().Left(), shownTwips(3050));
    EXPECT_EQ(w().Top(), shownTwips(1100));
    EXPECT_EQ(w().Width(), shownTwips(5100));
    EXPECT_EQ(w().Height(), shownTwips(6330));
    EXPECT_EQ(w().txtSagyou->toPlainText().toStdString(), "現場作業");
    EXPECT_EQ(w().txtArea->text().toStdString(), "9");
    EXPECT_EQ(w().txtFileName->text().toStdString(), "ST_Data.dat");
    EXPECT_FALSE(w().txtArea->isEnabled());
    EXPECT_FALSE(w().txtFileName->isEnabled());
    EXPECT_TRUE(w().txtSagyou->isEnabled());
    EXPECT_EQ(site::gs().TrvLisCaller, 13);
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_EQ(w().SS1->MaxRows(), 200);
    // The registry has to hold this very window under code 13, the same code that TrvLisCaller
    // carries.
    EXPECT_EQ(::zv::forms::trvLisCallers().find(13), static_cast<zv::forms::TrvLisCallerWindow*>(&w()));
}

TEST_F(StDataWindowTest, EmptyGridOnSystemNineWritesTheEmptyBlockAndCloses) {
    w().cmdWrite->click();
    EXPECT_EQ(fileLines(), (std::vector<std::string>{kBanner, "作業名 ： 現場作業", "    0,AREA =,  9", kClosing1, kEnd2}));
    EXPECT_FALSE(w().isLoaded());
    // Closing also removes the window from the registry, so code 13 no longer leads to it.
    EXPECT_EQ(::zv::forms::trvLisCallers().find(13), nullptr);
}

TEST_F(StDataWindowTest, FileIsCp932WithCrLf) {
    w().cmdWrite->click();
    // The raw bytes are compared because fileLines() returns decoded lines, in which neither the
    // encoding nor the line ends can be seen.
    const std::string bytes = text::readBytes(folder() / "ST_Data.dat");
    const std::string expected = text::toCp932(kBanner) + "\r\n";
    EXPECT_EQ(bytes.substr(0, expected.size()), expected);
}

TEST_F(StDataWindowTest, TypedRowsAreWrittenWithTheGridsDisplayTexts) {
    type(1, 1, "BASE");
    type(2, 1, "-1234.5");
    type(3, 1, "99");
    type(1, 2, "P1");
    type(2, 2, "10");
    w().cmdWrite_Click();
    const auto lines = fileLines();
    // Three heading lines, two rows, the closing line and the end line.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "    1, BASE      ,      -1234.500,         99.000,");
    // The Y of row 2 was never typed and stays blank; it does not turn into 0.000.
    EXPECT_EQ(lines[4], "    2, P1        ,         10.000,               ,");
    EXPECT_EQ(lines[5], "    3,           ,               ,               ,");
}

// A point name goes unquoted into the data rows and the work name heads the file: a comma
// typed into a name, or a work name the file cannot hold, is refused naming the field as
// 書き込み is clicked, and nothing is written.
// The points end at two empty names in a row: a row typed below them is refused naming
// the two rows, and nothing is written.
TEST_F(StDataWindowTest, ARowBelowTwoEmptyNamesIsRefused) {
    // In the first case rows 2 and 3 are empty and D stands below them. In the second, row 3
    // itself belongs to the empty pair but holds a Y of 5, so a lone coordinate is enough for a
    // refusal.
    expectGapsRefused([](frmST_Data& w) { return w.SS1; },
                      {
                          {{{1, {"A", "1", "2"}}, {4, {"D", "3", "4"}}}, "2 行目と 3 行目の「"},
                          {{{1, {"A"}}, {2, {}}, {3, {"", "", "5"}}}, "2 行目と 3 行目の「"},
                      },
                      "ST_Data.dat");
}

TEST_F(StDataWindowTest, ANameWithACommaOrAWorkNameTheFileCannotHoldIsRefused) {
    namespace keyboard = ui::testing::keyboard;
    // Qt gives the keyboard focus only to a widget of the active window, and the keys below are
    // typed through the focus.
    w().activateWindow();
    type(2, 1, "10");
    w().SS1->SetFocus();
    w().SS1->SetActiveCell(1, 1);
    // The cell is still being edited when the button is clicked, so this also covers an entry that
    // has not been finished with Enter.
    keyboard::type("A,1");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("1 行目の「測点名」に「,」"));
        QTest::mouseClick(w().cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "ST_Data.dat"));
    keyboard::retypeInto(w().SS1, "A1");
    keyboard::clickInto(w().txtSagyou);
    // The first character of this name does not exist in CP932, the encoding of the file; the
    // ordinary 吉 typed further down does.
    keyboard::retypeInto(w().txtSagyou, "𠮷田");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「作業名」の「𠮷」"));
        QTest::mouseClick(w().cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_FALSE(std::filesystem::exists(folder() / "ST_Data.dat"));
    // After the refusal the focus is on the refused field, ready for the correction.
    EXPECT_TRUE(keyboard::hasFocus(w().txtSagyou));
    keyboard::retypeInto(w().txtSagyou, "吉田");
    QTest::mouseClick(w().cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    // The same window writes after two refusals, and the file holds only the corrected name and
    // work name.
    const auto lines = fileLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "作業名 ： 吉田");
    EXPECT_EQ(lines[3], "    1, A1        ,         10.000,               ,");
}

// X and Y typed as a tired surveyor types, with the input method on: "12,5" is never 12 nor
// "３６" 0; what is no coordinate of the column is refused naming it and its row, and
// full-width digits are written as their ASCII reading.
TEST_F(StDataWindowTest, TypedCoordinatesAreStoredAsTypedOrRefused) {
    // Both rows start out valid, so each refusal below is due to the one cell it names. They are
    // also the values the final write must produce.
    typeRow(w().SS1, 1, {"BASE", "３６", "－１２．５"});
    typeRow(w().SS1, 2, {"P1", "1", "2"});
    // Each entry gives column, row, typed text and expected message. 100000000 lies just above the
    // limit of 99999999.999, and 2.0005 has four decimals where the column takes three.
    expectTypedCellsRefused(w().SS1,
                            {{2, 1, "12,5", "1 行目の「Ｘ(m)」の 「12,5」 は数値として読めません"},
                             {3, 1, "1e3", "1 行目の「Ｙ(m)」の 「1e3」"},
                             {2, 2, "1-0", "2 行目の「Ｘ(m)」の 「1-0」"},
                             {3, 2, "12a", "2 行目の「Ｙ(m)」の 「12a」"},
                             {2, 2, "100000000", "2 行目の「Ｘ(m)」の 「100000000」 は入力できる範囲を外れています"},
                             {3, 2, "2.0005", "2 行目の「Ｙ(m)」の 「2.0005」 は小数以下 3 桁まで"},
                             {1, 2, "𠮷1", "2 行目の「測点名」の「𠮷」"}},
                            "ST_Data.dat");
    // The refused texts have left no trace: the file gets the rows typed at the start, with the
    // full-width ３６ as 36.000 and －１２．５ as -12.500.
    w().cmdWrite->click();
    const auto lines = fileLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "    1, BASE      ,         36.000,        -12.500,");
    EXPECT_EQ(lines[4], "    2, P1        ,          1.000,          2.000,");
}

TEST_F(StDataWindowTest, EditedWorkNameIsWrittenAndKeptForTheProgram) {
    // The line break vanishes without a blank in its place, while the outer blanks stay. The
    // written line therefore has two blanks after the colon, one from the layout and one from the
    // text.
    w().txtSagyou->setPlainText(" 新しい作業\n二行目 ");
    w().cmdWrite_Click();
    EXPECT_EQ(fileLines().at(1), "作業名 ：  新しい作業二行目 ");
    EXPECT_EQ(site::gs().WorkName, " 新しい作業二行目 ");
}

TEST_F(StDataWindowTest, WritingTwiceAppendsASecondNumberedBlock) {
    type(1, 1, "A");
    w().cmdWrite_Click();
    // The first write closed the window, so a second one is needed to write again.
    window_ = std::make_unique<frmST_Data>();
    window_->showModeless();
    type(1, 1, "B");
    w().cmdWrite_Click();
    const auto lines = fileLines();
    // Each block has six lines: three of heading, one row, the closing and the end line. The
    // second starts at index 6, and its first row, at index 9, is numbered from 1 again.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[6], kBanner);
    EXPECT_EQ(lines[9], "    1, B         ,               ,               ,");
}

TEST_F(StDataWindowTest, MissingSiteFolderShowsTheErrorBoxAndKeepsTheWindow) {
    // The folder does not exist, so the file cannot be created there.
    site::gs().GenbaFolder = (folder() / "gone").string() + "/";
    type(1, 1, "A");
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK);
    w().cmdWrite_Click();
    // The message was expected without a text, so its kind is checked from the record: an error
    // box, not a question.
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_TRUE(w().isLoaded());
    EXPECT_EQ(w().SS1->GetText(1, 1), "A");
}

TEST_F(StDataWindowTest, InsertRowMovesInputRowAndTheActiveCellDown) {
    type(1, 1, "A");
    type(1, 2, "B");
    site::gs().InputRow = 3;
    // The arguments are column, then row. The insertion happens at row 1, but the cursor ends in
    // column 1 of the raised InputRow, not back at the cell it came from.
    w().SS1->SetActiveCell(2, 1);
    w().cmdTuika->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "");
    EXPECT_EQ(w().SS1->GetText(1, 2), "A");
    EXPECT_EQ(site::gs().InputRow, 4);
    EXPECT_EQ(w().SS1->ActiveRow(), 4);
    EXPECT_EQ(w().SS1->ActiveCol(), 1);
}

TEST_F(StDataWindowTest, DeleteRowLowersInputRowButNeverBelowOne) {
    type(1, 1, "A");
    type(1, 2, "B");
    site::gs().InputRow = 2;
    // Starting from column 3 shows that the cursor returns to column 1 after the deletion.
    w().SS1->SetActiveCell(3, 1);
    w().cmdOneClear->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "B");
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_EQ(w().SS1->ActiveRow(), 1);
    EXPECT_EQ(w().SS1->ActiveCol(), 1);
    // Two more deletions with InputRow already at 1 test the lower limit.
    w().cmdOneClear->click();
    w().cmdOneClear->click();
    EXPECT_EQ(site::gs().InputRow, 1);
}

TEST_F(StDataWindowTest, ClearAllEmptiesEveryRowAtOnce) {
    type(1, 1, "A");
    // Row 150 is filled so that clearing is tested far below the first rows as well.
    type(2, 150, "5");
    site::gs().InputRow = 9;
    w().SS1->SetActiveCell(3, 40);
    ui::testing::ScopedDialogs dialogs;   // no question
    w().cmdAllClear->click();
    EXPECT_EQ(w().SS1->GetText(1, 1), "");
    EXPECT_EQ(w().SS1->GetText(2, 150), "");
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_EQ(w().SS1->ActiveRow(), 1);
    EXPECT_EQ(w().SS1->ActiveCol(), 1);
    // Clearing takes the texts but has to leave the column format, or later coordinates would no
    // longer be treated as numbers.
    EXPECT_EQ(w().SS1->cellFormat(2).type, ui::Grid::CellType::Number);
}

TEST_F(StDataWindowTest, PickedPointsFillTheGridAndCanCloseThePicker) {
    writePoints({{4, "K4", 1000.1234, -2000.5, 0, 0}}, 4);
    w().cmdTrvLis->click();
    ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->isLoaded());
    // The window starts at 3050 and is 5100 wide, so its right edge is at 8150 and the picker
    // stands just beyond it.
    EXPECT_EQ(picker->Left(), shownTwips(8200));
    EXPECT_EQ(picker->Top(), shownTwips(1100));
    EXPECT_TRUE(w().cmdTuika->isEnabled());
    // Selecting a row in code is not a click, so the handler is called explicitly.
    picker->List1->setCurrentRow(0);
    picker->List1_Click();
    // The grid keeps the picked name with its trailing blanks; they are dropped when the line is
    // written below. The coordinates are shown with three decimals, 1000.1234 as 1000.123.
    EXPECT_EQ(w().SS1->GetText(1, 1), "K4             ");
    EXPECT_EQ(w().SS1->GetText(2, 1), "1000.123");
    EXPECT_EQ(w().SS1->GetText(3, 1), "-2000.500");
    // The next pick goes to the row below, and the cursor follows it.
    EXPECT_EQ(site::gs().InputRow, 2);
    EXPECT_EQ(w().SS1->ActiveRow(), 2);

    w().cmdWrite_Click();
    EXPECT_EQ(fileLines().at(3), "    1, K4        ,       1000.123,      -2000.500,");
    EXPECT_FALSE(picker->isLoaded());
}

TEST_F(StDataWindowTest, CancelClosesPickerAndWindowWithoutWriting) {
    writePoints({{1, "A", 0, 0, 0, 0}}, 1);
    w().cmdTrvLis_Click();
    ASSERT_TRUE(::zv::forms::frmT_TrvLis::current()->isLoaded());
    ui::testing::ScopedDialogs dialogs;   // no question
    w().cmdEnd->click();
    EXPECT_FALSE(w().isLoaded());
    // Either state counts as closed: no current picker at all, or one that is no longer loaded.
    EXPECT_TRUE(::zv::forms::frmT_TrvLis::current() == nullptr || !::zv::forms::frmT_TrvLis::current()->isLoaded());
    EXPECT_FALSE(std::filesystem::exists(folder() / "ST_Data.dat"));
}

TEST_F(StDataWindowTest, PickAfterTheWindowClosedByItsCloseBoxGoesNowhere) {
    writePoints({{1, "A", 0, 0, 0, 0}}, 1);
    w().cmdTrvLis_Click();
    ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
    // Unlike 終了, the close box leaves the picker open, so a point can still be picked after the
    // window has gone.
    w().close();
    EXPECT_FALSE(w().isLoaded());
    picker->List1->setCurrentRow(0);
    picker->List1_Click();
    // The window object outlives its closing, so its grid can still be read and must be untouched.
    // InputRow goes up to 2 all the same, because the pick itself still counts.
    EXPECT_EQ(w().SS1->GetText(1, 1), "");
    EXPECT_EQ(site::gs().InputRow, 2);
}

}  // namespace
}  // namespace zv::geodesy::forms
