// The hand entry of cross-section observations as the user works it: a new river file
// started on the level page, both sides of a station on the total-station page and a
// second station on the result-table page, the warnings that stop a write, the close
// question, adding to a file, and the code picks of both kinds.
#include "FaultInjection.h"
#include "route/forms/frmRoadsectionDataIn.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

namespace zv::route::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::ElementsAre;
using ui::Answer;

const std::string kSep59(59, '-');

class HandEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
        site::gs().WorkName = "河川測量";
    }
    void TearDown() override
    {
        if (form_ && form_->isLoaded()) {
            dialogs_->expectMessage(Answer::No);
            form_->unload();
        }
        delete form_;
        site::resetState();
    }
    frmRoadsectionDataIn& open(int16_t kind, int16_t headerWritten)
    {
        site::gs().SurveyKind = kind;
        site::gs().HeaderWritten = headerWritten;
        form_ = new frmRoadsectionDataIn();
        form_->showModeless();
        return *form_;
    }
    void station(const char* name, bool left)
    {
        form_->txtSTA->setText(QString::fromUtf8(name));
        (left ? form_->OptionL : form_->OptionR)->setChecked(true);
    }
    static void row(ui::Grid* g, int r, std::initializer_list<const char*> cells)
    {
        int c = 1;
        for (const char* cell : cells)
            ASSERT_TRUE(g->SetText(c++, r, cell)) << cell;
    }
    std::filesystem::path file(const char* name = "RivsectionData_T.dat") const { return temp_.path() / name; }
    std::vector<std::string> lines(const char* name = "RivsectionData_T.dat") const { return text::readLines(file(name)); }
    void closeYes()
    {
        dialogs_->expectMessage(Answer::Yes, "河川横断データ作成", "河川横断データ作成を終了しますか ？");
        EXPECT_TRUE(form_->unload());
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    frmRoadsectionDataIn* form_ = nullptr;
};

TEST_F(HandEntryTest, NewRiverFileStartedOnTheLevelPage)
{
    auto& w = open(2, 0);
    EXPECT_EQ(w.caption(), "河川横断測量 観測データ作成");
    EXPECT_EQ(w.txtFileName->text().toStdString(), "RivsectionData_T.dat");
    EXPECT_TRUE(w.txtRosenMei->isEnabled());
    w.txtRosenMei->setPlainText("一級河川");
    station("No.1", false);
    w.txtDate->setText("2026/04/01");
    w.SSTab->setCurrentIndex(1);
    row(w.SS2, 1, {"LPT", "", "1.234", "", ""});
    row(w.SS2, 2, {"LPG", "0.000", "", "1.500", "1"});
    row(w.SS2, 3, {"A1", "5.250", "", "2.010", ""});
    w.cmdWrite_Click();
    EXPECT_EQ(w.SS2->GetText(1, 1), "");   // the grid is cleared after the write
    closeYes();
    EXPECT_THAT(lines(), ElementsAre("       ※※  河川横断データ作成  ※※       [ RivsectionData_T.dat ]",
                                     "作業名 ： 河川測量", "河川名 ： 一級河川", "TrE," + kSep59,
                                     "Le1, No.1         ,2026/04/01,          ,          ,          ,",
                                     "Le2, 晴           ,軟風      ,          ,          ,          ,", "Le3,",
                                     "Le4, LPT          ,          ,     1.234,          ,          ,",
                                     "LeR, LPG          ,     0.000,          ,     1.500, 1        ,",
                                     "LeR, A1           ,     5.250,          ,     2.010,          ,", "LeE," + kSep59,
                                     "End,,,,,,,,*** DATA END ***"));
}

