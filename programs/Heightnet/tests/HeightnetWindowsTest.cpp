#include "control/files/LevelDataFile.h"
#include "frmHeightnet.h"
#include "frmLevelData.h"
#include "frmLevelDataDa.h"
#include "frmLevelKansokuData.h"
#include "frmLevelKansokuSeika.h"
#include "frmLevelKekkaLis.h"
#include "HeightnetFixture.h"
#include "LevelSheets.h"
#include "MDIHeightnet.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::heightnet::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

class HeightnetWindowsTest : public HeightnetTest {
protected:
    void expectClose(ScopedDialogs& dialogs, ui::Answer answer)
    {
        dialogs->expectMessage(answer, "水準網データ作成", "水準網 観測データ作成 を終了します。");
    }
};

TEST_F(HeightnetWindowsTest, FrameShowsTheStepPanelUnderItsSiteCaption)
{
    MDIHeightnet frame;
    frame.showFrame();
    ASSERT_TRUE(frame.isLoaded());
    EXPECT_EQ(frame.caption(), "水準網平均計算  " + site::gs().GenbaFolder);
    ASSERT_NE(frame.panel(), nullptr);
    EXPECT_EQ(frame.panel()->caption(), "水準網平均計算");
}

TEST_F(HeightnetWindowsTest, FreshSiteStepsNameTheStepToDoFirst)
{
    frmHeightnet panel(state, nullptr);
    panel.load();
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "観測データのチェック",
                           "観測データが見つかりません。\n\n「観測 データ作成」 からやり直してください。");
    panel.cmdDataCheck->click();
    EXPECT_EQ(ui::backColor(panel.SSPanel[3]), ui::RGB(0, 255, 0));
    dialogs->expectMessage(ui::Answer::Cancel, "水準網 点検計算", HasSubstr("観測データのチェックがされていません。"));
    panel.cmdTenken->click();
    EXPECT_NE(ui::backColor(panel.SSPanel[3]), ui::RGB(0, 255, 0));
    dialogs->expectMessage(ui::Answer::OK, "水準網 平均計算", HasSubstr("「観測 データ のチェック」 からやり直してください。"));
    panel.cmdKeisan->click();
    dialogs->expectMessage(ui::Answer::OK, "平均成果表の作成", "計算日 確認のため 「平均計算」 からやり直してください。");
    panel.cmdSeika->click();
    EXPECT_EQ(dialogs->records().size(), 4u);
    EXPECT_EQ(dialogs->records()[0].buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(dialogs->records()[0].icon, ui::Icon::Exclamation);
}

TEST_F(HeightnetWindowsTest, DataCheckDeletesTheOldSummariesBeforeItRuns)
{
    control::appendLevelData(siteFolder(), {"a", "b", "c", "d"});
    control::appendLevelData(siteFolder(), {});
    text::atomicWriteLines(sitePath("Level_Syukei.sav"), {"x"});
    text::atomicWriteLines(sitePath("LevelHensa.sav"), {"x"});
    bool ran = false;
    HeightnetSteps steps;
    steps.dataCheck = [&] { ran = !siteHas("Level_Syukei.sav") && !siteHas("LevelHensa.sav"); };
    frmHeightnet panel(state, nullptr, steps);
    panel.load();
    panel.cmdDataCheck->click();
    EXPECT_TRUE(ran);
}

// The editor driven as a user would: fill a grid, press the buttons.
void fill(ui::Grid* g, int row, const std::vector<std::string>& cells)
{
    for (size_t c = 0; c < cells.size(); ++c)
        ASSERT_TRUE(g->enterText(static_cast<int>(c) + 1, row, cells[c])) << cells[c];
}

