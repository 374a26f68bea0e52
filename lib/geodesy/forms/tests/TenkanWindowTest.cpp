// The point-to-point survey entry window: loading by kind, writing routes, closing.
#include "corridor/bas_RD_RosenMei.h"
#include "forms/frmT_TrvLis.h"
#include "geodesy/forms/frmKyoukaiTenkanData.h"
#include "geodesy/TenkanDataFile.h"
#include "PlotSiteFixture.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::geodesy::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

using zv::testing_support::crlf;

// Five heading lines for kind 1, with work name "W", route "R", mean height 12.5 and geoid height
// 36.789. The heights stand right-aligned in eight columns with three decimals. Since the list
// goes into a byte comparison, its blanks and half-width kana matter.
const std::vector<std::string> kHeader1 = {
    "            ※※  境界点間データ作成  ※※           [ KyoukaiTenkanData.dat ]",
    "作業名 ： W",
    "路線名 ： R",
    "    平均標高 =,  12.500,",
    "平均ｼﾞｵｲﾄﾞ高 =,  36.789,",
};

// Shared ground for the window tests. SetUp fills the site globals that the window reads, so a
// test that needs another kind, area or append flag must change them before it constructs its
// window. Each test owns its window on the stack, while the picker is reached through a static
// pointer and has to be cleaned up separately.
class TenkanWindowTest : public zv::forms::testing::PlotSiteTest {
protected:
    void SetUp() override {
        PlotSiteTest::SetUp();
        auto& g = site::gs();
        // The surrounding blanks are deliberate test input: both the work-name box and the file
        // must show a bare "W".
        g.WorkName = "  W  ";
        // A non-zero area leaves the two height boxes open for input; area 0 locks them at zero,
        // as the local-system test shows.
        g.AreaNo = 9;
        // The kind selects the data file, the caption and the title of the closing question. Kind
        // 1 stands for KyoukaiTenkanData.dat.
        g.TenkanKind = 1;
        // 0 means that the first write begins the file with its heading. A successful write sets
        // it to 1, so the next route goes under the heading already there.
        g.DataAppendFlag = 0;
    }
    void TearDown() override {
        // The picker may have been opened by a test and would otherwise carry over into the next
        // one. Deleting a null pointer does nothing, so tests that never opened it need no check.
        delete ::zv::forms::frmT_TrvLis::current();
        // Objects released with deleteLater are destroyed only when their DeferredDelete event is
        // delivered. Sending those events here makes that happen before the base class takes down
        // what they may still use.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PlotSiteTest::TearDown();
    }
    std::string bytes(const std::string& name) { return text::readBytes(folder() / name); }
    // Enters the pairs from row 1 downward, names in column 1 and distances in column 2. An empty
    // string leaves its cell untouched but still uses up the row, so the pair {"", ""} produces a
    // blank row between two points.
    static void fill(frmKyoukaiTenkanData& w, const std::vector<std::pair<std::string, std::string>>& rows) {
        int r = 1;
        for (const auto& [name, distance] : rows) {
            if (!name.empty()) {
                EXPECT_TRUE(w.SS1->enterText(1, r, name));
            }
            if (!distance.empty()) {
                EXPECT_TRUE(w.SS1->enterText(2, r, distance));
            }
            ++r;
        }
    }
    // Presses the end button and answers the closing question. The answer is scripted before the
    // click because the question is put while the click is being handled. The default title
    // belongs to kind 1; tests of other kinds must pass their own, since it is also part of the
    // expected question text.
    static void closeWith(frmKyoukaiTenkanData& w, Answer answer, const char* title = "境界点間データ作成") {
        ScopedDialogs dialogs;
        dialogs->expectMessage(answer, title, std::string(title) + " を終了しますか ？");
        w.cmdEnd->click();
        // The click returns only after the question was answered, so its record can be read here.
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Question);
    }
};

