/*
 * Drives the windows of the point registration program against a newly installed site in a
 * temporary folder and checks what they show, ask and store. A test first prepares the files on
 * disk, then calls start(), which builds the frame and hands back its entry window, the way to the
 * other windows. Message boxes are scripted through ScopedDialogs before the action that raises
 * them. Some tests call the windows' handlers directly, while others send keys and clicks so that
 * focus changes take part. Results are read back from the site's files, from the fields and lists,
 * and from the shared state in site::gs().
 */
#include "FaultInjection.h"
#include "frmTrv_In.h"
#include "frmTrvDel.h"
#include "frmTrvKensaku.h"
#include "frmTrvList.h"
#include "frmTrvReName.h"
#include "MDI_Pointregistry.h"
#include "PointFileOps.h"
#include "PointListReport.h"
#include "PointregistryFixture.h"
#include "PointSearch.h"
#include "text/Files.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace zv::pointregistry {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::PointregistryTest;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

// Adds a running program to the fixture's installation. The base SetUp installs a site of capacity
// 1000, so the highest number the tests can store is 999. No frame exists until start() is called,
// which leaves a test room to change the files the program will find.
class PointregistryWindowsTest : public PointregistryTest {
protected:
    // The windows have to go first: the base class deletes the installation folder and resets the
    // shared state, and the frame should not outlive either of them.
    void TearDown() override
    {
        frame.reset();
        PointregistryTest::TearDown();
    }

    // Starts the program as a new process would: only the program folder is known.
    frmTrv_In& start()
    {
        // Wipes what makeSite and writePoints put into the shared state. Capacity, last number and
        // site must then come from the files, so a start-up that failed to load them would show up
        // in the tests.
        site::resetState();
        site::gs().ProgramFolder = programFolder().string() + "/";
        frame = std::make_unique<MDI_Pointregistry>();
        frame->showFrame();
        return *frame->entryWindow();
    }
    // Types a point into the entry fields.
    static void type(frmTrv_In& w, const std::string& no, const std::string& name, const std::string& x = "1",
                     const std::string& y = "2", const std::string& h = "3", const std::string& code = "1")
    {
        // setText moves no focus, so filling the fields this way runs none of the checks tied to
        // leaving a field. Tests that want those call the LostFocus handlers themselves or type
        // through the keyboard helpers.
        w.txtNo->setText(QString::fromStdString(no));
        w.txtName->setText(QString::fromStdString(name));
        w.txtX->setText(QString::fromStdString(x));
        w.txtY->setText(QString::fromStdString(y));
        w.txtH->setText(QString::fromStdString(h));
        w.txtCode->setText(QString::fromStdString(code));
    }
    static std::string text(const QLineEdit* box) { return box->text().toStdString(); }
    // The whole point file as bytes. Comparing it before and after an action catches a change to
    // the header or to any record, not just to the point being entered.
    std::string fileBytes() const { return text::readBytes(sitePath(site::TrvFileName)); }

    // Empty until start() runs. It owns the frame, through which the tests reach the other
    // windows, so references taken from it must not be used after the reset in TearDown.
    std::unique_ptr<MDI_Pointregistry> frame;
};

TEST_F(PointregistryWindowsTest, StartUpShowsTheEntryWindowOfTheCurrentSite)
{
    // Must come before start(): the entry window takes its first proposal from the last number in
    // the file, here 10, and so offers 11.
    writeNumberedPoints(10);
    frmTrv_In& w = start();
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "座標ファイル登録  " + siteFolder().string() + "/");
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(text(w.txtNo), "11");
    // The capacity is 1000 but the label promises 999, one less than the configured value.
    EXPECT_EQ(w.lblTrvmax->text().toStdString(), "登録可能点番 = 999 番まで");
    EXPECT_EQ(w.Decimals, 3);
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "ｺｰﾄﾞ参照表");
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    const auto lines = w.listLines();
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[8], std::string(16, ' ') + "[ ファイルリスト ]をクリックして");
    EXPECT_EQ(lines[10], std::string(22, ' ') + "登録、リスト、削除 を行ってください。");
}

TEST_F(PointregistryWindowsTest, WithoutACurrentSiteTheProgramEnds)
{
    // SetUp has already installed a complete site, so the file naming the current one is removed
    // again to get an installation that has no site to open.
    std::filesystem::remove(programFolder() / site::bas_GenbaKanri::CurrentSiteFileName);
    ScopedDialogs dialogs;
    // Scripted before start() because the box appears during start-up itself, before any window
    // can be used.
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。");
    start();
    EXPECT_FALSE(frame->isLoaded());
    EXPECT_FALSE(frame->isVisible());
}

// The two checks on the number react differently. Leaving the field with 1000 empties the name but
// keeps the number, while saving 1000 writes nothing and puts the number back to 999.
TEST_F(PointregistryWindowsTest, CapacityLimitsTheNumberOnLeavingAndOnSaving)
{
    frmTrv_In& w = start();
    ScopedDialogs dialogs;
    // A name of blanks only is replaced by the number on saving. Names are stored padded to 15
    // characters, so "999" comes back followed by 12 spaces.
    type(w, "999", "  ");
    w.SavePoint();
    EXPECT_EQ(record(999).Name, "999            ");
    EXPECT_EQ(headerLastNo(), 999);
    // The proposal is simply the saved number plus one, even where that number can no longer be
    // stored. The checks below start from this state.
    EXPECT_EQ(text(w.txtNo), "1000");

    w.txtName->setText("X");
    dialogs->expectMessage(Answer::OK, "エラー", "登録可能点番 を越えています。");
    w.txtNo_LostFocus();
    EXPECT_EQ(text(w.txtName), "");
    EXPECT_EQ(text(w.txtNo), "1000");

    // Taken after 999 was stored, so the comparison further down covers only the refused save of
    // 1000.
    const std::string before = fileBytes();
    type(w, "1000", "X");
    dialogs->expectMessage(Answer::OK, "エラー", "登録可能点数をオーバーしています。");
    w.SavePoint();
    EXPECT_EQ(text(w.txtNo), "999");
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(dialogs->records().back().icon, Icon::Critical);

    // Leaving a blank name fills it with the number.
    w.txtNo->setText("25");
    w.txtName->setText(" ");
    w.txtName_LostFocus();
    EXPECT_EQ(text(w.txtName), "25");
}

