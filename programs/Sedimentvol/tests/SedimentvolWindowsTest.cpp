// The sedimentation volume program as the surveyor clicks it: the frame and its step
// panel, the previous-survey entry writing SedimentvolData.dat, the calculation window
// writing Sedimentvol.csv beside a fresh copy of the results book, and the spreadsheet
// program opening both.
#include "FaultInjection.h"
#include "frmSedimentvolData.h"
#include "frmSedimentvolKeisan.h"
#include "hydraulics/bas_SedimentvolKeisan.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "SedimentvolFixture.h"
#include "site/ProgramSettings.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace zv::sedimentvol::tests {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

// These names are spelled out here and do not follow the constants of the program, so a renamed
// file shows up as a failing test.
constexpr const char* kDataFile = "SedimentvolData.dat";
constexpr const char* kTable = "Sedimentvol.csv";
constexpr const char* kBook = "堆砂量計算成果表.xls";

// Covers grid columns 1, 2 and 5; lowest bed and mean bed stay empty. The members are bare
// pointers, so the strings behind them must outlive the entry.
struct Marker {
    const char* name;
    const char* reference;
    const char* area;
};

class SedimentvolWindows : public SedimentvolTest {
protected:
    // "前回データの作成" with the entry window filled with these markers and written.
    void enterPrevious(frmSedimentvol* panel, const std::vector<Marker>& markers, const char* yearMonth)
    {
        ScopedModals modals;
        // The entry window is modal and runs inside the click on cmdData, so the code that fills
        // it has to be registered before that click. When the click returns, the window has been
        // filled, written and closed.
        modals.expect<frmSedimentvolData>([&](frmSedimentvolData& f) {
            f.txtDate->setText(yearMonth);
            for (size_t i = 0; i < markers.size(); ++i) {
                // Grid rows count from 1 and enterText takes the column before the row: markers[0]
                // goes to row 1.
                const int row = static_cast<int>(i + 1);
                EXPECT_TRUE(f.SS1->enterText(1, row, markers[i].name));
                EXPECT_TRUE(f.SS1->enterText(2, row, markers[i].reference));
                EXPECT_TRUE(f.SS1->enterText(5, row, markers[i].area));
            }
            f.cmdWrite->click();
            // A refused entry leaves the window open, so an unloaded window is the sign that the
            // write was accepted.
            EXPECT_FALSE(f.isLoaded());
        });
        panel->cmdData->click();
        EXPECT_EQ(modals.pending(), 0u);
    }

    // "堆砂量計算" and the water-system name and current month typed.
    frmSedimentvolKeisan* openCalculation(frmSedimentvol* panel, const char* suikei = "利根川", const char* month = "6.10")
    {
        panel->cmdKeisan->click();
        frmSedimentvolKeisan* k = panel->calculationWindow();
        // The panel has no calculation window when the step was refused, so callers check the
        // result for null before using it. The default month "6.10" is era year 6 plus 10 / 100,
        // printed in the table as 6年10月.
        if (k) {
            k->txtSuikei->setText(suikei);
            k->txtDate2->setText(month);
        }
        return k;
    }
};