TEST_F(TenkanWindowTest, KindOneExampleIsWrittenAndEnded) {
    corridor::bas_RD_RosenMei::WriteRouteName(1, "R");
    // The saved geoid height is what fills txtHg when the window loads; without this file the
    // expectation of 36.789 below would have no source.
    writeLines("T_KititenGeoid.sav", {"36.789"});
    frmKyoukaiTenkanData w;
    w.showModeless();
    EXPECT_EQ(w.caption(), "境界点間測量 データ作成");
    EXPECT_EQ(w.txtFileName->text().toStdString(), "KyoukaiTenkanData.dat");
    EXPECT_EQ(w.txtSagyou->toPlainText().toStdString(), "W");
    EXPECT_FALSE(w.txtSagyou->isEnabled());
    EXPECT_EQ(w.txtArea->text().toStdString(), "9");
    EXPECT_EQ(w.txtRosenMei->toPlainText().toStdString(), "R");
    EXPECT_TRUE(w.txtRosenMei->isEnabled());
    EXPECT_EQ(w.txtHg->text().toStdString(), "36.789");
    EXPECT_TRUE(w.txtH->isEnabled());
    // No accuracy class is preselected, so the user has to choose one before writing.
    EXPECT_FALSE(w.Option2->isChecked() || w.Option3->isChecked());
    // 16 marks this window as the one the point picker serves. Closing the window puts the value
    // back to 0.
    EXPECT_EQ(site::gs().TrvLisCaller, 16);
    EXPECT_EQ(site::gs().InputRow, 1);

    w.txtH->setText("12.5");
    w.Option2->click();
    // A3 has no distance because it is the last point of the route: a distance belongs to the
    // stretch from its point to the next one.
    fill(w, {{"A1", "25.3"}, {"A2", "-10"}, {"A3", ""}});
    w.cmdWrite->click();
    // A successful write empties the grid but leaves the window open, ready for the next route in
    // the same file.
    EXPECT_EQ(w.SS1->GetText(1, 1), "");
    EXPECT_EQ(w.SS1->GetText(2, 1), "");
    EXPECT_EQ(site::gs().DataAppendFlag, 1);
    EXPECT_TRUE(w.isLoaded());

    closeWith(w, Answer::Yes);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(site::gs().TrvLisCaller, 0);
    auto expected = kHeader1;
    // Three points take numbers 1 to 3 and the end line gets the next one, 4. The class chosen
    // with Option2 is printed on the first row of the route only, so A2 has a distance but no
    // class.
    for (const char* l : {"    1, A1             ,    25.300,   平地", "    2, A2             ,   -10.000,",
                          "    3, A3             ,          ,", "    4,,,** DATA END **"})
        expected.push_back(l);
    EXPECT_EQ(bytes("KyoukaiTenkanData.dat"), crlf(expected));
}

// Closing with Yes normally adds an end line, but without a write there is no heading or point for
// it to close, so no file may remain.
TEST_F(TenkanWindowTest, YesWithoutAWriteLeavesNoFile) {
    frmKyoukaiTenkanData w;
    w.showModeless();
    closeWith(w, Answer::Yes);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(exists("KyoukaiTenkanData.dat"));
}

// Answering No must leave everything as it was: the grid, the picker's caller number and the
// folder.
TEST_F(TenkanWindowTest, NoKeepsTheWindowAndItsGridAndWritesNothing) {
    frmKyoukaiTenkanData w;
    w.showModeless();
    fill(w, {{"A1", "5"}});
    closeWith(w, Answer::No);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.SS1->GetText(1, 1), "A1");
    // The grid shows a typed distance with three decimals, so "5" reads back as "5.000".
    EXPECT_EQ(w.SS1->GetText(2, 1), "5.000");
    EXPECT_EQ(site::gs().TrvLisCaller, 16);
    EXPECT_FALSE(exists("KyoukaiTenkanData.dat"));
}

// The file has two lines, fewer than the five of a heading. The first close is declined and must
// leave its bytes alone; the second is confirmed on the same window and removes it.
TEST_F(TenkanWindowTest, OnlyAConfirmedCloseRemovesAShortFile) {
    writeLines("KyoukaiTenkanData.dat", {"banner", "作業名 ： W"});
    frmKyoukaiTenkanData w;
    w.showModeless();
    closeWith(w, Answer::No);
    EXPECT_EQ(bytes("KyoukaiTenkanData.dat"), crlf({"banner", "作業名 ： W"}));
    closeWith(w, Answer::Yes);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_FALSE(exists("KyoukaiTenkanData.dat"));  // three lines with the end line
}