// Covers both outcomes of a save: overwriting point 7 of 10 leads on to point 8, which exists and
// is loaded, and adding point 11 leads on to 12, which is still empty.
TEST_F(PointregistryWindowsTest, SavingShowsTheNextRecordOrEmptyFields)
{
    writeNumberedPoints(10);
    frmTrv_In& w = start();
    type(w, "7", "N7", "70", "71", "72", "11");
    keyboard::clickInto(w.txtCode);
    keyboard::pressEnter();   // entry form Option3: Enter in the code field saves
    EXPECT_EQ(record(7).Name, "N7             ");
    // Point 7 lies below the last number, so the header keeps 10. Only a number above it, such as
    // 11 further down, raises it.
    EXPECT_EQ(headerLastNo(), 10);
    EXPECT_EQ(text(w.txtNo), "8");
    EXPECT_EQ(text(w.txtName), "P8");
    // Point 8 was written as (16 = 2 x 8) for Y and 8 / 10 for H, so the fields show 8, 16 and 0.8
    // without trailing zeros.
    EXPECT_EQ(text(w.txtX), "8");
    EXPECT_EQ(text(w.txtY), "16");
    EXPECT_EQ(text(w.txtH), "0.8");
    EXPECT_EQ(text(w.txtCode), "1");

    type(w, "11", "N11");
    w.SavePoint();
    EXPECT_EQ(headerLastNo(), 11);
    EXPECT_EQ(site::gs().TrvLastNo, 11);
    EXPECT_EQ(text(w.txtNo), "12");
    // Joining the three texts lets one comparison prove that each of them is empty.
    EXPECT_EQ(text(w.txtName) + text(w.txtX) + text(w.txtCode), "");
    const auto lines = w.listLines();
    ASSERT_EQ(lines.size(), 20u);
    // The newest save is the last row. Row 13 is six rows above row 19, which matches point 5
    // being six numbers below point 11.
    EXPECT_THAT(lines[19], StartsWith("   11|N11  "));
    EXPECT_THAT(lines[13], StartsWith("    5|P5  "));
}

// These values are readable numbers that lie outside the permitted range, unlike the unreadable
// input of the keyboard tests. Each is refused on saving with a box that names the quantity.
TEST_F(PointregistryWindowsTest, RefusedNumbersAndCoordinatesWriteNothing)
{
    writeNumberedPoints(3);
    frmTrv_In& w = start();
    const std::string before = fileBytes();
    // "-999999.5" is only half a unit past the limit: cut down to a whole number it would be
    // -999999 and pass, so the fraction has to count in the comparison.
    const struct {
        EntryFields fields;
        std::string title, message;
    } cases[] = {
        {{"0", "A", "1", "2", "3", "1"}, "エラー", "登録可能点番 を越えています。"},
        {{"-5", "A", "1", "2", "3", "1"}, "エラー", "登録可能点番 を越えています。"},
        {{"2", "A", "1000000", "2", "3", "1"}, "エラー", "Ｘ の値が ±999999 を越えています。"},
        {{"2", "A", "1", "-999999.5", "3", "1"}, "エラー", "Ｙ の値が ±999999 を越えています。"},
        {{"2", "A", "1", "2", "10000000", "1"}, "エラー", "Ｈ の値が ±999999 を越えています。"},
    };
    for (const auto& c : cases) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, c.title, c.message);
        type(w, c.fields.No, c.fields.Name, c.fields.X, c.fields.Y, c.fields.H, c.fields.Code);
        w.SavePoint();
        EXPECT_EQ(fileBytes(), before) << c.message;
        // The refused number stays in its field. A save that had gone through would have moved on
        // to the next number.
        EXPECT_EQ(text(w.txtNo), c.fields.No);
    }
}

// A point typed as a surveyor types it, Enter from field to field and Enter in the code
// field saving it: a number, name, coordinate or code that is no value of its field is
// refused naming the field as it is left (or as Enter saves), and the point file stays as
// it was; full-width digits, point and minus are stored as their ASCII reading.
TEST_F(PointregistryWindowsTest, TypedFieldsAreStoredAsTypedOrRefusedNamingTheField)
{
    writeNumberedPoints(3);
    frmTrv_In& w = start();
    const std::string before = fileBytes();
    // The order in which Enter walks through the fields. The loops below rely on it, because each
    // value is typed where the previous Enter should have left the focus.
    QLineEdit* const chain[] = {w.txtNo, w.txtName, w.txtX, w.txtY, w.txtH, w.txtCode};
    // One acceptable value per box of the chain, at the same index. Four of them are full-width,
    // and the end of the test checks that they are stored as 4, -12.5, 1000 and 1.
    const char* const sound[] = {"４", "K4", "－１２．５", "１０００", "3", "１"};
    // The eight full-width characters of "境界点１２３４５" take 16 bytes in Shift-JIS, one more than the
    // 15 the name field holds, so length has to be measured in bytes rather than characters.
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* named;
    } cases[] = {
        {w.txtNo, "4,5", "「登録No」の 「4,5」"},
        {w.txtNo, "4.5", "「登録No」の 「4.5」 は小数以下 0 桁まで"},
        {w.txtName, "𠮷田測点", "「点名」の「𠮷」は Shift-JIS にない文字"},
        {w.txtName, "境界点１２３４５", "「点名」の 「境界点１２３４５」 は長すぎて"},
        {w.txtX, "1000,5", "「Ｘ」の 「1000,5」"},
        {w.txtY, "12a.5", "「Ｙ」の 「12a.5」"},
        {w.txtH, "1e300", "「Ｈ」の 「1e300」"},
        {w.txtCode, "1.5", "「ｺｰﾄﾞ」の 「1.5」"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        keyboard::clickInto(w.txtNo);
        // Fills the boxes before the one under test with sound values. For txtX that is the number
        // and the name; for txtNo the loop body does not run at all.
        for (size_t i = 0; i < std::size(chain) && chain[i] != c.box; ++i) {
            keyboard::retypeInto(chain[i], sound[i]);
            keyboard::pressEnter();
        }
        keyboard::retypeInto(c.box, c.typed);
        // Opened only after the sound values were entered, so the scripted box belongs to the
        // Enter on the bad value.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        // The focus must stay on the refused box, so that the user can correct the value where it
        // was typed.
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        EXPECT_EQ(fileBytes(), before);
        // Replaces the bad value with one the box can be left with. Otherwise the click into txtNo
        // at the start of the next case would leave a box that still holds refused input. The
        // number needs a real value, the others may be empty.
        keyboard::retypeInto(c.box, c.box == w.txtNo ? "4" : "");
    }
    // With sound values throughout, the last Enter, in the code field, saves the point. Number 4
    // follows the three existing points, so the window goes on to 5.
    keyboard::clickInto(w.txtNo);
    for (size_t i = 0; i < std::size(chain); ++i) {
        keyboard::retypeInto(chain[i], sound[i]);
        keyboard::pressEnter();
    }
    const site::TrvRecord r = record(4);
    EXPECT_EQ(r.Name, "K4             ");
    EXPECT_DOUBLE_EQ(r.X, -12.5);
    EXPECT_DOUBLE_EQ(r.Y, 1000);
    EXPECT_DOUBLE_EQ(r.H, 3);
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(text(w.txtNo), "5");
}

