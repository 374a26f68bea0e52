// The result-data windows: the comment lines, the attribute grid, the numeric-data window
// in its control-point and levelling modes, and the simple result-table run.
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "control/forms/SimpleResultTableRun.h"
#include "FaultInjection.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using site::gs;
namespace comment = control::bas_T_SeikaComment;

// Drives the result-data windows and the simple result-table run against a site folder built
// afresh for each test, then compares the files they leave with expected lines or bytes. The
// fixture resets the globals, points them at the temporary folder and stores a small network
// there. A test adds the input files and mode settings it needs before it opens a window, because
// the windows read them while loading. A message box has to be announced to the dialog script
// before the click or call that raises it. Windows and runs share their state through site::gs(),
// where AbortFlag tells whether a run stopped.
class ResultDataWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals outlive a single test, so they are cleared before being filled; clearing
        // them later would drop the folder and work name set below.
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().ProgramFolder = gs().GenbaFolder;
        gs().WorkName = "基準点測量";
        // The same area number goes into the globals, the site record and the network; expected
        // lines further down, such as "Area =,  9", repeat it, so a change here has to be carried
        // through to them.
        gs().AreaNo = 9;
        site::GenbaInfo info;
        info.Trvmax = 1000;
        info.AreaNo = 9;
        info.WorkName = "基準点測量";
        site::writeGenbaInfo(temp_.path(), info);
        // A simple network: known points K1, K2; route K2 - K1 - P1 - K2... as stations.
        control::SimpleNetworkData d;
        d.workNameLine = control::simpleWorkNameLine("基準点測量");
        d.areaNo = 9;
        d.knownPoints = {{"K1", "K2", 0, 0, 0, 0}, {"K2", "K1", 0, 0, 0, 0}};
        // The route starts and ends at K2 and passes K1, P1 and P2. K2 counts once, which gives
        // the four points the attribute grid lists: the two known points first, then P1 in row 3
        // and P2 in row 4.
        control::NetworkRoute r{1, "K2", {{"K1", 0, 0, 0, 0, 0, 0}, {"P1", 0, 0, 0, 0, 0, 0}, {"P2", 0, 0, 0, 0, 0, 0}}, "K2"};
        d.routes = {r};
        control::writeNetworkLines(temp_.path(), control::networkDataLines(d));
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    std::vector<std::string> lines(const std::string& name) const { return text::readLines(temp_.path() / name); }

    // GoogleTest builds a new fixture object for each test, so the folder is a new one each time
    // and no file passes from one test to the next.
    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

// ---- frmT_SeikaComment ----------------------------------------------------------------

TEST_F(ResultDataWindowsTest, WithoutAFileTheStandardCommentsAreOfferedWithBoxes134Ticked)
{
    frmT_SeikaComment f;
    f.showModeless();
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_FALSE(f.Check2->isChecked());
    EXPECT_TRUE(f.Check3->isChecked());
    EXPECT_TRUE(f.Check4->isChecked());
    EXPECT_EQ(text::trimmed(f.Text1->text().toStdString()), "ＴＳ測量による。");
    f.cmdKaisi->click();
    EXPECT_FALSE(f.isLoaded());
    const auto l = lines(comment::kCommentFile);
    // An unticked box still gets its line, written empty, so the file keeps five lines and a
    // comment is found by its position. The position is not the box number throughout: line index
    // 0 belongs to Text1, but index 4 belongs to Text4.
    ASSERT_EQ(l.size(), 5u);
    const auto& standard = comment::standardComments();
    EXPECT_EQ(text::trimmed(l[0]), standard[0]);
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(text::trimmed(l[2]), standard[2]);
    EXPECT_EQ(text::trimmed(l[3]), standard[3]);
    EXPECT_EQ(text::trimmed(l[4]), standard[4]);
}

