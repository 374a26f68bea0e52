// The hand entry of indirect longitudinal observations, opened from the data menu as a
// user opens it: the numbering of a new file, the blank rows between station groups, the
// rows kept below a gap, the full grid closed by its blank row, the keys and the code
// list, the refused write without a route name and the close that leaves no empty file.
#include "frmIndiprofileDataIn.h"
#include "IndiprofileFixture.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::indiprofile::testing {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;

const std::string kBlank = ",           ,              ,          ,          ,          ,          ,          ,          ,";

class HandEntryTest : public IndiprofileProgram {
protected:
    // The append button on a site without observation file: the window starts a new file
    // and stays open (modeless) for the test to drive.
    frmIndiprofileDataIn& entry()
    {
        frmIndiprofileData& menu = dataMenu();
        menu.cmdDataAppend->click();
        EXPECT_NE(menu.entryWindow(), nullptr);
        return *menu.entryWindow();
    }
    void sight(frmIndiprofileDataIn& w, int row, const std::string& station, const std::string& target)
    {
        ASSERT_TRUE(w.SS1->enterText(1, row, station));
        ASSERT_TRUE(w.SS1->enterText(2, row, target));
        ASSERT_TRUE(w.SS1->enterText(4, row, "35.0423"));
        ASSERT_TRUE(w.SS1->enterText(5, row, "90.1"));
        ASSERT_TRUE(w.SS1->enterText(6, row, "1.5"));
        ASSERT_TRUE(w.SS1->enterText(7, row, "25.25"));
    }
    void close(frmIndiprofileDataIn& w)
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
        w.cmdEnd->click();
    }
    // The line numbers and the first item after them, for the shape of a block.
    std::vector<std::string> shape()
    {
        std::vector<std::string> s;
        const auto all = lines(route::kIndiprofileDataFile);
        for (size_t i = 2; i < all.size(); ++i)
            s.push_back(all[i].substr(0, 5) + (all[i].substr(5) == kBlank      ? " blank"
                                               : route::isIndiEndLine(all[i]) ? " end"
                                               : all[i].substr(5, 4) == ",,,," ? " sep"
                                                                                : " row"));
        return s;
    }
};

