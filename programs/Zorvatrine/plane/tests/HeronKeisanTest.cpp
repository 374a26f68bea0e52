// Heron areas: the data file the entry window writes group by group, the reader, the
// calculation book and the summary table with their pages and columns, the records that
// close no triangle, and the step window with its options window.
#include "HostileFiles.h"
#include "PlaneSiteFixture.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/frmHeron_Data.h"
#include "Zorvatrine/plane/frmHeronKeisan.h"
#include "Zorvatrine/plane/HeronKeisan.h"
#include "Zorvatrine/plane/StepMembers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;
using zv::ui::testing::ScopedModals;
namespace hk = HeronKeisan;

// The count must not be negative, because it is cast to an unsigned size.
std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

const std::string kBanner = "    ※※  ヘロン面積計算 データ作成  ※※    [ HeronData.dat ]";
// The tail of a group's end line, put after the five-column row number. The blanks keep the widths
// of a triangle line: a blank and six columns for the mark, then ten for each side.
const std::string kGroupEnd = ",       ,          ,          ,          ,";
const std::string kBookTitle = sp(46) + "ヘ　ロ　ン　面　積　計　算　書";
const std::string kBookHeading =
    "                        対象符号       a           b           c             s           面　積";
const std::string kBookUnits =
    "                                       m           m           m             m             ㎡";
const std::string kSummaryTitle = sp(42) + "ヘ　ロ　ン　面　積　計　算　集　計　表";
const std::string kSummaryHeading =
    "                        　　　　　ブロック名　　　　　　     面   積           備　　考";

// The sides are texts and not numbers, so that blank fields and values such as 0.004 reach the
// code exactly as given.
struct Tri {
    const char *mark, *a, *b, *c;
};

// Supplies the Heron tests with data files in two ways: writeData composes them with the program's
// own line functions, and putLines writes lines as they stand, for files that were edited by hand
// or damaged.
class HeronFiles : public testing::PlaneSiteTest {
protected:
    // A data file as the entry window writes it: each group's lines, then the data end.
    void writeData(const std::vector<std::pair<std::string, std::vector<Tri>>>& groups)
    {
        std::vector<std::string> lines{kBanner, "作業名 ： 作業"};
        // GroupLines leaves the number of the group's end line here. DataEndLine needs the one
        // from the last group and writes it plus one: three rows end with 4, and the data end
        // carries 5.
        int k = 0;
        for (const auto& [name, tris] : groups) {
            std::vector<hk::Row> rows;
            for (const Tri& t : tris)
                rows.push_back({t.mark, t.a, t.b, t.c});
            for (auto& l : hk::GroupLines(name, rows, k))
                lines.push_back(l);
        }
        lines.push_back(hk::DataEndLine(k));
        putLines(lines);
    }
    void putLines(const std::vector<std::string>& lines)
    {
        std::string bytes;
        // Data files are CP932 with CR LF line ends, so the UTF-8 text of the tests is converted
        // line by line.
        for (const auto& l : lines)
            bytes += zv::text::toCp932(l) + "\r\n";
        zv::testing_support::putBytes(folder() / hk::DataFileName, bytes);
    }
    // The column (from 1) of the decimal point of the number that ends at or before
    // `column` on an ASCII line.
    static int pointColumn(const std::string& line, size_t endColumn)
    {
        // Searches backwards from the number's last column. With endColumn 43 and three decimals
        // the point is found at index 39 and returned as column 40; 0 means that there is none.
        // Indexes equal columns only while one byte takes one column, hence the conversion to
        // CP932 where a line has full-width text.
        const size_t at = line.rfind('.', endColumn - 1);
        return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
    }
};

// The mark field holds six columns, counted in CP932 bytes. "AB測点" takes exactly six, while
// "ABC測点" would need seven, so the second full-width character is dropped whole and a blank fills
// the field. Side texts are right-aligned in ten columns without being reformatted, and a longer
// one loses its end. Rows below the first blank mark are not written.
TEST_F(HeronFiles, GroupLinesCutMarksAndSidesAndNumberTheEnd)
{
    int k = 0;
    // A mark too long, one with a full-width character across the sixth column, a mark
    // without sides, a side text longer than the field; the empty mark ends the rows.
    auto got = hk::GroupLines("A", {{"  LONGMARK ", "3.000", "4.000", "5.000"},
                                    {"AB測点", "1", "2", "3"},
                                    {"ABC測点", "1", "2", "3"},
                                    {"X", "", "", ""},
                                    {"Y", "12345678901", "2", "3"},
                                    {" ", "9", "9", "9"},
                                    {"Z", "1", "1", "1"}},
                               k);
    EXPECT_THAT(got, ElementsAre("    0, A         ,", "    1, LONGMA,     3.000,     4.000,     5.000,",
                                 "    2, AB測点,         1,         2,         3,",
                                 "    3, ABC測 ,         1,         2,         3,",
                                 "    4, X     ,          ,          ,          ,",
                                 "    5, Y     ,1234567890,         2,         3,", "    6" + kGroupEnd));
    // The end line's number is the count of rows written plus one, here five rows and 6.
    EXPECT_EQ(k, 6);
    // An empty first row: the head and the end with 1.
    EXPECT_THAT(hk::GroupLines("空", {}, k), ElementsAre("    0, 空        ,", "    1" + kGroupEnd));
    // The number is set anew for each group and does not add up over the file.
    EXPECT_EQ(k, 1);
    // Two hundred rows: all written, the end carries 201.
    const std::vector<hk::Row> full(200, hk::Row{"T", "3", "4", "5"});
    got = hk::GroupLines("B", full, k);
    ASSERT_EQ(got.size(), 202u);
    EXPECT_EQ(got[200], "  200, T     ,         3,         4,         5,");
    EXPECT_EQ(got[201], "  201" + kGroupEnd);
    EXPECT_EQ(k, 201);
    EXPECT_EQ(hk::DataEndLine(0), "    1,,,,,,,** DATA END **");
}