// A comment typed with a character the file cannot hold is refused naming it as 作成開始 is
// clicked, and the comment file is not written.
TEST_F(ResultDataWindowsTest, ACommentTheFileCannotHoldIsRefusedNamingIt)
{
    namespace keyboard = ui::testing::keyboard;
    frmT_SeikaComment f;
    f.showModeless();
    keyboard::clickInto(f.Text4);
    keyboard::retypeInto(f.Text4, "𠮷田地区の既知点を使用した。");
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「コメント４」の「𠮷」"));
    QTest::mouseClick(f.cmdKaisi, Qt::LeftButton);
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(keyboard::hasFocus(f.Text4));
    EXPECT_FALSE(text::findFile(folder(), comment::kCommentFile));
    // No click comes before this retyping, because the refusal has put the focus back into Text4
    // and left the window open.
    keyboard::retypeInto(f.Text4, "吉田地区の既知点を使用した。");
    QTest::mouseClick(f.cmdKaisi, Qt::LeftButton);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(text::trimmed(lines(comment::kCommentFile)[4]), "吉田地区の既知点を使用した。");
}

// The result tables print 86 columns of a comment line: a comment box holds no more (a
// full-width character takes two), and a wider comment is refused naming its box, so that
// the file holds the comment the box shows. The comments the window loads come padded with
// blanks to the 86 columns or cut to them; the box takes them as they look, so that a short
// comment can still be lengthened.
TEST_F(ResultDataWindowsTest, ACommentIsHeldToTheEightySixColumnsTheTablesPrint)
{
    namespace keyboard = ui::testing::keyboard;
    // Repeats a whole UTF-8 string, which the count-and-char constructor of std::string cannot do
    // for a character of several bytes.
    const auto repeat = [](std::string_view c, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += c;
        return s;
    };
    // Both comments sit at the 86-column limit or beyond it. The first has 8 full-width
    // characters, 16 columns, plus 70 blanks, which makes exactly 86. The last has 45 full-width
    // characters, 90 columns, and is therefore shown cut to 43 characters.
    comment::writeCommentFile(folder(), {"ＴＳ測量による。" + std::string(70, ' '), "", "", "", repeat("測", 45)});
    const std::string before = text::readBytes(folder() / comment::kCommentFile);
    frmT_SeikaComment f;
    f.showModeless();
    EXPECT_EQ(f.Text1->text().toStdString(), "ＴＳ測量による。");
    EXPECT_EQ(f.Text4->text().toStdString(), repeat("測", 43));
    EXPECT_TRUE(f.Check1->isChecked());
    EXPECT_TRUE(f.Check4->isChecked());

    keyboard::clickInto(f.Text1);
    // The text is added at the end of the loaded comment. Had the padding stayed in the box, it
    // would already be full at 86 and would take none of the four characters; with the blanks gone
    // the line grows from 16 to 24 columns.
    keyboard::press(Qt::Key_End);
    keyboard::typeInto(f.Text1, "ＧＮＳＳ");
    keyboard::clickInto(f.Text4);
    // 44 full-width characters take 88 columns but are only 44 characters, so the box accepts them
    // while typing and the width is refused at the click. The 87 half-width letters further down
    // are the other case: there the box itself stops at 86.
    keyboard::retypeInto(f.Text4, repeat("測", 44));
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー",
                            ::testing::AllOf(::testing::HasSubstr("「コメント４」の 「" + repeat("測", 44) + "」 は長すぎて"),
                                             ::testing::HasSubstr("半角 86 文字（全角 43 文字）以内")));
    QTest::mouseClick(f.cmdKaisi, Qt::LeftButton);
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(keyboard::hasFocus(f.Text4));
    EXPECT_EQ(text::readBytes(folder() / comment::kCommentFile), before);

    keyboard::retypeInto(f.Text4, repeat("A", 87));
    EXPECT_EQ(f.Text4->text().toStdString(), repeat("A", 86));
    QTest::mouseClick(f.cmdKaisi, Qt::LeftButton);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(lines(comment::kCommentFile),
              (std::vector<std::string>{"ＴＳ測量による。ＧＮＳＳ", "", "", "", repeat("A", 86)}));
}