TEST_F(TenkanWindowTest, AConfirmedCloseWithTheFileGoneReportsOnlyTheFailedEndLine) {
    frmKyoukaiTenkanData w;
    w.showModeless();
    // The folder is switched after the window has loaded, so that loading succeeds and only the
    // work done on closing meets a folder that does not exist.
    site::gs().GenbaFolder = (folder() / "gone").string() + "/";
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "境界点間データ作成", "境界点間データ作成 を終了しますか ？");
        dialogs->expectMessage(Answer::OK);  // the end line cannot be written; no box for the missing file
        w.cmdEnd->click();
        ASSERT_EQ(dialogs->records().size(), 2u);
        EXPECT_EQ(dialogs->records()[1].icon, Icon::Critical);
    }
    // The failed end line does not hold the window open: it still unloads and gives up its caller
    // number.
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(site::gs().TrvLisCaller, 0);
}

// The refusal comes before anything is written or cleared, so the typed row survives and the user
// can choose a class and press the button again.
TEST_F(TenkanWindowTest, WritingWithoutAClassIsRefused) {
    frmKyoukaiTenkanData w;
    w.showModeless();
    fill(w, {{"A1", "5"}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データ作成", "精度区分を選択してください。");
        w.cmdWrite->click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Exclamation);
    }
    EXPECT_EQ(w.SS1->GetText(1, 1), "A1");
    EXPECT_FALSE(exists("KyoukaiTenkanData.dat"));
    // The flag must stay 0 here. Were it already 1, the next write would go out without a heading.
    EXPECT_EQ(site::gs().DataAppendFlag, 0);
}