// A name pasted from a spreadsheet row brings its tab along: the name box refuses it
// naming the field, and the point file is not written.
TEST_F(PointregistryWindowsTest, ANamePastedWithATabIsRefusedNamingTheFieldAndNothingIsWritten)
{
    writeNumberedPoints(3);
    frmTrv_In& w = start();
    const std::string before = fileBytes();
    keyboard::clickInto(w.txtNo);
    keyboard::retypeInto(w.txtNo, "4");
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::hasFocus(w.txtName));
    // Empties the box but keeps the focus there, so that the paste forms the whole name.
    keyboard::retypeInto(w.txtName, "");
    QApplication::clipboard()->setText(QString::fromUtf8("K4\t12.5"));
    keyboard::press(Qt::Key_V, Qt::ControlModifier);
    // Makes sure the tab really arrived in the box. Had it been dropped on the way in, the refusal
    // below would be testing a different name.
    ASSERT_EQ(text(w.txtName), "K4\t12.5");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「点名」にタブは使えません"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
    }
    EXPECT_TRUE(keyboard::hasFocus(w.txtName));
    EXPECT_EQ(fileBytes(), before);
}

// A name with a comma would be written unquoted by the CSV and SIMA exports and read
// back as another point: typed, or pasted with a line break, it is refused naming the
// field, and the point file is not written.
TEST_F(PointregistryWindowsTest, ANameTheExportsWouldSplitIsRefusedNamingTheField)
{
    writeNumberedPoints(3);
    frmTrv_In& w = start();
    const std::string before = fileBytes();
    // A line break can only arrive by pasting, since the Enter key moves on to the next field. The
    // comma can simply be typed.
    const struct {
        const char* name;
        bool pasted;
        const char* message;
    } cases[] = {{"P,5", false, "「点名」に「,」は使えません"}, {"AB\nCD", true, "「点名」に改行があります"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        keyboard::clickInto(w.txtNo);
        keyboard::retypeInto(w.txtNo, "4");
        keyboard::pressEnter();
        ASSERT_TRUE(keyboard::hasFocus(w.txtName));
        keyboard::retypeInto(w.txtName, c.pasted ? "" : c.name);
        if (c.pasted) {
            QApplication::clipboard()->setText(QString::fromUtf8(c.name));
            keyboard::press(Qt::Key_V, Qt::ControlModifier);
        }
        ASSERT_EQ(text(w.txtName), c.name);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.message));
            keyboard::pressEnter();
            dialogs->verifyAllUsed();
        }
        EXPECT_TRUE(keyboard::hasFocus(w.txtName));
        EXPECT_EQ(fileBytes(), before);
        // Clears the refused name so that the next case can click back into the number field
        // without leaving bad input behind.
        keyboard::retypeInto(w.txtName, "");
    }
}

// Option1 ends an entry at Y, Option2 at H, and Option3 at neither, since there the code field
// saves.
TEST_F(PointregistryWindowsTest, EntryFormDecidesWhichFieldEndsAnEntry)
{
    frmTrv_In& w = start();
    const struct {
        int option;
        bool savedByY, savedByH;
    } cases[] = {{1, true, false}, {2, false, true}, {3, false, false}};
    // Each case uses two fresh numbers, so no result depends on an earlier save. The cases use 1
    // and 2, 3 and 4, 5 and 6, and of these only 1 (left at Y) and 4 (left at H) end up stored.
    int32_t no = 1;
    for (const auto& c : cases) {
        QRadioButton* option = c.option == 1 ? w.Option1 : c.option == 2 ? w.Option2 : w.Option3;
        option->click();
        type(w, std::to_string(no), "A");
        w.txtY_LostFocus();
        // A number that was not saved can still be read and gives an empty record, so empty()
        // tells saved from unsaved.
        EXPECT_EQ(!record(no).empty(), c.savedByY) << c.option;
        type(w, std::to_string(no + 1), "B");
        w.txtH_LostFocus();
        EXPECT_EQ(!record(no + 1).empty(), c.savedByH) << c.option;
        no += 2;
    }
    // Each entry form empties the code field and resets the code table.
    w.Combo1_Click(3);
    // The argument is the row in the table, not the code: row 3 is the entry "11=計算点" and puts 11
    // into the field.
    EXPECT_EQ(text(w.txtCode), "11");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "11=計算点");
    w.Option2->click();
    EXPECT_EQ(text(w.txtCode), "");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "ｺｰﾄﾞ参照表");
    w.Combo1_Click(12);   // "99=未登録" puts no code
    EXPECT_EQ(text(w.txtCode), "");
}