TEST_F(SedimentvolWindows, FrameShowsTheFourSteps)
{
    frmSedimentvol* panel = start();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(frame_->caption(), "河川堆砂量計算  " + site::gs().GenbaFolder);
    EXPECT_EQ(panel->caption(), "河川堆砂量計算");
    std::vector<std::string> captions;
    for (QPushButton* b : {panel->cmdData, panel->cmdDataHyouzi, panel->cmdKeisan, panel->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ElementsAre("前回データの作成", "前回データの修正・出力", "堆砂量計算", "終了"));

    // Before any previous data the calculation step opens nothing.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "堆砂量計算",
                               "堆砂量データがありません。\n\n「前回データの作成」 からやり直してください。");
        panel->cmdKeisan->click();
    }
    EXPECT_EQ(panel->calculationWindow(), nullptr);
    // The green background marks the step last pressed, even when that step opened nothing.
    // Pressing the correction step below moves it from SSPanel3 to SSPanel2.
    EXPECT_EQ(ui::backColor(panel->SSPanel3), ui::vbGreen);

    // The correction step hands the data file to the viewer.
    ScopedLauncher launcher;
    panel->cmdDataHyouzi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    // The folder and the file name are joined without a separator, so this also relies on
    // GenbaFolder ending in one.
    EXPECT_EQ(launcher.recorder()->launches[0].arguments.back(), site::gs().GenbaFolder + kDataFile);
    EXPECT_EQ(ui::backColor(panel->SSPanel2), ui::vbGreen);
    EXPECT_NE(ui::backColor(panel->SSPanel3), ui::vbGreen);

    panel->cmdEnd->click();
    EXPECT_FALSE(frame_->isLoaded());
}