TEST_F(ResultDataWindowsTest, NoCommentWritesFiveEmptyLinesAndPrintsNothing)
{
    frmT_SeikaComment f;
    f.showModeless();
    f.cmdCheck->click();
    // An empty choice has to be stored as a file of five empty lines, since a missing file makes
    // the window offer the standard comments again.
    EXPECT_EQ(lines(comment::kCommentFile), std::vector<std::string>(5, ""));
    for (const auto& s : comment::LoadComments(folder()))
        EXPECT_EQ(text::trimmed(s), "");
}

TEST_F(ResultDataWindowsTest, CommentsTwoAndThreeExcludeEachOtherAndCancelWritesNothing)
{
    // The second comment contains a comma on purpose: a comment takes a whole line of the file, so
    // it must come back undivided.
    comment::writeCommentFile(folder(), {"", "助言, 番号", "承認", "続き", ""});
    frmT_SeikaComment f;
    f.showModeless();
    // Both comments 2 and 3 hold text: 3 wins, as it is ticked last.
    EXPECT_FALSE(f.Check2->isChecked());
    EXPECT_TRUE(f.Check3->isChecked());
    EXPECT_EQ(text::trimmed(f.Text2->text().toStdString()), "助言, 番号");
    f.Check2->setChecked(true);
    EXPECT_FALSE(f.Check3->isChecked());
    // The ticks were changed just before, so the file would differ if cancelling saved the state
    // of the window.
    f.cmdCAN->click();
    EXPECT_EQ(lines(comment::kCommentFile), (std::vector<std::string>{"", "助言, 番号", "承認", "続き", ""}));
}

// ---- frmTrv_属性Data ------------------------------------------------------------------

TEST_F(ResultDataWindowsTest, AttributeGridListsThePointsAndWritesTheFile)
{
    gs().AdjustKind = 2;
    gs().GradeCode = 3;
    // Supplies the date for P1 only. It appears in the last column of P1's row in the written
    // file, while the row of P2 ends in blanks: one separating blank and eight for the missing
    // date, hence the nine checked below.
    text::atomicWriteLines(folder() / "T_SyuboDay.sav", {"P1,20240512,"});
    frmTrv_属性Data f;
    f.showModeless();
    EXPECT_EQ(f.PointCount(), 4);
    EXPECT_EQ(f.SS1->GetText(1, 3), "P1");
    // On loading, a known point gets no grade while a new point gets the grade of the current
    // settings.
    EXPECT_EQ(f.SS1->GetText(2, 1), "");
    EXPECT_EQ(f.SS1->GetText(2, 3), "23:３級基準点");
    EXPECT_EQ(f.Combo1->currentText().toStdString(), "23:３級基準点");
    EXPECT_EQ(f.Combo3->currentText().toStdString(), "2:その他");
    EXPECT_EQ(f.txtFileName->text().toStdString(), "Trv_ZokuseiData.dat");

    // "00:等級以外　" for all points empties the grades; another choice fills them.
    f.Combo1->setCurrentIndex(f.Combo1->findText("00:等級以外　"));
    // Setting the index from code does not emit Qt's activated signal as a user's choice does, so
    // the handler is called directly.
    f.Combo1_Click();
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(f.SS1->GetText(2, row), "");
    f.Combo1->setCurrentIndex(f.Combo1->findText("24:４級基準点"));
    f.Combo1_Click();
    // Row 1 is a known point that was empty on loading: a choice made in the list fills every row,
    // known points included.
    EXPECT_EQ(f.SS1->GetText(2, 1), "24:４級基準点");
    f.SS1->SetText(6, 3, "No.12");
    f.cmdWrite->click();
    EXPECT_FALSE(f.isLoaded());
    const auto l = lines(control::kAttributeFile);
    // Four heading lines and one line for each of the four points. Grid row 3 is therefore line
    // index 4 + 3 - 1 = 6, where the marker number typed for P1 is looked up.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[2], "Area =,  9");
    EXPECT_EQ(l[6], "P1        , 24:４級基準点,       , 0:地上  , 2:その他, No.12     ,          , 20240512,");
    EXPECT_EQ(l[7].substr(l[7].size() - 10), std::string(9, ' ') + ",");
}

