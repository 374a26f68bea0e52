// The radial observation program driven as a user would: the frame and its step menu, the
// manual entry and its new-or-append choice, the calculation window with its boxes, the
// list of outputs and the plot of the results.
#include "bas_Radialobs_Keisan.h"
#include "FaultInjection.h"
#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "fieldbook/RadialobsResults.h"
#include "frmRadialobs.h"
#include "frmRadialobsData.h"
#include "frmRadialobsDataDa.h"
#include "frmRadialobsDataIn.h"
#include "frmRadialobsKeisan.h"
#include "frmRadialobsKekkaLis.h"
#include "MDIRadialobs.h"
#include "plot/frmGR_Kakuti.h"
#include "RadialobsFixture.h"
#include "RadialobsState.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/Colors.h"
#include "ui/EntryRule.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::radialobs::testing {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::Contains;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

class RadialobsWindowsTest : public RadialobsTest {
protected:
    std::vector<std::string> listLines(QListWidget* list)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < list->count(); ++i)
            lines.push_back(list->item(i)->text().toStdString());
        return lines;
    }
    void fill(ui::Grid* g, int row, const std::vector<std::string>& cells)
    {
        for (size_t c = 0; c < cells.size(); ++c)
            ASSERT_TRUE(g->enterText(static_cast<int>(c) + 1, row, cells[c])) << cells[c];
    }
    bool writable(const std::string& name) const
    {
        using std::filesystem::perms;
        return (std::filesystem::status(sitePath(name)).permissions() & perms::owner_write) != perms::none;
    }
    RadialobsState state;
};

TEST_F(RadialobsWindowsTest, FrameStartsOnTheCurrentSiteWithItsStepMenu)
{
    MDIRadialobs frame;
    frame.showFrame();
    ASSERT_TRUE(frame.isLoaded());
    EXPECT_EQ(frame.caption(), "放射観測点の計算  " + site::gs().GenbaFolder);
    ASSERT_NE(frame.menu(), nullptr);
    EXPECT_EQ(frame.menu()->caption(), "放射観測点の計算");
}

TEST_F(RadialobsWindowsTest, CalculationStepNeedsTheDataFile)
{
    MDIRadialobs frame;
    frame.showFrame();
    frmRadialobs* menu = frame.menu();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "放射観測点の計算",
                           "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    menu->cmdRadialobsKeisan->click();
    EXPECT_EQ(menu->calculationWindow(), nullptr);
    EXPECT_EQ(ui::backColor(menu->SSPanel2), 0x00FF00u);
    writeData({});
    menu->cmdRadialobsKeisan->click();
    ASSERT_NE(menu->calculationWindow(), nullptr);
    menu->cmdFcData->click();   // another step closes it
    EXPECT_EQ(menu->calculationWindow(), nullptr);
    EXPECT_NE(menu->dataWindow(), nullptr);
}

TEST_F(RadialobsWindowsTest, EndDeletesBothResultFiles)
{
    fieldbook::writeRadialobsResults(siteFolder(), {{"P", 1, 2, 3}});
    fieldbook::writeRadialobsStations(siteFolder(), {{"A", 1, 2, 3}});
    MDIRadialobs frame;
    frame.showFrame();
    frame.menu()->cmdEnd->click();
    EXPECT_FALSE(siteHas("RadialobsKekka.sav"));
    EXPECT_FALSE(siteHas("RadialobsTrv.sav"));
    EXPECT_FALSE(frame.isLoaded());
}

// The sights end at the first row without a name: a sight typed below it, or values
// without a name above sights, are refused naming the row and the column, and nothing is
// written.
TEST_F(RadialobsWindowsTest, EntryRefusesARowLeftOutBelowTheFirstEmptyName)
{
    const std::vector<std::pair<int, std::vector<std::string>>> cases[] = {
        {{1, {"B", "0", "0", "1.5", "100"}}, {3, {"Q", "1", "1", "1", "1"}}},
        {{1, {"B", "0", "0", "1.5", "100"}}, {2, {"", "90", "1"}}},
    };
    ScopedDialogs dialogs;
    for (const auto& rows : cases) {
        frmRadialobsDataIn entry(state);
        entry.load();
        entry.txtKiten->setText("A");
        entry.txtIh->setText("1.5");
        for (const auto& [row, texts] : rows)
            fill(entry.SS1, row, texts);
        dialogs->expectMessage(ui::Answer::OK, "入力エラー",
                               ::testing::HasSubstr("2 行目の「" + entry.SS1->colHeader(1) + "」が空欄です"));
        entry.cmdWrite->click();
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Radialobs_Data.dat"));
        EXPECT_EQ(entry.SS1->ActiveRow(), 2);
    }
}

