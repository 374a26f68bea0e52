// The vertical-angle data window: the blocks it appends, its checks before a write, and
// the end lines on closing after a write; and the reader of its file.
#include "control/files/VerticalDataFile.h"
#include "control/forms/frmVertical_Data.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using site::gs;

// Each test starts with an open window and no vertical data file in its folder, so a file found
// there was written by the test itself.
class VerticalDataWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        // The blanks at both ends are deliberate: the window is expected to show the name trimmed.
        gs().WorkName = " 高低試験 ";
        window_.showModeless();
    }
    void TearDown() override { site::resetState(); }
    std::vector<std::string> lines() const { return text::readLines(temp_.path() / control::kVerticalDataFile); }
    // Fills the boxes and the grid by program, without key events. Grid rows and columns count
    // from 1, and a row's cells are name, α, D, i and f. Cells missing from a short row such as
    // {"B"} keep what they held, and the route name and number are not touched.
    void route(const char* start, const char* hs, const char* end, const char* he,
               const std::vector<std::vector<const char*>>& rows)
    {
        window_.txtBpTen->setText(start);
        window_.txtBpH->setText(hs);
        window_.txtEpTen->setText(end);
        window_.txtEpH->setText(he);
        int r = 1;
        for (const auto& row : rows) {
            int c = 1;
            for (const char* cell : row)
                window_.SS1->SetText(c++, r, cell);
            ++r;
        }
    }
    // Builds a separator line: the number right-aligned in 5 places, then 55 dashes between
    // commas.
    static std::string dash(int n) { return text::padLeft(std::to_string(n), 5) + "," + std::string(55, '-') + ","; }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    frmVertical_Data window_;
};

TEST_F(VerticalDataWindowTest, RoutesAreAppendedWithRunningLineNumbersAndTheEndLines)
{
    EXPECT_EQ(window_.txtSagyou->text().toStdString(), "高低試験");
    EXPECT_TRUE(window_.Option3->isChecked());
    window_.txtRosenMei->setText("路線Ａ");
    // The last station has a name and no readings. It still gets its own line in the file, with
    // blank fields.
    route("A", "10", "B", "12.5", {{"A", "1.0000", "100", "1.5", "1.6"}, {"B"}});
    window_.cmdWrite_Click();
    // A successful write moves the number on from 1 to 2 and empties the boxes and the grid for
    // the next route.
    EXPECT_EQ(window_.txtRoban->text().toStdString(), "2");
    EXPECT_TRUE(window_.txtBpTen->text().isEmpty());
    EXPECT_TRUE(window_.SS1->GetText(1, 1).empty());

    // Option4 is a route without a known end point. The box for it disappears, and the file keeps
    // the end line with blank fields.
    window_.Option4->click();
    EXPECT_TRUE(window_.txtEpTen->isHidden());
    route("B", "12.5", "", "", {{"B", "-0.3000", "50", "1.5", "1.5"}, {"C"}});
    window_.cmdWrite_Click();

    // The question comes because something has been written. The closing separator and the end
    // mark are added after the Yes.
    dialogs_->expectMessage(ui::Answer::Yes, "高低計算データ作成", "高低計算データ作成 を終了しますか ？");
    window_.cmdEnd_Click();
    EXPECT_FALSE(window_.isLoaded());

    // The three heading lines carry no number. From there the count runs on across the routes: the
    // first block ends at 7, the second opens with separator 8, and the closing lines take 15 and
    // 16.
    const std::vector<std::string> expected = {
        "          ※※  高低計算 データ作成  ※※           [ VerticalData.dat ]", "作業名 ： 高低試験", "路線名 ： 路線Ａ",
        dash(1),
        "    2,路線番号 =,  1, 出発 =, A         ,    10.000,",
        "    3,                到着 =, B         ,    12.500,",
        "    4,",
        "    5, 測点名    ,     α   ,      D   ,      i   ,      f   ,",
        "    6, A         ,    1.0000,       100,       1.5,       1.6,",
        "    7, B         ,          ,          ,          ,          ,",
        dash(8),
        "    9,路線番号 =,  2, 出発 =, B         ,    12.500,",
        "   10,                到着 =,           ,          ,",
        "   11,",
        "   12, 測点名    ,     α   ,      D   ,      i   ,      f   ,",
        "   13, B         ,   -0.3000,        50,       1.5,       1.5,",
        "   14, C         ,          ,          ,          ,          ,",
        dash(15),
        "   16,,,,,,** Data End **"};
    EXPECT_EQ(lines(), expected);

    // Reading the file back must give two routes, so neither the closing separator nor the end
    // mark may count as one. Point names keep their padding to 10 characters, while the cells of a
    // row come back trimmed.
    const auto routes = control::readVerticalData(temp_.path());
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].end, "B         ");
    EXPECT_DOUBLE_EQ(routes[0].endHeight, 12.5);
    // The blank end point in the file is what marks the second route as not connecting.
    EXPECT_FALSE(routes[1].connecting);
    ASSERT_EQ(routes[1].rows.size(), 2u);
    EXPECT_EQ(routes[1].rows[0][1], "-0.3000");
}