// What is typed goes to the data file as typed or is refused naming the field: a comma in a
// point name or a distance, a mean height typed with a comma or beyond its eight columns, a
// route name the file cannot hold; nothing is written while a refusal stands. Full-width
// digits are stored as their ASCII reading.
TEST_F(TenkanWindowTest, TypedValuesAreWrittenAsTypedOrRefusedNamingTheField) {
    // One refused input. A column above 0 means a grid cell of row 1; with column 0 the function
    // in box picks the widget of the window under test. A plain function pointer is enough because
    // the lambdas below capture nothing.
    struct Case {
        int col;  // a grid cell of row 1, or 0 for a box
        QWidget* (*box)(frmKyoukaiTenkanData&);
        const char* typed;
        const char* named;
    };
    const auto none = [](frmKyoukaiTenkanData&) -> QWidget* { return nullptr; };
    // The limit of eight columns shows in 10000: with three decimals it is 10000.000, nine
    // characters, while 9999.999 would just fit. The character 𠮷 has no code in CP932, the
    // encoding of the file, so the route name cannot be stored.
    const Case cases[] = {
        {1, none, "A,1", "1 行目の「測点名」に「,」"},
        {2, none, "25,3", "1 行目の「点間距離」の 「25,3」"},
        {0, [](frmKyoukaiTenkanData& w) -> QWidget* { return w.txtH; }, "12,5", "「作業地域の平均標高」の 「12,5」"},
        {0, [](frmKyoukaiTenkanData& w) -> QWidget* { return w.txtH; }, "1e300", "「作業地域の平均標高」の 「1e300」"},
        {0, [](frmKyoukaiTenkanData& w) -> QWidget* { return w.txtHg; }, "10000", "「平均ジオイド高」の 「10000」"},
        {0, [](frmKyoukaiTenkanData& w) -> QWidget* { return w.txtRosenMei; }, "路𠮷", "「路線名」の「𠮷」"},
    };
    // Each input gets a fresh window, so a value refused in one round cannot influence the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        frmKyoukaiTenkanData w;
        w.showModeless();
        // Typed keys and focus checks depend on an active window.
        w.activateWindow();
        // A class and two valid points are set first, so that the typed value is the one thing
        // left to refuse.
        w.Option2->click();
        fill(w, {{"A1", "25.3"}, {"A2", ""}});
        if (c.col > 0) {
            w.SS1->SetFocus();
            w.SS1->SetActiveCell(c.col, 1);
            keyboard::type(c.typed);
        } else {
            keyboard::clickInto(c.box(w));
            keyboard::retypeInto(c.box(w), c.typed);
        }
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
            // A simulated mouse press can move the focus from the field to the button, as a user's
            // click does, whereas click() only triggers the button. The test needs this because
            // the last field is still being edited.
            QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
            // Runs what the click left in the event queue while the scripted answer is still in
            // place.
            QApplication::processEvents();
        }
        EXPECT_FALSE(exists("KyoukaiTenkanData.dat"));
        EXPECT_EQ(site::gs().DataAppendFlag, 0);
        // After a refusal the focus must be back in the box that was named, ready for correction.
        if (c.col == 0) { EXPECT_TRUE(keyboard::hasFocus(c.box(w))); }
        w.hide();
    }
    frmKyoukaiTenkanData w;
    w.showModeless();
    w.activateWindow();
    w.Option2->click();
    keyboard::clickInto(w.txtH);
    keyboard::retypeInto(w.txtH, "１２．５");
    // Going to the next box also leaves the previous one, which is when a user would be done with
    // txtH.
    keyboard::clickInto(w.txtHg);
    keyboard::retypeInto(w.txtHg, "－３．２");
    w.SS1->SetFocus();
    w.SS1->SetActiveCell(1, 1);
    keyboard::type("A1");
    // Tab moves from the name to the distance in the same row. The distance is then still being
    // edited when the write button is pressed, and it must reach the file all the same.
    keyboard::press(Qt::Key_Tab);
    keyboard::type("２５．３");
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    const std::vector<std::string> lines = text::readLines(folder() / "KyoukaiTenkanData.dat");
    // Five heading lines and one point. The end line is missing because it is added on closing,
    // and this window has not been closed.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3], "    平均標高 =,  12.500,");
    EXPECT_EQ(lines[4], "平均ｼﾞｵｲﾄﾞ高 =,  -3.200,");
    EXPECT_EQ(lines[5], "    1, A1             ,    25.300,   平地");
}

// Two writes from one window form a single file: one heading, point numbers running on from the
// first route to the second, and one end line added on closing.
TEST_F(TenkanWindowTest, TwoRoutesShareOneHeaderAndNumberOn) {
    site::gs().TenkanKind = 3;
    frmKyoukaiTenkanData w;
    w.showModeless();
    EXPECT_EQ(w.caption(), "条件点間測量 データ作成");
    w.txtRosenMei->setPlainText("R");
    w.txtH->setText("1");
    w.txtHg->setText("");  // empty: 0
    w.Option3->click();
    // The blank third row is skipped and takes no number: A1, A2 and A4 are written as 1, 2 and 3.
    fill(w, {{"A1", "1"}, {"A2", "2"}, {"", ""}, {"A4", ""}});
    w.cmdWrite->click();
    // The class belongs to a route, not to the file, so it may change between two writes.
    w.Option2->click();
    fill(w, {{"B1", "3"}, {"B2", ""}});
    w.cmdWrite->click();
    closeWith(w, Answer::Yes, "条件点間データ作成");

    const std::vector<std::string> lines = text::readLines(folder() / "RD_ZyoukenTenkanData.dat");
    // 5 heading lines, 3 points of the first route, 2 of the second and the end line make 11.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], tenkan_data::Kind(3)->banner);
    EXPECT_EQ(lines[3], "    平均標高 =,   1.000,");
    EXPECT_EQ(lines[4], "平均ｼﾞｵｲﾄﾞ高 =,   0.000,");
    EXPECT_EQ(lines[5], "    1, A1             ,     1.000,   山地");
    EXPECT_EQ(lines[7], "    3, A4             ,          ,");
    EXPECT_EQ(lines[8], "    4, B1             ,     3.000,   平地");
    EXPECT_EQ(lines[9], "    5, B2             ,          ,");
    EXPECT_EQ(lines[10], "    6,,,** DATA END **");
}