TEST_F(RadialobsWindowsTest, EntryWritesNumberedBlocksAndContinuesTheNumbering)
{
    frmRadialobsDataIn entry(state);
    entry.load();
    EXPECT_EQ(entry.Combo1->currentText().toStdString(), "標　高　点");
    entry.txtKiten->setText("A");
    entry.txtIh->setText("1.5");
    fill(entry.SS1, 1, {"B", "0", "0", "1.5", "100"});
    fill(entry.SS1, 2, {"P,1", "90", "-1.3", "1.5", "1000", "杭,"});
    entry.cmdWrite->click();
    auto lines = siteLines("Radialobs_Data.dat");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "作業名 ： 放射試験");
    EXPECT_EQ(lines[2], "ﾀｲﾄﾙ名 ： 標　高　点");
    EXPECT_EQ(lines[3], "    0,");
    EXPECT_EQ(lines[4], "    1, A         ,     1.500,");
    EXPECT_EQ(lines[5].substr(0, 6), "    2,");
    EXPECT_EQ(lines[6], "    3, B         ,    0.0000,    0.0000,    1.500,   100.000,           ,");
    EXPECT_EQ(lines[7], "    4, P，1      ,   90.0000,   -1.3000,    1.500,  1000.000, 杭，      ,");
    EXPECT_EQ(lines[8].substr(0, 6), "    5,");
    EXPECT_EQ(entry.SS1->GetText(1, 1), "");
    EXPECT_TRUE(entry.txtKiten->text().isEmpty());

    entry.txtKiten->setText("P");
    {
        // What is no number is refused naming the box, and nothing is written.
        ScopedDialogs refused;
        refused->expectMessage(Answer::OK, "入力エラー", HasSubstr("「器械高」の 「x」"));
        entry.txtIh->setText("x");
        entry.cmdWrite->click();
        EXPECT_EQ(siteLines("Radialobs_Data.dat").size(), 9u);
    }
    entry.txtIh->setText("０");   // full-width, as the input method gives it
    entry.cmdWrite->click();
    lines = siteLines("Radialobs_Data.dat");
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[9], "    6, P         ,     0.000,");
    EXPECT_EQ(lines[11].substr(0, 6), "    8,");

    ScopedDialogs dialogs;
    entry.txtKiten->setText("   ");
    dialogs->expectMessage(Answer::OK, "データ入力", "器械点名を入力してください。");
    entry.cmdWrite->click();
    entry.txtKiten->setText("Z");
    dialogs->expectMessage(Answer::OK, "データ入力", "器械高を入力してください。");
    entry.cmdWrite->click();
    EXPECT_EQ(siteLines("Radialobs_Data.dat").size(), 12u);
    dialogs->expectMessage(Answer::No, "放射観測点 データ作成", "放射観測点データ作成 を終了しますか ？");
    EXPECT_FALSE(entry.unload());
    dialogs->expectMessage(Answer::Yes, "放射観測点 データ作成", "放射観測点データ作成 を終了しますか ？");
    EXPECT_TRUE(entry.unload());
}

TEST_F(RadialobsWindowsTest, EntryGridShowsWholeAnglesAndTheNextStationStartsAtItsFirstCell)
{
    frmRadialobsDataIn entry(state);
    entry.showModeless();
    entry.activateWindow();
    const QFontMetrics fm(entry.SS1->font());
    for (int col : {2, 3})
        EXPECT_GE(entry.SS1->columnWidth(col - 1), fm.horizontalAdvance(QString("-999.9999")) + 8) << col;

    // A row typed as a surveyor types it, each cell closed with Enter.
    entry.txtKiten->setText("A");
    entry.txtIh->setText("1.5");
    keyboard::clickInto(entry.SS1);
    entry.SS1->SetActiveCell(1, 1);
    for (const char* cell : {"B", "314.0312", "-1.3", "1.5", "100", "M1"}) {
        keyboard::type(cell);
        keyboard::press(Qt::Key_Tab);
    }
    EXPECT_EQ(entry.SS1->ActiveRow(), 2);   // the row after the typed one
    ASSERT_EQ(entry.SS1->GetText(2, 1), "314.0312");
    QTest::mouseClick(entry.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(siteLines("Radialobs_Data.dat").size(), 8u);
    EXPECT_EQ(entry.SS1->GetText(1, 1), "");
    EXPECT_EQ(entry.SS1->ActiveRow(), 1);
    EXPECT_EQ(entry.SS1->ActiveCol(), 1);
    // The next station: its name and height, each closed with Enter, lead into the grid.
    keyboard::clickInto(entry.txtKiten);
    keyboard::retypeInto(entry.txtKiten, "C");
    keyboard::pressEnter();
    keyboard::retypeInto(entry.txtIh, "1.4");
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(entry.SS1));
    EXPECT_EQ(entry.SS1->ActiveRow(), 1);
    EXPECT_EQ(entry.SS1->ActiveCol(), 1);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes);
    entry.unload();
}

