// The manual observation entry window, driven as the user does.
#include "control/files/ObservationData.h"
#include "control/forms/frmT_KansokuData.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using site::gs;

class KansokuDataWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().WorkName = "  試験  ";
        gs().AreaNo = 9;
    }
    void TearDown() override { site::resetState(); }
    std::vector<std::string> dataLines() { return text::readLines(temp_.path() / control::kObservationDataFile); }
    static void type(frmT_KansokuData& w, int row, const std::vector<const char*>& cells)
    {
        for (size_t c = 0; c < cells.size(); ++c)
            w.SS1->SetText(static_cast<int>(c) + 1, row, cells[c]);
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

TEST_F(KansokuDataWindowTest, LoadShowsTheSiteValues)
{
    frmT_KansokuData w;
    w.showModeless();
    EXPECT_EQ(w.txtSagyou->text().toStdString(), "試験");
    EXPECT_EQ(w.txtArea->text().toStdString(), "9");
    EXPECT_FALSE(w.txtArea->isEnabled());
    EXPECT_EQ(w.txtFileName->text().toStdString(), "T_KansokuData.dat");
    EXPECT_EQ(w.SS1->MaxRows(), 500);
    EXPECT_EQ(w.SS1->MaxCols(), 7);
    EXPECT_EQ(gs().DataAppendFlag, 0);
}

TEST_F(KansokuDataWindowTest, TwoStationsAreWrittenWithTheirClosingRowsAndTheGridEmpties)
{
    frmT_KansokuData w;
    w.showModeless();
    w.txtSagyou->setText("新作業");
    type(w, 1, {"A1", "1.45", "B1", "35.3020", "1.0000", "1.60", "100.123"});
    type(w, 2, {"", "", "B2", "40.0000", "1.0000", "1.60", ""});
    type(w, 3, {"", "", "B3", "50.0000", "1.0000", "1.60", ""});
    type(w, 5, {"A2", "1.50", "B4", "0.0000", "1.0000", "1.23456789", "50"});
    type(w, 6, {"", "", "B5", "10.0000", "1.0000", "1.60", "60"});
    w.cmdWrite_Click();
    const auto lines = dataLines();
    ASSERT_EQ(lines.size(), 3u + 7u);
    EXPECT_EQ(lines[0], control::observationBanner(control::ObservationBanner::Manual));
    EXPECT_EQ(lines[1], "作業名 ： 新作業");
    EXPECT_EQ(gs().WorkName, "新作業");
    EXPECT_EQ(lines[3].substr(0, 18), "    1, A1        ,");
    EXPECT_EQ(lines[4].substr(0, 25), "    2,                  ,");
    EXPECT_EQ(lines[6], control::observationClosingRow(4));
    EXPECT_EQ(lines[7].substr(0, 18), "    5, A2        ,");
    EXPECT_EQ(lines[7].substr(59, 8), "1.234567");
    EXPECT_EQ(lines[9], control::observationClosingRow(7));
    EXPECT_EQ(w.SS1->GetText(3, 1), "");
    EXPECT_EQ(w.SS1->GetText(1, 5), "");

    // A second write continues the numbers without a second header.
    type(w, 1, {"A3", "1.45", "B6", "1", "1", "1", "1"});
    w.cmdWrite_Click();
    const auto more = dataLines();
    ASSERT_EQ(more.size(), 10u + 2u);
    EXPECT_EQ(more[10].substr(0, 18), "    8, A3        ,");
    EXPECT_EQ(more[11], control::observationClosingRow(9));
}

// A typed number its column would cut to another (an instrument height of 123.4567 kept
// as 123.45) is refused naming the row and the field; nothing is written and the grid
// keeps what was typed.
TEST_F(KansokuDataWindowTest, ANumberItsColumnWouldCutToAnotherIsRefused)
{
    frmT_KansokuData w;
    w.showModeless();
    type(w, 1, {"A1", "123.4567", "B1", "35.3020", "1.0000", "1.60", "100.123"});
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ",
                            ::testing::HasSubstr("観測データ 1 番の行の器械高「123.4567」は 6 桁の欄に入らず"));
    w.cmdWrite_Click();
    EXPECT_FALSE(std::filesystem::exists(temp_.path() / control::kObservationDataFile));
    EXPECT_EQ(w.SS1->GetText(2, 1), "123.4567");
}