TEST_F(TenkanWindowTest, AddingTakesTheHeaderOfTheFileAndNumbersFromOne) {
    site::gs().TenkanKind = 4;
    // With the flag set before loading, the window continues the file it finds instead of starting
    // one.
    site::gs().DataAppendFlag = 1;
    std::vector<std::string> old = tenkan_data::HeaderLines(4, "W", "国道１号", 12.5, 36.789);
    // The existing file ends without an end line, so the new rows follow directly after its last
    // point.
    old.push_back("    1, P1             ,    10.000,   平地");
    old.push_back("    2, P2             ,          ,");
    writeLines("RD_IPTenkanData.dat", old);

    frmKyoukaiTenkanData w;
    w.showModeless();
    EXPECT_EQ(w.txtRosenMei->toPlainText().toStdString(), "国道１号");
    // The heading is already in the file and covers the added routes too, so its three values are
    // shown but cannot be changed.
    EXPECT_FALSE(w.txtRosenMei->isEnabled());
    EXPECT_EQ(w.txtH->text().toStdString(), "12.5");
    EXPECT_EQ(w.txtHg->text().toStdString(), "36.789");
    EXPECT_FALSE(w.txtH->isEnabled());
    EXPECT_FALSE(w.txtHg->isEnabled());
    w.Option2->click();
    fill(w, {{"Q1", "7"}, {"Q2", ""}});
    w.cmdWrite->click();
    closeWith(w, Answer::Yes, "ＩＰ点間データ作成");

    // The old lines must come through byte for byte. The added route starts again at 1, although
    // the file already holds points 1 and 2: numbers run on only between writes of the same
    // window.
    auto expected = old;
    for (const char* l : {"    1, Q1             ,     7.000,   平地", "    2, Q2             ,          ,",
                          "    3,,,** DATA END **"})
        expected.push_back(l);
    EXPECT_EQ(bytes("RD_IPTenkanData.dat"), crlf(expected));
}

TEST_F(TenkanWindowTest, AddingToAFileThatIsGoneStartsItWithItsHeader) {
    site::gs().TenkanKind = 5;
    site::gs().DataAppendFlag = 1;
    frmKyoukaiTenkanData w;
    w.showModeless();
    // Loading finds no file to continue and resets the flag to 0. That reopens the heading boxes
    // and makes the next write produce a heading.
    EXPECT_EQ(site::gs().DataAppendFlag, 0);
    EXPECT_TRUE(w.txtRosenMei->isEnabled());
    w.Option2->click();
    fill(w, {{"C1", ""}});
    w.cmdWrite->click();
    const auto lines = text::readLines(folder() / "AxialineTenkanData.dat");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], tenkan_data::Kind(5)->banner);
    // The class is printed together with a distance. C1 is the first row but has none, so the
    // class column is left out here too.
    EXPECT_EQ(lines[5], "    1, C1             ,          ,");
    closeWith(w, Answer::Yes, "中心点間データ作成");
}

TEST_F(TenkanWindowTest, LocalSystemFixesBothHeightsAtZero) {
    // Area 0 is the local system. It overrides the saved geoid height written next, which would
    // otherwise appear in txtHg.
    site::gs().AreaNo = 0;
    writeLines("T_KititenGeoid.sav", {"36.789"});
    frmKyoukaiTenkanData w;
    w.showModeless();
    EXPECT_EQ(w.txtH->text().toStdString(), "0.000");
    EXPECT_EQ(w.txtHg->text().toStdString(), "0.000");
    EXPECT_FALSE(w.txtH->isEnabled());
    EXPECT_FALSE(w.txtHg->isEnabled());
    w.Option2->click();
    w.cmdWrite->click();
    const auto lines = text::readLines(folder() / "KyoukaiTenkanData.dat");
    // An empty grid is no obstacle to writing: the heading alone goes out, five lines.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "    平均標高 =,   0.000,");
    EXPECT_EQ(lines[4], "平均ｼﾞｵｲﾄﾞ高 =,   0.000,");
    closeWith(w, Answer::Yes);
    EXPECT_TRUE(exists("KyoukaiTenkanData.dat"));  // header and end line: 6 lines stay
}