// The station line holds 10 columns of the station's name: a longer name is refused naming
// the box and its length, and Enter cuts it where the surveyor sees it.
TEST_F(RadialobsWindowsTest, AStationNameLongerThanItsFieldIsRefusedOrCutByEnter)
{
    frmRadialobsDataIn entry(state);
    entry.showModeless();
    entry.activateWindow();
    entry.txtIh->setText("1.5");
    fill(entry.SS1, 1, {"B", "0", "0", "1.5", "100"});
    keyboard::clickInto(entry.txtKiten);
    keyboard::type("器械点ＡＢ1");  // 5 full-width and one: 11 columns
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               AllOf(HasSubstr("「器械点」の 「器械点ＡＢ1」 は長すぎて"), HasSubstr("半角 10 文字（全角 5 文字）以内")));
        QTest::mouseClick(entry.cmdWrite, Qt::LeftButton);
    }
    EXPECT_FALSE(siteHas("Radialobs_Data.dat"));
    EXPECT_TRUE(keyboard::hasFocus(entry.txtKiten));
    keyboard::pressEnter();
    EXPECT_EQ(entry.txtKiten->text().toStdString(), "器械点ＡＢ");
    QTest::mouseClick(entry.cmdWrite, Qt::LeftButton);
    const auto lines = siteLines("Radialobs_Data.dat");
    ASSERT_GE(lines.size(), 5u);
    // The station field is padded to 10 characters, full-width ones counted as one.
    EXPECT_EQ(lines[4], "    1, 器械点ＡＢ     ,     1.500,");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes);
    entry.unload();
}

// The work name is the head line of the data file: a character it cannot hold, or Enter
// breaking the line, is refused naming the box, and nothing is written.
TEST_F(RadialobsWindowsTest, AWorkNameTheDataFileCannotHoldIsRefused)
{
    // Typed as at the keyboard: a "\r" is the Enter key, which breaks the box's line.
    const auto typeLines = [](std::string_view s) {
        for (std::size_t at; (at = s.find('\r')) != std::string_view::npos; s.remove_prefix(at + 1)) {
            ui::testing::keyboard::type(s.substr(0, at));
            ui::testing::keyboard::pressEnter();
        }
        ui::testing::keyboard::type(s);
    };
    frmRadialobsDataIn entry(state);
    entry.showModeless();
    entry.activateWindow();
    entry.txtIh->setText("1.5");
    fill(entry.SS1, 1, {"B", "0", "0", "1.5", "100"});
    keyboard::clickInto(entry.txtKiten);
    keyboard::type("A");
    for (auto [typed, named] : {std::pair{"放射𠮷", "「作業名」の「𠮷」"}, {"放射\r観測", "「作業名」に改行があります"},
                                {"放射,観測", "「作業名」に「,」は使えません"}}) {
        keyboard::clickInto(entry.txtSagyou);
        keyboard::press(Qt::Key_A, Qt::ControlModifier);
        typeLines(typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(entry.cmdWrite, Qt::LeftButton);
        EXPECT_FALSE(siteHas("Radialobs_Data.dat")) << typed;
        EXPECT_TRUE(keyboard::hasFocus(entry.txtSagyou)) << typed;
    }
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::type("放射観測");
    QTest::mouseClick(entry.cmdWrite, Qt::LeftButton);
    const auto lines = siteLines("Radialobs_Data.dat");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "作業名 ： 放射観測");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes);
    entry.unload();
}