TEST_F(HeronFiles, EntryWindowWritesTwoGroupsAndEndsTheFileWhenClosed)
{
    // The blanks round the work name are removed when the window shows it.
    zv::site::gs().WorkName = "  仕事  ";
    frmHeron_Data w;
    w.showModeless();
    EXPECT_EQ(w.txtSagyou->toPlainText().toStdString(), "仕事");
    EXPECT_EQ(w.txtFileName->text().toStdString(), "HeronData.dat");
    EXPECT_FALSE(w.txtFileName->isEnabled());
    // The work name changed before the first write goes into the file.
    w.txtSagyou->setPlainText("測量作業");
    // One script of expected boxes serves the whole test, so every box has to be announced before
    // the click that raises it.
    ScopedDialogs dialogs;
    // Fills the grid from row 1 down without clearing it first. That works because a successful
    // write empties the grid; after a refused one the old rows are still there and are
    // overwritten.
    const auto fill = [&w](const std::vector<Tri>& tris) {
        int r = 1;
        for (const Tri& t : tris) {
            w.SS1->SetText(1, r, t.mark);
            w.SS1->SetText(2, r, t.a);
            w.SS1->SetText(3, r, t.b);
            w.SS1->SetText(4, r, t.c);
            ++r;
        }
    };
    // No group name: the box, nothing written.
    fill({{"T1", "3", "4", "5"}});
    dialogs->expectMessage(Answer::OK, "エラー", "グループ名を入力してください。");
    w.cmdWrite->click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(exists(hk::DataFileName));
    // A refused write keeps the grid, so only the missing group name has to be typed.
    EXPECT_EQ(w.SS1->GetText(1, 1), "T1");

    w.txtGurup->setText("A");
    fill({{"T1", "3", "4", "5"}, {"T2", "5", "5", "6"}, {"T3", "1", "1", "1"}});
    w.cmdWrite->click();
    EXPECT_EQ(w.SS1->GetText(1, 1), "");
    EXPECT_EQ(w.txtGurup->text().toStdString(), "");
    // Three triangles were written, so the group ended with 4. Closing the window needs the number
    // of the last group for the data end line.
    EXPECT_EQ(w.lastGroupEnd(), 4);
    // Changed later, the work name changes only the one held in memory.
    w.txtSagyou->setPlainText("別の名");
    // The first lines of the file were written together with group A, so the work name typed since
    // then cannot reach them. The read-back below still shows the earlier name.
    w.txtGurup->setText("B");
    fill({{"U1", "3", "4", "5"}, {"U2", "6", "8", "10"}});
    w.cmdWrite->click();
    EXPECT_EQ(zv::site::gs().WorkName, "別の名");

    // No keeps the window with its group name and grid.
    w.txtGurup->setText("C");
    fill({{"V1", "1", "1", "1"}});
    dialogs->expectMessage(Answer::No, "ヘロンデータ作成", "ヘロンデータ作成 を終了しますか ？");
    w.cmdEnd->click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.txtGurup->text().toStdString(), "C");
    EXPECT_EQ(w.SS1->GetText(1, 1), "V1");
    // Yes closes the file with the data end line. Group C was typed but never written, so it is
    // absent from the file, and the data end carries 4 because group B ended with 3.
    dialogs->expectMessage(Answer::Yes, "ヘロンデータ作成", "ヘロンデータ作成 を終了しますか ？");
    w.cmdEnd->click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_THAT(lines(hk::DataFileName),
                ElementsAre(kBanner, "作業名 ： 測量作業", "    0, A         ,",
                            "    1, T1    ,     3.000,     4.000,     5.000,",
                            "    2, T2    ,     5.000,     5.000,     6.000,",
                            "    3, T3    ,     1.000,     1.000,     1.000,", "    4" + kGroupEnd,
                            "    0, B         ,", "    1, U1    ,     3.000,     4.000,     5.000,",
                            "    2, U2    ,     6.000,     8.000,    10.000,", "    3" + kGroupEnd,
                            "    4,,,,,,,** DATA END **"));
    // Reads the finished file back: the written lines and the reader have to agree on the fields,
    // and sides return as the texts stored.
    const auto groups = hk::ReadDataFile(folder() / hk::DataFileName);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[1].name, "B");
    ASSERT_EQ(groups[1].triangles.size(), 2u);
    EXPECT_EQ(groups[1].triangles[1].c, "10.000");
}

// The data end line is added only to a file that has at least one group; without a write, closing
// creates nothing.
TEST_F(HeronFiles, ClosingWithoutAGroupLeavesNoDataFile)
{
    frmHeron_Data w;
    w.showModeless();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "ヘロンデータ作成", "ヘロンデータ作成 を終了しますか ？");
    w.close();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(exists(hk::DataFileName));
}

