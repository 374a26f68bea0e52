/*
 * Tests the conversion between latitude and longitude and UTM coordinates, from typed entry to
 * printed report. The fixture's run() writes a data file with dataLines, has BlUtmCalculation work
 * on it and returns the report, so one call covers writer, reader and formulas together. The
 * report tests then look at fixed line and column positions, which makes them sensitive to a
 * layout change as well as to a wrong number. The last test works the real window by keyboard and
 * mouse and checks the data file it writes, or that a refused entry leaves none.
 */
#include "GeodesySiteFixture.h"
#include "HostileFiles.h"
#include "site/Globals.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/bas_bl_Utm_keisan.h"
#include "Zorvatrine/geodesy/frmBL_UTM_Data.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tuple>

namespace zv::zorvatrine::geodesy {
namespace {

namespace U = bas_bl_Utm_keisan;
using ::testing::HasSubstr;

class BlUtmConversion : public testing::GeodesySiteTest {
protected:
    // Direction 1 takes latitude and longitude to UTM, 2 goes back. A test may call this more than
    // once, as the round trip does: the data file is written anew under the same name.
    std::vector<std::string> run(int direction, int zone, const std::vector<U::Row>& rows)
    {
        putLines(U::DataFileName, U::dataLines(direction, "作業", zone, rows));
        // EXPECT, because the ASSERT macros return without a value and cannot stand in a function
        // that returns one. A reported problem therefore marks the test as failed, but the report
        // is still read.
        EXPECT_FALSE(U::BlUtmCalculation(folder()).has_value());
        return reportLines(U::ReportFileName);
    }
};

TEST(BlUtmZone, OnlyZones31To60AreAccepted)
{
    // Tried on both sides of each limit: 30 and 61 lie just outside, 31 and 60 just inside. Zones
    // 31 to 60 are the UTM zones east of Greenwich.
    for (auto [zone, ok] : {std::pair{30, false}, {31, true}, {53, true}, {60, true}, {61, false}, {0, false}})
        EXPECT_EQ(U::zoneAccepted(zone), ok) << zone;
    EXPECT_THAT(U::zoneProblem().text, HasSubstr("ゾーンが適用範囲に有りません。"));
}

TEST(BlUtmDataFile, WritesHeadAndNamedRowsWithTheirGridNumbers)
{
    // A row without a name is left out but does not end the list: row 3 is missing from the file,
    // while row 5 follows and keeps its grid number. Names are trimmed and padded to 10 columns.
    // Values are set right in 15 columns, and the 19-digit one loses its last four digits.
    const auto lines = U::dataLines(1, "測量", 53,
                                    {{1, "A1", "35.04231846", "135"}, {2, " B ", "35", "135.5"}, {3, "", "1", "2"},
                                     {5, "C", "1234567890123456789", "1"}});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "1,         ※※  BL→UTM変換 データ作成  ※※           [ BL_UTM.dat ]");
    EXPECT_EQ(lines[1], "作業名 ： 測量");
    EXPECT_EQ(lines[2], "    0,Zone =, 53");
    EXPECT_EQ(lines[3], "    1, A1        ,    35.04231846,            135,");
    EXPECT_EQ(lines[4], "    2, B         ,             35,          135.5,");
    EXPECT_EQ(lines[5], "    5, C         ,123456789012345,              1,");
}

TEST_F(BlUtmConversion, PointOnTheCentralMeridianOfZone53)
{
    // The central meridian of a zone is 6 × zone − 183, for zone 53 that is 135°. A point on it
    // has the easting 500 000, the convergence 0 and the scale 0.9996, so the northing is the one
    // value here that needs a real computation.
    const auto lines = run(1, 53, {{1, "P1", "35", "135"}});
    EXPECT_EQ(zv::site::gs().AreaNo, 9);   // the site's system, not the zone
    // Meridian arc to 35° on GRS80 (integrated independently) times 0.9996.
    ASSERT_GE(lines.size(), 14u);
    // The first line of a point holds latitude, northing and convergence, the second longitude,
    // easting and scale. Angles start at column 41 (25 + 10 + 6) and coordinates at column 60 (41
    // + 14 + 5), both 14 wide; the round-trip test below cuts its numbers out at these places.
    EXPECT_EQ(lines[11], std::string(25, ' ') + "P1        " + std::string(6, ' ') + " 35  0  0.0000" +
                             std::string(5, ' ') + " 3 873 043.064" + std::string(8, ' ') + "+ 0  0  0.0000");
    EXPECT_EQ(lines[12], std::string(41, ' ') + "135  0  0.0000" + std::string(5, ' ') + "   500 000.000" +
                             std::string(12, ' ') + "  0.999600");
    EXPECT_EQ(lines[3], std::string(35, ' ') + "ＢＬ → ＵＴＭ 変換");
    EXPECT_EQ(lines[6], std::string(25, ' ') + "座標系 ： 53 ゾーン" + std::string(32, ' ') + "経度  135  0  0.0000");
}

TEST_F(BlUtmConversion, EastOfTheMeridianNegativeConvergenceAndRoundTrip)
{
    const auto there = run(1, 53, {{1, "E", "35", "136"}, {2, "W", "35", "134"}});
    EXPECT_THAT(there[11], HasSubstr("- 0 34"));  // about −sin 35° × 1° = −0°34′
    // The points stand three lines apart, so the first line of the second point is 11 + 3 = 14.
    EXPECT_THAT(there[14], HasSubstr("+ 0 34"));
    EXPECT_EQ(there[11].size(), 96u);
    // Feed the printed N and E of the east point back.
    const std::string n = there[11].substr(60, 14), e = there[12].substr(60, 14);
    // The report sets the digits in groups of three with blanks between, as in 3 873 043.064. The
    // blanks have to go before the text can serve as a number in the data file.
    auto strip = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    // In direction 2 the two values of a row are northing and easting. Rounding them to the
    // millimetre moves the point by at most 0.5 mm each way, about 0.00002″, which is less than
    // half of the last printed digit of 0.0001″, so whole degrees come back.
    const auto back = run(2, 53, {{1, "E", strip(n), strip(e)}});
    EXPECT_THAT(back[11], HasSubstr(" 35  0  0.0000"));
    EXPECT_THAT(back[12], HasSubstr("136  0  0.0000"));
    // The report puts a blank after the third digit of the easting, so the unspaced text can be
    // compared only that far.
    EXPECT_THAT(back[12], HasSubstr(strip(e).substr(0, 3)));
}

TEST_F(BlUtmConversion, FourteenthPointStartsPageTwo)
{
    // A page holds 13 points, so the fourteenth is the first one that needs a new page.
    std::vector<U::Row> rows;
    for (int i = 1; i <= 14; ++i)
        rows.push_back({i, "P" + std::to_string(i), "35", "135"});
    const auto lines = run(1, 53, rows);
    const auto ff = std::find(lines.begin(), lines.end(), "\f");
    ASSERT_NE(ff, lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
    EXPECT_THAT(*(ff + 1), HasSubstr("Page   2"));
    EXPECT_THAT(*(ff + 11), HasSubstr("P14"));
}

TEST_F(BlUtmConversion, BadDirectionOrZoneGivesItsBoxAndAnEmptyReport)
{
    // The direction is the first field of the first line, and 3 is neither of the two. Further
    // down the direction is good and zone 5 is out of range, which gives a box with another title.
    putLines(U::DataFileName, {"3,x", "作業名 ： ", "    0,Zone =, 53"});
    auto problem = U::BlUtmCalculation(folder());
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->title, "データ 不備");
    EXPECT_EQ(zv::testing_support::fileBytes(folder() / U::ReportFileName), "\r\n");
    putLines(U::DataFileName, U::dataLines(1, "", 5, {{1, "P", "35", "135"}}));
    problem = U::BlUtmCalculation(folder());
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(problem->title, "エラー");
}

TEST_F(BlUtmConversion, DamagedDataFilesReadOrRaise)
{
    std::string good;
    // Encoded as Shift-JIS with CR LF line ends, because the helpers get the content as bytes and
    // not as text lines.
    for (const auto& l : U::dataLines(1, "作業", 53, {{1, "P1", "35", "135"}, {2, "P2", "36", "136"}}))
        good += zv::text::toCp932(l) + "\r\n";
    // Folds the direction, the zone and the name and both values of each point into one string, so
    // that a whole reading can be compared at once.
    const auto read = [this] {
        const auto d = U::readDataFile(folder() / U::DataFileName);
        std::string summary = std::to_string(d.direction) + "/" + std::to_string(d.zone);
        for (const auto& p : d.points)
            summary += " " + p.name + ":" + std::to_string(p.first) + "," + std::to_string(p.second);
        return summary;
    };
    zv::testing_support::expectTextReaderSound(folder() / U::DataFileName, good, read);
    zv::testing_support::expectRowsRefusedNamingTheLine(folder() / U::DataFileName, good, read);
}

// The entry window typed as a surveyor types it, the zone and a point, then 書き込み: a zone
// that is no number (5,3 would be read as zone 5), a name holding a comma or a character
// the file cannot hold, a latitude or longitude that is no packed angle or no plain number
// is refused naming the box, or the row and column, and nothing is written; full-width
// digits are stored as their ASCII reading.
TEST_F(BlUtmConversion, TypedValuesAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = zv::ui::testing::keyboard;
    using zv::ui::Answer;
    using zv::ui::testing::ScopedDialogs;
    struct Case {
        int col;  // 0 for the zone box, else the cell of row 1
        const char* typed;
        const char* named;
    };
    // The angles are packed as dd.mmss: 35.6 would be 35°60′ and 35.0460 would be 35°4′60″, so
    // both are refused though they are plain numbers. 5e1 and 1e2 are refused because an exponent
    // is not accepted, though they could be read as 50 and 100.
    const Case cases[] = {
        {0, "5,3", "「ゾーン」の 「5,3」 は数値として読めません"},
        {0, "53a", "「ゾーン」の 「53a」 は数値として読めません"},
        {0, "5e1", "「ゾーン」の 「5e1」 は数値として読めません"},
        {1, "P,1", "1 行目の「測点名」に「,」は使えません"},
        {1, "P𠮷", "1 行目の「測点名」の「𠮷」は Shift-JIS にない文字"},
        {2, "35.6", "1 行目の「緯  度」の 「35.6」 は角度として読めません"},
        {2, "35.0460", "1 行目の「緯  度」の 「35.0460」 は角度として読めません"},
        {2, "3-5", "1 行目の「緯  度」の 「3-5」 は数値として読めません"},
        {3, "135,3", "1 行目の「経  度」の 「135,3」 は数値として読めません"},
        {3, "1e2", "1 行目の「経  度」の 「1e2」 は数値として読めません"},
        {3, "1350", "1 行目の「経  度」の 「1350」 は入力できる範囲を外れています"},
    };
    // The zone, then row 1 of the grid; a refused zone is typed last, as its refusal keeps
    // the focus.
    const auto typeAll = [](frmBL_UTM_Data& w, const char* zone, const char* const cells[3], int stopCol) {
        // Typing stops in the refused cell without a Tab, so the click on the write button meets a
        // cell that was not left by key. Later cells stay empty, and the message still has to name
        // the refused one. A stopCol of 4 lies past the last column and lets the whole row be
        // typed.
        keyboard::clickInto(w.txtZone);
        keyboard::type(zone);
        keyboard::pressEnter();
        EXPECT_TRUE(keyboard::hasFocus(w.SS1));
        w.SS1->SetActiveCell(1, 1);
        for (int col = 1; col <= 3; ++col) {
            keyboard::type(cells[col - 1]);
            if (col == stopCol)
                return;
            keyboard::press(Qt::Key_Tab);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // A new window for each case, so that no cell typed for an earlier one is left in the
        // grid.
        frmBL_UTM_Data w;
        w.showModeless();
        w.activateWindow();
        // Showing and activating take effect through events; they are run here because the typing
        // and the focus checks need an active window.
        QApplication::processEvents();
        const char* cells[3] = {"P1", "35.0423", "135.3"};
        if (c.col > 0)
            cells[c.col - 1] = c.typed;
        typeAll(w, "53", cells, c.col > 0 ? c.col : 4);
        if (c.col == 0) {
            keyboard::clickInto(w.txtZone);
            keyboard::retypeInto(w.txtZone, c.typed);
        }
        // The expected message is set up before the click, because the box comes up while the
        // click is being handled.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(folder() / U::DataFileName));
        EXPECT_TRUE(keyboard::hasFocus(c.col == 0 ? static_cast<QWidget*>(w.txtZone) : w.SS1));
    }
    // The UTM tab: northing and easting are plain numbers of 3 decimals.
    for (auto [col, typed, named] : {std::tuple{2, "3873043,064", "1 行目の「Ｎ(m)」の 「3873043,064」 は数値として読めません"},
                                     {3, "500000.0005", "1 行目の「Ｅ(m)」の 「500000.0005」 は小数以下 3 桁まで"},
                                     {3, "5e5", "1 行目の「Ｅ(m)」の 「5e5」 は数値として読めません"}}) {
        SCOPED_TRACE(named);
        frmBL_UTM_Data w;
        w.showModeless();
        w.activateWindow();
        QApplication::processEvents();
        keyboard::clickInto(w.txtZone);
        keyboard::type("53");
        QTabBar* tabs = w.SSTab->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        // ASSERT, since without the focus in SS2 the keys typed next would go elsewhere and the
        // later failures would mislead.
        ASSERT_TRUE(keyboard::hasFocus(w.SS2));
        w.SS2->SetActiveCell(1, 1);
        const char* cells[3] = {"P1", "3873043.064", "500000"};
        cells[col - 1] = typed;
        for (int c = 1; c <= col; ++c) {
            keyboard::type(cells[c - 1]);
            if (c < col)
                keyboard::press(Qt::Key_Tab);
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(folder() / U::DataFileName));
        EXPECT_TRUE(keyboard::hasFocus(w.SS2));
    }
    // The accepted entry comes last because it creates the data file, and the refusals above check
    // that no such file exists.
    frmBL_UTM_Data w;
    w.showModeless();
    w.activateWindow();
    QApplication::processEvents();
    const char* cells[3] = {"Ｐ１", "３５．０４２３", "１３５．３"};
    typeAll(w, "５３", cells, 4);
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    const auto lines = reportLines(U::DataFileName);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "    0,Zone =, 53");
    // The name keeps its full-width characters: two of them take four columns in Shift-JIS, and
    // six blanks fill up the 10. The angles come from the grid with 8 decimals, so 35.0423 is
    // stored as 35.04230000.
    EXPECT_EQ(lines[3], "    1, Ｐ１      ,    35.04230000,   135.30000000,");
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