// Deleting the last point must look for the highest number still in use. From points 1, 7 and 10,
// removing 10 lowers the last number to 7 and not to 9, because 8 and 9 are empty.
TEST_F(PointregistryWindowsTest, OnePointDeleteLowersTheLastNumberAndRefusesNumbersOutsideTheFile)
{
    writePoints({{1, "P1"}, {7, "P7"}, {10, "P10"}}, 10);
    frmTrv_In& w = start();
    w.txtNo->setText("10");
    w.cmdDel1_Click();
    EXPECT_EQ(headerLastNo(), 7);
    EXPECT_EQ(text(w.txtNo), "10");
    EXPECT_THAT(w.listLines().back(), StartsWith("    7|P7 "));

    const std::string before = fileBytes();
    // Just outside the range at both ends, plus a negative number: with a capacity of 1000, 0 and
    // 1000 are the nearest numbers that are refused.
    for (const char* number : {"0", "1000", "-1"}) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録可能点番 を越えています。");
        w.txtNo->setText(number);
        w.cmdDel1_Click();
        EXPECT_EQ(fileBytes(), before) << number;
    }
}

// The same click on the list means two things. Normally it loads the point, but while the range
// delete window is open it supplies the ends of the range instead.
TEST_F(PointregistryWindowsTest, ListClicksLoadPointsOrFillTheRangeDeleteWindow)
{
    writeNumberedPoints(12);
    frmTrv_In& w = start();
    w.cmdList1_Click();
    ASSERT_EQ(w.List1->count(), 12);
    EXPECT_EQ(text(w.txtNo), "13");
    w.Option1->click();
    // Rows count from 0 and the points have no gaps, so row 4 is point 5. Loading it also switches
    // the entry form back to Option3, although Option1 was just chosen.
    w.List1_Click(4);
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_EQ(text(w.txtNo), "5");
    EXPECT_EQ(text(w.txtName), "P5");

    w.cmdDel2_Click();
    ASSERT_TRUE(frame->delOpen());
    EXPECT_TRUE(frame->Toolbar1->isChecked());
    // Picks points 5, 9 and 12. The first two make up a range, and the third starts a new one, so
    // the start box holds 12 and the end box is empty again.
    for (int row : {4, 8, 11})
        w.List1_Click(row);
    EXPECT_EQ(frame->delWindow()->Text1->text().toStdString(), "12");
    EXPECT_EQ(frame->delWindow()->Text2->text().toStdString(), "");
    EXPECT_EQ(text(w.txtNo), "5");   // the picks loaded nothing

    frame->delWindow()->cmdCAN_Click();
    EXPECT_FALSE(frame->delOpen());
    EXPECT_FALSE(frame->Toolbar1->isChecked());
    // With the delete window closed, a click loads points again: row 8 is point 9.
    w.List1_Click(8);
    EXPECT_EQ(text(w.txtNo), "9");
}

// Goes through the range delete in order, each step building on the boxes' contents and the points
// left by the one before: a refused range, a cancelled one, a real one, one without points and
// finally one that empties the file.
TEST_F(PointregistryWindowsTest, RangeDeleteAsksThenEmptiesTheRangeAndRefreshesTheList)
{
    writeNumberedPoints(20);
    frmTrv_In& w = start();
    frame->Toolbar1_ButtonClick();
    frmTrvDel& del = *frame->delWindow();
    ASSERT_TRUE(del.isLoaded());

    ScopedDialogs dialogs;
    // The end below the start, and a start that names no record.
    del.Text1->setText("9");
    del.Text2->setText("3");
    dialogs->expectMessage(Answer::OK, "エラー", "入力値 ？  始点 ≦ 終点");
    del.cmdOK_Click();
    // Text2 still holds 3, so 0 to 3 is in order as a range and it is the start itself that is
    // refused.
    del.Text1->setText("0");
    dialogs->expectMessage(Answer::OK, "エラー", "登録可能点番 を越えています。");
    del.cmdOK_Click();
    // Not confirmed.
    del.Text1->setText("15");
    // The end may lie beyond the last point. With 20 points, 15 to 30 is accepted and in effect
    // deletes 15 to 20.
    del.Text2->setText("30");
    dialogs->expectMessage(Answer::Cancel, "座標ファイル", "15 番 ～ 30 番までの座標値を削除します。\n\nよろしいですか ？");
    del.cmdOK_Click();
    EXPECT_EQ(headerLastNo(), 20);

    dialogs->expectMessage(Answer::OK, "座標ファイル", HasSubstr("15 番 ～ 30 番まで"));
    dialogs->expectMessage(Answer::OK, "座標ファイル", "**  削除 終了  **");
    del.cmdOK_Click();
    // The highest point left is 14, and both the header in the file and the shared state have to
    // follow, since the windows use the latter.
    EXPECT_EQ(headerLastNo(), 14);
    EXPECT_EQ(site::gs().TrvLastNo, 14);
    EXPECT_TRUE(record(15).empty());
    EXPECT_TRUE(record(20).empty());
    EXPECT_EQ(w.List1->count(), 14);
    EXPECT_TRUE(del.isLoaded());

    // Text2 still holds 30, so the range is 21 to 30. It is valid but empty, and the user is told
    // so after confirming.
    del.Text1->setText("21");
    dialogs->expectMessage(Answer::OK, "座標ファイル");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "削除範囲に座標値がありませんでした。");
    del.cmdOK_Click();

    // Everything deleted: the refresh finds no point.
    del.Text1->setText("1");
    del.Text2->setText("14");
    // Three boxes follow one another here: the question, the end of the deletion, and the notice
    // from the list refresh, which now finds no points.
    dialogs->expectMessage(Answer::OK, "座標ファイル");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "**  削除 終了  **");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標が登録されていません。");
    del.cmdOK_Click();
    EXPECT_EQ(headerLastNo(), 0);
    EXPECT_EQ(w.List1->count(), 0);
}

