// The open traverse entry window: known points, route blocks, checks, closing.
#include "control/forms/frmFreewalk_Data.h"
#include "forms/frmT_TrvLis.h"
#include "PlotSiteFixture.h"
#include "site/EntryData.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace zv::control::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

// Takes the open traverse entry window from its boxes and grid to the exact bytes of its data
// file. Tests fill in a backsight, a start point and stations, by setting texts or by simulated
// typing; cmdWrite then adds one route block to the file and clears the boxes, and cmdEnd asks
// before closing and adds the end line on Yes. The running line number and the route number carry
// over from one write to the next, so the order of writes shows in the file. Whole-file
// comparisons have to wait until the window has closed.
constexpr const char* kFile = "FreewalkData.dat";
constexpr const char* kTitle = "オープントラバース データ作成";
constexpr const char* kQuestion = "オープントラバースデータ作成 を終了しますか ？";

using zv::testing_support::crlf;

class FreewalkWindowTest : public zv::forms::testing::PlotSiteTest {
protected:
    void SetUp() override {
        PlotSiteTest::SetUp();
        // The work name and area number reappear in the head of the expected file, as "作業名 ： W"
        // and "Area =,  9".
        site::gs().WorkName = "W";
        site::gs().AreaNo = 9;
        site::gs().DataAppendFlag = 1;  // left over from another window: the load resets it
    }
    void TearDown() override {
        // Deleting a null pointer does nothing, so this also suits the tests that never open the
        // picker.
        delete ::zv::forms::frmT_TrvLis::current();
        // Runs the deletions Qt has put off. No event loop is running here to do it, and they must
        // not outlast the fixture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PlotSiteTest::TearDown();
    }
    // The example's route: backsight K1 (100, 200), start K2 (150.5, 250.25), stations
    // K2, P1, P2.
    static void fillExample(frmFreewalk_Data& w) {
        w.txtName0->setText("K1");
        w.txtX0->setText("100");
        w.txtY0->setText("200");
        w.txtName1->setText("K2");
        w.txtX1->setText("150.5");
        w.txtY1->setText("250.25");
        // Entering the grid copies the start point's name into the first cell, so it has to come
        // after txtName1 is set. That is why the first row of the table below has no name.
        w.SS1_GotFocus();
        // A null entry leaves its cell untouched. The last station P2 has a name but neither angle
        // nor distance, since no leg leaves it.
        const char* rows[3][3] = {{nullptr, "123.4530", "45.678"}, {"P1", "210.1015", "38.9"}, {"P2", nullptr, nullptr}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (rows[r][c]) {
                    // Grid columns and rows count from 1, the array from 0.
                    EXPECT_TRUE(w.SS1->enterText(c + 1, r + 1, rows[r][c]));
                }
    }
    static void closeWith(frmFreewalk_Data& w, Answer answer) {
        // The script lives only for this call, so the expected question cannot answer a box raised
        // later in the test. The question comes only after a write.
        ScopedDialogs dialogs;
        dialogs->expectMessage(answer, kTitle, kQuestion);
        w.cmdEnd->click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Question);
    }
    // Takes a matcher, so a caller can pass the whole message or just a part through HasSubstr.
    // The title differs from the "入力エラー" of the boxes that refuse an unreadable entry.
    static void writeRefused(frmFreewalk_Data& w, const ::testing::Matcher<const std::string&>& text) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データ入力", text);
        w.cmdWrite->click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Exclamation);
    }
};

const std::vector<std::string> kExample = {
    "          ※※  オープントラバース データ作成  ※※           [ FreewalkData.dat ]",
    "作業名 ： W",
    "    0,Area =,  9",
    "    1,路線 =,  1",
    "    2, K1        ,        100.000,        200.000,",
    "    3, K2        ,        150.500,        250.250,",
    "    4, 測点名    ,          A    ,           S   ,",
    "    5, K2        ,       123.4530,         45.678,",
    "    6, P1        ,       210.1015,         38.900,",
    "    7, P2        ,               ,               ,",
    "    8,",
    "    9,,,,,** Data End **",
};