// The title is a head line of the data file: "𠮷" typed into it would be stored as "?",
// so it is refused naming the box and nothing is written.
TEST_F(RadialobsWindowsTest, ATitleTheDataFileCannotHoldIsRefused)
{
    frmRadialobsDataIn entry(state);
    entry.showModeless();
    entry.activateWindow();
    entry.txtIh->setText("1.5");
    fill(entry.SS1, 1, {"B", "0", "0", "1.5", "100"});
    keyboard::clickInto(entry.txtKiten);
    keyboard::type("A");
    keyboard::clickInto(entry.Combo1);
    keyboard::retypeInto(entry.Combo1->lineEdit(), "𠮷田の放射");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「計算簿のタイトル名」の「𠮷」"));
        QTest::mouseClick(entry.cmdWrite, Qt::LeftButton);
    }
    EXPECT_FALSE(siteHas("Radialobs_Data.dat"));
    EXPECT_TRUE(keyboard::hasFocus(entry.Combo1->lineEdit()) || keyboard::hasFocus(entry.Combo1));
    keyboard::retypeInto(entry.Combo1->lineEdit(), "吉田の放射");
    QTest::mouseClick(entry.cmdWrite, Qt::LeftButton);
    const auto lines = siteLines("Radialobs_Data.dat");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "ﾀｲﾄﾙ名 ： 吉田の放射");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes);
    entry.unload();
}

// Both angles are degrees.minutes seconds: 60 minutes or seconds, a comma or a letter is
// refused naming the cell, as the cell is left or, still being edited, as 書き込み is
// pressed; nothing is written. Full-width digits are stored as ASCII.
TEST_F(RadialobsWindowsTest, EntryRefusesAnAngleThatIsNoPackedAngleNamingItsCell)
{
    struct Case {
        int col;            // the cell typed last, still being edited at the click
        const char* typed;
        const char* named;  // the refused cell's message, or "" when stored
    };
    const Case cases[] = {
        {2, "314.6012", "1 行目の「水平角」の 「314.6012」"},
        {2, "314.0360", "1 行目の「水平角」の 「314.0360」"},
        {2, "314,0312", "1 行目の「水平角」の 「314,0312」"},
        {3, "-1.6000", "1 行目の「高低角」の 「-1.6000」"},
        {3, "1a.3", "1 行目の「高低角」の 「1a.3」"},
        {3, "－１．３", ""},
    };
    for (const Case& c : cases) {
        frmRadialobsDataIn entry(state);
        entry.showModeless();
        entry.activateWindow();
        entry.txtKiten->setText("A");
        entry.txtIh->setText("1.5");
        keyboard::clickInto(entry.SS1);
        entry.SS1->SetActiveCell(1, 1);
        for (const char* cell : {"B", "３１４．０３１２"}) {
            if (c.col == 2 && cell != std::string("B"))
                break;
            keyboard::type(cell);
            keyboard::press(Qt::Key_Tab);
        }
        keyboard::type(c.typed);
        ScopedDialogs dialogs;
        if (*c.named)
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(entry.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        if (*c.named) {
            EXPECT_FALSE(siteHas("Radialobs_Data.dat")) << c.named;
        } else {
            const auto lines = siteLines("Radialobs_Data.dat");
            ASSERT_EQ(lines.size(), 8u);
            EXPECT_EQ(lines[6].substr(0, 40), "    3, B         ,  314.0312,   -1.3000,");
        }
        dialogs->expectMessage(Answer::Yes);
        entry.unload();
    }
}

TEST_F(RadialobsWindowsTest, AddingToAnEarlierFileCompletesItsLastLineAndNumbersFromZero)
{
    text::atomicWrite(sitePath("Radialobs_Data.dat"), text::toCp932("a\r\nb\r\nﾀｲﾄﾙ名 ： t\r\n    0,\r\nlast"));
    frmRadialobsData window(state, nullptr);
    window.load();
    ScopedModals modals;
    modals.expect<frmRadialobsDataIn>([](frmRadialobsDataIn& in) {
        in.txtKiten->setText("S");
        in.txtIh->setText("1");
        in.cmdWrite->click();
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Yes);
        in.unload();
    });
    window.cmdDataFileIn->click();
    ASSERT_NE(window.choiceDialog(), nullptr);
    window.choiceDialog()->Option2->click();
    const auto lines = siteLines("Radialobs_Data.dat");
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4], "last");
    EXPECT_EQ(lines[5], "    0, S         ,     1.000,");
}