TEST_F(HeightnetWindowsTest, EditorWritesTabsAndClosesWithTheEndLine)
{
    frmLevelData editor(state);
    editor.load();
    EXPECT_EQ(editor.txtSagyou->text().toStdString(), "水準試験");
    fill(editor.SS1, 1, {"BM1", "10.1234", "3504.6"});
    editor.cmdWrite->click();
    EXPECT_EQ(editor.SS1->GetText(1, 1), "");  // the grid is cleared for the next write
    editor.SSTab->setCurrentIndex(1);
    editor.cmdWrite->click();  // no junctions: the empty write
    editor.SSTab->setCurrentIndex(2);
    for (int r = 1; r <= 10; ++r)
        fill(editor.SS3, r, {"P" + std::to_string(r), r == 10 ? "" : "0.100", "1.0000", "1.0000", "山田"});
    editor.cmdWrite->click();
    for (QLineEdit* box : {editor.Text1, editor.Text2, editor.Text3})
        EXPECT_EQ(box->text().toStdString(), "2");

    const auto lines = dataLines();
    ASSERT_EQ(lines.size(), 4u + 3u + 12u);
    EXPECT_EQ(lines[3], "    2, BM1       ,   10.1234, 3504.6,");
    EXPECT_EQ(lines[4], control::levelJunctionHeader(3));
    EXPECT_EQ(lines[7], "    6, 1,路線");

    ScopedDialogs dialogs;
    expectClose(dialogs, ui::Answer::Yes);
    EXPECT_TRUE(editor.unload());
    const auto closed = dataLines();
    ASSERT_EQ(closed.size(), lines.size() + 1);
    EXPECT_EQ(closed.back(), control::levelEndLine(18));
    const auto d = control::readLevelData(siteFolder());
    ASSERT_EQ(d.routes.size(), 1u);
    EXPECT_EQ(d.routes[0].sections.size(), 10u);
}

// Each tab's rows end at the first row without a point name (column 2 of the routes with
// dates): a row typed below it, or values in a row without a name above named rows, are
// refused naming the row and the column, and nothing is written.
TEST_F(HeightnetWindowsTest, ARowLeftOutBelowTheFirstEmptyNameIsRefused)
{
    struct Case {
        int tab;
        std::vector<std::pair<int, std::vector<std::string>>> rows;
        int nameCol;
    };
    const Case cases[] = {
        {0, {{1, {"BM1", "10.1234", "3504.6"}}, {3, {"BM3", "11.5"}}}, 1},
        {2, {{1, {"P1", "0.100", "1.0000", "1.0000"}}, {2, {"", "0.200", "1.0000"}}, {3, {"P3"}}}, 1},
        {4, {{1, {"1997.0806", "P1", "0.100"}}, {2, {"1997.0807"}}}, 2},
    };
    ScopedDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        frmLevelData editor(state);
        editor.load();
        editor.SSTab->setCurrentIndex(c.tab);
        ui::Grid* g = editor.currentGrid();
        for (const auto& [row, texts] : c.rows)
            fill(g, row, texts);
        dialogs->expectMessage(ui::Answer::OK, "入力エラー",
                               HasSubstr("2 行目の「" + g->colHeader(c.nameCol) + "」が空欄です"));
        editor.cmdWrite->click();
        EXPECT_EQ(g->ActiveRow(), 2);
        EXPECT_EQ(g->ActiveCol(), c.nameCol);
        EXPECT_FALSE(siteHas("Level_Data.dat"));
    }
}

// Dates are year.month day: a base date of month 13 or a second point, and an observation
// date of day 45, are refused naming the field; nothing is written.
TEST_F(HeightnetWindowsTest, DatesThatAreNoDateAreRefused)
{
    frmLevelData editor(state);
    editor.load();
    fill(editor.SS1, 1, {"BM1", "10.1234", "3504.6"});
    ScopedDialogs dialogs;
    for (const char* date : {"1997.1345", "1997.13.45"}) {
        editor.txtKijunbi->setText(date);
        // The box holds nine characters: "1997.13.45" stands as "1997.13.4", still refused.
        const std::string held = editor.txtKijunbi->text().toStdString();
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr("「観測の基準日」の 「" + held + "」"));
        editor.cmdWrite->click();
    }
    EXPECT_FALSE(siteHas("Level_Data.dat"));
    EXPECT_FALSE(editor.SS5->enterText(1, 1, "1997.0845"));
    EXPECT_TRUE(editor.SS5->enterText(1, 1, "１９９７．０８０６"));
    EXPECT_EQ(editor.SS5->GetText(1, 1), "1997.0806");
    editor.txtKijunbi->setText("１９９７．０８０６");
    editor.cmdWrite->click();
    EXPECT_TRUE(siteHas("Level_Data.dat"));
    expectClose(dialogs, ui::Answer::Yes);
    EXPECT_TRUE(editor.unload());
}