TEST_F(FreewalkWindowTest, LoadSetsTheCoordinatesModeAndRouteOne) {
    frmFreewalk_Data w;
    w.showModeless();
    EXPECT_EQ(w.caption(), kTitle);
    EXPECT_EQ(w.txtFileName->text().toStdString(), kFile);
    EXPECT_FALSE(w.txtFileName->isEnabled());
    EXPECT_EQ(w.txtArea->text().toStdString(), "9");
    EXPECT_TRUE(w.txtSagyou->isEnabled());
    EXPECT_TRUE(w.Option2->isChecked());
    EXPECT_TRUE(w.txtY0->isVisible());
    EXPECT_TRUE(w.lblAXY->isVisible());
    EXPECT_FALSE(w.lblAT->isVisible());
    EXPECT_EQ(w.txtRosen->text().toStdString(), "1");
    EXPECT_EQ(site::gs().TrvLisCaller, 18);
    EXPECT_EQ(site::gs().DataAppendFlag, 0);

    // Direction angle mode needs one value for the backsight, so the Y box goes. The X and Y label
    // remains for the start point.
    w.Option1->click();
    EXPECT_FALSE(w.txtY0->isVisible());
    EXPECT_TRUE(w.lblAT->isVisible());
    EXPECT_TRUE(w.lblXY->isVisible());
}

TEST_F(FreewalkWindowTest, ExampleIsWrittenByteForByte) {
    frmFreewalk_Data w;
    w.showModeless();
    fillExample(w);
    // The table in fillExample holds no name for this cell; K2 was copied from the start point.
    EXPECT_EQ(w.SS1->GetText(1, 1), "K2");
    w.cmdWrite->click();
    // A write moves on to the next route and empties the boxes and the grid, but leaves the window
    // open.
    EXPECT_EQ(w.txtRosen->text().toStdString(), "2");
    EXPECT_EQ(w.txtName0->text().toStdString(), "");
    EXPECT_EQ(w.SS1->GetText(1, 2), "");
    EXPECT_TRUE(w.isLoaded());
    closeWith(w, Answer::Yes);
    EXPECT_FALSE(w.isLoaded());
    // Compared after the window has closed, because the end line is written only then.
    EXPECT_EQ(text::readBytes(folder() / kFile), crlf(kExample));
}

// The stations end at the first row without a name: a station typed below it, or a
// reading without a name above stations, is refused naming the row and the column and
// nothing is written.
TEST_F(FreewalkWindowTest, ARowLeftOutBelowTheFirstEmptyNameIsRefused) {
    namespace keyboard = ui::testing::keyboard;
    struct Case {
        int row;
        std::vector<std::string> texts;
        const char* named;
    };
    // The example fills rows 1 to 3, so row 4 is the first without a name. A station in row 5 and
    // a reading in row 4 both lead to a message about row 4.
    const Case cases[] = {
        {5, {"P4"}, "4 行目の"},
        {4, {"", "90.0000", "10"}, "4 行目の"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        frmFreewalk_Data w;
        w.showModeless();
        fillExample(w);
        // Simulated keys reach a widget only where the focus is, and that needs an active window.
        QApplication::setActiveWindow(&w);
        w.SS1->SetFocus();
        for (size_t i = 0; i < c.texts.size(); ++i) {
            w.SS1->SetActiveCell(static_cast<int>(i) + 1, c.row);
            keyboard::type(c.texts[i]);
            // Tab ends the editing of the cell. For the empty name nothing is typed and Tab only
            // moves on.
            keyboard::press(Qt::Key_Tab);
        }
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー",
                                   HasSubstr(std::string(c.named) + "「" + w.SS1->colHeader(1) + "」が空欄です"));
            w.cmdWrite->click();
        }
        EXPECT_TRUE(keyboard::hasFocus(w.SS1));
        // A write would have raised the route number to 2.
        EXPECT_EQ(w.txtRosen->text().toStdString(), "1");
        EXPECT_FALSE(std::filesystem::exists(folder() / kFile));
    }
}

TEST_F(FreewalkWindowTest, SecondRouteContinuesTheNumbering) {
    frmFreewalk_Data w;
    w.showModeless();
    fillExample(w);
    w.cmdWrite->click();
    fillExample(w);
    w.cmdWrite->click();
    EXPECT_EQ(w.txtRosen->text().toStdString(), "3");
    closeWith(w, Answer::Yes);
    const auto lines = text::readLines(folder() / kFile);
    // 11 lines from the head and the first route, 8 from the second and the end line make 20. The
    // second route starts at number 9, the one the end line would have had.
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[11], "    9,路線 =,  2");
    EXPECT_EQ(lines[18], "   16,");
    EXPECT_EQ(lines[19], "   17,,,,,** Data End **");
}