// The previous survey's year and month is a number of 2 decimals, the river name text a
// CP932 file holds: each is refused naming it and nothing is written; full-width digits
// are written as ASCII.
TEST_F(SedimentvolWindows, PreviousDataRefusesAMonthOrARiverNameTheFileCannotHold)
{
    // The entry window puts this stored route name into its river name box when it opens.
    corridor::bas_RD_RosenMei::WriteRouteName(2, "鬼怒川");
    writeResults({{"No.0", 0, 10}});
    frmSedimentvol* panel = start();
    namespace keyboard = ui::testing::keyboard;
    ScopedModals modals;
    modals.expect<frmSedimentvolData>([&](frmSedimentvolData& f) {
        EXPECT_TRUE(f.SS1->enterText(1, 1, "No.0"));
        EXPECT_TRUE(f.SS1->enterText(2, 1, "11"));
        EXPECT_TRUE(f.SS1->enterText(5, 1, "100"));
        ScopedDialogs dialogs;
        // Each value breaks the year.month form in its own way: a comma for the point, a trailing
        // letter, three decimals, month 13 and month 0.
        for (const char* typed : {"1,05", "1.5a", "1.055", "1.13", "1.00"}) {
            // Real clicks and keys are used because the entry rule works on what is typed and on
            // leaving the box. One message is scripted for each value, although the click on
            // cmdWrite both leaves the box and asks for the write.
            keyboard::clickInto(f.txtDate);
            keyboard::retypeInto(f.txtDate, typed);
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「前回測量年月」の 「") + typed + "」"));
            QTest::mouseClick(f.cmdWrite, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(siteHas(kDataFile)) << typed;
        }
        keyboard::retypeInto(f.txtDate, "１．０５");
        // 𠮷 lies outside CP932, unlike the common form 吉. Only the river name is complained of
        // here, which also shows that the full-width month typed just before was accepted.
        f.txtKasenMei->setPlainText("𠮷川");
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「河川名」の「𠮷」"));
        QTest::mouseClick(f.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(siteHas(kDataFile));
        f.txtKasenMei->setPlainText("鬼怒川");
        QTest::mouseClick(f.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(f.isLoaded());
    });
    panel->cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_THAT(siteLines(kDataFile), ::testing::Contains("前回測量年月=, 1.05"));
}

// The markers end at the first row without a name: a marker typed below it is refused
// naming the row and the column and nothing is written; with the gap filled the data go in.
TEST_F(SedimentvolWindows, PreviousDataRefusesARowLeftOutBelowTheFirstEmptyName)
{
    corridor::bas_RD_RosenMei::WriteRouteName(2, "鬼怒川");
    writeResults({{"No.0", 0, 10}});
    frmSedimentvol* panel = start();
    ScopedModals modals;
    modals.expect<frmSedimentvolData>([&](frmSedimentvolData& f) {
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(f.SS1->GetText(1, r), "") << r;
        // Rows 1 and 3 are filled and row 2 is left blank. If the write simply stopped at the
        // first empty name, No.2 would be lost without a word, so the message has to name row 2
        // and not row 3.
        EXPECT_TRUE(f.SS1->enterText(1, 1, "No.0"));
        EXPECT_TRUE(f.SS1->enterText(2, 1, "11"));
        EXPECT_TRUE(f.SS1->enterText(1, 3, "No.2"));
        EXPECT_TRUE(f.SS1->enterText(2, 3, "13"));
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               HasSubstr("2 行目の「" + f.SS1->colHeader(1) + "」が空欄です"));
        QTest::mouseClick(f.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(siteHas(kDataFile));
        EXPECT_TRUE(f.isLoaded());
        // Only the name is needed to close the gap. Row 2 still has no reference elevation, and
        // the write goes through.
        EXPECT_TRUE(f.SS1->enterText(1, 2, "No.1"));
        QTest::mouseClick(f.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(f.isLoaded());
    });
    panel->cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_TRUE(siteHas(kDataFile));
}

// Follows one set of numbers through the whole program: all five grid columns into the data file,
// that file together with the section results into the table, and the template into the book. The
// checks are exact text, so a changed field width or column order fails here.
TEST_F(SedimentvolWindows, PreviousDataThenTheTableAndTheBook)
{
    corridor::bas_RD_RosenMei::WriteRouteName(2, "鬼怒川");
    // With the bed at 1 and the reference at 11 the current areas are 10 x 10 = 100 for No.0 and
    // 10 x 12 = 120 for No.1.
    writeResults({{"No.0", 0, 10}, {"No.1", 50, 12}});
    installTemplate("TEMPLATE");
    frmSedimentvol* panel = start();

    ScopedModals modals;
    modals.expect<frmSedimentvolData>([&](frmSedimentvolData& f) {
        EXPECT_EQ(f.txtSagyou->text().toStdString(), "堆砂試験");
        EXPECT_FALSE(f.txtSagyou->isEnabled());
        EXPECT_EQ(f.txtFileName->text().toStdString(), kDataFile);
        EXPECT_FALSE(f.txtFileName->isEnabled());
        EXPECT_EQ(f.txtKasenMei->toPlainText().toStdString(), "鬼怒川");
        EXPECT_EQ(f.lblNengetu->text().toStdString(), "[ 令和元年５月 → 1.05 ]");
        f.txtDate->setText("1.05");
        const char* rows[2][5] = {{"No.0", "11", "0.8", "1.5", "120"}, {"No.1", "11", "0.9", "1.6", "130"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 5; ++c)
                EXPECT_TRUE(f.SS1->enterText(c + 1, r + 1, rows[r][c]));
        f.cmdWrite->click();
        EXPECT_FALSE(f.isLoaded());
    });
    panel->cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);
    // The names are padded to ten characters and the numbers right-aligned to ten. The first three
    // values carry two decimals and the area one.
    EXPECT_THAT(siteLines(kDataFile),
                ElementsAre(HasSubstr("河川堆砂量計算データ作成"), "作業名 ： 堆砂試験", "河川名 ： 鬼怒川",
                            "前回測量年月=, 1.05", HasSubstr("距離標名"),
                            "    1, No.0      ,     11.00,      0.80,      1.50,     120.0,",
                            "    2, No.1      ,     11.00,      0.90,      1.60,     130.0,"));

    frmSedimentvolKeisan* k = openCalculation(panel);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->txtSagyou->text().toStdString(), "堆砂試験");
    EXPECT_EQ(k->txtSisen->text().toStdString(), "鬼怒川");
    EXPECT_FALSE(k->txtSisen->isEnabled());
    EXPECT_TRUE(k->Check1->isChecked());
    EXPECT_EQ(k->lblNengetu->text().toStdString(), "[ 令和元年５月 → 1.05 ]");
    {
        ScopedDialogs dialogs;
        // The overwrite warning comes on each run that passes the input checks, even now, when the
        // site has no results book yet. The completion box follows only after the table and the
        // book have reached the site.
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成", "今までの 編集済み「堆砂量計算成果表」が失われます。");
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成",
                               AllOf(HasSubstr("作成ファイル( Sedimentvol.csv ) が 1ﾍﾟｰｼﾞ分作成されました。"),
                                     HasSubstr("基本シートを 1ﾍﾟｰｼﾞ分作成して終了します。")));
        k->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
        EXPECT_EQ(dialogs->records().back().icon, ui::Icon::Information);
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(kBook)), "TEMPLATE");
    const auto table = siteLines(kTable);
    // The last line is the total and the one before it is No.1. A single station gives eight
    // lines, as the missing-template test shows.
    ASSERT_EQ(table.size(), 9u);
    EXPECT_EQ(table[1], ",水系名,利根川,,支川（ダム）名,,鬼怒川,,測量年月日,, 6年10月,,求積方法,,座標求積法,,,");
    // Previous and current values stand in pairs. Areas 130 and 120 are averaged with those of
    // No.0, giving (120 + 130) / 2 = 125 and (100 + 120) / 2 = 110. Over 50 m that makes 6250 and
    // 5500, and the previous volume less the current one is 750, so a positive figure means the
    // space below the reference has shrunk.
    EXPECT_THAT(fields(table[7]), ElementsAre("No.1", "   11.00", "   12.500", "   12.800", "    0.90", "    1.00",
                                              "    1.60", "    1.00", " 12.00", "    130.0", "    120.0", "    125.0",
                                              "    110.0", "  50", "6250", "5500", "750", ""));
    EXPECT_EQ(table[8], ",,,,,,,,,,,,,合計,6250,5500,750,");

    // Both open in the spreadsheet program; the window stays beside the panel.
    ScopedLauncher launcher;
    // The launcher only records what would be started, so the path need not exist on the test
    // machine.
    site::writeExcelPath("/usr/bin/calc");
    k->cmdCSV->click();
    k->cmdXLS->click();
    const auto& l = launcher.recorder()->launches;
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].program, "/usr/bin/calc");
    EXPECT_EQ(l[0].arguments.back(), site::gs().GenbaFolder + kTable);
    EXPECT_EQ(l[1].arguments.back(), site::gs().GenbaFolder + kBook);
    EXPECT_EQ(panel->calculationWindow(), k);

    // Another step closes the calculation window.
    panel->cmdDataHyouzi->click();
    EXPECT_EQ(panel->calculationWindow(), nullptr);
}