// Renaming changes the stored names only. "P1" becomes "AP1", again padded to 15 characters, while
// the numbers and the last number stay as they were.
TEST_F(PointregistryWindowsTest, RangeRenamePutsTheCharacterInFront)
{
    writeNumberedPoints(3);
    frmTrv_In& w = start();
    w.cmdReName_Click();
    ASSERT_TRUE(frame->renameOpen());
    frmTrvReName& rename = *frame->renameWindow();
    rename.txtReName->setText("A");
    rename.txtBP->setText("1");
    rename.txtEP->setText("3");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル",
                           "1 番 ～ 3 番まで 点名の頭に「 A 」を付して変更します。\n\nよろしいですか ？");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "**  点名変更 終了  **");
    rename.cmdOK_Click();
    EXPECT_EQ(record(1).Name, "AP1            ");
    EXPECT_EQ(headerLastNo(), 3);
    ASSERT_EQ(w.List1->count(), 3);
    EXPECT_THAT(w.listLines()[0], StartsWith("    1|AP1 "));

    // The toolbar leaves the rename window open; the entry window's buttons close it.
    frame->Toolbar2_ButtonClick();
    EXPECT_TRUE(frame->renameOpen());
    w.cmdList1_Click();
    EXPECT_FALSE(frame->renameOpen());
    EXPECT_FALSE(frame->searchOpen());
}

// The ranges and the character typed as a surveyor types them, Enter from box to box and
// on ＯＫ: a number that is no whole number and a character the point file cannot hold are
// refused naming the box as it is left, and nothing is deleted or renamed; full-width
// digits are taken as ASCII.
TEST_F(PointregistryWindowsTest, RangeWindowsRefuseWhatIsNoValueOfTheirBox)
{
    writeNumberedPoints(20);
    frmTrv_In& w = start();
    const std::string before = fileBytes();
    // Types a bad value into a box that already has the focus, presses Enter and expects one
    // refusal naming the box, with the focus unmoved. The value stays in the box, so the caller
    // has to retype a sound one before going on.
    const auto refused = [](QLineEdit* box, const char* typed, const std::string& field) {
        keyboard::retypeInto(box, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「" + field + "」の"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(box)) << typed;
    };
    frame->Toolbar1_ButtonClick();
    frmTrvDel& del = *frame->delWindow();
    keyboard::clickInto(del.Text1);
    refused(del.Text1, "5,5", "削除の範囲の始点");
    keyboard::retypeInto(del.Text1, "１５");
    keyboard::pressEnter();
    // "1e2" is refused even though it spells the whole number 100: exponent notation does not
    // count as a number in this box.
    refused(del.Text2, "1e2", "削除の範囲の終点");
    keyboard::retypeInto(del.Text2, "３０");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "座標ファイル", "15 番 ～ 30 番までの座標値を削除します。\n\nよろしいですか ？");
        // The first Enter leaves the end box for ＯＫ and the second presses it. The question is
        // answered with Cancel, so the file stays untouched and the rename below still finds all
        // 20 points.
        keyboard::pressEnter(2);
    }
    EXPECT_EQ(fileBytes(), before);
    del.cmdCAN_Click();

    w.cmdReName_Click();
    ASSERT_TRUE(frame->renameOpen());
    frmTrvReName& rename = *frame->renameWindow();
    keyboard::clickInto(rename.txtReName);
    // "é" has no place in CP932, the encoding of the site's text, so it could not be stored at the
    // front of a name.
    refused(rename.txtReName, "é", "点名の先頭の文字");
    keyboard::retypeInto(rename.txtReName, "K");
    keyboard::pressEnter();
    refused(rename.txtBP, "1.5", "点名変更の範囲の始点");
    keyboard::retypeInto(rename.txtBP, "１");
    keyboard::pressEnter();
    keyboard::retypeInto(rename.txtEP, "２");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標ファイル",
                               "1 番 ～ 2 番まで 点名の頭に「 K 」を付して変更します。\n\nよろしいですか ？");
        dialogs->expectMessage(Answer::OK, "座標ファイル", "**  点名変更 終了  **");
        keyboard::pressEnter(2);
    }
    EXPECT_EQ(record(2).Name, "KP2            ");
    // The range ended at 2, so point 3 keeps its name. This would fail if the end were read as one
    // more than typed.
    EXPECT_EQ(record(3).Name, "P3             ");
}

// With an empty file, each button of the entry window reports the lack of points and opens
// nothing. The wording differs: the list, delete and rename buttons speak of 座標データ, search and
// list refresh of 座標.
TEST_F(PointregistryWindowsTest, WindowsDoNotOpenWithoutPoints)
{
    frmTrv_In& w = start();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標データが登録されていません。");
    w.cmdList2_Click();
    EXPECT_FALSE(frame->listOpen());
    EXPECT_TRUE(frame->Toolbar3->isChecked());
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標が登録されていません。");
    w.cmdKensaku_Click();
    EXPECT_FALSE(frame->searchOpen());
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標データが登録されていません。");
    w.cmdDel2_Click();
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標データが登録されていません。");
    w.cmdReName_Click();
    EXPECT_FALSE(frame->delOpen());
    EXPECT_FALSE(frame->renameOpen());
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標が登録されていません。");
    w.cmdList1_Click();
    // back() is the box of the list refresh, the last one shown, so the icon checked here is that
    // box's.
    EXPECT_EQ(dialogs->records().back().icon, Icon::Exclamation);
    EXPECT_EQ(text(w.txtNo), "1");
}