TEST_F(FreewalkWindowTest, RouteNumbersBelowOneAreRefused) {
    frmFreewalk_Data w;
    w.showModeless();
    for (const char* route : {"", "0", "-1"}) {
        SCOPED_TRACE(route);
        fillExample(w);
        w.txtRosen->setText(route);
        writeRefused(w, HasSubstr("路線番号"));
        EXPECT_EQ(w.txtName0->text().toStdString(), "K1");
        EXPECT_FALSE(exists(kFile));
    }
    // Refused writes use up no line number: the next one is still 1, right after the 0 of the area
    // line.
    EXPECT_EQ(w.runningNumber(), 1);
    // The typed route number is written as it stands, while the line number in front of it stays
    // 1.
    w.txtRosen->setText("7");
    w.cmdWrite->click();
    EXPECT_EQ(text::readLines(folder() / kFile).at(3), "    1,路線 =,  7");
    closeWith(w, Answer::Yes);
}

TEST_F(FreewalkWindowTest, KnownPointChecksStopTheWrite) {
    frmFreewalk_Data w;
    w.showModeless();
    fillExample(w);
    w.txtY0->clear();
    writeRefused(w, "既知点、後視点データを入力してください。");
    // Each value is put back before the next is removed, so only one check can fail at a time.
    w.txtY0->setText("200");
    w.txtX1->clear();
    writeRefused(w, "既知点、出発点データを入力してください。");
    w.txtX1->setText("150.5");
    // Removes the name copied from the start point. The write does not fetch it again, although
    // txtName1 still holds K2.
    w.SS1->SetText(1, 1, "");
    writeRefused(w, HasSubstr("観測ﾃﾞｰﾀ 、   測点名 = \n"));
    EXPECT_FALSE(exists(kFile));
    EXPECT_EQ(w.txtName1->text().toStdString(), "K2");
}

TEST_F(FreewalkWindowTest, DirectionAngleModeWritesABlankY) {
    frmFreewalk_Data w;
    w.showModeless();
    w.Option1->click();
    w.txtName0->setText("K1");
    w.txtX0->setText("35.0423");
    // Called by hand because setText moves no focus. Leaving the box pads the angle to eight
    // characters with four decimals.
    w.KnownPoint_LostFocus(w.txtX0);
    EXPECT_EQ(w.txtX0->text().toStdString(), " 35.0423");
    w.txtName1->setText("K2");
    w.txtX1->setText("1");
    w.txtY1->setText("2");
    w.SS1_GotFocus();
    // One station with only a name, the K2 copied from the start point, is enough for a route to
    // be written.
    w.cmdWrite->click();
    const auto lines = text::readLines(folder() / kFile);
    // The Y column stays in place as blanks, so the line keeps its number of fields.
    EXPECT_EQ(lines.at(4), "    2, K1        ,        35.0423,               ,");
    closeWith(w, Answer::Yes);
}

TEST_F(FreewalkWindowTest, LeavingAnEmptyCoordinateBoxWritesZero) {
    frmFreewalk_Data w;
    w.showModeless();
    w.KnownPoint_LostFocus(w.txtX0);
    EXPECT_EQ(w.txtX0->text().toStdString(), "       0.000");
    w.txtY1->setText("-12.3456");
    w.KnownPoint_LostFocus(w.txtY1);
    // Coordinates are rounded to three decimals and padded on the left to twelve characters:
    // -12.3456 becomes -12.346 with five spaces before it.
    EXPECT_EQ(w.txtY1->text().toStdString(), "     -12.346");
}

TEST_F(FreewalkWindowTest, EnterWalksTheBoxesAndTheGridTakesTheStartPoint) {
    frmFreewalk_Data w;
    w.showModeless();
    QApplication::setActiveWindow(&w);
    w.Option1->click();  // direction angle: txtY0 is skipped
    ASSERT_TRUE(keyboard::hasFocus(w.txtName0));
    keyboard::enterInto(w.txtName0, "K1");
    keyboard::enterInto(w.txtX0, "35.0423");
    ASSERT_TRUE(keyboard::hasFocus(w.txtName1));
    EXPECT_EQ(w.txtX0->text().toStdString(), " 35.0423");  // rewritten on leaving
    keyboard::enterInto(w.txtName1, "K2");
    ASSERT_TRUE(keyboard::hasFocus(w.txtX1));
    // Nothing is typed here: Enter alone leaves the box, and that fills in the zero.
    keyboard::pressEnter();
    EXPECT_EQ(w.txtX1->text().toStdString(), "       0.000");
    ASSERT_TRUE(keyboard::hasFocus(w.txtY1));
    // Leaving the last box moves the focus into the grid, which copies the start name without a
    // direct call to SS1_GotFocus.
    keyboard::pressEnter();
    EXPECT_EQ(w.SS1->GetText(1, 1), "K2");
}