// The first entry goes through without a question because there is no data file yet; the question
// comes only once earlier data would be lost. The table is planted as well, since it was
// calculated from those data and has to go with them.
TEST_F(SedimentvolWindows, NewPreviousDataAskFirst)
{
    writeResults({{"No.0", 0}});
    frmSedimentvol* panel = start();
    enterPrevious(panel, {{"No.0", "11", "100"}}, "1.05");
    testing_support::putBytes(sitePath(kTable), "old table");

    // Cancel keeps both files and opens nothing.
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "堆砂量データ作成", "今までの前回データが失われます。");
        panel->cmdData->click();
    }
    EXPECT_TRUE(siteHas(kDataFile));
    EXPECT_TRUE(siteHas(kTable));

    // OK removes both before the entry window opens; ＣＡＮ writes nothing.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "堆砂量データ作成", "今までの前回データが失われます。");
    ScopedModals modals;
    modals.expect<frmSedimentvolData>([&](frmSedimentvolData& f) {
        EXPECT_FALSE(siteHas(kDataFile));
        EXPECT_FALSE(siteHas(kTable));
        f.cmdEnd->click();
    });
    panel->cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);
    // The OK is final: leaving the entry window without writing does not bring the earlier data
    // back.
    EXPECT_FALSE(siteHas(kDataFile));
}