TEST_F(RadialobsWindowsTest, NewFileAnsweredWithCancelKeepsTheOldFile)
{
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", "100"}}}});
    frmRadialobsData window(state, nullptr);
    window.load();
    window.cmdDataFileIn->click();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "放射観測点 観測データ作成", "今までの観測データが失われます。");
    window.choiceDialog()->Option1->click();
    EXPECT_TRUE(siteHas("Radialobs_Data.dat"));
    EXPECT_EQ(site::gs().DataAppendFlag, 0);
}

TEST_F(RadialobsWindowsTest, ModelIsCheckedBeforeImportAndTheImportIsPlacedBesideTheWindow)
{
    frmRadialobsData window(state, nullptr);
    window.load();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "観測データ作成", "電子野帳の機種を選択してください。");
    window.cmdFcDatain->click();
    EXPECT_EQ(window.importWindow(), nullptr);
    window.Combo1->setCurrentIndex(1);
    window.Combo1_Click();
    window.cmdFcDatain->click();
    ASSERT_NE(window.importWindow(), nullptr);
    EXPECT_EQ(site::gs().HTDataKind, 4);
    ScopedLauncher launcher;
    window.cmdDataMi->click();   // closes the import, shows the unpacked Topcon file
    EXPECT_EQ(window.importWindow(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_THAT(launcher.recorder()->launches[0].arguments.back(), HasSubstr("Fc_RadialobsData.dat"));
}

class CalculationWindowTest : public RadialobsWindowsTest {
protected:
    void SetUp() override
    {
        RadialobsWindowsTest::SetUp();
        registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 0}});
    }
};

TEST_F(CalculationWindowTest, LocalSystemRunGivesTheWorkedResult)
{
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"P", "90", "0", "1.5", "1000"}}}});
    frmRadialobsKeisan w(nullptr);
    w.load();
    EXPECT_EQ(w.lblTitle->text().toStdString(), "標　高　点  計  算  簿");
    EXPECT_FALSE(w.txtH->isEnabled());
    EXPECT_EQ(w.txtHg->text().toStdString(), "0.000");
    EXPECT_EQ(w.DataLineCount(), 9);
    // The books are headed with the site's work name: typing into its box changes nothing.
    {
        w.showModeless();
        const QString work = w.txtSagyou->toPlainText();
        keyboard::clickInto(w.txtSagyou);
        keyboard::type("X2");
        EXPECT_EQ(w.txtSagyou->toPlainText(), work);
        // nor with the input method on.
        keyboard::type("Ｘ２作業");
        EXPECT_EQ(w.txtSagyou->toPlainText(), work);
    }
    // A book left read-only by the list of outputs is replaced all the same.
    text::atomicWriteLines(sitePath("Radialobs_KyoriKeisan.txt"), {"old"});
    text::setReadOnly(sitePath("Radialobs_KyoriKeisan.txt"), true);
    w.cmdKaisi->click();
    EXPECT_EQ(siteLines("RadialobsKekka.sav"), std::vector<std::string>{"\"P         \",0,1000,10.068"});
    EXPECT_THAT(listLines(w.List1), Contains(" 座標計算が正常に終了しました。"));
    EXPECT_NE(siteLines("Radialobs_KyoriKeisan.txt")[0], "old");
    EXPECT_TRUE(w.Label5->isVisible() || !w.isVisible());
    EXPECT_EQ(site::gs().AbortFlag, 0);
}

// Six runs on the same data write six byte-identical sets of files.
TEST_F(CalculationWindowTest, SixRunsWriteTheSameFiles)
{
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"P", "90", "0", "1.5", "1000"}, {"Q", "45.3030", "1.1510", "1.6", "250.25"}}}});
    frmRadialobsKeisan w(nullptr);
    w.load();
    std::map<std::string, std::string> first;
    for (int round = 1; round <= 6; ++round) {
        SCOPED_TRACE(round);
        w.cmdKaisi->click();
        ASSERT_EQ(site::gs().AbortFlag, 0);
        const auto files = testing_support::treeState(siteFolder());
        if (round == 1) {
            first = files;
            ASSERT_TRUE(first.contains("RadialobsKekka.sav"));
            continue;
        }
        testing_support::expectSameTree(first, files);
    }
}