// Follows one report through its life: started from the toolbar, continued after the window was
// closed and reopened, and finally deleted. Page numbers must run on throughout, and the page file
// carries them from one opening to the next.
TEST_F(PointregistryWindowsTest, ListReportPagesRunOnThroughThePageFile)
{
    writeNumberedPoints(43);
    // Stands for a report left by earlier work, so that it can be seen when the new one takes its
    // place.
    text::atomicWriteLines(sitePath(TrvListFileName), {"old report"});
    frmTrv_In& w = start();
    frame->Toolbar3_ButtonClick();   // a new report
    // The report before stays until the first list replaces it.
    EXPECT_EQ(reportLines(TrvListFileName), std::vector<std::string>{"old report"});
    frmTrvList& list = *frame->listWindow();
    ASSERT_TRUE(list.isLoaded());
    EXPECT_EQ(list.Text2->text().toStdString(), "43");
    EXPECT_FALSE(list.cmdList->isEnabled());

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "出力リスト作成終了\n\n次からのリストは、出力ファイルへ追加されます。");
    list.cmdKaisi_Click();
    EXPECT_TRUE(list.cmdList->isEnabled());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
    auto lines = reportLines(TrvListFileName);
    ASSERT_EQ(lines.size(), 61u);
    EXPECT_EQ(lines[51], "\f");

    list.cmdEND_Click();
    EXPECT_FALSE(list.isLoaded());
    // Closing the window saves the number of the next page: pages 1 and 2 are used, so the file
    // says 3.
    EXPECT_EQ(text::readBytes(sitePath(TrvListPageFileName)), "3\r\n");

    // Reopened from the entry window: the report is kept and its pages go on.
    w.cmdList2_Click();
    ASSERT_TRUE(frame->listOpen());
    EXPECT_TRUE(frame->Toolbar3->isChecked());
    // The variable list is still valid, because closing only unloads the window and the frame
    // loads the same object again. Points 40 to 43 are listed this time.
    list.Text1->setText("40");
    dialogs->expectMessage(Answer::OK, "座標ファイル");
    list.cmdKaisi_Click();
    lines = reportLines(TrvListFileName);
    ASSERT_EQ(lines.size(), 61u + 9u + 4u);
    EXPECT_EQ(lines[61], "\f");
    EXPECT_EQ(lines[62], std::string(100, ' ') + "Page   3");

    // No kind ticked.
    list.chk[0]->setChecked(false);
    dialogs->expectMessage(Answer::OK, "座標ファイル", "出力する座標点の種類を選択してください。");
    list.cmdKaisi_Click();
    EXPECT_EQ(site::gs().AbortFlag, 0);

    // A last number below the first.
    list.Text1->setText("9");
    list.Text2->setText("3");
    dialogs->expectMessage(Answer::OK, "エラー", "入力値がおかしい。");
    list.Text2_LostFocus();
    // A first number below 1 is corrected to 1 without a box, whereas a last number below the
    // first, as above, is reported.
    list.Text1->setText("-4");
    list.Text1_LostFocus();
    EXPECT_EQ(list.Text1->text().toStdString(), "1");

    // Deleting the report starts the next one on page 1.
    dialogs->expectMessage(Answer::OK, "座標ファイル", "今までの出力リストを削除します。\n\nよろしいですか ？");
    list.cmdDel_Click();
    EXPECT_FALSE(std::filesystem::exists(sitePath(TrvListFileName)));
    EXPECT_FALSE(list.cmdDel->isEnabled());
    // Both the page number and the report's own note of having a page start afresh, so the next
    // report neither continues at page 4 nor opens with a form feed.
    EXPECT_EQ(site::gs().PageNo, 1);
    EXPECT_FALSE(list.report.hasPage);
}

// A new report from the toolbar replaces the report before only once its list is made: a
// list that stops on a full disk shows one box and leaves the report before byte for byte.
TEST_F(PointregistryWindowsTest, ANewReportThatStopsKeepsTheReportBefore)
{
    writeNumberedPoints(43);
    text::atomicWriteLines(sitePath(TrvListFileName), {"old report"});
    const std::string before = text::readBytes(sitePath(TrvListFileName));
    start();
    frame->Toolbar3_ButtonClick();
    frmTrvList& list = *frame->listWindow();
    ASSERT_TRUE(list.isLoaded());
    ScopedDialogs dialogs;
    {
        // The limit applies only inside these braces, which lets the second attempt further down
        // write its report normally.
        testing_support::FileSizeLimit full(64);
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ディスクの空き容量が不足しています。"));
        list.cmdKaisi_Click();
    }
    dialogs->verifyAllUsed();
    EXPECT_EQ(text::readBytes(sitePath(TrvListFileName)), before);
    EXPECT_FALSE(list.cmdList->isEnabled());
    // Closed without a list, the window leaves the page of the report before alone.
    list.cmdEND_Click();
    // Saving a page number here would pair the old report with a page that was never written, so
    // no page file may appear.
    EXPECT_FALSE(std::filesystem::exists(sitePath(TrvListPageFileName)));

    frame->Toolbar3_ButtonClick();
    ASSERT_TRUE(list.isLoaded());
    dialogs->expectMessage(Answer::OK, "座標ファイル", HasSubstr("出力リスト作成終了"));
    list.cmdKaisi_Click();
    const auto lines = reportLines(TrvListFileName);
    ASSERT_EQ(lines.size(), 61u);
    // The stopped attempt used up no page number, and the 61 lines show that nothing of the old
    // report is left in front of the new one.
    EXPECT_EQ(lines[1], std::string(100, ' ') + "Page   1");
}

// The comment heads the report's pages: "𠮷" typed into it would be printed as "?", so it
// is refused naming the box as 作成開始 is pressed, and no list is written.
TEST_F(PointregistryWindowsTest, AListCommentTheReportCannotHoldIsRefused)
{
    writeNumberedPoints(3);
    start();
    frame->Toolbar3_ButtonClick();
    frmTrvList& list = *frame->listWindow();
    ASSERT_TRUE(list.isLoaded());
    // The window is made active first, because the typed keys go to whichever box has the focus.
    list.activateWindow();
    keyboard::clickInto(list.Combo1);
    keyboard::retypeInto(list.Combo1->lineEdit(), "𠮷田の点");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「点の種類」の「𠮷」"));
    QTest::mouseClick(list.cmdKaisi, Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(sitePath(TrvListFileName)));
    // "吉" is the form of the character that CP932 does have. The same window then accepts the
    // comment, which shows that the refusal did not block later lists.
    keyboard::retypeInto(list.Combo1->lineEdit(), "吉田の点");
    dialogs->expectMessage(Answer::OK, "座標ファイル", HasSubstr("出力リスト作成終了"));
    QTest::mouseClick(list.cmdKaisi, Qt::LeftButton);
    EXPECT_THAT(reportLines(TrvListFileName), ::testing::Contains(HasSubstr("吉田の点")));
}