// Commas are refused because both names become fields of comma-separated files. The second half
// guards row kRows, the one an inserted row would push out of the grid.
TEST_F(SedimentvolWindows, EntryRefusesCommasAndKeepsTheLastRow)
{
    frmSedimentvol* panel = start();
    ScopedModals modals;
    modals.expect<frmSedimentvolData>([&](frmSedimentvolData& f) {
        ScopedDialogs dialogs;
        f.txtKasenMei->setPlainText("鬼怒川,上流");
        f.SS1->enterText(1, 1, "No.0");
        dialogs->expectMessage(Answer::OK, "堆砂量データ作成", "河川名に「,」は使用できません。");
        f.cmdWrite->click();
        f.txtKasenMei->setPlainText("鬼怒川");
        f.SS1->enterText(1, 2, "No,1");
        dialogs->expectMessage(Answer::OK, "堆砂量データ作成", "距離標名に「,」は使用できません。");
        f.cmdWrite->click();
        EXPECT_TRUE(f.isLoaded());
        EXPECT_FALSE(siteHas(kDataFile));
        // The refusal leaves the active cell on the row with the bad name, so the surveyor lands
        // on what has to be corrected.
        EXPECT_EQ(f.SS1->ActiveRow(), 2);

        // A row inserted above would push the last row's marker off the grid.
        f.SS1->enterText(1, frmSedimentvolData::kRows, "No.499");
        f.SS1->SetActiveCell(1, 1);
        dialogs->expectMessage(Answer::OK, "堆砂量データ作成", HasSubstr("行を追加できません"));
        f.cmdTuika->click();
        EXPECT_EQ(f.SS1->GetText(1, frmSedimentvolData::kRows), "No.499");
        EXPECT_EQ(f.SS1->GetText(1, 1), "No.0");
        // Clearing row 2 moves the rows below it up, so No.499 leaves the last row and the insert
        // is no longer refused. The insert then pushes it back to row 500 and leaves row 2 empty.
        f.SS1->SetActiveCell(1, 2);
        f.cmdOneClear->click();
        f.cmdTuika->click();
        EXPECT_EQ(f.SS1->GetText(1, 1), "No.0");
        EXPECT_EQ(f.SS1->GetText(1, 2), "");
        EXPECT_EQ(f.SS1->GetText(1, frmSedimentvolData::kRows), "No.499");
        f.cmdEnd->click();
    });
    panel->cmdData->click();
    EXPECT_EQ(modals.pending(), 0u);
}

TEST_F(SedimentvolWindows, TheRunChecksItsInputsFirst)
{
    writeResults({{"No.0", 0}, {"No.1", 50}});
    installTemplate("TEMPLATE");
    frmSedimentvol* panel = start();
    enterPrevious(panel, {{"No.0", "11", "100"}, {"No.1", "11", "100"}}, "1.05");
    // Both files are planted after the entry window has run and hold recognisable bytes, so the
    // checks after Cancel can tell an untouched file from a rewritten one.
    testing_support::putBytes(sitePath(kBook), "edited book");
    testing_support::putBytes(sitePath(kTable), "old table");
    frmSedimentvolKeisan* k = openCalculation(panel, "   ", "6.10");
    ASSERT_NE(k, nullptr);
    struct Case {
        const char* suikei;
        const char* month;
        const char* message;
    };
    // One box is wrong at a time, so each message can come from its own check only. The title
    // 入力データ belongs to the checks in cmdStart_Click; the entry rules of the boxes use 入力エラー. A
    // month of blanks gets past the entry rule and is caught by the trimmed check.
    for (const Case c : {Case{"   ", "6.10", "水系名を入力してください。"}, Case{"利根川", " ", "今回測量月日を入力してください。"},
                         Case{"利根,川", "6.10", "水系名に「,」は使用できません。"}}) {
        SCOPED_TRACE(c.message);
        k->txtSuikei->setText(c.suikei);
        k->txtDate2->setText(c.month);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力データ", c.message);
        k->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
    }
    // Cancel at the overwrite warning changes nothing.
    k->txtSuikei->setText("利根川");
    k->txtDate2->setText("3.10");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "堆砂量計算成果表作成");
        k->cmdStart->click();
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(kBook)), "edited book");
    EXPECT_EQ(testing_support::fileBytes(sitePath(kTable)), "old table");

    // Unchecked comparison: no previous values even though the data hold them.
    k->Check1->setChecked(false);
    {
        ScopedDialogs dialogs;
        // The first box is the overwrite warning, the second the completion.
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成");
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成");
        k->cmdStart->click();
    }
    const auto table = siteLines(kTable);
    ASSERT_EQ(table.size(), 9u);
    EXPECT_EQ(fields(table[1])[10], " 3年10月");
    // Column 4 keeps its width as eight blanks, while the previous area in column 9 and the
    // difference in column 16 are empty fields. A reader of the table has to accept both forms of
    // no value.
    EXPECT_EQ(fields(table[5])[4], "        ");
    EXPECT_EQ(fields(table[7])[9], "");
    EXPECT_EQ(fields(table[7])[16], "");
}