// A vertical angle is degrees.minutes seconds: 95°60′ is no angle; an instrument height
// typed with a comma is refused naming the box, and nothing is written.
TEST_F(HandEntryTest, AnglesAndHeightsThatAreNoNumberOfTheirFieldAreRefused)
{
    auto& w = open(2, 0);
    EXPECT_FALSE(w.SS1->enterText(3, 1, "95.6"));
    EXPECT_FALSE(w.SS1->enterText(3, 1, "95.0460"));
    EXPECT_TRUE(w.SS1->enterText(3, 1, "９５．０４２３"));
    EXPECT_EQ(w.SS1->GetText(3, 1), "95.0423");
    station("No.1", false);
    w.txtDate->setText("2026/04/01");
    w.txtIH->setText("1,5");
    dialogs_->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("「器械高」の 「1,5」"));
    w.cmdWrite_Click();
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// The boxes of a station typed as the surveyor types them, then 書き込み: an entry longer
// than its field of the block lines (in characters where the file cuts characters, in
// columns for the observer and the name line) is refused naming the box and nothing is
// written; entries that fill their fields exactly are written whole.
TEST_F(HandEntryTest, EntriesLongerThanTheirFieldsAreRefusedNamingTheBox)
{
    auto& w = open(2, 0);
    w.activateWindow();
    auto retype = [](QWidget* box, const char* text) {
        keyboard::clickInto(box);
        keyboard::retypeInto(box, text);
    };
    const std::pair<QWidget*, const char*> sound[] = {
        {w.txtRosenMei, "一級河川"},          {w.txtSTA, "No.12+345.678"},    {w.txtDate, "2026/04/01"},
        {w.txtKisyu, "ABCDEFGHIJ"},           {w.txtKikai, "器械番号一二三四五六"}, {w.txtName, "観測者ＡＢ"},
        {w.txtKiten, "器械点一二三四五六七八九十"}, {w.txtIH, "１．５"},            {w.txtKH, "0.1234567"},
        {w.Combo1, "晴"},                     {w.txtKiatu, "760"},
    };
    for (auto [box, text] : sound)
        retype(box, text);
    w.OptionR->click();
    keyboard::clickInto(w.SS1);
    w.SS1->SetActiveCell(1, 1);
    keyboard::type("A1");
    struct Case {
        QWidget* box;
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {w.txtSTA, "No.123+456.789", "「測点名」の 「No.123+456.789」 は長すぎて、ファイルの項目に入りきりません。\n\n13 文字以内"},
        {w.txtDate, "2026/004/01", "「観測年月日」の 「2026/004/01」 は長すぎて"},
        {w.txtKisyu, "ABCDEFGHIJK", "「機種」の 「ABCDEFGHIJK」 は長すぎて、ファイルの項目に入りきりません。\n\n10 文字以内"},
        {w.txtKikai, "器械番号一二三四五六七", "「器械番号」の 「器械番号一二三四五六七」 は長すぎて"},
        {w.txtName, "観測者一二三", "「観測者」の 「観測者一二三」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 10 文字"},
        {w.txtKiten, "ABCDEFGHIJKLMN", "「器械点」の 「ABCDEFGHIJKLMN」 は長すぎて"},
        {w.txtIH, "1.23456789012", "「器械高」の 「1.23456789012」 は長すぎて、ファイルの項目に入りきりません。\n\n10 文字以内"},
        {w.txtKH, "0.12345678", "「杭高」の 「0.12345678」 は長すぎて、ファイルの項目に入りきりません。\n\n9 文字以内"},
        {w.Combo1, "晴,曇", "「天候」に「,」は使えません"},
        {w.txtKiatu, "1013.25", "「気圧」の 「1013.25」 は長すぎて、ファイルの項目に入りきりません。\n\n5 文字以内"},
        {w.txtRosenMei, "一級河川第一二三四五六七八九十号支川", "「河川名」の 「一級河川第一二三四五六七八九十号支川」 は長すぎて"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        retype(c.box, c.typed);
        dialogs_->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(file()));
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        for (auto [box, text] : sound)
            if (box == c.box)
                keyboard::retypeInto(box, text);
    }
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    const auto got = lines();
    ASSERT_GE(got.size(), 9u);
    EXPECT_EQ(got[2], "河川名 ： 一級河川");
    EXPECT_EQ(got[4], "Tr1, No.12+345.678,2026/04/01,ABCDEFGHIJ,器械番号一二三四五六,観測者ＡＢ,");
    EXPECT_EQ(got[7], "Tr4, 器械点一二三四五六七八九十,1.5       ,          ,          , 0.1234567,");
    EXPECT_EQ(got[8].substr(0, 8), "TrR, A1 ");
}