// A route typed as a surveyor types it, then 書き込み: a box or a cell holding what is no
// value of its field (a comma in the comma-separated file, a character it cannot hold,
// letters in a number, 60 minutes of α) is refused naming the field and nothing is
// written; full-width digits are stored as their ASCII reading.
TEST_F(VerticalDataWindowTest, TypedValuesAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = ui::testing::keyboard;
    // Qt gives the keyboard focus only to widgets of the active window, so typing and the focus
    // checks depend on this.
    window_.activateWindow();
    // For a case on a box, col is 0 and matches no grid column, so all five cells get their sound
    // values.
    struct Case {
        QLineEdit* box;  // the box typed into, or none for the grid cell
        int col;
        const char* typed;
        const char* named;
    };
    // Lengths count in half-width characters: the six full-width ones of 基準点一二三 take 12 and do not
    // fit into 10. The α value 1.6000 reads as 1 degree 60 minutes, and minutes end at 59. An
    // empty route number is treated as out of the range 1 to 999.
    const Case cases[] = {
        {window_.txtRosenMei, 0, "路線,A", "「路線名」に「,」は使えません"},
        {window_.txtRosenMei, 0, "一般国道第百二十三号線道路改良工事区間Ａ", "「路線名」の 「一般国道第百二十三号線道路改良工事区間Ａ」 は長すぎて"},
        {window_.txtRoban, 0, "1a", "「路線番号」の 「1a」"},
        {window_.txtRoban, 0, "0", "「路線番号」の 「0」 は入力できる範囲を外れています。\n\n1 ～ 999"},
        {window_.txtRoban, 0, "", "「路線番号」の 「」 は入力できる範囲を外れています。"},
        {window_.txtBpTen, 0, "𠮷A", "「出発点」の「𠮷」は Shift-JIS にない文字"},
        {window_.txtBpTen, 0, "基準点一二三", "「出発点」の 「基準点一二三」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 10 文字"},
        {window_.txtEpTen, 0, "ＢＭ１２３４", "「到着点」の 「ＢＭ１２３４」 は長すぎて"},
        {window_.txtBpH, 0, "10,5", "「出発点の標高」の 「10,5」"},
        {window_.txtEpH, 0, "1e300", "「到着点の標高」の 「1e300」"},
        {nullptr, 1, "A,1", "1 行目の「測点名」に「,」は使えません"},
        {nullptr, 2, "1.6000", "1 行目の「α」の 「1.6000」 は角度として読めません"},
        {nullptr, 3, "100,5", "1 行目の「D」の 「100,5」"},
        {nullptr, 5, "1.6a", "1 行目の「f」の 「1.6a」"},
    };
    // Index 0 is a filler, so the index equals the grid column. The numbers are full-width because
    // the write at the end must store them as ASCII.
    const char* sound[] = {"", "A", "１．００００", "１００", "１．５", "１．６"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const std::pair<QLineEdit*, const char*> boxes[] = {{window_.txtRosenMei, "路線Ａ"}, {window_.txtRoban, "1"},
                                                            {window_.txtBpTen, "A"},         {window_.txtBpH, "10"},
                                                            {window_.txtEpTen, "B"},         {window_.txtEpH, "12.5"}};
        for (auto [box, text] : boxes) {
            keyboard::clickInto(box);
            keyboard::retypeInto(box, text);
        }
        for (int col = 1; col <= 5; ++col)
            window_.SS1->SetText(col, 1, "");
        keyboard::clickInto(window_.SS1);
        window_.SS1->SetActiveCell(1, 1);
        // Stops at the faulty cell without pressing Tab, so the cell is still being edited when
        // the write button is clicked. The window has to take over and check that unfinished entry
        // as well.
        for (int col = 1; col <= 5; ++col) {
            keyboard::type(col == c.col ? c.typed : sound[col]);
            if (col == c.col)
                break;
            keyboard::press(Qt::Key_Tab);
        }
        // The box under test is typed last, over its sound value, so it still has the focus when
        // the button is clicked.
        if (c.box) {
            keyboard::clickInto(c.box);
            keyboard::retypeInto(c.box, c.typed);
        }
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(window_.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        dialogs_->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(temp_.path() / control::kVerticalDataFile));
        if (c.box)
            EXPECT_TRUE(keyboard::hasFocus(c.box));
        else
            EXPECT_TRUE(keyboard::hasFocus(window_.SS1));
        if (c.box) {
            keyboard::retypeInto(c.box, "");
        } else {
            // Escape ends the edit that the refusal left open, and then the cell is emptied.
            keyboard::press(Qt::Key_Escape);
            window_.SS1->SetText(c.col, 1, "");
        }
    }
    for (auto [box, text] : {std::pair{window_.txtBpH, "１０"}, {window_.txtEpH, "12.5"}}) {
        keyboard::clickInto(box);
        keyboard::retypeInto(box, text);
    }
    keyboard::clickInto(window_.SS1);
    window_.SS1->SetActiveCell(1, 1);
    for (int col = 1; col <= 5; ++col) {
        keyboard::type(sound[col]);
        keyboard::press(Qt::Key_Tab);
    }
    // Tab in column 5 has moved on to the name cell of row 2, so B becomes the second station. It
    // too is still being edited at the click.
    keyboard::type("B");
    QTest::mouseClick(window_.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    const auto got = lines();
    ASSERT_EQ(got.size(), 10u);
    EXPECT_EQ(got[4], "    2,路線番号 =,  1, 出発 =, A         ,    10.000,");
    EXPECT_EQ(got[8], "    6, A         ,    1.0000,       100,       1.5,       1.6,");
    EXPECT_EQ(got[9], "    7, B         ,          ,          ,          ,          ,");
}

TEST_F(VerticalDataWindowTest, AWriteNeedsTheKnownPointsAndTheStartAsFirstStation)
{
    const struct {
        const char *start, *hs, *end, *he, *first;
        const char* text;
    } cases[] = {
        {"A", "", "B", "1", "A", "既知点、出発点データを入力してください。"},
        {"A", "1", "", "1", "A", "既知点、到着点データを入力してください。"},
        {"A", "1", "B", "1", "X",
         "既知点、出発点名と観測データの測点名が違います。\n\n            既知点    、出発点名 = A\n"
         "            観測ﾃﾞｰﾀ 、   測点名 = X\n\n上記の点名は同じにしてください。"},
    };
    // The cases leave out the start height, then the end name, then give a first station X that
    // differs from the start A. Each round overwrites all the fields the one before had set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        route(c.start, c.hs, c.end, c.he, {{c.first, "0", "10", "1", "1"}});
        dialogs_->expectMessage(ui::Answer::OK, "データ入力", c.text);
        window_.cmdWrite_Click();
        EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    }
    EXPECT_FALSE(std::filesystem::exists(temp_.path() / control::kVerticalDataFile));
    // Nothing written: the window closes without a question.
    window_.cmdEnd_Click();
    EXPECT_FALSE(window_.isLoaded());
}