// A route typed as a surveyor types it, then 書き込み: a header box or a cell holding what
// is no value of its field (a comma in the comma-separated file, a character it cannot
// hold, letters or an exponent in a number, 60 minutes of an angle) is refused naming the
// field and row and nothing is written; full-width digits are stored as their ASCII reading.
TEST_F(HandEntryTest, TypedValuesAreStoredAsTypedOrRefusedNamingTheField)
{
    frmIndiprofileDataIn& w = entry();
    struct Case {
        QWidget* box;  // the box or list typed into, or none for the grid cell
        int col;
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {w.txtRosen, 0, "No,1", "「路線名」に「,」は使えません"},
        {w.txtKisyu, 0, "GTS𠮷", "「機種」の「𠮷」は Shift-JIS にない文字"},
        {w.txtKiatu, 0, "1013,2", "「気圧」の 「1013,2」"},
        {w.txtPPM, 0, "1e1", "「気象補正値」の 「1e1」"},
        // Beyond their fields of the route lines: never written cut.
        {w.txtKikai, 0, "SN-1234567X", "「器械番号」の 「SN-1234567X」 は長すぎて、ファイルの項目に入りきりません。\n\n10 文字以内"},
        {w.txtName, 0, "ｿｸﾘｮｳ太郎次", "「観測者」の 「ｿｸﾘｮｳ太郎次」 は長すぎて"},
        {w.Combo2, 0, "北,3", "「風力」に「,」は使えません"},
        {w.Combo1, 0, "晴𠮷", "「天候」の「𠮷」は Shift-JIS にない文字"},
        {w.Combo2, 0, "北北西の風強し", "「風力」の 「北北西の風強し」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 10 文字"},
        {w.txtKiatu, 0, "760.25", "「気圧」の 「760.25」 は長すぎて、ファイルの項目に入りきりません。\n\n5 文字以内"},
        {nullptr, 2, "No,0", "1 行目の「視準点名」に「,」は使えません"},
        {nullptr, 3, "0a", "1 行目の「追加距離」の 「0a」"},
        {nullptr, 5, "90.6", "1 行目の「鉛直角」の 「90.6」 は角度として読めません"},
        {nullptr, 8, "1,25", "1 行目の「杭高 Or 記号（ｺｰﾄﾞ）」に「,」は使えません"},
    };
    const char* sound[] = {"", "BM1", "No.0", "０", "３５．０４２３", "９０．１", "１．５", "２５．２５", "1.25"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        keyboard::clickInto(w.txtRosen);
        keyboard::retypeInto(w.txtRosen, "No.1");
        keyboard::clickInto(w.SS1);
        w.SS1->SetActiveCell(1, 1);
        for (int col = 1; col <= 8; ++col) {
            keyboard::type(col == c.col ? c.typed : sound[col]);
            if (col == c.col)
                break;
            keyboard::press(Qt::Key_Tab);
        }
        if (c.box) {
            keyboard::clickInto(c.box);
            keyboard::retypeInto(c.box, c.typed);
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(siteHas(route::kIndiprofileDataFile));
        EXPECT_TRUE(keyboard::hasFocus(c.box ? static_cast<QWidget*>(c.box) : w.SS1));
        if (c.box) {
            keyboard::retypeInto(c.box, "");
        } else {
            keyboard::press(Qt::Key_Escape);
            w.SS1->ClearRange(1, 1, 8, 1);
        }
    }
    keyboard::clickInto(w.txtOndo);
    keyboard::retypeInto(w.txtOndo, "２０");
    keyboard::clickInto(w.txtKiatu);
    keyboard::retypeInto(w.txtKiatu, "760.5");
    // Weather and wind typed in full: what the list boxes hold is written.
    keyboard::clickInto(w.Combo1);
    keyboard::retypeInto(w.Combo1, "曇のち雨");
    keyboard::clickInto(w.Combo2);
    keyboard::retypeInto(w.Combo2, "和風");
    keyboard::clickInto(w.SS1);
    w.SS1->SetActiveCell(1, 1);
    for (int col = 1; col <= 8; ++col) {
        keyboard::type(sound[col]);
        keyboard::press(Qt::Key_Tab);
    }
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    const auto written = lines(route::kIndiprofileDataFile);
    ASSERT_GE(written.size(), 7u);
    EXPECT_THAT(written[4], ::testing::HasSubstr(",20℃      ,760.5 mmHg,"));
    EXPECT_THAT(written[4], ::testing::HasSubstr(", 曇のち雨  , 和風" + std::string(9, ' ') + ","));
    EXPECT_EQ(written[6], "    4, BM1       , No.0         ,     0.000,   35.0423,   90.1000,     1.500,    25.250, 1.25     ,");
}

TEST_F(HandEntryTest, FirstWriteNumbersTheNewFileFromItsSeparator)
{
    frmIndiprofileDataIn& w = entry();
    EXPECT_EQ(w.caption(), "間接縦断測量データ作成");
    w.txtRosen->setText("No.1");
    w.txtDate->setText("2024/01/05");
    w.txtKisyu->setText("GTS-700");
    w.txtName->setText("山田");
    w.txtOndo->setText("20");
    w.txtKiatu->setText("1013");
    w.Combo4->setCurrentIndex(1);
    sight(w, 1, "BM1", "No.0");
    ASSERT_TRUE(w.SS1->enterText(3, 1, "0"));
    ASSERT_TRUE(w.SS1->enterText(8, 1, "1.25"));
    w.cmdWrite->click();
    const auto written = lines(route::kIndiprofileDataFile);
    ASSERT_EQ(written.size(), 9u);
    EXPECT_EQ(written[0], route::kIndiprofileBanner);
    EXPECT_EQ(written[1], "作業名 ： 縦断作業");
    EXPECT_EQ(written[2], "    0,,,,,,,,,");
    EXPECT_EQ(written[3], "    1, No.1      , 2024/01/05   ,GTS-700   ,          ,山田      ,");
    EXPECT_EQ(written[4], "    2, 晴        , 軟風         ,20℃      ,1013 hPa  ,          ,");
    EXPECT_EQ(written[5], "    3, 器械点    , 視準点       ,  追加距離,    水平角,    鉛直角,    目標高,   斜距離 ,杭高or記号,");
    EXPECT_EQ(written[6], "    4, BM1       , No.0         ,     0.000,   35.0423,   90.1000,     1.500,    25.250, 1.25     ,");
    EXPECT_EQ(written[7], "    5" + kBlank);
    // Every write leaves the file ended as a finished one.
    EXPECT_EQ(written[8], "    6,,,,,,,,,,,,,,,*** DATA END ***,");
    // The grid and the route name are empty; the rest of the header stays.
    EXPECT_EQ(w.SS1->GetText(2, 1), "");
    EXPECT_TRUE(w.txtRosen->text().isEmpty());
    EXPECT_EQ(w.txtName->text().toStdString(), "山田");
    EXPECT_EQ(site::gs().HeaderWritten, 1);

    // A second write continues the numbers in the end line's place; the close leaves the
    // end line after it.
    w.txtRosen->setText("No.2");
    w.cmdWrite->click();
    close(w);
    const auto all = lines(route::kIndiprofileDataFile);
    EXPECT_EQ(all[8], "    6,,,,,,,,,");
    EXPECT_EQ(all.back(), "   11,,,,,,,,,,,,,,,*** DATA END ***,");
    const auto data = route::readIndiprofileDataStrict(siteFolder());
    ASSERT_EQ(data.routes.size(), 2u);
    EXPECT_EQ(data.routes[0].rows[0].addedText, "0.000");
}

TEST_F(HandEntryTest, GapsBetweenSightsGiveOneBlankRowAndNothingBelowIsLost)
{
    frmIndiprofileDataIn& w = entry();
    w.txtRosen->setText("R");
    for (int row : {1, 2, 3, 5, 6})
        sight(w, row, row == 1 ? "A" : "", "T" + std::to_string(row));
    // Two empty rows between the forward and the return run.
    for (int row : {9, 10})
        sight(w, row, row == 9 ? "B" : "", "U" + std::to_string(row));
    w.cmdWrite->click();
    EXPECT_THAT(shape(), ElementsAre("    0 sep", "    1 row", "    2 row", "    3 row", "    4 row", "    5 row",
                                     "    6 row", "    7 blank", "    8 row", "    9 row", "   10 blank", "   11 row",
                                     "   12 row", "   13 blank", "   14 end"));
    close(w);
}

TEST_F(HandEntryTest, WriteWithoutSightsGivesTheHeaderAndOneBlankRow)
{
    frmIndiprofileDataIn& w = entry();
    w.txtRosen->setText("R");
    ASSERT_TRUE(w.SS1->enterText(1, 1, "A"));   // a station but no target
    w.cmdWrite->click();
    EXPECT_THAT(shape(), ElementsAre("    0 sep", "    1 row", "    2 row", "    3 row", "    4 blank", "    5 end"));
    close(w);
}

TEST_F(HandEntryTest, FullGridEndsWithItsClosingBlankRow)
{
    frmIndiprofileDataIn& w = entry();
    w.txtRosen->setText("R");
    for (int row = 1; row <= frmIndiprofileDataIn::kRows; ++row)
        ASSERT_TRUE(w.SS1->enterText(2, row, "T" + std::to_string(row)));
    w.cmdWrite->click();
    const auto all = lines(route::kIndiprofileDataFile);
    ASSERT_EQ(all.size(), 2u + 4u + 400u + 1u + 1u);
    EXPECT_EQ(all[all.size() - 2], "  404" + kBlank);
    EXPECT_EQ(all.back(), "  405,,,,,,,,,,,,,,,*** DATA END ***,");
    close(w);
}

TEST_F(HandEntryTest, WriteWithoutARouteNameKeepsTheGrid)
{
    frmIndiprofileDataIn& w = entry();
    sight(w, 1, "A", "T1");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "間接縦断データ", "路線名を入力してください。");
    w.cmdWrite->click();
    EXPECT_EQ(w.SS1->GetText(2, 1), "T1");
    EXPECT_FALSE(siteHas(route::kIndiprofileDataFile));
    close(w);
    EXPECT_FALSE(siteHas(route::kIndiprofileDataFile));
}