// A page's rows end at the first row without a point, height or distance: a code alone
// in that row, or a row typed below it, is refused naming the row and those columns on
// every page, and the file is not written.
TEST_F(HandEntryTest, ARowLeftOutBelowTheFirstEmptyRowIsRefused)
{
    struct Case {
        int page;
        std::vector<std::pair<int, std::vector<std::string>>> rows;
        const char* row;
    };
    const Case cases[] = {
        {0, {{1, {"A1", "1.600", "95.0423", "12.345", "CO"}}, {2, {"", "", "", "", "AS"}}}, "2 行目の「"},
        {1, {{1, {"LPT", "", "1.234"}}, {3, {"A1", "5.250", "", "2.010"}}}, "2 行目の「"},
        {2, {{1, {"LP", "0.000", "10.000"}}, {2, {}}, {3, {"A1", "5.000", "9.500"}}}, "2 行目の「"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        auto& w = open(2, 0);
        w.txtRosenMei->setPlainText("一級河川");
        station("No.1", true);
        w.txtDate->setText("2026/04/01");
        w.txtKiten->setText("K1");
        w.SSTab->setCurrentIndex(c.page);
        ui::Grid* g = w.pageGrid();
        QApplication::setActiveWindow(&w);
        g->SetFocus();
        for (const auto& [r, texts] : c.rows)
            for (size_t i = 0; i < texts.size(); ++i) {
                g->SetActiveCell(static_cast<int>(i) + 1, r);
                keyboard::type(texts[i]);
                keyboard::press(Qt::Key_Tab);
            }
        dialogs_->expectMessage(Answer::OK, "入力エラー",
                                ::testing::HasSubstr(std::string(c.row) + g->colHeader(1) + "」・「" + g->colHeader(2)));
        w.cmdWrite->click();
        EXPECT_TRUE(keyboard::hasFocus(g));
        EXPECT_FALSE(std::filesystem::exists(file()));
        dialogs_->expectMessage(Answer::Yes);
        w.unload();
        delete form_;
        form_ = nullptr;
    }
}

TEST_F(HandEntryTest, BothSidesOfAStationThenASecondStationOnTheResultPage)
{
    auto& w = open(2, 0);
    station("No.1", true);
    w.txtDate->setText("2026/04/01");
    w.txtKisyu->setText("GTS");
    w.txtKikai->setText("12345");
    w.txtName->setText("山田");
    w.txtOndo->setText("12.5");
    w.txtKiatu->setText("1013");
    w.Combo4->setCurrentIndex(1);
    w.txtPPM->setText("10");
    w.txtKiten->setText("K1");
    w.txtIH->setText("1.500");
    w.txtKH->setText("0.15");
    row(w.SS1, 1, {"A1", "1.600", "95.0423", "12.345", "CO"});
    w.cmdWrite_Click();
    EXPECT_EQ(w.txtKiten->text().toStdString(), "");
    station("No.1", false);
    w.txtKiten->setText("K1");
    row(w.SS1, 1, {"B1", "1.600", "88.0000", "7.000", ""});
    w.cmdWrite_Click();
    station("No.2", false);
    w.SSTab->setCurrentIndex(2);
    row(w.SS3, 1, {"LP", "0.000", "10.000", "10.150", "1"});
    row(w.SS3, 2, {"A1", "5.000", "9.500", "", ""});
    w.cmdWrite_Click();
    closeYes();
    const auto l = lines();
    const std::vector<std::string> body(l.begin() + 4, l.end());
    EXPECT_THAT(body, ElementsAre("Tr1, No.1         ,2026/04/01,GTS       ,12345     ,山田      ,",
                                  "Tr2, 晴           ,軟風      ,12.5℃    ,1013 hPa  ,10        ,", "Tr3,",
                                  "Tr4, K1           ,1.500     ,          ,          , 0.15     ,",
                                  "TrL, A1           ,     1.600,   95.0423,    12.345, CO       ,", "Tr3,",
                                  "Tr4, K1           ,          ,          ,          ,          ,",
                                  "TrR, B1           ,     1.600,   88.0000,     7.000,          ,", "XyE," + kSep59,
                                  "Xy1, No.2         ,2026/04/01,          ,          ,          ,", "Xy2,",
                                  "Xy3, LP           ,     0.000,    10.000,    10.150, 1        ,",
                                  "XyR, A1           ,     5.000,     9.500,          ,          ,", "LeE," + kSep59,
                                  "End,,,,,,,,*** DATA END ***"));
}

// Typing stops somewhere in the grid; after 書き込み the next station starts in the
// first cell of the cleared grid.
TEST_F(HandEntryTest, AfterTheWriteTheGridStartsAgainAtItsFirstCell)
{
    auto& w = open(2, 0);
    w.txtRosenMei->setPlainText("一級河川");
    station("No.1", false);
    w.txtDate->setText("2026/04/01");
    w.SSTab->setCurrentIndex(1);
    keyboard::clickInto(w.SS2);
    w.SS2->SetActiveCell(1, 1);
    for (const char* cell : {"LPT", "", "1.234", "", "", "LPG", "0.000", "", "1.500"}) {
        keyboard::type(cell);
        keyboard::press(Qt::Key_Tab);
    }
    keyboard::type("1");   // the last cell is still being typed when 書き込み is clicked
    ASSERT_EQ(w.SS2->GetText(1, 2), "LPG");
    keyboard::clickInto(w.cmdWrite);
    keyboard::pressEnter();
    EXPECT_EQ(w.SS2->GetText(1, 1), "");
    EXPECT_EQ(w.SS2->GetText(1, 2), "");
    EXPECT_EQ(w.SS2->ActiveRow(), 1);
    EXPECT_EQ(w.SS2->ActiveCol(), 1);
    // The highlighted cell is the active one, not the one where typing stopped.
    const QModelIndexList selected = w.SS2->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 0);
    EXPECT_EQ(selected[0].column(), 0);
    // The cursor the user sees is there too: typing goes into row 1, column 1.
    EXPECT_TRUE(keyboard::hasFocus(w.SS2));
    keyboard::type("A1");
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(w.SS2->GetText(1, 1), "A1");
    const auto written = lines();
    ASSERT_GE(written.size(), 9u);
    EXPECT_EQ(written[8], "LeR, LPG          ,     0.000,          ,     1.500, 1        ,");
}