// A marker number typed with a comma would split its row: it is refused naming the cell as
// 書き込み is clicked, with the cell still being edited, and the file is not written.
TEST_F(ResultDataWindowsTest, AttributeCellWithACommaIsRefusedNamingIt)
{
    namespace keyboard = ui::testing::keyboard;
    gs().AdjustKind = 2;
    gs().GradeCode = 3;
    frmTrv_属性Data f;
    f.showModeless();
    f.activateWindow();
    f.SS1->SetFocus();
    f.SS1->SetActiveCell(6, 3);
    keyboard::type("No,12");
    {
        ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("3 行目の「標識番号」に「,」"));
        QTest::mouseClick(f.cmdWrite, Qt::LeftButton);
        // Runs whatever the click left in Qt's event queue, so that the window and the file are
        // checked in their settled state.
        QApplication::processEvents();
    }
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(std::filesystem::exists(folder() / control::kAttributeFile));
    keyboard::retypeInto(f.SS1, "No.12");
    QTest::mouseClick(f.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    // at() throws if the file has fewer lines than expected, which fails the test instead of
    // reading past the end of the vector.
    EXPECT_THAT(lines(control::kAttributeFile).at(6), ::testing::HasSubstr(", No.12     ,"));
}

// ---- frmTrv_成果数値 -----------------------------------------------------------------

void writeSimpleResults(const std::filesystem::path& folder)
{
    // Prepares the input of a numeric-data run in control-point mode: the simple results the
    // window reads while loading, the result formats the run needs, and an attribute file. The 2
    // and 3 in both heads are the values the calling tests put into AdjustKind and GradeCode, and
    // have to stay in step with them.
    control::bas_Kani_Seika_Keisen::SimpleResults r{9, 2, 3, "基準点測量", {}};
    text::atomicWriteLines(folder / control::bas_Kani_Seika_Keisen::kResultFile,
                           control::bas_Kani_Seika_Keisen::resultFileLines(r));
    const control::FormatHead head{9, 2, 3, "基準点測量"};
    control::ControlPointLine k;
    k.code = 3001;
    k.name = "K1";
    control::ControlPointLine p;
    p.code = 1;
    p.name = "P1";
    p.kind = "23";
    p.H = 12;
    control::writeResultFormats(folder, {{head, {k}, {p}}}, {{head, {}, {}}}, 0);
    control::writeAttributeFile(folder, "基準点測量", 9, {{"K1", "", "", "0:地上", "2:その他", ""}}, {});
}

TEST_F(ResultDataWindowsTest, NumericDataAsksForTheGeoidChoiceThenWritesAndShowsTheFile)
{
    writeSimpleResults(folder());
    // The value 2 opens the window in its control-point mode and 3 in its levelling mode. It must
    // be set before the window is opened, because the file name and the grade are filled in on
    // loading.
    gs().PlotPickForm = 2;
    gs().AdjustKind = 2;
    gs().GradeCode = 3;
    gs().ViewerPath = "viewer";
    ui::testing::ScopedLauncher launcher;
    frmTrv_成果数値 f;
    f.showModeless();
    EXPECT_EQ(f.txtFileMei->text().toStdString(), "基準点成果数値データ.txt");
    EXPECT_EQ(f.txtToukyu->text().toStdString(), "３級基準点");
    EXPECT_FALSE(f.cmdHyouzi->isEnabled());
    EXPECT_TRUE(f.txtNen->isHidden());
    EXPECT_EQ(f.Combo1->currentText().toStdString(), "新設");

    // This title is written in full-width kana, while the closing message below has its title in
    // half-width kana. They are different strings, and each expectation has to use its own.
    dialogs_->expectMessage(ui::Answer::OK, "成果数値データ作成", "ジオイド高表示の有無を選択してください。");
    f.cmdSakusei->click();
    EXPECT_FALSE(text::findFile(folder(), "基準点成果数値データ.txt"));

    f.Option2->setChecked(true);
    f.txtTitol->setText("令和6年度業務");
    dialogs_->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
    f.cmdSakusei->click();
    const auto l = lines("基準点成果数値データ.txt");
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], "Z00,新設,2,02.00,");
    EXPECT_EQ(l[1], "Z01,令和6年度業務,");
    EXPECT_EQ(l[2], "Z02,0,9,");
    EXPECT_EQ(l[3], "A00,");
    // The closing record comes last, so finding it shows that the file was written to its end.
    EXPECT_EQ(l.back(), "A99,");
    EXPECT_TRUE(f.cmdHyouzi->isEnabled());
    f.cmdHyouzi->click();
    EXPECT_FALSE(f.isLoaded());
    dialogs_->verifyAllUsed();
}

