// Distances and azimuths from latitude and longitude: the data file's grouping, the book
// and its pages, the one-pair window giving the same numbers, and damaged data files.
#include "GeodesySiteFixture.h"
#include "HostileFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/bas_SA_Keisan.h"
#include "Zorvatrine/geodesy/frmSA_Data.h"
#include "Zorvatrine/geodesy/frmSA_Keisan2.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

namespace K = bas_SA_Keisan;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class SaCalculation : public testing::GeodesySiteTest {
protected:
    // Goes the whole way through files: the rows are written as the data file, the calculation
    // must return no value, and the report it wrote is handed back line by line.
    std::vector<std::string> run(const std::vector<K::Row>& rows)
    {
        putLines(K::DataFileName, K::dataLines("作業", rows));
        EXPECT_FALSE(K::SaCalculation(folder()).has_value());
        return reportLines(K::ReportFileName);
    }
};

// A group is a base point followed by its radial points. One blank row closes the group and the
// next row becomes a new base; a second blank row in succession closes the data, so point F behind
// it is not written.
TEST_F(SaCalculation, BlankRowsStartAGroupAndTwoEndTheData)
{
    const auto lines = K::dataLines("作業", {{"A", "35", "135"}, {"B", "35.1", "135"}, {"C", "35", "135.1"},
                                             {"", "", ""}, {"D", "36", "140"}, {"E", "36", "140.01"},
                                             {"", "", ""}, {"", "", ""}, {"F", "1", "1"}});
    // Three heading lines, the six rows up to E with the blank one between the groups, and the two
    // blank rows that close the data. The blank rows keep their running numbers, and the last one
    // carries the end mark.
    ASSERT_EQ(lines.size(), 3u + 6 + 2);
    EXPECT_EQ(lines[0], "         ※※  Ｓ・Ａ 計算 データ作成  ※※           [ SA_Data.dat ]");
    EXPECT_EQ(lines[2], "    0,");
    EXPECT_EQ(lines[3], "    1, A         ,             35,            135,");
    EXPECT_EQ(lines[6], "    4,           ,               ,               ,");
    EXPECT_EQ(lines[9], "    7,           ,               ,               ,");
    EXPECT_EQ(lines[10], "    8,           ,               , ** DATA END **,");
    putLines(K::DataFileName, lines);
    const auto groups = K::readDataFile(folder() / K::DataFileName);
    // Read back, A is the base of B and C, and D is the base of E.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].radials.size(), 2u);
    EXPECT_EQ(groups[1].base.name, "D");
    EXPECT_EQ(groups[1].radials.at(0).name, "E");
}

TEST_F(SaCalculation, BookLinesOfAPair)
{
    const auto lines = run({{"A", "35.04231846", "135"}, {"B", "35.04231846", "135"}, {"", "", ""},
                            {"C", "35", "139"}, {"D", "35.01", "139.01"}});
    // One line and a page head of eight come first, then three lines a pair: the base point at
    // lines[9], its radial point at lines[10], and the second pair from lines[12].
    ASSERT_EQ(lines.size(), 1u + 8 + 3 * 2);
    EXPECT_EQ(lines[3], std::string(45, ' ') + "経緯度による方位角及び距離の計算");
    // Identical points: no distance, azimuths 0 and 180.
    // Columns: name 21-30, latitude 34-47, longitude 53-66, azimuth 74-85, distance 91-101.
    EXPECT_EQ(lines[9].substr(20, 10), "A         ");
    // The packed angle 35.04231846 is 35° 04′ 23.1846″. Offsets in substr count from 0, so column
    // 34 is offset 33.
    EXPECT_EQ(lines[9].substr(33, 14), " 35  4 23.1846");
    EXPECT_EQ(lines[9].substr(52, 14), "135  0  0.0000");
    // The base line ends after its azimuth; the distance is printed on the radial point's line
    // only.
    EXPECT_EQ(lines[9].substr(66), std::string(7, ' ') + "  0  0  0.00");
    EXPECT_EQ(lines[10].substr(20, 10), "B         ");
    EXPECT_EQ(lines[10].substr(66), std::string(7, ' ') + "180  0  0.00" + std::string(5, ' ') + "      0.000");
    // A line of about 2.4 km: the distance with its thousands apart.
    EXPECT_THAT(lines[13], ::testing::EndsWith("     2 394.420"));
    // One minute of latitude is about 1 849 m and one of longitude about 1 521 m at 35°N, which
    // together make the 2 394 m. The line ends exactly with the distance column.
    EXPECT_EQ(lines[13].size(), 101u);
}