TEST_F(HandEntryTest, MissingEntriesStopTheWrite)
{
    auto& w = open(2, 0);
    for (int i = 0; i < 3; ++i)
        dialogs_->expectMessage(Answer::OK);
    w.cmdWrite_Click();   // no station
    station("No.1", true);
    w.txtDate->clear();
    w.cmdWrite_Click();   // no date
    w.txtDate->setText("2026/04/01");
    w.OptionL->setAutoExclusive(false);
    w.OptionL->setChecked(false);
    w.cmdWrite_Click();   // no side
    const auto& r = dialogs_->records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].text, "測点名を入力してください。");
    EXPECT_EQ(r[1].text, "測量年月日を入力してください。");
    EXPECT_EQ(r[2].text, "横断方向を選択してください。");
    EXPECT_EQ(r[2].title, "横断データ");
    EXPECT_EQ(r[2].icon, ui::Icon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // No instrument point: the header lines of the new file stay written, nothing else.
    w.OptionL->setChecked(true);
    dialogs_->expectMessage(Answer::OK, "横断データ", "器械点を入力してください。");
    w.cmdWrite_Click();
    EXPECT_EQ(lines().size(), 4u);
}

// A write stopped for its missing instrument point adds only the header lines that were
// due to a new file. A file too short for its header lines stays as it was (only a block
// replaces it), a full disk adds nothing and shows its own box in place of the warning,
// and the header lines still owed go with the next write, once.
TEST_F(HandEntryTest, AWriteStoppedForTheInstrumentPointLeavesTheFileAsItWas)
{
    const std::string title = "       ※※  河川横断データ作成  ※※       [ RivsectionData_T.dat ]";
    const std::string damaged = text::toCp932("       ※※  河川横断データ作成  ※※\r\n");
    const std::string sound = text::toCp932(title + "\r\n作業名 ： 前の作業\r\n河川名 ： 二級河川\r\nTrE," + kSep59 +
                                            "\r\nXy1, old\r\nLeE," + kSep59 + "\r\n");
    const char* warning = "器械点を入力してください。";
    const char* diskFull = "ディスクの空き容量が不足しています。";
    struct Case {
        const char* name;
        std::optional<std::string> before;
        int16_t headerWritten;
        rlim_t sizeLimit;   // a full disk: no file grows past this
        const char* box;
    };
    const Case cases[] = {
        {"new file", std::nullopt, 0, 0, warning},
        {"new file, full disk", std::nullopt, 0, 64, diskFull},
        {"damaged file", damaged, 1, 0, warning},
        {"damaged file, full disk", damaged, 1, 64, warning},
        {"sound file", sound, 1, 0, warning},
        {"sound file, full disk", sound, 1, 64, warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file());
        if (c.before) {
            testing_support::putBytes(file(), *c.before);
            if (*c.before == damaged)
                dialogs_->expectMessage(Answer::OK);   // the file is named at loading
        }
        auto& w = open(2, c.headerWritten);
        dialogs_->verifyAllUsed();
        std::optional<std::string> start;
        if (std::filesystem::exists(file()))
            start = testing_support::fileBytes(file());
        station("No.1", true);
        dialogs_->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
        if (c.sizeLimit) {
            testing_support::FileSizeLimit full(c.sizeLimit);
            w.cmdWrite_Click();
        } else {
            w.cmdWrite_Click();
        }
        dialogs_->verifyAllUsed();
        if (std::string(c.name) == "new file") {
            EXPECT_EQ(lines().size(), 4u);
        } else {
            ASSERT_EQ(std::filesystem::exists(file()), start.has_value());
            if (start) {
                EXPECT_EQ(testing_support::fileBytes(file()), *start);
            }
        }

        w.txtKiten->setText("K1");
        row(w.SS1, 1, {"A1", "1.600", "95.0423", "12.345", ""});
        w.cmdWrite_Click();
        dialogs_->verifyAllUsed();
        const auto l = lines();
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0], title);
        EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& x) { return x.starts_with("作業名 ： "); }), 1);
        EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& x) { return x.starts_with("Tr1, No.1"); }), 1);
        closeYes();
        delete form_;
        form_ = nullptr;
    }
}