// Typed as a tired surveyor types, with the input method on: each box and cell that holds
// no value of its kind is refused naming it as Enter leaves it and as 書き込み is pressed,
// the focus stays and nothing is written (never the leading digits of "100,5" or a route
// 1 for "1a"); full-width digits are written as their ASCII reading.
TEST_F(FreewalkWindowTest, TypedBoxesAndCellsAreStoredAsTypedOrRefused) {
    frmFreewalk_Data w;
    w.showModeless();
    QApplication::setActiveWindow(&w);
    keyboard::clickInto(w.txtRosen);
    for (const char* typed : {"１", "K1", "１００", "２００", "K2", "１５０．５", "250.25"})
        keyboard::enterInto(keyboard::focused(), typed);
    ASSERT_EQ(w.SS1->GetText(1, 1), "K2");
    struct Typed {
        int col, row;
        const char* text;
    };
    // Cell 1,1 is left out because the grid has already taken K2 from the start point.
    for (const Typed& t : {Typed{2, 1, "１２３．４５３"}, {3, 1, "45.678"}, {1, 2, "P1"}, {2, 2, "210.1015"}, {3, 2, "38.9"},
                           {1, 3, "P2"}}) {
        w.SS1->SetActiveCell(t.col, t.row);
        keyboard::type(t.text);
        keyboard::press(Qt::Key_Tab);
    }

    struct BoxCase {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    // Besides unreadable numbers the list covers a fraction as route number, a comma that would
    // split a field of the file, a character Shift-JIS lacks and a number that can be read but is
    // out of range.
    for (const BoxCase& c : {BoxCase{w.txtRosen, "1a", "「路線番号」の 「1a」"},
                             BoxCase{w.txtRosen, "1.5", "「路線番号」の 「1.5」"},
                             BoxCase{w.txtName0, "K,1", "「後視点の測点名」に「,」は使えません"},
                             BoxCase{w.txtName1, "𠮷2", "「出発点の測点名」の「𠮷」は Shift-JIS にない文字"},
                             BoxCase{w.txtX0, "100,5", "「後視点のＸ」の 「100,5」 は数値として読めません"},
                             BoxCase{w.txtY0, "1e3", "「後視点のＹ」の 「1e3」"},
                             BoxCase{w.txtX1, "1-0", "「出発点のＸ」の 「1-0」"},
                             BoxCase{w.txtY1, "12a", "「出発点のＹ」の 「12a」"},
                             BoxCase{w.txtY1, "123456789", "「出発点のＹ」の 「123456789」 は入力できる範囲を外れています"}}) {
        SCOPED_TRACE(c.typed);
        // Kept to undo the bad entry afterwards, so the next case meets one bad box only and the
        // final file can equal kExample.
        const std::string before = c.box->text().toStdString();
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        {
            // Leaving by Enter and pressing the write button are checked in separate scopes, as
            // each has to raise the message by itself.
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
            keyboard::pressEnter();
            EXPECT_TRUE(keyboard::hasFocus(c.box));
            EXPECT_EQ(c.box->text().toStdString(), c.typed);  // never rewritten as its leading number
        }
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
            w.cmdWrite->click();
            // One click may raise one box only, not a second for the same entry when the focus
            // changes.
            EXPECT_EQ(dialogs->records().size(), 1u);
        }
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        EXPECT_FALSE(exists(kFile));
        keyboard::retypeInto(c.box, before);
    }

    struct CellCase {
        int col, row;
        const char* typed;
        const char* named;
    };
    // Angles are packed as degrees, minutes and seconds: 210.1015 is 210° 10' 15", while 210.6015
    // would have 60 minutes and is refused although it is a number.
    for (const CellCase& c : {CellCase{2, 1, "12,5", "1 行目の「夾　　角」の 「12,5」"},
                              CellCase{2, 2, "210.6015", "2 行目の「夾　　角」の 「210.6015」 は角度として読めません"},
                              CellCase{3, 1, "1e3", "1 行目の「平面距離」の 「1e3」"},
                              CellCase{3, 2, "38a", "2 行目の「平面距離」の 「38a」"},
                              CellCase{1, 3, "P,2", "3 行目の「測点名」に「,」は使えません"},
                              CellCase{1, 3, "𠮷", "3 行目の「測点名」の「𠮷」"}}) {
        SCOPED_TRACE(c.typed);
        const std::string before = w.SS1->GetText(c.col, c.row);
        w.SS1->SetFocus();
        w.SS1->SetActiveCell(c.col, c.row);
        // No Tab follows, so the cell is still being edited when the write button is pressed. The
        // write has to take in and check that unfinished text.
        keyboard::type(c.typed);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
            w.cmdWrite->click();
        }
        EXPECT_TRUE(keyboard::hasFocus(w.SS1));
        EXPECT_FALSE(exists(kFile));
        keyboard::retypeInto(w.SS1, before);
        // The restored text is ended with Tab, so the next case starts from a finished cell.
        keyboard::press(Qt::Key_Tab);
    }
    w.cmdWrite->click();
    closeWith(w, Answer::Yes);
    // The same bytes as for the example set directly: the refused entries left no trace in values
    // or numbering, and the full-width digits came out as ASCII.
    EXPECT_EQ(text::readBytes(folder() / kFile), crlf(kExample));
}