// A latitude is degrees and minutes: 60 minutes, typed into the cell and still being edited
// as 書き込み is pressed, is refused naming the cell; nothing is written.
TEST_F(HeightnetWindowsTest, LatitudeOfSixtyMinutesIsRefused)
{
    frmLevelData editor(state);
    editor.load();
    editor.showModeless();
    editor.activateWindow();
    ui::testing::keyboard::clickInto(editor.SS1);
    editor.SS1->SetActiveCell(1, 1);
    for (const char* cell : {"BM1", "10.1234"}) {
        ui::testing::keyboard::type(cell);
        ui::testing::keyboard::press(Qt::Key_Tab);
    }
    ScopedDialogs dialogs;
    for (const char* latitude : {"3560.0", "3504,6"}) {
        ui::testing::keyboard::type(latitude);
        dialogs->expectMessage(ui::Answer::OK, "入力エラー",
                               HasSubstr(std::string("1 行目の「緯　度」の 「") + latitude + "」"));
        QTest::mouseClick(editor.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(siteHas("Level_Data.dat")) << latitude;
        ui::testing::keyboard::press(Qt::Key_Escape);
    }
    ui::testing::keyboard::type("３５０４．６");
    QTest::mouseClick(editor.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    const auto lines = dataLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[3], "    2, BM1       ,   10.1234, 3504.6,");
    expectClose(dialogs, ui::Answer::Yes);
    EXPECT_TRUE(editor.unload());
}

// The route line holds 6 columns of the route's name: a full-width name the box takes by
// its characters but the file cannot hold is refused naming the box, never cut.
TEST_F(HeightnetWindowsTest, ARouteNameLongerThanItsLineIsRefused)
{
    frmLevelData editor(state);
    editor.load();
    editor.showModeless();
    editor.activateWindow();
    editor.SSTab->setCurrentIndex(2);
    fill(editor.SS3, 1, {"P1", "0.100", "1.0000", "1.0000", "山田"});
    QLineEdit* route = editor.routeBox(2);
    ui::testing::keyboard::clickInto(route);
    ui::testing::keyboard::retypeInto(route, "路線ＡＢ");
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "入力エラー",
                           AllOf(HasSubstr("「路線」の 「路線ＡＢ」 は長すぎて"), HasSubstr("半角 6 文字（全角 3 文字）以内")));
    QTest::mouseClick(editor.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(siteHas("Level_Data.dat"));
    EXPECT_TRUE(ui::testing::keyboard::hasFocus(route));
    ui::testing::keyboard::retypeInto(route, "路線Ａ");
    QTest::mouseClick(editor.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_THAT(dataLines(), ::testing::Contains(::testing::EndsWith(", 路線Ａ,路線")));
    expectClose(dialogs, ui::Answer::Yes);
    EXPECT_TRUE(editor.unload());
}

// The work name heads the data file: a character CP932 cannot hold would be written as
// "?", so it is refused naming the box and nothing is written.
TEST_F(HeightnetWindowsTest, AWorkNameTheFileCannotHoldIsRefused)
{
    frmLevelData editor(state);
    editor.load();
    editor.showModeless();
    editor.activateWindow();
    fill(editor.SS1, 1, {"BM1", "10.1234", "3504.6"});
    ui::testing::keyboard::clickInto(editor.txtSagyou);
    ui::testing::keyboard::retypeInto(editor.txtSagyou, "𠮷田水準");
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "入力エラー", HasSubstr("「作業名」"));
    QTest::mouseClick(editor.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(siteHas("Level_Data.dat"));
    EXPECT_TRUE(ui::testing::keyboard::hasFocus(editor.txtSagyou));
    ui::testing::keyboard::retypeInto(editor.txtSagyou, "吉田水準");
    QTest::mouseClick(editor.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_THAT(dataLines(), ::testing::Contains(HasSubstr("吉田水準")));
    expectClose(dialogs, ui::Answer::Yes);
    EXPECT_TRUE(editor.unload());
}

TEST_F(HeightnetWindowsTest, ClosingWithNoKeepsTheEditorAndTheFile)
{
    frmLevelData editor(state);
    editor.load();
    editor.SSTab->setCurrentIndex(1);
    editor.cmdWrite->click();  // three lines, no banner yet
    ScopedDialogs dialogs;
    expectClose(dialogs, ui::Answer::No);
    EXPECT_FALSE(editor.unload());
    EXPECT_TRUE(editor.isLoaded());
    EXPECT_EQ(dataLines().size(), 3u);  // "No" loses nothing
    // "Yes" right away: the end line makes four lines, which stay.
    expectClose(dialogs, ui::Answer::Yes);
    EXPECT_TRUE(editor.unload());
    EXPECT_EQ(dataLines().size(), 4u);
}

TEST_F(HeightnetWindowsTest, ClosingAnEmptyEditorLeavesNoFile)
{
    frmLevelData editor(state);
    editor.load();
    ScopedDialogs dialogs;
    expectClose(dialogs, ui::Answer::Yes);
    EXPECT_TRUE(editor.unload());
    EXPECT_FALSE(siteHas("Level_Data.dat"));
}

TEST_F(HeightnetWindowsTest, CsvButtonsGoAfterASuccessfulImportOnly)
{
    text::atomicWriteLines(tempPath("r.csv"), {"t", "t", "t", "t", "t", ",,,2019,(3),,,,,,,,,,,0",
                                               ",,,,BM1,,,,,,,,,,,1", "a,,,8.06,,0.5,,1.0,-1.0,,,,,,,",
                                               ",,,,BM2,,,,,,,,,,,2", ",,,,,,,,,,,,,,,"});
    frmLevelData editor(state);
    editor.load();
    editor.SSTab->setCurrentIndex(2);
    ScopedDialogs dialogs;
    dialogs->expectOpenFile("");  // cancelled: nothing happens
    editor.cmdCSVData_1->click();
    EXPECT_TRUE(editor.cmdCSVData_2->isEnabled());
    dialogs->expectOpenFile(tempPath("r.csv").string(), "CSVデータファイル名を指定してください。");
    dialogs->expectMessage(ui::Answer::OK, "観測データ作成");
    editor.cmdCSVData_1->click();
    EXPECT_FALSE(editor.cmdCSVData_2->isEnabled());
    EXPECT_EQ(editor.DataLineNo, 5);
    EXPECT_EQ(dataLines()[0], "    1, 3,路線");
    EXPECT_EQ(dialogs->dialogs()[1].startFolder, site::gs().GenbaFolder);
    expectClose(dialogs, ui::Answer::Yes);
    editor.unload();
}

// A CSV export cut inside a values row, imported from the editor the data step opens:
// the common error box names the file and the line, nothing reaches the levelling data,
// and the import buttons stay for the mended file.
TEST_F(HeightnetWindowsTest, CsvImportOfACutRowIsRefusedNamingTheLine)
{
    text::atomicWriteLines(tempPath("obs.csv"), {"t", "t", "t", "t", "t", ",,,2019,(3),,,,,,,,,,,0",
                                                 ",,,,BM1,,,,,,,,,,,1", "a,,,8.06,,0.5,,1.0,-1.0,,0.3",
                                                 ",,,,BM2,,,,,,,,,,,2", ",,,,,,,,,,,,,,,"});
    frmLevelKansokuData panel(state, nullptr);
    panel.load();
    ScopedModals modals;
    modals.expect<frmLevelData>([&](frmLevelData& editor) {
        editor.SSTab->setCurrentIndex(2);
        {
            ScopedDialogs dialogs;
            dialogs->expectOpenFile(tempPath("obs.csv").string(), "CSVデータファイル名を指定してください。");
            dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ",
                                   ::testing::HasSubstr("obs.csv の 8 行目を読めません。（項目が 16 個のはずが 11 個です）"));
            editor.cmdCSVData_3->click();
        }
        EXPECT_TRUE(editor.cmdCSVData_3->isEnabled());
        EXPECT_EQ(editor.DataLineNo, 1);
        EXPECT_FALSE(siteHas("Level_Data.dat"));
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "水準網データ作成");
        editor.unload();
    });
    panel.cmdDataIn->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_FALSE(siteHas("Level_Data.dat"));
}

// Closed data gone on with from the data step (追加作成), then a workbook export whose
// first point was observed on 30 February: the common box names the CSV file, the line and
// the date, the data stay byte for byte, before and after the editor closes, and the
// import buttons stay for the mended file.
TEST_F(HeightnetWindowsTest, CsvImportOfADateTheCalendarDoesNotHoldLeavesTheData)
{
    control::appendLevelData(siteFolder(), workedLevelData());
    const std::string data = testing_support::fileBytes(sitePath(control::kLevelDataFile));
    text::atomicWriteLines(tempPath("obs.csv"), {"t", "t", "t", "t", "t", ",,,2019,(3),,,,,,,,,,,0",
                                                 ",,,,BM1,,,,,,,,,,,1", "a,,,2.30,,0.5,,1.0,-1.0,,,,,,,",
                                                 ",,,,BM2,,,,,,,,,,,2", ",,,,,,,,,,,,,,,"});
    frmLevelKansokuData panel(state, nullptr);
    panel.load();
    panel.cmdDataIn->click();
    ASSERT_NE(panel.choice(), nullptr);
    ScopedModals modals;
    modals.expect<frmLevelData>([&](frmLevelData& editor) {
        editor.SSTab->setCurrentIndex(2);
        {
            ScopedDialogs dialogs;
            dialogs->expectOpenFile(tempPath("obs.csv").string(), "CSVデータファイル名を指定してください。");
            dialogs->expectMessage(
                ui::Answer::OK, "ｴﾗｰ",
                HasSubstr("obs.csv の 8 行目を読めません。（測点 BM1 の観測日「2019.0230」が読めません）"));
            editor.cmdCSVData_3->click();
            dialogs->verifyAllUsed();
        }
        EXPECT_TRUE(editor.cmdCSVData_3->isEnabled());
        EXPECT_EQ(testing_support::fileBytes(sitePath(control::kLevelDataFile)), data);
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "水準網データ作成");
        editor.unload();
    });
    panel.choice()->Option2->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(testing_support::fileBytes(sitePath(control::kLevelDataFile)), data);
}