TEST_F(HandEntryTest, ClosingLeavesNoFileWhenNothingWasWritten)
{
    open(2, 0);
    dialogs_->expectMessage(Answer::No, "河川横断データ作成");
    EXPECT_FALSE(form_->unload());
    EXPECT_TRUE(form_->isLoaded());
    closeYes();
    EXPECT_FALSE(std::filesystem::exists(file()));
}

// A file too short for its header lines is named and started afresh: closing before a
// block is written leaves it as it was, a full disk at the first block too (one box), and
// the first block that is written replaces it whole, as it would have been written where
// there was no file: header and station lines are not lost to the write that failed.
TEST_F(HandEntryTest, AnUnreadableFileIsReplacedOnlyByTheFirstBlockWritten)
{
    const std::string damaged = text::toCp932("       ※※  河川横断データ作成  ※※\r\n");
    testing_support::putBytes(file(), damaged);
    dialogs_->expectMessage(Answer::OK);
    open(2, 1);
    dialogs_->verifyAllUsed();
    closeYes();
    EXPECT_EQ(testing_support::fileBytes(file()), damaged);
    delete form_;
    form_ = nullptr;

    dialogs_->expectMessage(Answer::OK);
    auto& w = open(2, 1);
    dialogs_->verifyAllUsed();
    station("No.1", true);
    w.SSTab->setCurrentIndex(2);
    row(w.SS3, 1, {"LP", "0.000", "10.000", "", ""});
    dialogs_->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
    {
        testing_support::FileSizeLimit full(64);
        w.cmdWrite_Click();
    }
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::fileBytes(file()), damaged);

    w.cmdWrite_Click();
    closeYes();
    const std::string replaced = testing_support::fileBytes(file());
    EXPECT_EQ(lines()[1], "作業名 ： 河川測量");

    // The same as the same block written where there was no file.
    delete form_;
    form_ = nullptr;
    std::filesystem::remove(file());
    auto& fresh = open(2, 1);
    station("No.1", true);
    fresh.SSTab->setCurrentIndex(2);
    row(fresh.SS3, 1, {"LP", "0.000", "10.000", "", ""});
    fresh.cmdWrite_Click();
    closeYes();
    EXPECT_EQ(replaced, testing_support::fileBytes(file()));
}