// The direction angle is packed degrees-minutes-seconds: 60 minutes or seconds are refused
// naming the box, a full-width angle is taken as ASCII.
TEST_F(FreewalkWindowTest, TypedDirectionAngleIsAPackedAngle) {
    frmFreewalk_Data w;
    w.showModeless();
    QApplication::setActiveWindow(&w);
    w.Option1->click();
    keyboard::enterInto(w.txtName0, "K1");
    // What the box shows and the message names: full-width digits turn ASCII as typed.
    for (const auto& [typed, shown] : {std::pair{"35.6000", "35.6000"}, {"35.0460", "35.0460"}, {"３５,04", "35,04"}}) {
        SCOPED_TRACE(typed);
        // Replaces the refused entry of the pass before, which is still in the box.
        keyboard::retypeInto(w.txtX0, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「後視点の方向角」の 「") + shown + "」"));
        keyboard::pressEnter();
        EXPECT_TRUE(keyboard::hasFocus(w.txtX0));
    }
    keyboard::retypeInto(w.txtX0, "３５．０４２３");
    keyboard::pressEnter();
    EXPECT_EQ(w.txtX0->text().toStdString(), " 35.0423");
    // The Y box of the backsight is hidden, so the three values go to the name, X and Y of the
    // start point.
    for (const char* typed : {"K2", "1", "2"}) keyboard::enterInto(keyboard::focused(), typed);
    w.cmdWrite->click();
    EXPECT_EQ(text::readLines(folder() / kFile).at(4), "    2, K1        ,        35.0423,               ,");
    closeWith(w, Answer::Yes);
}

TEST_F(FreewalkWindowTest, ClosingWithoutAWriteAsksNothing) {
    frmFreewalk_Data w;
    w.showModeless();
    w.cmdEnd->click();  // any box would fail the test
    EXPECT_FALSE(w.isLoaded());
    // Opening and closing alone create no file, not even its head.
    EXPECT_FALSE(exists(kFile));
}

TEST_F(FreewalkWindowTest, NoOnClosingKeepsTheWindow) {
    frmFreewalk_Data w;
    w.showModeless();
    fillExample(w);
    w.cmdWrite->click();
    closeWith(w, Answer::No);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(text::readLines(folder() / kFile).size(), 11u);  // no end line yet
    closeWith(w, Answer::Yes);
}

TEST_F(FreewalkWindowTest, PicksAlternateBetweenBacksightAndStartPoint) {
    writePoints({{1, "K1", 100, 200, 10, 1}, {2, "K2", 150.5, 250.25, 11, 1}}, 2);
    frmFreewalk_Data w;
    w.showModeless();
    w.cmdTrvLis->click();
    ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
    ASSERT_NE(picker, nullptr);
    EXPECT_NEAR(picker->Left(), 9200, 15);  // one pixel
    EXPECT_FALSE(w.cmdTuika->isEnabled());
    // Setting the row only selects it; the click handler makes the pick. The first pick goes to
    // the backsight, the second to the start point.
    picker->List1->setCurrentRow(0);
    picker->List1_Click();
    picker->List1->setCurrentRow(1);
    picker->List1_Click();
    EXPECT_EQ(text::trimmed(w.txtName0->text().toStdString()), "K1");
    // Picked coordinates appear as plain numbers, not in the padded three-decimal form a box gets
    // when it is left.
    EXPECT_EQ(w.txtX0->text().toStdString(), "100");
    EXPECT_EQ(text::trimmed(w.txtName1->text().toStdString()), "K2");
    EXPECT_EQ(w.txtY1->text().toStdString(), "250.25");
    picker->cmdEnd_Click();
    // The button is locked while the picker is open, and closing the picker has to release it.
    EXPECT_TRUE(w.cmdTuika->isEnabled());
}

}  // namespace
}  // namespace zv::control::forms