// The first page and the mean height are numbers: "1,5" or "12a.5" is refused naming the
// box before anything is computed; full-width digits are read as ASCII.
TEST_F(CalculationWindowTest, TypedPageAndHeightFollowTheEntryRule)
{
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"P", "90", "0", "1.5", "1000"}}}});
    {
        frmRadialobsKeisan w(nullptr);
        w.load();
        w.showModeless();
        w.activateWindow();
        keyboard::clickInto(w.txtPage);
        keyboard::retypeInto(w.txtPage, "1,5");
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「開始ページ」の 「1,5」"));
        QTest::mouseClick(w.cmdKaisi, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(siteHas("RadialobsKekka.sav"));
        EXPECT_TRUE(keyboard::hasFocus(w.txtPage));
        keyboard::retypeInto(w.txtPage, "１");
        QTest::mouseClick(w.cmdKaisi, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(siteLines("RadialobsKekka.sav"), std::vector<std::string>{"\"P         \",0,1000,10.068"});
    }
    std::filesystem::remove(sitePath("RadialobsKekka.sav"));
    install(9);
    text::atomicWriteLines(sitePath("T_KititenGeoid.sav"), {"36.52,1"});
    frmRadialobsKeisan w(nullptr);
    w.load();
    w.showModeless();
    w.activateWindow();
    ASSERT_TRUE(w.txtH->isEnabled());
    keyboard::clickInto(w.txtH);
    keyboard::retypeInto(w.txtH, "12a.5");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「平均標高」の 「12a.5」"));
    QTest::mouseClick(w.cmdKaisi, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(siteHas("RadialobsKekka.sav"));
    EXPECT_TRUE(keyboard::hasFocus(w.txtH));
}

// The reduction to the ellipsoid divides by the earth's radius plus the mean height and
// geoid height: a height of about minus the radius is refused by its range as the run is
// asked for, naming the box, with the focus back in it and nothing computed; the heights
// the land and the geoid have are taken.
TEST_F(CalculationWindowTest, AHeightNoWorkAreaHasIsRefusedNamingItsBox)
{
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"P", "90", "0", "1.5", "1000"}}}});
    install(9);
    frmRadialobsKeisan w(nullptr);
    w.load();
    w.showModeless();
    w.activateWindow();
    ASSERT_TRUE(w.txtHg->isEnabled());
    const struct {
        QLineEdit* box;
        std::string typed, text;
    } cases[] = {
        {w.txtH, "-6370000", "「平均標高」の 「-6370000」 は入力できる範囲を外れています。"},
        {w.txtH, "10000.5", "「平均標高」の 「10000.5」 は入力できる範囲を外れています。"},
        {w.txtHg, "-6370000", "「平均ジオイド高」の 「-6370000」 は入力できる範囲を外れています。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.text));
        QTest::mouseClick(w.cmdKaisi, Qt::LeftButton);
        QApplication::processEvents();
        dialogs->verifyAllUsed();
        EXPECT_FALSE(siteHas("RadialobsKekka.sav"));
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        keyboard::retypeInto(c.box, "0");
    }
    // The shore of the Dead Sea and the summit of the highest mountain are heights of land.
    ScopedDialogs none;
    for (const auto& [box, typed] : {std::pair{w.txtH, "-430"}, std::pair{w.txtH, "8849"}, std::pair{w.txtHg, "-106.5"}}) {
        keyboard::clickInto(box);
        keyboard::retypeInto(box, typed);
        EXPECT_TRUE(ui::entryAccepted(box)) << typed;
    }
    none->verifyAllUsed();
}

// After a sound run, a stopped one keeps that run's books and station file byte for byte
// and removes only its computed points, which must not be registered as this data's: its
// box says that they went.
TEST_F(CalculationWindowTest, MissingStationShowsItsBoxAndLeavesNoResults)
{
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", "100"}, {"P", "90", "0", "1.5", "1000"}}}});
    frmRadialobsKeisan w(nullptr);
    w.load();
    w.cmdKaisi->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::vector<std::string> kept = {"Radialobs_KititenCheck.txt", "Radialobs_Keisan.txt",
                                           "Radialobs_KyoriKeisan.txt", "RadialobsTrv.sav"};
    std::vector<std::string> before;
    for (const std::string& file : kept)
        before.push_back(testing_support::fileBytes(sitePath(file)));

    writeData({{"X", 1.5, {{"B", "0", "0", "1.5", ""}, {"P", "90", "0", "1.5", "1000"}}}});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "放射観測点の計算",
                           "測点名 ： X  データエラー 計算結果を参照してください。\n\n"
                           "前回の計算結果 ( RadialobsKekka.sav ) は、別のデータの結果として登録されないよう削除しました。");
    w.cmdKaisi->click();
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Critical);
    EXPECT_FALSE(siteHas("RadialobsKekka.sav"));
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(testing_support::fileBytes(sitePath(kept[i])), before[i]) << kept[i];
    EXPECT_THAT(listLines(w.List1), Contains("  ** データエラー **"));
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