TEST_F(HandEntryTest, AddingToAnExistingFileGoesOnAfterItsSeparator)
{
    testing_support::putBytes(file(), text::toCp932("       ※※  河川横断データ作成  ※※       [ RivsectionData_T.dat ]\r\n"
                                                    "作業名 ： 前の作業\r\n河川名 ： 二級河川\r\nTrE," +
                                                    kSep59 + "\r\nXy1, old\r\nLeE," + kSep59));
    auto& w = open(2, 1);
    EXPECT_EQ(w.txtSagyou->text().toStdString(), "前の作業");
    EXPECT_EQ(site::gs().WorkName, "前の作業");
    EXPECT_EQ(w.txtRosenMei->toPlainText().toStdString(), "二級河川");
    EXPECT_FALSE(w.txtRosenMei->isEnabled());
    station("No.9", true);
    w.SSTab->setCurrentIndex(2);
    row(w.SS3, 1, {"LP", "0.000", "10.000", "", ""});
    w.cmdWrite_Click();
    closeYes();
    const auto l = lines();
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[5], "LeE," + kSep59);
    EXPECT_EQ(l[6].substr(0, 18), "Xy1, No.9         ");
    EXPECT_EQ(l[9], "LeE," + kSep59);
}

TEST_F(HandEntryTest, AnAddOnAMissingFileStillWritesTheHeaderLines)
{
    auto& w = open(2, 1);
    station("No.1", true);
    w.SSTab->setCurrentIndex(3);
    w.cmdWrite_Click();
    EXPECT_EQ(lines().size(), 4u);
    EXPECT_EQ(lines()[1], "作業名 ： 河川測量");
}

TEST_F(HandEntryTest, RouteKindWritesItsOwnFileTitleAndNameLine)
{
    auto& w = open(1, 0);
    EXPECT_EQ(w.txtFileName->text().toStdString(), "RoadsectionData_T.dat");
    EXPECT_EQ(w.lblRosen->text().toStdString(), "路線名 ：");
    w.txtRosenMei->setPlainText("国道一号");
    station("No.0+20", true);
    w.txtKiten->setText("C");
    row(w.SS1, 1, {"L1", "1.500", "91.0000", "4.000", "GR"});
    w.cmdWrite_Click();
    dialogs_->expectMessage(Answer::Yes, "横断データ作成", "横断データ作成を終了しますか ？");
    EXPECT_TRUE(w.unload());
    const auto l = lines("RoadsectionData_T.dat");
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[0], "       ※※  横断データ作成  ※※     [ RoadsectionData_T.dat ]");
    EXPECT_EQ(l[2], "路線名 ： 国道一号");
    EXPECT_EQ(l[8], "TrL, L1           ,     1.500,   91.0000,     4.000, GR       ,");
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(HandEntryTest, CodePicksOfBothKinds)
{
    struct Case {
        int16_t kind;
        const char* entry;
        const char* cell;
    } cases[] = {{1, "GR0.8:ｶﾞｰﾄﾞﾚｰﾙ H=0.8", "GR"}, {1, "", "  "},   {2, "03:堤防法肩位置（始点、終点）", "3"},
                 {2, "", "0"},                     {2, "  :なし", "0"}, {2, "63:河積範囲（始点、終点）", "63"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        auto& w = open(c.kind, 0);
        EXPECT_EQ(w.caption(), c.kind == 1 ? "横断測量 観測データ作成" : "河川横断測量 観測データ作成");
        EXPECT_EQ(w.Combo3->count(), c.kind == 1 ? 25 : 39);
        w.SSTab->setCurrentIndex(1);
        w.SS2->SetActiveCell(1, 2);
        w.Combo3_Click(w.Combo3->findText(QString::fromUtf8(c.entry)));
        EXPECT_EQ(w.SS2->GetText(5, 2), c.cell);
        dialogs_->expectMessage(Answer::Yes);
        w.unload();
        delete form_;
        form_ = nullptr;
    }
}

}  // namespace
}  // namespace zv::route::forms