// Opened by Enter on its step button, the editor is held at its size and opens in the
// first cell of its grid, the cell it shows as active: the first point typed lands there,
// not in the work name.
TEST_F(HeightnetWindowsTest, EditorOpenedByEnterTakesTheFirstPointInItsFirstCell)
{
    namespace keyboard = ui::testing::keyboard;
    frmLevelKansokuData panel(state, nullptr);
    panel.showModeless();
    ScopedModals modals;
    modals.expect<frmLevelData>([&](frmLevelData& e) {
        EXPECT_EQ(e.minimumSize(), e.maximumSize());
        // The surveyor types once the editor is in front: under a window manager that
        // comes a moment after it is shown, and the grid then holds the keyboard.
        EXPECT_TRUE(keyboard::waitForFocus(e.SS1));
        keyboard::type("BM1");
        keyboard::pressEnter();
        EXPECT_EQ(e.SS1->GetText(1, 1), "BM1");
        EXPECT_EQ(e.SS1->ActiveRow(), 1);
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Yes, "水準網データ作成");
        e.unload();
    });
    keyboard::clickInto(panel.cmdDataIn);
    keyboard::pressEnter();
    EXPECT_EQ(modals.pending(), 0u);
}

TEST_F(HeightnetWindowsTest, DataButtonDropsAShortFileAndOffersAppendOnALongerOne)
{
    frmLevelKansokuData panel(state, nullptr);
    panel.load();
    control::appendLevelData(siteFolder(), {"a", "b"});
    {
        ScopedModals modals;
        modals.expect<frmLevelData>([&](frmLevelData& e) {
            EXPECT_FALSE(siteHas("Level_Data.dat"));
            ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::Yes, "水準網データ作成");
            e.unload();
        });
        panel.cmdDataIn->click();
    }
    std::vector<std::string> data = control::levelBannerLines("w");
    data.push_back(control::levelJunctionHeader(2));
    data.push_back(control::levelEndLine(3));
    control::appendLevelData(siteFolder(), data);
    panel.cmdDataIn->click();
    ASSERT_NE(panel.choice(), nullptr);
    const auto closed = dataLines();
    {
        // Closed without a block added: the data keep their own end line.
        ScopedModals modals;
        modals.expect<frmLevelData>([&](frmLevelData& e) {
            EXPECT_EQ(dataLines(), closed);
            ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::Yes, "水準網データ作成");
            e.unload();
        });
        panel.choice()->Option2->click();
    }
    EXPECT_EQ(dataLines(), closed);

    panel.cmdDataIn->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::Cancel, "水準網 観測データ作成", "今までの観測データが失われます。");
        panel.choice()->Option1->click();
    }
    EXPECT_EQ(dataLines(), closed);
    ASSERT_NE(panel.choice(), nullptr);

    // A route written: the end line goes with it, the route follows the data, numbered from
    // 1 again, and closing adds the end line after it.
    {
        ScopedModals modals;
        modals.expect<frmLevelData>([&](frmLevelData& e) {
            e.SSTab->setCurrentIndex(2);
            ASSERT_TRUE(e.SS3->enterText(1, 1, "A"));
            ASSERT_TRUE(e.SS3->enterText(2, 1, "1.0"));
            ASSERT_TRUE(e.SS3->enterText(3, 1, "0.5"));
            ASSERT_TRUE(e.SS3->enterText(4, 1, "0.5"));
            ASSERT_TRUE(e.SS3->enterText(1, 2, "J"));
            e.cmdWrite->click();
            EXPECT_EQ(dataLines().size(), 8u);
            ScopedDialogs dialogs;
            dialogs->expectMessage(ui::Answer::Yes, "水準網データ作成");
            e.unload();
        });
        panel.choice()->Option2->click();
    }
    const auto lines = dataLines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              std::vector<std::string>(closed.begin(), closed.begin() + 4));
    EXPECT_EQ(lines[4], control::levelRouteLine(1, "1"));
    EXPECT_EQ(lines.back(), control::levelEndLine(5));
}

