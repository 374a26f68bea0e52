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

namespace zv::control::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

constexpr const char* kFile = "FreewalkData.dat";
constexpr const char* kTitle = "オープントラバース データ作成";
constexpr const char* kQuestion = "オープントラバースデータ作成 を終了しますか ？";

using zv::testing_support::crlf;

class FreewalkWindowTest : public zv::forms::testing::PlotSiteTest {
protected:
    void SetUp() override {
        PlotSiteTest::SetUp();
        site::gs().WorkName = "W";
        site::gs().AreaNo = 9;
        site::gs().DataAppendFlag = 1;  // left over from another window: the load resets it
    }
    void TearDown() override {
        delete ::zv::forms::frmT_TrvLis::current();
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
        w.SS1_GotFocus();
        const char* rows[3][3] = {{nullptr, "123.4530", "45.678"}, {"P1", "210.1015", "38.9"}, {"P2", nullptr, nullptr}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (rows[r][c]) {
                    EXPECT_TRUE(w.SS1->enterText(c + 1, r + 1, rows[r][c]));
                }
    }
    static void closeWith(frmFreewalk_Data& w, Answer answer) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(answer, kTitle, kQuestion);
        w.cmdEnd->click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Question);
    }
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

    w.Option1->click();
    EXPECT_FALSE(w.txtY0->isVisible());
    EXPECT_TRUE(w.lblAT->isVisible());
    EXPECT_TRUE(w.lblXY->isVisible());
}

TEST_F(FreewalkWindowTest, ExampleIsWrittenByteForByte) {
    frmFreewalk_Data w;
    w.showModeless();
    fillExample(w);
    EXPECT_EQ(w.SS1->GetText(1, 1), "K2");
    w.cmdWrite->click();
    EXPECT_EQ(w.txtRosen->text().toStdString(), "2");
    EXPECT_EQ(w.txtName0->text().toStdString(), "");
    EXPECT_EQ(w.SS1->GetText(1, 2), "");
    EXPECT_TRUE(w.isLoaded());
    closeWith(w, Answer::Yes);
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(text::readBytes(folder() / kFile), crlf(kExample));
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
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[11], "    9,路線 =,  2");
    EXPECT_EQ(lines[18], "   16,");
    EXPECT_EQ(lines[19], "   17,,,,,** Data End **");
}

TEST_F(FreewalkWindowTest, RouteNumbersBelowOneAreRefused) {
    frmFreewalk_Data w;
    w.showModeless();
    for (const char* route : {"", "abc", "0", "-1"}) {
        SCOPED_TRACE(route);
        fillExample(w);
        w.txtRosen->setText(route);
        writeRefused(w, HasSubstr("路線番号"));
        EXPECT_EQ(w.txtName0->text().toStdString(), "K1");
        EXPECT_FALSE(exists(kFile));
    }
    EXPECT_EQ(w.runningNumber(), 1);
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
    w.txtY0->setText("200");
    w.txtX1->clear();
    writeRefused(w, "既知点、出発点データを入力してください。");
    w.txtX1->setText("150.5");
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
    w.KnownPoint_LostFocus(w.txtX0);
    EXPECT_EQ(w.txtX0->text().toStdString(), " 35.0423");
    w.txtName1->setText("K2");
    w.txtX1->setText("1");
    w.txtY1->setText("2");
    w.SS1_GotFocus();
    w.cmdWrite->click();
    const auto lines = text::readLines(folder() / kFile);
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
    keyboard::pressEnter();
    EXPECT_EQ(w.txtX1->text().toStdString(), "       0.000");
    ASSERT_TRUE(keyboard::hasFocus(w.txtY1));
    keyboard::pressEnter();
    EXPECT_EQ(w.SS1->GetText(1, 1), "K2");
}

TEST_F(FreewalkWindowTest, ClosingWithoutAWriteAsksNothing) {
    frmFreewalk_Data w;
    w.showModeless();
    w.cmdEnd->click();  // any box would fail the test
    EXPECT_FALSE(w.isLoaded());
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
    picker->List1->setCurrentRow(0);
    picker->List1_Click();
    picker->List1->setCurrentRow(1);
    picker->List1_Click();
    EXPECT_EQ(text::trimmed(w.txtName0->text().toStdString()), "K1");
    EXPECT_EQ(w.txtX0->text().toStdString(), "100");
    EXPECT_EQ(text::trimmed(w.txtName1->text().toStdString()), "K2");
    EXPECT_EQ(w.txtY1->text().toStdString(), "250.25");
    picker->cmdEnd_Click();
    EXPECT_TRUE(w.cmdTuika->isEnabled());
}

}  // namespace
}  // namespace zv::control::forms