// A sight whose values go beyond what the books and the results hold, an angle no circle
// reads or a distance no instrument measures, stops the run naming where it stands (the
// data file's line, or the station and the sighted point), never with the bare overflow;
// the books of the run before stay.
TEST_F(CalculationWindowTest, ASightBeyondTheBooksIsRefusedNamingItsPoints)
{
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", "100"}, {"P", "90", "0", "1.5", "1000"}}}});
    frmRadialobsKeisan w(nullptr);
    w.load();
    w.cmdKaisi->click();
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::vector<std::string> kept = {"Radialobs_KititenCheck.txt", "Radialobs_Keisan.txt",
                                           "Radialobs_KyoriKeisan.txt", "RadialobsTrv.sav"};
    std::vector<std::string> before;
    for (const std::string& file : kept)
        before.push_back(testing_support::fileBytes(sitePath(file)));
    // An angle beyond what the angle conversion holds is refused by the data file's reader,
    // naming the file; a distance beyond the books by the calculation, naming the points.
    const struct {
        const char* what;
        std::string angle, distance;
        std::string refusal;
    } cases[] = {
        {"an angle of 99999 degrees", "99999", "1000", "「99999」が角度の範囲を超えています"},
        {"a distance of 1e10 m", "90", "1e10",
         "オーバーフローしました。\n器械点 [ A ] 視準点 [ P ] の値が大きすぎます。観測値と既知点の座標を確かめてください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"P", c.angle, "0", "1.5", c.distance}}}});
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(c.refusal));
        w.cmdKaisi->click();
        dialogs->verifyAllUsed();
        EXPECT_FALSE(siteHas("RadialobsKekka.sav"));
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(testing_support::fileBytes(sitePath(kept[i])), before[i]) << kept[i];
        EXPECT_EQ(site::gs().AbortFlag, 1);
    }
}

TEST_F(CalculationWindowTest, DuplicateQuestionOffersAbortRetryIgnore)
{
    writeData({{"A", 1.5, {{"B", "0", "0", "1.5", ""}, {"B", "90", "0", "1.5", "10"}, {"A", "80", "0", "1.5", "10"}}}});
    frmRadialobsKeisan w(nullptr);
    w.load();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Ignore, "重複点名", HasSubstr("新点名「 B 」は既に登録済みか計算済みです。"));
    w.cmdKaisi->click();
    EXPECT_EQ(dialogs->records()[0].buttons, ui::Buttons::AbortRetryIgnore);
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::None);
    EXPECT_THAT(listLines(w.List1), Contains(" 重複点名[    2点 ]ありました。"));
}

TEST_F(CalculationWindowTest, SiteWithASystemTakesTheGeoidFromTheKnownPointCalculation)
{
    install(9);
    text::atomicWriteLines(sitePath("T_KititenGeoid.sav"), {"36.52,1"});
    writeData({});
    frmRadialobsKeisan w(nullptr);
    w.load();
    EXPECT_EQ(w.txtHg->text().toStdString(), "36.52");
    EXPECT_FALSE(w.txtHg->isEnabled());
    EXPECT_TRUE(w.txtH->isEnabled());
}