TEST_F(HeightnetWindowsTest, FieldBookCopyAndAMissingTemplate)
{
    state.SheetKind = 1;
    frmLevelKansokuSeika sheets(state, nullptr);
    sheets.load();
    EXPECT_EQ(sheets.caption(), "水準測量手簿の作成");
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("53"));
    sheets.cmdSinki->click();  // no template: the error box, no "作成終了"
    EXPECT_FALSE(siteHas(LevelSheets::FieldBookCopy));

    testing_support::putBytes(programFolder() / LevelSheets::FieldBookTemplate, "BOOK");
    testing_support::putBytes(sitePath(LevelSheets::FieldBookCopy), "EDITED");
    dialogs->expectMessage(ui::Answer::Cancel, "水準測量手簿の作成", "今までの編集済みの水準測量手簿が失われます。");
    sheets.cmdSinki->click();
    EXPECT_EQ(testing_support::fileBytes(sitePath(LevelSheets::FieldBookCopy)), "EDITED");
    dialogs->expectMessage(ui::Answer::OK, "水準測量手簿の作成");
    dialogs->expectMessage(ui::Answer::OK, "観測手簿作成", "作成終了");
    sheets.cmdSinki->click();
    EXPECT_EQ(testing_support::fileBytes(sitePath(LevelSheets::FieldBookCopy)), "BOOK");
}