// The water system and the month typed as a surveyor types them, Enter walking to 計算開始:
// a month that is no year.month of its box and a name the table cannot hold are refused
// naming the box as it is left, and nothing is calculated; full-width digits are taken
// as ASCII.
TEST_F(SedimentvolWindows, TheRunRefusesAMonthOrNameThatIsNoValueOfItsBox)
{
    namespace keyboard = ui::testing::keyboard;
    writeResults({{"No.0", 0}, {"No.1", 50}});
    installTemplate("TEMPLATE");
    frmSedimentvol* panel = start();
    enterPrevious(panel, {{"No.0", "11", "100"}, {"No.1", "11", "100"}}, "1.05");
    frmSedimentvolKeisan* k = openCalculation(panel, "利根川", "6.10");
    ASSERT_NE(k, nullptr);
    ScopedDialogs dialogs;
    // Enter tries to leave the box, which sets off the entry rule. The refusal must hand the focus
    // back, and the next case depends on that: it types into the same box without clicking it
    // again. Checking the script after each case keeps an unused message from serving the next
    // one.
    const auto refused = [&](QLineEdit* box, const char* typed, const std::string& named) {
        keyboard::retypeInto(box, typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(box)) << typed;
        EXPECT_FALSE(siteHas(kTable)) << typed;
    };
    keyboard::clickInto(k->txtSuikei);
    refused(k->txtSuikei, "𠮷野川", "「水系名」の「𠮷」");
    keyboard::retypeInto(k->txtSuikei, "利根川");
    // With an accepted name, Enter moves on to the month box, where the next cases are typed.
    keyboard::pressEnter();
    // Trailing letters, a comma for the point, three decimals and month 13.
    for (const char* typed : {"3.10abc", "3,10", "3.105", "3.13"})
        refused(k->txtDate2, typed, std::string("「今回測量年月」の 「") + typed + "」");
    keyboard::retypeInto(k->txtDate2, "３．１０");
    dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成");
    dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成");
    keyboard::pressEnter(2);   // to 計算開始, and 計算開始
    dialogs->verifyAllUsed();
    EXPECT_EQ(fields(siteLines(kTable)[1])[10], " 3年10月");
}

// No template is installed here. The run treats that one failure as passable: the staged table
// still reaches the site, and the box about the missing form comes between the warning and the
// completion.
TEST_F(SedimentvolWindows, AMissingTemplateIsToldAndTheTableStillWritten)
{
    writeResults({{"No.0", 0}});
    frmSedimentvol* panel = start();
    enterPrevious(panel, {{"No.0", "11", "100"}}, "1.05");
    frmSedimentvolKeisan* k = openCalculation(panel);
    ASSERT_NE(k, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成");
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成",
                               "基本シート ( Sedimentvol.xls ) がプログラムフォルダにありません。");
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成", HasSubstr("1ﾍﾟｰｼﾞ分作成されました"));
        k->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
    }
    EXPECT_FALSE(siteHas(kBook));
    EXPECT_EQ(siteLines(kTable).size(), 8u);

    // No spreadsheet program is started on the missing book.
    ScopedLauncher launcher;
    // A spreadsheet path is set, so the empty launch list below comes from the check for the
    // missing book and not from a missing program setting.
    site::writeExcelPath("/usr/bin/calc");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "基本シートの表示", HasSubstr("堆砂量計算成果表.xls がありません。"));
        k->cmdXLS->click();
    }
    EXPECT_TRUE(launcher.recorder()->launches.empty());
}