// The limit counts display columns, not characters: 40 half-width letters are cut to 34, and
// full-width characters take two columns each, so 17 of them fill it.
TEST_F(TenkanWindowTest, EnterInTheRouteNameKeepsThirtyFourColumns) {
    frmKyoukaiTenkanData w;
    w.showModeless();
    keyboard::clickInto(w.txtRosenMei);
    keyboard::type(std::string(40, 'r'));
    keyboard::pressEnter();  // swallowed: no line break
    EXPECT_EQ(w.txtRosenMei->toPlainText(), QString(34, QChar('r')));
    // 18 full-width characters (36 columns): 17 stay, the blank of the cut goes.
    keyboard::clickInto(w.txtRosenMei);
    keyboard::retypeInto(w.txtRosenMei, QString(18, QChar(0x8DEF)).toStdString());
    keyboard::pressEnter();
    EXPECT_EQ(w.txtRosenMei->toPlainText(), QString(17, QChar(0x8DEF)));
}

TEST_F(TenkanWindowTest, RowButtonsLeaveInputRowAndCursorOrLowerIt) {
    frmKyoukaiTenkanData w;
    w.showModeless();
    fill(w, {{"A1", ""}, {"A2", ""}, {"A3", ""}});
    // InputRow is the row that receives the next point from the picker. The row buttons have to
    // keep it in step with the grid.
    site::gs().InputRow = 3;
    w.SS1->SetActiveCell(1, 2);
    // Inserting at row 2 pushes A2 down to row 3. The cursor stays on the new blank row, and
    // InputRow keeps its 3.
    w.cmdTuika->click();
    EXPECT_EQ(site::gs().InputRow, 3);
    EXPECT_EQ(w.SS1->ActiveRow(), 2);
    EXPECT_EQ(w.SS1->GetText(1, 2), "");
    EXPECT_EQ(w.SS1->GetText(1, 3), "A2");
    // Removing the blank row again brings A2 back to row 2 and lowers InputRow from 3 to 2.
    // Clearing the whole grid afterwards sets it to 1.
    w.cmdOneClear->click();
    EXPECT_EQ(site::gs().InputRow, 2);
    EXPECT_EQ(w.SS1->GetText(1, 2), "A2");
    w.cmdAllClear->click();
    EXPECT_EQ(w.SS1->GetText(1, 1), "");
    EXPECT_EQ(site::gs().InputRow, 1);
}

TEST_F(TenkanWindowTest, PickerFillsNamesAndClosesWithTheWindow) {
    writePoints({{1, "K1", 100, 200, 10, 1}}, 1);
    frmKyoukaiTenkanData w;
    w.showModeless();
    w.cmdTrvLis->click();
    ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isLoaded());
    EXPECT_NEAR(picker->Left(), 9520, 15);  // one pixel
    // The row buttons are locked while the picker is open, as they would shift rows under the
    // input position it is filling.
    EXPECT_FALSE(w.cmdTuika->isEnabled());
    picker->List1->setCurrentRow(0);
    // Setting the current row only marks the entry; the handler is called directly to carry the
    // name into the grid.
    picker->List1_Click();
    EXPECT_EQ(w.SS1->GetText(1, 1), "K1             ");
    // Each picked point moves the input position one row down, from 1 to 2.
    EXPECT_EQ(site::gs().InputRow, 2);
    closeWith(w, Answer::Yes);
    // Closing the window must take the picker with it. Both outcomes count, an object that is gone
    // and one that is merely unloaded.
    EXPECT_TRUE(::zv::forms::frmT_TrvLis::current() == nullptr || !::zv::forms::frmT_TrvLis::current()->isLoaded());
}

}  // namespace
}  // namespace zv::geodesy::forms