TEST_F(HeightnetWindowsTest, ResultTableTakesTheTemplateOfItsDecimals)
{
    testing_support::putBytes(programFolder() / LevelSheets::ResultTemplate4, "FOUR");
    testing_support::putBytes(programFolder() / LevelSheets::ResultTemplate3, "THREE");
    state.SheetKind = 2;
    frmLevelKansokuSeika sheets(state, nullptr);
    sheets.load();
    sheets.cmdSinki->click();  // no site copy: no question
    ASSERT_NE(sheets.decimalsWindow(), nullptr);
    EXPECT_EQ(sheets.decimalsWindow()->lblMSG->text().toStdString(), "新規に観測成果表を作成します。");
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "観測成果表作成", "作成終了");
    sheets.decimalsWindow()->Option1->click();
    EXPECT_EQ(state.LevelDecimals, 3);
    EXPECT_EQ(testing_support::fileBytes(sitePath(LevelSheets::ResultCopy)), "THREE");

    dialogs->expectMessage(ui::Answer::OK, "観測成果表作成", "今までの編集済みの観測成果表が失われます。");
    sheets.cmdSinki->click();
    ASSERT_NE(sheets.decimalsWindow(), nullptr);
    EXPECT_EQ(sheets.decimalsWindow()->lblMSG->text().toStdString(), "今までの編集済みの観測成果表が失われます。");
    dialogs->expectMessage(ui::Answer::OK, "観測成果表作成", "作成終了");
    sheets.decimalsWindow()->Option2->click();
    EXPECT_EQ(testing_support::fileBytes(sitePath(LevelSheets::ResultCopy)), "FOUR");

    // A missing template keeps the copy and reports the error instead of "作成終了".
    std::filesystem::remove(programFolder() / LevelSheets::ResultTemplate3);
    dialogs->expectMessage(ui::Answer::OK, "観測成果表作成");
    sheets.cmdSinki->click();
    dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    sheets.decimalsWindow()->Option1->click();
    EXPECT_EQ(testing_support::fileBytes(sitePath(LevelSheets::ResultCopy)), "FOUR");
}