// A run that stops, on a geoid choice not made, a missing result format or a full disk,
// leaves the numeric data of the run before byte for byte, with one box.
TEST_F(ResultDataWindowsTest, ANumericDataRunThatStopsKeepsTheFileBefore)
{
    writeSimpleResults(folder());
    gs().PlotPickForm = 2;
    gs().AdjustKind = 2;
    gs().GradeCode = 3;
    {
        frmTrv_成果数値 f;
        f.showModeless();
        f.Option2->setChecked(true);
        dialogs_->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
        f.cmdSakusei->click();
        dialogs_->verifyAllUsed();
    }
    const std::filesystem::path data = folder() / "基準点成果数値データ.txt";
    const std::string made = testing_support::fileBytes(data);
    // An empty file here would make the later comparisons hold without proving that anything was
    // kept.
    ASSERT_FALSE(made.empty());

    // A second window starts with no geoid choice, although the first one had Option2 ticked, so
    // the first click stops at that question.
    frmTrv_成果数値 f;
    f.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "成果数値データ作成", "ジオイド高表示の有無を選択してください。");
    f.cmdSakusei->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::fileBytes(data), made);

    f.Option2->setChecked(true);
    // The format file is put back after this stop, so that the next one can come only from the
    // full disk and not from missing input.
    const std::filesystem::path formats = folder() / control::kControlPointFormatFile;
    const std::string formatBytes = testing_support::fileBytes(formats);
    std::filesystem::remove(formats);
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰが発生しました。"));
    f.cmdSakusei->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::fileBytes(data), made);
    testing_support::putBytes(formats, formatBytes);

    // With another business name a completed run would write different bytes. Under the old name
    // an overwritten file could equal the one before, and the comparison would not notice.
    f.txtTitol->setText("別の業務");
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
    {
        // The first line, "Z00,新設,2,02.00,", already takes 17 bytes in Shift-JIS, so 16 bytes
        // cannot hold even that. The limit is confined to this block to leave later writing
        // unaffected.
        testing_support::FileSizeLimit full(16);
        f.cmdSakusei->click();
    }
    dialogs_->verifyAllUsed();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_EQ(testing_support::fileBytes(data), made);
}