// A run that stops after its question (a marker that does not match its station) leaves
// the user's edited book and the earlier table byte for byte.
TEST_F(SedimentvolWindows, AStoppedRunKeepsTheEditedBookAndTheTable)
{
    // The first marker matches its station and the second does not (No.2 against No.1), so the
    // calculation is already under way when it stops. It works on a staged copy of the site, which
    // is dropped when the run reports failure.
    writeResults({{"No.0", 0}, {"No.1", 50}});
    installTemplate("TEMPLATE");
    frmSedimentvol* panel = start();
    enterPrevious(panel, {{"No.0", "11", "100"}, {"No.2", "11", "100"}}, "1.05");
    testing_support::putBytes(sitePath(kBook), "edited book");
    testing_support::putBytes(sitePath(kTable), "earlier table\r\n");
    frmSedimentvolKeisan* k = openCalculation(panel);
    ASSERT_NE(k, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成", HasSubstr("失われます"));
        dialogs->expectMessage(Answer::OK, "データエラー", HasSubstr("が対応しない"));
        k->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(kBook)), "edited book");
    EXPECT_EQ(testing_support::fileBytes(sitePath(kTable)), "earlier table\r\n");
}

// The blank book does not fit on the disk after the table did: one box, and the user's
// edited book and the earlier table stay byte for byte, never a new table beside no book.
TEST_F(SedimentvolWindows, AFullDiskKeepsTheEditedBookAndTheTable)
{
    writeResults({{"No.0", 0}});
    // The template is twice the limit of 50000 bytes set below, while the table of one station
    // stays far under it. The table is therefore written first and the copy of the book is what
    // fails.
    installTemplate(std::string(100000, 'T'));
    frmSedimentvol* panel = start();
    enterPrevious(panel, {{"No.0", "11", "100"}}, "1.05");
    testing_support::putBytes(sitePath(kBook), "edited book");
    testing_support::putBytes(sitePath(kTable), "earlier table\r\n");
    frmSedimentvolKeisan* k = openCalculation(panel);
    ASSERT_NE(k, nullptr);
    // The run first copies the site. A file already over the limit would make that copy fail
    // instead, and the test would no longer reach the step it is about.
    for (const auto& entry : std::filesystem::directory_iterator(siteFolder()))
        ASSERT_LT(entry.file_size(), 50000u) << entry.path();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成", HasSubstr("失われます"));
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"));
        {
            // The limit covers the click alone, so the comparisons and the clean-up afterwards run
            // without it.
            testing_support::FileSizeLimit full(50000);
            k->cmdStart->click();
        }
        EXPECT_EQ(dialogs->pending(), 0u);
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(testing_support::fileBytes(sitePath(kBook)), "edited book");
    EXPECT_EQ(testing_support::fileBytes(sitePath(kTable)), "earlier table\r\n");
}