TEST_F(HeightnetWindowsTest, ResultsListOpensEachEntryInItsProgram)
{
    ScopedLauncher launcher;
    site::writeExcelPath("/usr/bin/calc");
    site::writeAcrobatPath("/usr/bin/pdf");
    frmLevelKekkaLis list;
    list.load();
    ASSERT_EQ(list.List1->count(), 12);
    EXPECT_EQ(list.List1->item(8)->text().toStdString(), " 9.地盤沈下調査水準測量成果表");
    testing_support::putBytes(sitePath("Level_Tenken.txt"), "x");
    list.List1_Click(3);
    list.List1_Click(2);
    list.List1_Click(0);
    ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "平均成果表（変動量）", HasSubstr("ファイルがありません。"));
    list.List1_Click(8);
    const auto& l = launcher.recorder()->launches;
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].arguments.back(), site::gs().GenbaFolder + "Level_Data.dat");
    EXPECT_EQ(l[1].arguments.back(), site::gs().GenbaFolder + "水準測量観測成果表.xls");
    EXPECT_EQ(l[2].arguments.back(), site::gs().ProgramFolder + "Level_Tenken.pdf");
    // The check book is made read-only before anything opens.
    EXPECT_EQ(std::filesystem::status(sitePath("Level_Tenken.txt")).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

}  // namespace
}  // namespace zv::heightnet::testing