TEST_F(CalculationWindowTest, PlotShowsUpTo30000Points)
{
    std::vector<fieldbook::RadialPoint> points(29999, fieldbook::RadialPoint{"P", 1, 2, fieldbook::kRadialobsNoHeight});
    fieldbook::writeRadialobsResults(siteFolder(), points);
    fieldbook::writeRadialobsStations(siteFolder(), {{"A", 0, 0, 10}});
    writeData({});
    MDIRadialobs frame;
    frame.showFrame();
    frmRadialobsKeisan* w = new frmRadialobsKeisan(&frame);
    w->setDeleteOnUnload(true);
    frame.showChild(w);
    w->cmdKekka->click();
    ASSERT_NE(w->plotWindow(), nullptr);
    EXPECT_EQ(site::gs().PlotMode, 13);
    EXPECT_EQ(w->plotWindow()->entryCount(), 30000);
    EXPECT_DOUBLE_EQ(w->plotWindow()->entry(1).H, 0);
    EXPECT_EQ(w->plotWindow()->entry(30000).kind, 1);
    points.push_back(points.back());
    fieldbook::writeRadialobsResults(siteFolder(), points);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "標高点の展開", HasSubstr("標高点の点数が多すぎます。"));
    w->cmdKekka->click();
    EXPECT_EQ(w->plotWindow() && w->plotWindow()->isLoaded() ? w->plotWindow() : nullptr, nullptr);
    w->cmdEnd->click();
    EXPECT_EQ(site::gs().PlotMode, 0);
}

TEST_F(RadialobsWindowsTest, OutputListMakesTheBooksReadOnlyAndShowsTheBook)
{
    for (const char* book : {"Radialobs_Keisan.txt", "Radialobs_KititenCheck.txt", "Radialobs_KyoriKeisan.txt"})
        text::atomicWriteLines(sitePath(book), {"x"});
    writeData({});
    frmRadialobsKekkaLis list(nullptr);
    list.load();
    ASSERT_EQ(list.List1->count(), 7);
    EXPECT_EQ(list.List1->item(6)->text().toStdString(), "  6.放射観測点計算簿");
    ScopedLauncher launcher;
    list.List1_Click(0);
    ASSERT_NE(list.rawDataList(), nullptr);
    EXPECT_TRUE(list.rawDataList()->isLoaded());
    list.List1_Click(6);
    EXPECT_FALSE(list.rawDataList() && list.rawDataList()->isLoaded());
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), (siteFolder() / "Radialobs_Keisan.txt").string());
    for (const char* book : {"Radialobs_Keisan.txt", "Radialobs_KititenCheck.txt", "Radialobs_KyoriKeisan.txt"})
        EXPECT_FALSE(writable(book)) << book;
    EXPECT_TRUE(writable("Radialobs_Data.dat"));
}

TEST_F(RadialobsWindowsTest, RegistrationStepRegistersTheResults)
{
    registerKnown({{"A", 0, 0, 10}}, 120);
    std::vector<fieldbook::RadialPoint> points(15, fieldbook::RadialPoint{"P", 1, 2, 3});
    points[0].H = fieldbook::kRadialobsNoHeight;
    fieldbook::writeRadialobsResults(siteFolder(), points);
    MDIRadialobs frame;
    frame.showFrame();
    frame.menu()->cmdTrv->click();
    fieldbook::forms::frmRadialobs_toTrv* w = frame.menu()->registrationWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ToTrvMode(), 1);
    EXPECT_EQ(w->Text1->text().toStdString(), "121");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "135 番まで書き込まれました。");
    w->cmdOK->click();
    EXPECT_FALSE(siteHas("RadialobsKekka.sav"));
    auto file = site::TrvFile::openCurrent(false);
    EXPECT_EQ(file.lastNo(), 135);
    EXPECT_EQ(file.read(121).Code, 10);
    EXPECT_DOUBLE_EQ(file.read(121).H, 0);
}

TEST_F(RadialobsWindowsTest, AddingToAFileWithABrokenCharacterIsRefusedNamingItsLineAndKeepsTheFile)
{
    // A lead byte without its second byte: written back, the line would hold a "?" instead.
    const std::string damaged =
        text::toCp932("a\r\nb") + "\x82" + text::toCp932("\r\nﾀｲﾄﾙ名 ： t\r\n    0,\r\nlast\r\n");
    text::atomicWrite(sitePath("Radialobs_Data.dat"), damaged);
    frmRadialobsData window(state, nullptr);
    window.load();
    window.cmdDataFileIn->click();
    ASSERT_NE(window.choiceDialog(), nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("Radialobs_Data.dat の 2 行目を読めません。"));
    window.choiceDialog()->Option2->click();
    EXPECT_EQ(text::readBytes(sitePath("Radialobs_Data.dat")), damaged);
}

}  // namespace
}  // namespace zv::radialobs::testing