// The input ends at two rows in a row without a sighted point (one such row closes a
// station): a station typed below them is refused naming the two rows and the sighted
// column, and nothing is written.
TEST_F(KansokuDataWindowTest, AStationBelowTwoRowsWithoutASightIsRefused)
{
    frmT_KansokuData w;
    w.showModeless();
    type(w, 1, {"A1", "1.45", "B1", "35.3020", "1.0000", "1.60", "100.123"});
    type(w, 4, {"A2", "1.50", "B4", "0.0000", "1.0000", "1.60", "50"});
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー",
                            ::testing::HasSubstr("2 行目と 3 行目の「" + w.SS1->colHeader(3) + "」が空欄です"));
    w.cmdWrite_Click();
    EXPECT_FALSE(std::filesystem::exists(temp_.path() / control::kObservationDataFile));
    EXPECT_EQ(w.SS1->ActiveRow(), 2);
    EXPECT_EQ(w.SS1->GetText(1, 4), "A2");
}

// Every cell goes unquoted into the observation rows: a name with a comma, an angle typed
// "35,3020", a distance with a letter or a work name the file cannot hold is refused naming
// the field as 書き込み is clicked and nothing is written; an angle typed with the input
// method on is written as its ASCII reading.
TEST_F(KansokuDataWindowTest, TypedCellsAreWrittenAsTypedOrRefused)
{
    namespace keyboard = ui::testing::keyboard;
    frmT_KansokuData w;
    w.showModeless();
    w.activateWindow();
    type(w, 1, {"A1", "1.45", "B1", "", "1.0000", "1.60", "100.123"});
    struct Case {
        int col;  // a cell of row 1, or 0 for the work name
        const char* typed;
        const char* named;
        const char* sound;
    };
    for (const Case& c : {Case{1, "A,1", "1 行目の「測点名」に「,」", "A1"},
                          Case{4, "35,3020", "1 行目の「水平角」の 「35,3020」", "35.3020"},
                          Case{7, "100.1x", "1 行目の「斜距離」の 「100.1x」", "100.123"},
                          Case{0, "𠮷田", "「作業名」の「𠮷」", "試験"}}) {
        SCOPED_TRACE(c.typed);
        QWidget* field = w.txtSagyou;
        if (c.col > 0) {
            w.SS1->SetFocus();
            w.SS1->SetActiveCell(c.col, 1);
            keyboard::type(c.typed);
            field = w.SS1;
        } else {
            keyboard::clickInto(w.txtSagyou);
            keyboard::retypeInto(w.txtSagyou, c.typed);
        }
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(std::filesystem::exists(temp_.path() / control::kObservationDataFile));
        keyboard::retypeInto(field, c.sound);
    }
    w.SS1->SetFocus();
    w.SS1->SetActiveCell(4, 1);
    keyboard::type("３５．３０２０");
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    const auto lines = dataLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "作業名 ： 試験");
    EXPECT_THAT(lines[3], ::testing::HasSubstr("35.3020"));
    EXPECT_EQ(lines[3].substr(0, 18), "    1, A1        ,");
}

TEST_F(KansokuDataWindowTest, RowButtonsAndClosingWithoutWriting)
{
    frmT_KansokuData w;
    w.showModeless();
    type(w, 1, {"A1", "", "B1"});
    type(w, 2, {"", "", "B2"});
    w.SS1->SetActiveCell(1, 2);
    w.cmdTuika_Click();
    EXPECT_EQ(w.SS1->GetText(3, 2), "");
    EXPECT_EQ(w.SS1->GetText(3, 3), "B2");
    EXPECT_EQ(w.SS1->MaxRows(), 500);
    w.SS1->SetActiveCell(1, 1);
    w.cmdOneClear_Click();
    EXPECT_EQ(w.SS1->GetText(3, 2), "B2");
    EXPECT_EQ(w.SS1->MaxRows(), 500);
    w.cmdAllClear_Click();
    EXPECT_EQ(w.SS1->GetText(3, 2), "");
    EXPECT_EQ(w.SS1->ActiveRow(), 1);
    w.cmdEnd_Click();
    EXPECT_FALSE(text::findFile(temp_.path(), control::kObservationDataFile).has_value());
}

}  // namespace
}  // namespace zv::control::forms