TEST_F(ResultDataWindowsTest, LevellingModeWritesTheYearOfTheMeanResults)
{
    std::vector<std::string> data = control::levelBannerLines("水準測量");
    // The leading number counts the lines after the banner from 1 to 5, so a line inserted here
    // shifts the numbers of those that follow.
    data.push_back(control::levelPointLine(1, "BM1", "12.3456", ""));
    data.push_back(control::levelJunctionHeader(2));
    data.push_back(control::levelObservationHeader(3));
    data.push_back(control::levelReferenceDateLine(4, ""));
    data.push_back(control::levelEndLine(5));
    text::atomicWriteLines(folder() / control::kLevelDataFile, data);
    text::atomicWriteLines(folder() / control::kLevelResultFile,
                           {"水準測量", control::levelResultHeaderLine(4, 0), control::levelResultRouteLine("A"),
                            control::levelResultPointLine("N1", 15.5, 4)});
    // Only N1 has an attribute row. The 13 in front of the colon becomes the grade item of its S01
    // line, while BM1, which has no row, gets an empty item there.
    text::atomicWriteLines(folder() / control::kLevelAttributeFile,
                           {"banner", "作業名 ： 水準測量", "Area =,  9", "heads", "N1        , 13:３級水準点 ,,,"});
    gs().PlotPickForm = 3;
    gs().GradeCode = 3;
    frmTrv_成果数値 f;
    f.showModeless();
    EXPECT_EQ(f.txtFileMei->text().toStdString(), "水準成果数値データ.txt");
    EXPECT_EQ(f.txtToukyu->text().toStdString(), "３級水準点");
    EXPECT_TRUE(f.Frame2->isHidden());
    f.txtNen->setText("2024");
    f.Check1->setChecked(true);
    dialogs_->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
    f.cmdSakusei->click();
    const auto l = lines("水準成果数値データ.txt");
    // No business name was typed, so the Z01 line takes the work name of the site, not the "水準測量"
    // of the levelling files. The height 15.5 is written with four decimals, and the known and new
    // points are each numbered from 1, told apart by the leading 1 or 0.
    EXPECT_EQ(l, (std::vector<std::string>{"Z00,新設,3,02.00,", "Z01,基準点測量,", "Z03,2024年度平均成果,", "S00,",
                                           "S01,10000000001,BM1,,,,,,12.3456,,", "S01,00000000001,N1,,,,,,15.5000,13,",
                                           "S99,"}));
    // A year that is no whole number is refused naming the box, not read by its leading
    // digits, and an empty box is no year; a year in full-width digits is the year.
    for (const char* typed : {"令和", "2024,5", "2024年", "2024.5", "1e3", "0", ""}) {
        SCOPED_TRACE(typed);
        f.txtNen->setText(typed);
        // Only the empty string has a zero first character. It gets the run's own message asking
        // for a year, while the other entries get the input error naming the box.
        if (*typed)
            dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「作成年度」"));
        else
            dialogs_->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "作成年度を西暦で入力してください。");
        f.cmdSakusei->click();
        dialogs_->verifyAllUsed();
        EXPECT_TRUE(f.isLoaded());
        // The line still holds the year of the first run. A run that read "2024年" as 2024 would
        // write the same text, so it is the expected refusal box, together with this line, that
        // shows nothing was accepted.
        EXPECT_EQ(lines("水準成果数値データ.txt")[2], "Z03,2024年度平均成果,");
    }
    // A different year from the first run, so that the changed line proves the file was written
    // again.
    f.txtNen->setText("２０２５");
    dialogs_->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
    f.cmdSakusei->click();
    EXPECT_EQ(lines("水準成果数値データ.txt")[2], "Z03,2025年度平均成果,");
}

// The business name typed as a surveyor types it, then 作成 clicked: a comma, which would
// add an item to the comma-separated line, and a character the file cannot hold are
// refused naming the box, and no file is written.
TEST_F(ResultDataWindowsTest, NumericDataRefusesABusinessNameTheFileCannotHold)
{
    namespace keyboard = ui::testing::keyboard;
    writeSimpleResults(folder());
    gs().PlotPickForm = 2;
    gs().AdjustKind = 2;
    gs().GradeCode = 3;
    frmTrv_成果数値 f;
    f.showModeless();
    // The geoid choice is made beforehand, so that a stop below can only concern the business
    // name.
    f.Option2->setChecked(true);
    keyboard::clickInto(f.txtTitol);
    // The first entry spells out std::pair so that the element type of the list can be deduced;
    // the second is then converted to it.
    for (auto [typed, named] : {std::pair{"令和6年度,基準点", "「業務名」に「,」は使えません"},
                                {"𠮷田地区業務", "「業務名」の「𠮷」は Shift-JIS にない文字"}}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(f.txtTitol, typed);
        dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr(named));
        QTest::mouseClick(f.cmdSakusei, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(f.txtTitol));
        EXPECT_FALSE(text::findFile(folder(), "基準点成果数値データ.txt"));
    }
    keyboard::retypeInto(f.txtTitol, "令和6年度業務");
    dialogs_->expectMessage(ui::Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
    QTest::mouseClick(f.cmdSakusei, Qt::LeftButton);
    EXPECT_EQ(lines("基準点成果数値データ.txt")[1], "Z01,令和6年度業務,");
}