// The stations of a route end at the first row without a name: a station typed below it,
// or readings without a name above stations, are refused naming the row and the column,
// and nothing is written.
TEST_F(VerticalDataWindowTest, ARowLeftOutBelowTheFirstEmptyNameIsRefused)
{
    namespace keyboard = ui::testing::keyboard;
    struct Case {
        int row;
        std::vector<std::string> texts;
        const char* named;
    };
    // Rows 1 and 2 are filled. A station in row 4 leaves row 3 as the gap, so the message names
    // row 3 and not the row typed into. In the second case row 3 itself has readings and no name.
    const Case cases[] = {
        {4, {"P4", "0", "10", "1", "1"}, "3 行目の「"},
        {3, {"", "0", "10"}, "3 行目の「"},
    };
    route("A", "1", "B", "1", {{"A", "0", "10", "1", "1"}, {"P1", "0", "10", "1", "1"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        QApplication::setActiveWindow(&window_);
        window_.SS1->SetFocus();
        for (size_t i = 0; i < c.texts.size(); ++i) {
            window_.SS1->SetActiveCell(static_cast<int>(i) + 1, c.row);
            keyboard::type(c.texts[i]);
            keyboard::press(Qt::Key_Tab);
        }
        // The column name comes from the grid's own heading, so the test follows a change of its
        // wording.
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー",
                                ::testing::HasSubstr(std::string(c.named) + window_.SS1->colHeader(1) + "」が空欄です"));
        window_.cmdWrite->click();
        EXPECT_TRUE(keyboard::hasFocus(window_.SS1));
        EXPECT_FALSE(std::filesystem::exists(temp_.path() / control::kVerticalDataFile));
        // Empties the typed row again, or the station in row 4 would still be there for the second
        // case.
        for (int col = 1; col <= 5; ++col)
            window_.SS1->SetText(col, c.row, "");
    }
}

TEST_F(VerticalDataWindowTest, NoToTheCloseQuestionKeepsTheWindowAndTheFileOpenEnded)
{
    route("A", "1", "B", "2", {{"A", "0", "10", "1", "1"}, {"B"}});
    window_.cmdWrite_Click();
    dialogs_->expectMessage(ui::Answer::No, "高低計算データ作成");
    window_.cmdEnd_Click();
    EXPECT_TRUE(window_.isLoaded());
    EXPECT_NE(lines().back(), "    9,,,,,,** Data End **");
    // The question is asked again because the first answer left the file without its end lines.
    dialogs_->expectMessage(ui::Answer::Yes, "高低計算データ作成");
    window_.cmdEnd_Click();
    EXPECT_EQ(lines().back(), "    9,,,,,,** Data End **");
}

}  // namespace
}  // namespace zv::control::forms