// The sides of a group end at the first row without a mark: a triangle typed below it,
// or sides without a mark above triangles, are refused naming the row and the column,
// and nothing is written.
TEST_F(HeronFiles, ARowLeftOutBelowTheFirstEmptyMarkIsRefused)
{
    namespace keyboard = zv::ui::testing::keyboard;
    // Each case gives the rows to type and the text that the refusal must contain. In the first,
    // row 2 is passed over entirely; in the second it has sides but no mark. Both name row 2, the
    // first one without a mark.
    struct Case {
        std::vector<std::pair<int, std::vector<std::string>>> rows;
        const char* named;
    };
    const Case cases[] = {
        {{{1, {"T1", "3", "4", "5"}}, {3, {"T3", "3", "4", "5"}}}, "2 行目の「対象符号」が空欄です"},
        {{{1, {"T1", "3", "4", "5"}}, {2, {"", "6", "8", "10"}}}, "2 行目の「対象符号」が空欄です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        frmHeron_Data w;
        w.showModeless();
        // The texts are typed through the keyboard, which needs an active window to receive them.
        // Going through the cell editor checks the path a user takes, where SetText would set the
        // cell directly.
        w.activateWindow();
        keyboard::clickInto(w.txtGurup);
        keyboard::retypeInto(w.txtGurup, "A");
        keyboard::clickInto(w.SS1);
        for (const auto& [row, texts] : c.rows)
            for (size_t i = 0; i < texts.size(); ++i) {
                w.SS1->SetActiveCell(static_cast<int>(i) + 1, row);
                keyboard::type(texts[i]);
                // Tab ends the editing of the cell, so its text is in the grid before the next
                // cell is chosen.
                keyboard::press(Qt::Key_Tab);
            }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(exists(hk::DataFileName));
        // The focus returns to the grid, where the blank mark has to be filled in.
        EXPECT_TRUE(keyboard::hasFocus(w.SS1));
    }
}

// A group typed as a surveyor types it, then 書き込み: a group name or mark holding a comma
// (the file is comma-separated) or a character it cannot hold, or a side that is no plain
// number, is refused naming the field and row and nothing is written; full-width digits
// are stored as their ASCII reading.
TEST_F(HeronFiles, TypedValuesAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = zv::ui::testing::keyboard;
    struct Case {
        int col;  // 0 for the group name, else the grid column of row 1
        const char* typed;
        const char* named;
    };
    // Sides must be plain decimal numbers: a comma, a trailing letter, an exponent or an inner
    // minus sign is refused as unreadable. Readable values are refused too if they are out of
    // range, like 10000, or have more than three decimals, like 5.5555.
    const Case cases[] = {
        {0, "A,B", "「グループ名」に「,」は使えません"},
        {0, "𠮷", "「グループ名」の「𠮷」は Shift-JIS にない文字"},
        // At the box's limit of 10 characters the character is shown and refused whole.
        {0, "ＡＢＣＤＥＦＧＨＩ𠮷", "「グループ名」の「𠮷」は Shift-JIS にない文字"},
        {1, "T,1", "1 行目の「対象符号」に「,」は使えません"},
        {1, "𠮷1", "1 行目の「対象符号」の「𠮷」は Shift-JIS にない文字"},
        {2, "3,5", "1 行目の「a」の 「3,5」 は数値として読めません"},
        {3, "4a", "1 行目の「b」の 「4a」 は数値として読めません"},
        {4, "1e3", "1 行目の「c」の 「1e3」 は数値として読めません"},
        {2, "1-0", "1 行目の「a」の 「1-0」 は数値として読めません"},
        {3, "10000", "1 行目の「b」の 「10000」 は入力できる範囲を外れています"},
        {4, "5.5555", "1 行目の「c」の 「5.5555」 は小数以下 3 桁まで"},
    };
    // Index 0 is the group name and 1 to 4 are the grid columns, so the same number selects the
    // sound text and the column in the loops below.
    const char* sound[] = {"Ａ", "Ｔ１", "３", "４", "５．５"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        frmHeron_Data w;
        w.showModeless();
        w.activateWindow();
        keyboard::clickInto(w.txtGurup);
        keyboard::retypeInto(w.txtGurup, sound[0]);
        keyboard::clickInto(w.SS1);
        w.SS1->SetActiveCell(1, 1);
        for (int col = 1; col <= 4; ++col) {
            keyboard::type(col == c.col ? c.typed : sound[col]);
            // Typing stops at the bad value without a Tab, so it is still in the open cell editor
            // when the write button is clicked. The write has to take in that unfinished entry
            // before it checks the row.
            if (col == c.col)
                break;
            keyboard::press(Qt::Key_Tab);
        }
        // For a bad group name the loop above has typed a complete sound row, so the name is the
        // one thing left to refuse.
        if (c.col == 0) {
            keyboard::press(Qt::Key_Tab);
            keyboard::clickInto(w.txtGurup);
            keyboard::retypeInto(w.txtGurup, c.typed);
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(exists(hk::DataFileName));
        // The focus goes to the field that was refused: the group name box for column 0, otherwise
        // the grid.
        EXPECT_TRUE(keyboard::hasFocus(c.col == 0 ? static_cast<QWidget*>(w.txtGurup) : w.SS1));
    }
    frmHeron_Data w;
    w.showModeless();
    w.activateWindow();
    keyboard::clickInto(w.txtGurup);
    keyboard::retypeInto(w.txtGurup, "A");
    keyboard::clickInto(w.SS1);
    w.SS1->SetActiveCell(1, 1);
    for (int col = 1; col <= 4; ++col) {
        keyboard::type(sound[col]);
        keyboard::press(Qt::Key_Tab);
    }
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    // The full-width digits are stored as ASCII with three decimals, "５．５" as 5.500, while the
    // mark keeps its full-width form. Its two characters take four of the six columns, so two
    // blanks follow. The second line holds the work name, which this test leaves open.
    EXPECT_THAT(lines(hk::DataFileName), ElementsAre(kBanner, ::testing::_, "    0, A         ,",
                                                     "    1, Ｔ１  ,     3.000,     4.000,     5.500,", "    2" + kGroupEnd));
}

TEST_F(HeronFiles, RowButtonsInsertDeleteAndClear)
{
    frmHeron_Data w;
    w.showModeless();
    w.SS1->SetText(1, 1, "T1");
    w.SS1->SetText(1, 2, "T2");
    w.SS1->SetActiveCell(1, 2);
    // Inserts an empty row at the active one and moves the rest down, so T2 goes from row 2 to row
    // 3.
    w.cmdTuika->click();
    EXPECT_EQ(w.SS1->GetText(1, 2), "");
    EXPECT_EQ(w.SS1->GetText(1, 3), "T2");
    w.SS1->SetActiveCell(1, 1);
    // Removes the active row and closes the gap. The inserted empty row comes up to row 1 and T2
    // to row 2; merely blanking the row would have left T2 in row 3.
    w.cmdOneClear->click();
    EXPECT_EQ(w.SS1->GetText(1, 1), "");
    EXPECT_EQ(w.SS1->GetText(1, 2), "T2");
    w.SS1->SetText(4, 5, "7");
    w.cmdAllClear->click();
    EXPECT_EQ(w.SS1->GetText(1, 2), "");
    EXPECT_EQ(w.SS1->GetText(4, 5), "");
    // Clearing everything also brings the active cell back to the first one, ready for a new
    // group.
    EXPECT_EQ(w.SS1->ActiveRow(), 1);
    EXPECT_EQ(w.SS1->ActiveCol(), 1);
    ScopedDialogs dialogs;
    // Unloading asks the same closing question as the end button, so the box must be expected here
    // too.
    dialogs->expectMessage(Answer::Yes, "ヘロンデータ作成", ::testing::_);
    w.unload();
}

// With s as half the sum of the sides, the area is the root of s(s-a)(s-b)(s-c). Sides 3, 4, 5
// give s = 6 and the root of 6*3*2*1 = 6; sides 5, 5, 6 give s = 8 and the root of 8*3*3*2 = 12.
// The total is 18.
TEST_F(HeronFiles, TwoTrianglesOfOneGroupGiveBothReports)
{
    writeData({{"A", {{"T1", "3", "4", "5"}, {"T2", "5", "5", "6"}}}});
    const auto out = hk::Run(folder(), 3);
    EXPECT_FALSE(out.error);
    EXPECT_FALSE(out.fault);
    EXPECT_DOUBLE_EQ(out.total, 18.0);
    EXPECT_THAT(lines(hk::ReportFileName),
                ElementsAre("", sp(100) + "Page   1", "", kBookTitle, "", "", sp(24) + "ブロック名 ： A", "",
                            kBookHeading, kBookUnits,
                            sp(25) + "T1      " + "     3.000       4.000       5.000         6.000         6.000",
                            sp(25) + "T2      " + "     5.000       5.000       6.000         8.000        12.000",
                            sp(72) + std::string(24, '-'), sp(73) + "合計 =          18.000", "\f"));
    EXPECT_THAT(lines(hk::SummaryFileName),
                ElementsAre("", sp(100) + "Page   1", "", kSummaryTitle, "", "", kSummaryHeading, sp(64) + "㎡",
                            sp(34) + "A         " + sp(10) + "        18.000", sp(33) + std::string(36, '-'),
                            sp(46) + "合計 =          18.000"));
    // The number of the page that would follow in the book, which used page 1 for its one group.
    EXPECT_EQ(out.pageNo, 2);
}

TEST_F(HeronFiles, DecimalPointsKeepTheirColumnsForEveryDecimals)
{
    writeData({{"A", {{"T1", "3.04", "4.04", "5.04"}, {"T2", "5", "5", "6"}}}});
    // Runs downwards so that the reports of the one-decimal run remain for the checks after the
    // loop.
    for (int d = 3; d >= 1; --d) {
        SCOPED_TRACE(d);
        hk::Run(folder(), d);
        const auto book = lines(hk::ReportFileName);
        ASSERT_EQ(book.size(), 15u);
        // With fewer decimals the numbers end further left while their points stay in place. The
        // first side ends in column 43 with three decimals and in 41 with one, and its point is in
        // column 40 both times.
        const int shift = 3 - d;
        for (const std::string& row : {book[10], book[11]}) {
            EXPECT_EQ(row.size(), static_cast<size_t>(95 - shift));
            for (auto [end, point] : {std::pair{43, 40}, {55, 52}, {67, 64}, {81, 78}, {95, 92}})
                EXPECT_EQ(pointColumn(row, static_cast<size_t>(end - shift)), point) << row;
        }
        // The total line contains full-width characters, three bytes each in UTF-8 but two in
        // CP932, where bytes and columns agree.
        EXPECT_EQ(pointColumn(zv::text::toCp932(book[13]), static_cast<size_t>(95 - shift)), 92);
        const auto summary = lines(hk::SummaryFileName);
        EXPECT_EQ(pointColumn(summary[8], static_cast<size_t>(68 - shift)), 65);
        EXPECT_EQ(pointColumn(zv::text::toCp932(summary[10]), static_cast<size_t>(68 - shift)), 65);
    }
    // At one decimal the sides 3.04, 4.04 and 5.04 are taken as 3.0, 4.0 and 5.0.
    EXPECT_EQ(lines(hk::ReportFileName)[10], sp(25) + "T1    " + "       3.0         4.0         5.0           6.0"
                                                                "           6.0");
    EXPECT_EQ(lines(hk::SummaryFileName)[8], sp(34) + "A         " + sp(8) + "          18.0");
}

TEST_F(HeronFiles, RecordsThatCloseNoTriangleStopWithTheirBox)
{
    // Sides 1, 2, 3 make s - c zero, and 1, 2, 5 make it -1. For -3, -4, -5 the four factors are
    // -6, -3, -2 and -1; their product is 36, so testing the product alone would accept an area of
    // 6, and the sides themselves have to be checked.
    struct Case {
        const char* name;
        Tri bad;
    } cases[] = {
        {"sides 1, 2, 3", {"BAD", "1", "2", "3"}},
        {"sides that do not close", {"BAD", "1", "2", "5"}},
        {"negative sides", {"BAD", "-3", "-4", "-5"}},
        {"a mark without sides", {"BAD", "", "", ""}},
        {"sides that round to nothing", {"BAD", "0.004", "0.003", "0.002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeData({{"A", {{"T1", "3", "4", "5"}}}, {"B", {{"T1", "3", "4", "5"}, c.bad, {"T3", "3", "4", "5"}}}});
        // Two decimals matter for the last case: 0.004, 0.003 and 0.002 all round to 0.00, while
        // with three decimals they would form a triangle.
        const auto out = hk::Run(folder(), 2);
        ASSERT_TRUE(out.error);
        EXPECT_EQ(out.error->group, "B");
        EXPECT_EQ(out.error->mark, "BAD");
        // The reports keep what came before: group A whole, the first row of B; no total.
        const auto summary = lines(hk::SummaryFileName);
        // Eight lines up to the unit and the row of group A. Group B gets no row because its sum
        // was never finished, and T3 behind the bad record is not reached.
        EXPECT_EQ(summary.size(), 9u);
        EXPECT_THAT(summary.back(), HasSubstr("A   "));
        const auto book = lines(hk::ReportFileName);
        EXPECT_THAT(book.back(), HasSubstr("T1"));
        EXPECT_THAT(book.back(), HasSubstr("6.00"));
    }
    EXPECT_EQ(hk::TriangleErrorText({"B", "BAD"}),
              " ブロック名 ： B\n\n対象符号 ： BAD  のデータは三角形が存在しません。\nデータを再チェックして下さい。\n\n"
              "計算を中止します。");
}

// A group without triangles is still reported, with its own page in the book and a row of zero in
// the summary, so the groups of both reports match those of the data file.
TEST_F(HeronFiles, AnEmptyGroupGetsItsPageAndARowOfZero)
{
    writeData({{"空", {}}, {"B", {{"T1", "3", "4", "5"}}}});
    hk::Run(folder(), 3);
    const auto book = lines(hk::ReportFileName);
    // In order: the empty first line, the head of 9, rule, total and form feed of the empty group,
    // a second head, one triangle row, and the closing three lines again.
    ASSERT_EQ(book.size(), 1u + 9 + 3 + 9 + 1 + 3);
    EXPECT_EQ(book[6], sp(24) + "ブロック名 ： 空");
    EXPECT_EQ(book[11], sp(73) + "合計 =           0.000");
    EXPECT_EQ(book[12], "\f");
    EXPECT_EQ(book[13], sp(100) + "Page   2");
    const auto summary = lines(hk::SummaryFileName);
    EXPECT_EQ(summary[8], sp(34) + "空        " + sp(10) + "         0.000");
    EXPECT_EQ(summary[9], sp(34) + "B         " + sp(10) + "         6.000");
    EXPECT_EQ(summary[11], sp(46) + "合計 =           6.000");
}

// A page of the book takes 40 triangle rows. The 41st goes to a second page whose head repeats the
// group name, and the total of 41 * 6 = 246 covers both pages. No total is printed at the break.
TEST_F(HeronFiles, FortyOneTrianglesTakeTwoPages)
{
    writeData({{"A", std::vector<Tri>(41, Tri{"T", "3", "4", "5"})}});
    hk::Run(folder(), 3);
    const auto book = lines(hk::ReportFileName);
    ASSERT_EQ(book.size(), 1u + 9 + 40 + 1 + 9 + 1 + 3);
    EXPECT_THAT(book[49], HasSubstr("6.000"));
    EXPECT_EQ(book[50], "\f");
    EXPECT_EQ(book[51], sp(100) + "Page   2");
    EXPECT_EQ(book[56], sp(24) + "ブロック名 ： A");
    EXPECT_THAT(book[60], HasSubstr("6.000"));
    EXPECT_EQ(book[62], sp(73) + "合計 =         246.000");
}

TEST_F(HeronFiles, FortyThreeGroupsPutTheLastSummaryRowsOnASecondPage)
{
    std::vector<std::pair<std::string, std::vector<Tri>>> groups;
    for (int g = 1; g <= 43; ++g)
        groups.push_back({"G" + std::to_string(g), {{"T", "3", "4", "5"}}});
    writeData(groups);
    const auto out = hk::Run(folder(), 3);
    // Counts the pages of the book, one for each of the 43 groups, plus one. The two summary pages
    // are numbered separately and do not enter this count.
    EXPECT_EQ(out.pageNo, 44);
    const auto summary = lines(hk::SummaryFileName);
    // Page head (7 lines after the first empty one), 42 rows, the break, page 2.
    ASSERT_EQ(summary.size(), 1u + 7 + 42 + 1 + 7 + 1 + 2);
    EXPECT_EQ(summary[49], sp(34) + "G42       " + sp(10) + "         6.000");
    EXPECT_EQ(summary[50], "\f");
    EXPECT_EQ(summary[51], sp(100) + "Page   2");
    EXPECT_EQ(summary[58], sp(34) + "G43       " + sp(10) + "         6.000");
    EXPECT_EQ(summary[60], sp(46) + "合計 =         258.000");
}

TEST_F(HeronFiles, ReaderTakesFilesEditedByHand)
{
    // Commas in a name or a mark, blank lines, blank sides, a group whose end line was
    // taken out before the data end, and a group after the data end.
    putLines({kBanner, "作業名 ： x", "", "    0, A,B ,", "    1, m,n  ,3,4,5,", "",
              "    2,       ,          ,          ,          ,", "    0,  C  ,", "    1, T ,  ,  ,  1 ,",
              "    3,,,,,,,** DATA END **", "    0, D ,"});
    const auto groups = hk::ReadDataFile(folder() / hk::DataFileName);
    // Two groups, not three: reading stops at the data end line, so group D behind it is ignored.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].name, "A,B");
    ASSERT_EQ(groups[0].triangles.size(), 1u);
    // A surplus comma goes to the mark, and 3, 4 and 5 are still taken as the sides.
    EXPECT_EQ(groups[0].triangles[0].mark, "m,n");
    EXPECT_EQ(groups[0].triangles[0].a, "3");
    EXPECT_EQ(groups[0].triangles[0].c, "5");
    EXPECT_EQ(groups[1].name, "C");
    // The data end line also closes a group whose own end line is missing, so C counts as
    // complete.
    EXPECT_TRUE(groups[1].closed);
    ASSERT_EQ(groups[1].triangles.size(), 1u);
    // A blank side stays an empty text here; it is turned into a number only when the value is
    // asked for.
    EXPECT_EQ(groups[1].triangles[0].b, "");
    EXPECT_EQ(groups[1].triangles[0].c, "1");
    // A triangle record with fewer than six fields is refused on its line.
    putLines({kBanner, "w", "    0, A ,", "    1, T,3,4", "    2" + kGroupEnd});
    // The comma after the last side opens an empty sixth field, so a sound triangle line splits
    // into six. This one has only four. The line number in the refusal counts from the top of the
    // file, banner and work name included.
    zv::testing_support::expectRefusedNamingLine([&] { hk::ReadDataFile(folder() / hk::DataFileName); },
                                                 "HeronData.dat", 4, "（項目が 6 個のはずが 4 個です）");
}

TEST_F(HeronFiles, DamagedDataFilesReadOrRaise)
{
    writeData({{"A", {{"T1", "3", "4", "5"}, {"T2", "5", "5", "6"}}}, {"B", {{"U", "1.5", "2", "2.5"}}}});
    // Both checks below start from this sound file, damage it in their own way, and call the
    // reader again through the function passed to them.
    const std::string good = zv::testing_support::fileBytes(folder() / hk::DataFileName);
    zv::testing_support::expectTextReaderSound(folder() / hk::DataFileName, good, [this] {
        std::string summary;
        for (const auto& g : hk::ReadDataFile(folder() / hk::DataFileName)) {
            // The summary lets the helper compare what was read. It notes whether the group was
            // closed and adds up the sides through SideValue, so turning the texts into numbers is
            // exercised as well.
            summary += g.name + (g.closed ? ":" : "?");
            for (const auto& t : g.triangles)
                summary += t.mark + "," + zv::text::writeNumber(hk::SideValue(t.a) + hk::SideValue(t.b) +
                                                                hk::SideValue(t.c)) + ";";
        }
        return summary;
    });
    // This summary keeps the side texts as read, so a change in a single field shows up instead of
    // being lost in a sum.
    zv::testing_support::expectRowsRefusedNamingTheLine(folder() / hk::DataFileName, good, [this] {
        std::string summary;
        for (const auto& g : hk::ReadDataFile(folder() / hk::DataFileName)) {
            summary += g.name + ":";
            for (const auto& t : g.triangles)
                summary += t.mark + "," + t.a + "," + t.b + "," + t.c + ";";
        }
        return summary;
    });
    // A side that is no number and a file cut inside a group are refused naming the line
    // before any report is begun.
    struct Case {
        std::vector<std::string> lines;
        std::string refusal;
    };
    // The field numbers in the refusals count from the row number: the row number is 1, the mark 2
    // and side a 3, so the bad side b is the fourth. A file that stops inside a group is refused
    // at its last line, naming the group.
    const std::vector<Case> cases = {
        {{kBanner, "w", "    0, A ,", "    1, T1,3,x4,5,", "    2" + kGroupEnd},
         "HeronData.dat の 4 行目を読めません。（4 番目の項目「x4」が数値ではありません）"},
        {{kBanner, "w", "    0, A ,", "    1, T1,3,4,5e,", "    2" + kGroupEnd}, "HeronData.dat の 4 行目"},
        {{kBanner, "w", "    0, A ,", "    1, T,3,4,5,"}, "HeronData.dat の 4 行目を読めません。（ブロック「A」の途中でファイルが終わっています）"},
    };
    for (const auto& c : cases) {
        putLines(c.lines);
        try {
            hk::Run(folder(), 3);
            // Reached only if no error was raised; without it a run that accepted the damaged file
            // would pass this test unnoticed.
            ADD_FAILURE() << "ran without a word";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_THAT(e.description(), HasSubstr(c.refusal));
        }
        // The data file is read to its end before a report is opened, so a refusal leaves no
        // half-written book.
        EXPECT_FALSE(exists(hk::ReportFileName));
    }
}

// ---- the step window and its options window

class HeronSteps : public HeronFiles {
protected:
    // Finds the Heron entry of the step list by its window name and not by position, so the tests
    // do not depend on the order of the list.
    static const geodesy::FourStepMember& member()
    {
        const auto& members = stepMembers();
        const auto it = std::find_if(members.begin(), members.end(),
                                     [](const auto& m) { return std::string(m.window) == "frmHeron"; });
        EXPECT_NE(it, members.end());
        return *it;
    }
};

// The shared step window is built here from a description that has a fifth step. Its button sits
// on panel 5, and the end button moves to panel 6. Both pointers are tested with ASSERT first,
// because the checks after them use the objects.
TEST_F(HeronSteps, FiveStepsAndTheEndButton)
{
    geodesy::frmFourStep w(member(), nullptr);
    w.showModeless();
    EXPECT_EQ(w.caption(), "ヘロン面積計算");
    ASSERT_NE(w.cmdSyukei, nullptr);
    ASSERT_NE(w.SSPanel6, nullptr);
    std::vector<std::string> captions;
    for (QPushButton* b : {w.cmdDataSinki, w.cmdDataSyuusei, w.cmdKeisan, w.cmdKekka, w.cmdSyukei, w.cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ElementsAre("データ 作成", "データ 修正・出力", "ヘロン面積計算", "計算書の表示・出力",
                                      "集計表の表示・出力", "終了"));
    EXPECT_EQ(w.cmdEnd->parentWidget(), static_cast<QWidget*>(w.SSPanel6));
    EXPECT_EQ(w.cmdSyukei->parentWidget(), static_cast<QWidget*>(w.SSPanel5));
}

TEST_F(HeronSteps, CreateStepWarnsDeletesAndOpensTheEntryWindow)
{
    geodesy::frmFourStep w(member(), nullptr);
    w.showModeless();
    // Written after the window is shown: the step looks for old data when its button is clicked,
    // not when the window opens.
    writeData({{"OLD", {{"T", "3", "4", "5"}}}});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "ヘロン面積計算", "今までのデータが失われます。");
    w.cmdDataSinki->click();
    EXPECT_TRUE(exists(hk::DataFileName));
    {
        ScopedModals modals;
        // Must be announced before the click, which does not return until the entry window is
        // closed. The first check runs inside the open window and shows that the old data was
        // deleted before it opened, so the new groups are not added to old ones.
        modals.expect<frmHeron_Data>([&](frmHeron_Data& data) {
            EXPECT_FALSE(exists(hk::DataFileName));
            data.txtGurup->setText("NEW");
            data.SS1->SetText(1, 1, "T1");
            data.SS1->SetText(2, 1, "3");
            data.SS1->SetText(3, 1, "4");
            data.SS1->SetText(4, 1, "5");
            data.cmdWrite->click();
            data.cmdEnd->click();
        });
        dialogs->expectMessage(Answer::OK, "ヘロン面積計算", "今までのデータが失われます。");
        dialogs->expectMessage(Answer::Yes, "ヘロンデータ作成", "ヘロンデータ作成 を終了しますか ？");
        w.cmdDataSinki->click();
    }
    dialogs->verifyAllUsed();
    // The one group found is the new one, so nothing of OLD survived.
    const auto groups = hk::ReadDataFile(folder() / hk::DataFileName);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].name, "NEW");
}

// Follows the calculation step through its outcomes in turn: no data file, a sound run repeated, a
// change of decimals, a record that is no triangle, and a data file that disappears while the
// options window is open.
TEST_F(HeronSteps, CalculateStepChecksTheDataAndKeepsTheOldReportsForTheRunToReplace)
{
    geodesy::frmFourStep w(member(), nullptr);
    w.showModeless();
    zv::testing_support::putBytes(folder() / hk::ReportFileName, "old\r\n");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ヘロン面積計算", HasSubstr("データファイルがありません。"));
    w.cmdKeisan->click();
    dialogs->verifyAllUsed();
    // Without data the options window is not opened at all, and the old report is left alone.
    EXPECT_EQ(w.keisanWindow(), nullptr);
    EXPECT_TRUE(exists(hk::ReportFileName));

    writeData({{"A", {{"T1", "3", "4", "5"}, {"T2", "5", "5", "6"}}}});
    for (const char* report : {hk::ReportFileName, hk::SummaryFileName}) {
        zv::testing_support::putBytes(folder() / report, "old\r\n");
        // Showing a report marks it read-only, so a later run regularly meets files in this state
        // and must still be able to replace them.
        zv::text::setReadOnly(folder() / report, true);
    }
    w.cmdKeisan->click();
    auto* options = dynamic_cast<frmHeronKeisan*>(w.keisanWindow());
    ASSERT_NE(options, nullptr);
    // Opening the options removes nothing: only a calculation that went through replaces
    // the reports, read-only ones too.
    for (const char* report : {hk::ReportFileName, hk::SummaryFileName})
        EXPECT_EQ(zv::testing_support::fileBytes(folder() / report), "old\r\n") << report;
    EXPECT_TRUE(options->Option3->isChecked());
    EXPECT_EQ(zv::site::gs().CoordDecimals, 3);

    // Run twice: both reports rewritten, the book's pages counted from 1 again.
    zv::site::gs().PageNo = 77;
    for (int run = 0; run < 2; ++run) {
        dialogs->expectMessage(Answer::OK, "ヘロン面積計算", "**  計算 終了  **");
        options->cmdKeisan->click();
    }
    dialogs->verifyAllUsed();
    EXPECT_EQ(lines(hk::ReportFileName)[1], sp(100) + "Page   1");
    EXPECT_EQ(lines(hk::SummaryFileName).back(), sp(46) + "合計 =          18.000");
    EXPECT_EQ(zv::site::gs().PageNo, 2);
    // Choosing an option sets the shared number of decimals at once, and the next run uses it: the
    // total changes from 18.000 to 18.0.
    options->Option1->click();
    EXPECT_EQ(zv::site::gs().CoordDecimals, 1);
    dialogs->expectMessage(Answer::OK, "ヘロン面積計算", "**  計算 終了  **");
    options->cmdKeisan->click();
    EXPECT_EQ(lines(hk::SummaryFileName).back(), sp(46) + "合計 =          18.0");

    // A record that closes no triangle: the data error box, no success box.
    writeData({{"A", {{"T1", "1", "2", "3"}}}});
    dialogs->expectMessage(Answer::OK, "データエラー", HasSubstr("対象符号 ： T1  のデータは三角形が存在しません。"));
    options->cmdKeisan->click();
    dialogs->verifyAllUsed();
    // The shared flag records that the calculation was broken off, beside the box that names the
    // group and mark.
    EXPECT_EQ(zv::site::gs().AbortFlag, 1);

    // The data file gone when the calculation starts: its box, and the window closes.
    std::filesystem::remove(folder() / hk::DataFileName);
    dialogs->expectMessage(Answer::OK, "エラー", "データファイル（ HeronData.dat ）が見つかりません。\n\n計算を中止します。");
    options->cmdKeisan->click();
    dialogs->verifyAllUsed();
    // With no data left there is nothing to calculate, so the options window closes itself, unlike
    // after a bad record, where it stays open for another run.
    EXPECT_EQ(w.keisanWindow(), nullptr);
}

TEST_F(HeronSteps, ShowStepsMarkTheReportsReadOnlyAndCloseTheOptionsWindow)
{
    zv::site::gs().ViewerPath = "/usr/bin/viewer";
    geodesy::frmFourStep w(member(), nullptr);
    w.showModeless();
    writeData({{"A", {{"T1", "3", "4", "5"}}}});
    ScopedDialogs dialogs;
    w.cmdKeisan->click();
    ASSERT_NE(w.keisanWindow(), nullptr);
    dialogs->expectMessage(Answer::OK, "ヘロン面積計算", "**  計算 終了  **");
    dynamic_cast<frmHeronKeisan*>(w.keisanWindow())->cmdKeisan->click();
    ScopedLauncher launcher;
    // Showing the summary closes the options window, marks the file read-only and hands its path
    // to the viewer, which is recorded here instead of started.
    w.cmdSyukei->click();
    EXPECT_EQ(w.keisanWindow(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments.back(), HasSubstr("HeronSyukei.txt"));
    EXPECT_EQ(std::filesystem::status(folder() / hk::SummaryFileName).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
    w.cmdKekka->click();
    // The text "Heron.txt" does not occur in "HeronSyukei.txt", so this tells the book from the
    // summary.
    EXPECT_THAT(launcher.recorder()->launches.back().arguments.back(), HasSubstr("Heron.txt"));
    // The end button closes an open options window with the step window.
    w.cmdKeisan->click();
    // A guarded pointer, because closing may delete the form. It then turns null instead of
    // dangling, and the last check accepts either a deleted or an unloaded window.
    QPointer<zv::ui::Form> options = w.keisanWindow();
    ASSERT_NE(options, nullptr);
    w.cmdEnd->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(!options || !options->isLoaded());
}

}  // namespace
}  // namespace zv::zorvatrine::plane