TEST_F(ResultDataWindowsTest, MissingInputGivesTheErrorBoxAndNoEndMessage)
{
    gs().PlotPickForm = 2;
    gs().GradeCode = 3;
    gs().AdjustKind = 2;
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");   // no Kani_Seika.sav when loading
    frmTrv_成果数値 f;
    f.showModeless();
    // With a geoid choice made, the second box comes from the missing input and not from the
    // question about the choice.
    f.Option1->setChecked(true);
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ");
    f.cmdSakusei->click();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(f.cmdHyouzi->isEnabled());
    dialogs_->verifyAllUsed();
}

// ---- The simple result-table run -------------------------------------------------------

TEST_F(ResultDataWindowsTest, SimpleRunWritesTableAndFormatsAndNamesAnUnusedKnownPoint)
{
    gs().AdjustKind = 2;
    // The leading 0 lets the run go without a geoid model; the next test differs in its input only
    // by a 9 here, and then the model is required. The route holds K1 and P1 but not K2, which the
    // network lists as known, and that is why K2 is named later.
    control::RouteCoordinates xy{0, 3, 2024, 5, 7, {{"  1", {{"K1", 0, 0, 100, 90}, {"P1", 0, 100, 0, 0}}}}};
    control::writeRouteCoordinates(folder(), xy);
    control::writeRouteHeights(folder(), {{"  1", {{"K1", 10}, {"P1", 11}}}});
    // The run consists of two calls, the table first and the formats second. Neither result is
    // returned: success is read from AbortFlag after each call.
    SimpleResultTableRun::MakeResultTable();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_TRUE(text::findFile(folder(), "Kani_Seika_Keisen.txt"));
    // Announced only after the first step, because the box belongs to the second. It is a notice
    // and not a stop: AbortFlag stays 0 and the format file is written.
    dialogs_->expectMessage(ui::Answer::OK, "成果表の作成", ::testing::HasSubstr("K2"));
    SimpleResultTableRun::WriteResultFormats();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_TRUE(text::findFile(folder(), control::kControlPointFormatFile));
    dialogs_->verifyAllUsed();
}

TEST_F(ResultDataWindowsTest, SimpleRunStopsWhenTheGeoidModelIsMissing)
{
    gs().AdjustKind = 2;
    control::RouteCoordinates xy{9, 3, 2024, 5, 7, {{"  1", {{"K1", 0, 0, 100, 90}, {"P1", 0, 100, 0, 0}}}}};
    control::writeRouteCoordinates(folder(), xy);
    control::writeRouteHeights(folder(), {{"  1", {{"K1", 10}, {"P1", 11}}}});
    // Only the answer is given, so the title and text of this box are left open.
    dialogs_->expectMessage(ui::Answer::OK);   // the model box
    SimpleResultTableRun::MakeResultTable();
    EXPECT_EQ(gs().AbortFlag, 1);
    // The stop comes before any output: neither the printed table nor the result file that the
    // numeric-data window loads is left behind.
    EXPECT_FALSE(text::findFile(folder(), "Kani_Seika_Keisen.txt"));
    EXPECT_FALSE(text::findFile(folder(), "Kani_Seika.sav"));
}

}  // namespace
}  // namespace zv::control::forms