// A reference elevation left empty in the entry grid is written as ten blanks, which the
// calculation reads as 0 and the table shows empty: the file the window wrote is read,
// not refused.
TEST_F(SedimentvolWindows, AnEmptyReferenceElevationReadsAsZeroAndShowsEmpty)
{
    writeResults({{"No.0", 0}, {"No.1", 50}});
    installTemplate();
    frmSedimentvol* panel = start();
    enterPrevious(panel, {{"No.0", "11", "100"}, {"No.1", "", "100"}}, "1.05");
    // The row is kept because it has a name. Its empty cells still take up their ten characters,
    // so the area stays in its column.
    EXPECT_THAT(siteLines(kDataFile), ::testing::Contains("    2, No.1      ,          ,          ,          ,     100.0,"));
    frmSedimentvolKeisan* k = openCalculation(panel);
    ASSERT_NE(k, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成", HasSubstr("失われます"));
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成", HasSubstr("1ﾍﾟｰｼﾞ分作成されました。"));
        k->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
    }
    const auto table = siteLines(kTable);
    ASSERT_GE(table.size(), 8u);
    const auto row = fields(table[7]);
    ASSERT_GE(row.size(), 2u);
    EXPECT_EQ(row[0], "No.1");
    EXPECT_EQ(row[1], "");
}

// One or two stations fill a single page and thirty need a second. The same page count has to
// appear in both sentences of the completion box, since the surveyor assembles the book from it.
TEST_F(SedimentvolWindows, ThirtyStationsMakeTwoPages)
{
    std::vector<Channel> stations;
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) {
        names.push_back("No." + std::to_string(i));
        stations.push_back({names.back(), 20.0 * i});
    }
    writeResults(stations);
    installTemplate();
    frmSedimentvol* panel = start();
    std::vector<Marker> markers;
    // The markers point into the strings of names, which is complete by now and not changed again.
    // Looping over copies, or adding a name after this, would leave those pointers dangling.
    for (const std::string& n : names)
        markers.push_back({n.c_str(), "11", "100"});
    enterPrevious(panel, markers, "1.05");
    frmSedimentvolKeisan* k = openCalculation(panel);
    ASSERT_NE(k, nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成");
    dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成",
                           AllOf(HasSubstr("作成ファイル( Sedimentvol.csv ) が 2ﾍﾟｰｼﾞ分作成されました。"),
                                 HasSubstr("基本シートを 2ﾍﾟｰｼﾞ分作成して終了します。")));
    k->cmdStart->click();
    EXPECT_EQ(dialogs->pending(), 0u);
}

TEST_F(SedimentvolWindows, MarkersThatDoNotMatchStopWithoutTheCompletionBox)
{
    // The first two stations match their markers and the third does not, so rows for No.0 and No.1
    // could have been made before the stop.
    writeResults({{"No.0", 0}, {"No.1", 50}, {"No.2", 100}});
    installTemplate();
    frmSedimentvol* panel = start();
    enterPrevious(panel, {{"No.0", "11", "100"}, {"No.1", "11", "100"}, {"No.3", "11", "100"}}, "1.05");
    frmSedimentvolKeisan* k = openCalculation(panel);
    ASSERT_NE(k, nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成");
        dialogs->expectMessage(Answer::OK, "データエラー",
                               "河床データ 測点[ No.2       ]\n堆砂データ 測点[ No.3       ]\n\nが対応しない !!");
        k->cmdStart->click();
        EXPECT_EQ(dialogs->pending(), 0u);
        EXPECT_EQ(dialogs->records().back().icon, ui::Icon::Critical);
    }
    // A stop leaves the abort flag set, and cmdStart_Click counts that flag as a failed run
    // alongside the stop itself.
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // No table of the rows before the stop, and no blank book either.
    EXPECT_FALSE(siteHas(kTable));
    EXPECT_FALSE(siteHas(kBook));

    // Without the section results: the cross-section calculation's missing-results box.
    std::filesystem::remove(sitePath(river::kSectionResultFile));
    // The same calculation window is used again, so a failed run must leave it ready for another
    // start. The warning comes first once more, because the section results are looked for only
    // when the calculation runs.
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "堆砂量計算成果表作成");
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("河川横断の結果ファイルがありません。"));
    k->cmdStart->click();
    EXPECT_EQ(dialogs->pending(), 0u);
    EXPECT_FALSE(siteHas(kTable));
}

}  // namespace
}  // namespace zv::sedimentvol::tests