TEST_F(SaCalculation, BlankFirstRowGivesTheHeadOnlyAndThe15thPairStartsPage2)
{
    // A blank first row means there is no base point, so the pair behind it is not calculated and
    // only the page head is printed.
    EXPECT_EQ(run({{"", "", ""}, {"A", "1", "1"}}).size(), 1u + 8);
    std::vector<K::Row> rows{{"A", "35", "135"}};
    for (int i = 1; i <= 15; ++i)
        rows.push_back({"P" + std::to_string(i), "35.01", "135"});
    const auto lines = run(rows);
    const auto ff = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(ff, lines.end());
    // Fourteen pairs of three lines fill page 1 below the head: 1 + 8 + 42 puts the form feed at
    // index 51.
    EXPECT_EQ(ff - lines.begin(), 1 + 8 + 14 * 3);
    EXPECT_THAT(*(ff + 1), HasSubstr("Page   2"));
    // The new head takes the eight lines after the form feed and the base point is printed again
    // at ff + 9, so P15 follows at ff + 10.
    EXPECT_THAT(*(ff + 10), StartsWith(std::string(20, ' ') + "P15"));
}

TEST_F(SaCalculation, TheWindowGivesTheBooksNumbersWithTwoMoreDecimals)
{
    const auto lines = run({{"C", "35", "139"}, {"D", "35.01", "139.01"}});
    frmSA_Keisan2 w;
    w.showModeless();
    // Setting the text does not move the focus, so the handler for leaving a box is called by
    // hand. It rewrites the number in its short form, 139.010 as 139.01, and the results are there
    // once the fourth box is left.
    for (auto [box, t] : {std::pair{w.txtB1, "35"}, {w.txtL1, "139"}, {w.txtB2, "35.01"}, {w.txtL2, "139.010"}}) {
        box->setText(t);
        w.boxLostFocus(box);
    }
    EXPECT_EQ(w.txtL2->text().toStdString(), "139.01");
    const std::string S = w.txtS->text().toStdString();
    // An 11-character slice of the window's distance has to occur in the book's line for point D,
    // so both must agree digit for digit there.
    EXPECT_THAT(lines[10], HasSubstr(S.substr(4, 11)));
    // The book rounds the seconds to 2 decimals, the window to 4.
    const std::string A21 = w.txtA21->text().toStdString();
    EXPECT_THAT(A21, ::testing::MatchesRegex(".*°.*′.*\\.[0-9]{4}″"));
    w.cmdClear_Click();
    EXPECT_EQ(w.txtS->text().toStdString(), "");
}