// A list that stops part way, on a point file cut short or gone while the window is open or
// on a full disk, adds nothing to the output list, which stays as the list before left it,
// with one box; the next list numbers its pages as if the stopped one had not been tried.
TEST_F(PointregistryWindowsTest, AStoppedListLeavesTheOutputListOfTheOneBefore)
{
    writeNumberedPoints(43);
    frmTrv_In& w = start();
    w.cmdList2_Click();
    frmTrvList& list = *frame->listWindow();
    ASSERT_TRUE(list.isLoaded());
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", HasSubstr("出力リスト作成終了"));
    list.cmdKaisi_Click();
    dialogs->verifyAllUsed();
    // Snapshot of the site folder after one complete list. Each failed attempt below is measured
    // against it.
    const auto sound = testing_support::treeState(siteFolder());
    const int16_t page = site::gs().PageNo;
    ASSERT_EQ(page, 3);
    const std::string points = text::readBytes(sitePath(site::TrvFileName));

    // In each case spoil damages the point file in its own way. A null box means that one message
    // box is expected but its wording is not checked.
    const struct {
        const char* what;
        std::function<void()> spoil;
        const char* box;
    } cases[] = {
        {"a point file cut short",
         [&] { std::filesystem::resize_file(sitePath(site::TrvFileName), 10 * site::TrvRecordLength); }, nullptr},
        {"no point file", [&] { std::filesystem::remove(sitePath(site::TrvFileName)); }, "ファイルが見つかりません。"},
        {"a height that is not a number",
         [&] {
             std::string damaged = points;
             const double nan = std::numeric_limits<double>::quiet_NaN();
             // Record n starts at (n - 1) x TrvRecordLength, so point 30 starts after 29 records.
             // The 29 points before it read normally, so the list fails part way through rather
             // than at its start.
             std::memcpy(damaged.data() + 29 * site::TrvRecordLength + 35, &nan, sizeof nan);   // point 30's H
             text::atomicWrite(sitePath(site::TrvFileName), damaged);
         },
         "Trvxyz.sav の 30 番目のレコードを読めません。（数値が非数か無限大です）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The dialogs object gathers records over the whole test, so the count is noted here to
        // prove that each failure adds exactly one box.
        const size_t shown = dialogs->records().size();
        c.spoil();
        // Taken after the damage was done, so that only what the list itself changes in the folder
        // can make the comparison fail.
        auto expected = testing_support::treeState(siteFolder());
        if (c.box)
            dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr(c.box));
        else
            dialogs->expectMessage(Answer::OK);
        list.cmdKaisi_Click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), shown + 1);
        EXPECT_EQ(testing_support::treeState(siteFolder()), expected);
        EXPECT_EQ(site::gs().PageNo, page);
        // Puts the original bytes back, so that each case starts from the same folder and the
        // damage does not add up.
        text::atomicWrite(sitePath(site::TrvFileName), points);
        EXPECT_EQ(testing_support::treeState(siteFolder()), sound);
    }
    // With 0 bytes free there is no room at all, while 4096 bytes may let a write begin before the
    // space runs out. Both must leave the same folder behind.
    for (const std::uintmax_t free : {0u, 4096u}) {
        SCOPED_TRACE(free);
        const size_t shown = dialogs->records().size();
        testing_support::SmallDisk disk(siteFolder(), free);
        // The skip returns from the whole test, so on such a machine the closing check of the next
        // list is not reached either.
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        list.cmdKaisi_Click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(dialogs->records().size(), shown + 1);
        EXPECT_EQ(testing_support::treeState(siteFolder()), sound);
        EXPECT_EQ(site::gs().PageNo, page);
    }
    // The next list goes on from the page after the first list's last.
    dialogs->expectMessage(Answer::OK, "座標ファイル", HasSubstr("出力リスト作成終了"));
    list.cmdKaisi_Click();
    const auto lines = reportLines(TrvListFileName);
    ASSERT_EQ(lines.size(), 61u + 61u);
    EXPECT_EQ(lines[61], "\f");
    EXPECT_EQ(lines[62], std::string(100, ' ') + "Page   3");
}

// A search that cannot write its report (a full disk) leaves the report of the search
// before as it was, with one box.
TEST_F(PointregistryWindowsTest, ASearchOnAFullDiskKeepsTheReportOfTheOneBefore)
{
    writePoints({{1, "A", 9, 9}, {2, "P5", 0, 0, 10}, {4, "Q", 100, 100}, {7, "P5", 3, 4}}, 9);
    frmTrv_In& w = start();
    w.cmdKensaku_Click();
    frmTrvKensaku& search = *frame->searchWindow();
    search.Option2->click();
    // The first search writes the report that must survive. Without it there would be nothing for
    // the failed search to preserve.
    search.cmdKensaku_Click();
    ASSERT_TRUE(std::filesystem::exists(sitePath(TrvKensakuListFileName)));
    const auto sound = testing_support::treeState(siteFolder());
    ScopedDialogs dialogs;
    testing_support::SmallDisk disk(siteFolder(), 0);
    if (!disk.available())
        GTEST_SKIP() << "this machine does not let a test mount a small disk";
    dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
    search.cmdKensaku_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(testing_support::treeState(siteFolder()), sound);
    // After the failed search the button for the report is disabled, even though the earlier
    // report is still on disk.
    EXPECT_FALSE(search.cmdKensakuList->isEnabled());
}

// A report without a page file has no page number to go on from, so numbering begins at 1. The
// form feed still comes first, which keeps the new list off the earlier list's last page.
TEST_F(PointregistryWindowsTest, ReportWithoutPageFileStillTurnsThePage)
{
    writeNumberedPoints(2);
    text::atomicWriteLines(sitePath(TrvListFileName), {"an earlier list"});
    frmTrv_In& w = start();
    w.cmdList2_Click();
    frmTrvList& list = *frame->listWindow();
    ASSERT_TRUE(list.isLoaded());
    EXPECT_TRUE(list.cmdList->isEnabled());
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル");
    list.cmdKaisi_Click();
    const auto lines = reportLines(TrvListFileName);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "an earlier list");
    EXPECT_EQ(lines[1], "\f");
    EXPECT_EQ(lines[2], std::string(100, ' ') + "Page   1");
}