TEST_F(HandEntryTest, EnterFitsTheObserverAndTheCodeListFillsColumnEight)
{
    frmIndiprofileDataIn& w = entry();
    keyboard::clickInto(w.txtName);
    keyboard::retypeInto(w.txtName, "ABCDEFGHIJKL");
    keyboard::pressEnter();
    EXPECT_EQ(w.txtName->text().toStdString(), "ABCDEFGHIJ");
    keyboard::clickInto(w.txtDate);
    keyboard::retypeInto(w.txtDate, "2024/1/5");
    keyboard::pressEnter();
    EXPECT_EQ(w.txtDate->text().toStdString(), "2024/1/5  ");

    w.SS1->SetActiveCell(2, 3);
    const int guardRail = w.Combo3->findText("GR0.8:ｶﾞｰﾄﾞﾚｰﾙ H=0.8");
    ASSERT_EQ(guardRail, 19);
    w.Combo3_Click(guardRail);
    EXPECT_EQ(w.SS1->GetText(8, 3), "GR");
    w.Combo3_Click(18);   // the empty entry
    EXPECT_EQ(w.SS1->GetText(8, 3), "  ");
    close(w);
}

TEST_F(HandEntryTest, AnsweringNoKeepsTheWindowAndItsRows)
{
    frmIndiprofileDataIn& w = entry();
    sight(w, 1, "A", "T1");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::No, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
    w.cmdEnd->click();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(w.SS1->GetText(2, 1), "T1");
    close(w);
    EXPECT_FALSE(siteHas(route::kIndiprofileDataFile));
}

}  // namespace
}  // namespace zv::indiprofile::testing