// The entry window typed as a surveyor types it, a base point and a radial point, then
// 書き込み: a name holding a comma (the file is comma-separated) or a character it cannot
// hold, a latitude or longitude that is no packed angle or no plain number, or beyond its
// column, is refused naming the row and column and nothing is written; full-width digits
// are stored as their ASCII reading.
TEST_F(SaCalculation, TypedValuesAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = zv::ui::testing::keyboard;
    using zv::ui::Answer;
    using zv::ui::testing::ScopedDialogs;
    struct Case {
        int col;  // the cell of row 2
        const char* typed;
        const char* named;
    };
    // In a packed angle the first two decimals are minutes and the next two seconds: 35.6 reads as
    // 60 minutes and 35.0060 as 60 seconds, so both are refused although they are plain numbers.
    // 135.123456789 is refused for its ninth decimal.
    const Case cases[] = {
        {1, "B,1", "2 行目の「測点名」に「,」は使えません"},
        {1, "𠮷", "2 行目の「測点名」の「𠮷」は Shift-JIS にない文字"},
        {2, "35.6", "2 行目の「緯度」の 「35.6」 は角度として読めません"},
        {2, "35.0060", "2 行目の「緯度」の 「35.0060」 は角度として読めません"},
        {2, "35,1", "2 行目の「緯度」の 「35,1」 は数値として読めません"},
        {2, "100", "2 行目の「緯度」の 「100」 は入力できる範囲を外れています"},
        {3, "1e2", "2 行目の「経度」の 「1e2」 は数値として読めません"},
        {3, "1-35", "2 行目の「経度」の 「1-35」 は数値として読めません"},
        {3, "135a", "2 行目の「経度」の 「135a」 は数値として読めません"},
        {3, "135.123456789", "2 行目の「経度」の 「135.123456789」 は小数以下 8 桁まで"},
    };
    // Row 1 the base point, row 2 the radial point, each cell typed and left by Tab.
    const auto typeRows = [](frmSA_Data& w, const std::vector<std::vector<const char*>>& rows, int stopRow, int stopCol) {
        keyboard::clickInto(w.SS1);
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
            w.SS1->SetActiveCell(1, r);
            for (int col = 1; col <= 3; ++col) {
                keyboard::type(rows[static_cast<size_t>(r - 1)][static_cast<size_t>(col - 1)]);
                // Returning before the Tab leaves the typed cell active, so the write button meets
                // a value that the user has not yet left.
                if (r == stopRow && col == stopCol)
                    return;
                keyboard::press(Qt::Key_Tab);
            }
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        frmSA_Data w;
        w.showModeless();
        w.activateWindow();
        QApplication::processEvents();
        // Only the cell under test gets the bad value; the other cells are valid, so the message
        // can only be about that one.
        typeRows(w, {{"A", "35", "135"}, {c.col == 1 ? c.typed : "B", c.col == 2 ? c.typed : "35.01", c.col == 3 ? c.typed : "135"}},
                 2, c.col);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        // The cases share one folder, so a file written by an earlier case would also show up
        // here. The accepted rows are therefore typed after the loop.
        EXPECT_FALSE(std::filesystem::exists(folder() / K::DataFileName));
        EXPECT_TRUE(keyboard::hasFocus(w.SS1));
    }
    frmSA_Data w;
    w.showModeless();
    w.activateWindow();
    QApplication::processEvents();
    // Row numbers start at 1, so a stop at row 0 is not reached and each cell is left by Tab.
    typeRows(w, {{"Ａ", "３５", "１３５．０１"}, {"Ｂ", "３５．０１", "１３５"}}, 0, 0);
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    const auto lines = reportLines(K::DataFileName);
    ASSERT_GE(lines.size(), 5u);
    // Numbers are stored in ASCII with eight decimals, but the name keeps its full-width letter.
    // That letter takes two of the ten columns, which leaves eight blanks behind it.
    EXPECT_EQ(lines[3], "    1, Ａ        ,    35.00000000,   135.01000000,");
    EXPECT_EQ(lines[4], "    2, Ｂ        ,    35.01000000,   135.00000000,");
}

TEST_F(SaCalculation, DamagedDataFilesReadOrRaise)
{
    // The sound file is built in memory as CP932 bytes with CRLF line ends, the form in which the
    // two helpers below take it.
    std::string good;
    for (const auto& l : K::dataLines("作業", {{"A", "35", "135"}, {"B", "35.1", "135.1"}}))
        good += zv::text::toCp932(l) + "\r\n";
    // Joins the names and numbers of each pair into one text, so that a value read differently
    // changes the result. Errors raised by the reader pass through to the helper.
    const auto read = [this] {
        std::string summary;
        for (const auto& g : K::readDataFile(folder() / K::DataFileName))
            for (const auto& p : g.radials)
                summary += g.base.name + zv::text::writeNumber(g.base.B) + zv::text::writeNumber(g.base.L) + p.name +
                           zv::text::writeNumber(p.B) + zv::text::writeNumber(p.L) + ";";
        return summary;
    };
    zv::testing_support::expectTextReaderSound(folder() / K::DataFileName, good, read);
    zv::testing_support::expectRowsRefusedNamingTheLine(folder() / K::DataFileName, good, read, "    4,");
    // A file that breaks off after its first row makes the calculation raise; with 3x5 as the
    // latitude the reading itself already raises.
    putLines(K::DataFileName, {"h", "w", "    0,", "    1, A, 35, 135,"});
    EXPECT_THROW(K::SaCalculation(folder()), zv::text::RuntimeError);
    putLines(K::DataFileName, {"h", "w", "    0,", "    1, A, 3x5, 135,"});
    EXPECT_THROW(K::readDataFile(folder() / K::DataFileName), zv::text::RuntimeError);
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