TEST_F(PointregistryWindowsTest, SearchListsTheGroupsInTheEntryWindow)
{
    // Three points share the name P5 and two the name Q, while A has no partner. The numbers have
    // gaps, so a row in the results cannot be mistaken for a point number.
    writePoints({{1, "A", 9, 9}, {2, "P5", 0, 0, 10}, {4, "Q", 100, 100}, {5, "Q", 100, 101}, {7, "P5", 3, 4},
                 {9, "P5", 6, 8}},
                9);
    frmTrv_In& w = start();
    w.cmdKensaku_Click();
    ASSERT_TRUE(frame->searchOpen());
    frmTrvKensaku& search = *frame->searchWindow();
    EXPECT_EQ(search.Points.size(), 6u);
    EXPECT_FALSE(search.txtMozi->isEnabled());
    EXPECT_FALSE(search.cmdKensakuList->isEnabled());
    EXPECT_EQ(w.listLines().back(), std::string(20, ' ') + "[ 検索方法 ] を選択してください。");

    search.Option2->click();
    search.cmdKensaku_Click();
    auto lines = w.listLines();
    ASSERT_EQ(lines.size(), 8u);
    std::vector<int32_t> found;
    for (size_t i = 0; i < 5; ++i)
        found.push_back(lineNumber(lines[i]));
    // Points of the same name stand together: P5 as 2, 7 and 9, then Q as 4 and 5. Point 1 is
    // missing because its name occurs only once.
    EXPECT_EQ(found, (std::vector<int32_t>{2, 7, 9, 4, 5}));
    // The count stands two rows below the last point found: five points fill rows 0 to 4 and the
    // count is in row 6. The search for Q below finds two, which puts it in row 3.
    EXPECT_EQ(lines[6], " ( 5 ) 点見つかりました。");
    EXPECT_TRUE(search.cmdKensakuList->isEnabled());
    EXPECT_TRUE(std::filesystem::exists(sitePath(TrvKensakuListFileName)));

    // A pick in the results loads the point.
    w.List1_Click(1);
    EXPECT_EQ(text(w.txtNo), "7");

    // Choosing another method drops the report.
    search.Option1->click();
    EXPECT_TRUE(search.txtMozi->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(sitePath(TrvKensakuListFileName)));
    // The blanks around the prefix are ignored: " Q " finds points 4 and 5.
    search.txtMozi->setText(" Q ");
    search.cmdKensaku_Click();
    lines = w.listLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], " ( 2 ) 点見つかりました。");

    search.cmdEND_Click();
    EXPECT_FALSE(frame->searchOpen());
    EXPECT_FALSE(frame->Toolbar2->isChecked());
}

// The name prefix typed as a surveyor types it, then 検索開始 clicked: it heads the search
// report, so a character CP932 cannot hold is refused naming the box and no report is
// written; a sound prefix then searches.
TEST_F(PointregistryWindowsTest, ASearchPrefixTheReportCannotHoldIsRefusedNamingTheBox)
{
    writePoints({{1, "A", 9, 9}, {4, "Q", 100, 100}, {5, "Q", 100, 101}}, 5);
    frmTrv_In& w = start();
    w.cmdKensaku_Click();
    ASSERT_TRUE(frame->searchOpen());
    frmTrvKensaku& search = *frame->searchWindow();
    search.Option1->click();
    keyboard::clickInto(search.txtMozi);
    keyboard::retypeInto(search.txtMozi, "𠮷");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「点名文字列」の「𠮷」"));
        // A real click rather than a call of the handler, so that the prefix box is checked as it
        // would be for a user who presses the button straight after typing.
        QTest::mouseClick(search.cmdKensaku, Qt::LeftButton);
        dialogs->verifyAllUsed();
    }
    EXPECT_TRUE(keyboard::hasFocus(search.txtMozi));
    EXPECT_FALSE(std::filesystem::exists(sitePath(TrvKensakuListFileName)));
    keyboard::retypeInto(search.txtMozi, "Q");
    QTest::mouseClick(search.cmdKensaku, Qt::LeftButton);
    EXPECT_EQ(w.listLines()[3], " ( 2 ) 点見つかりました。");
    EXPECT_TRUE(std::filesystem::exists(sitePath(TrvKensakuListFileName)));
}

// The toolbar treats an empty file differently from the entry window's button: it shows the notice
// with the Critical icon and still leaves the search window open.
TEST_F(PointregistryWindowsTest, SearchWindowOpenedOnAnEmptyFileStaysOpenEmpty)
{
    frmTrv_In& w = start();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "座標ファイル", "座標が登録されていません。");
    frame->Toolbar2_ButtonClick();
    EXPECT_TRUE(frame->searchOpen());
    EXPECT_EQ(dialogs->records().back().icon, Icon::Critical);
    frmTrvKensaku& search = *frame->searchWindow();
    search.cmdKensaku_Click();   // no method chosen: the head only, a count of 0
    EXPECT_EQ(w.listLines()[1], " ( 0 ) 点見つかりました。");
    // The report is written even with nothing found, and its eight lines are then the head alone.
    EXPECT_EQ(reportLines(TrvKensakuListFileName).size(), 8u);
}

// The list window is opened first to show that ending from the entry window closes the other
// windows too. The frame object itself lives on until TearDown, so it can still be questioned
// here.
TEST_F(PointregistryWindowsTest, EndClosesTheProgram)
{
    frmTrv_In& w = start();
    frame->Toolbar3_ButtonClick();
    ASSERT_TRUE(frame->listOpen());
    w.cmdEnd_Click();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(frame->listOpen());
    EXPECT_FALSE(w.isLoaded());
}

}  // namespace
}  // namespace zv::pointregistry
