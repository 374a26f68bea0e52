// The rigorous network data editor: the grade choice and "T_Toukyu.sav", the file head and
// the section lines each write appends, empty writes, the angle groups, the refusals (no
// accuracies, names that would split items, a work name over two lines, rows a write would
// drop), row insertion into a full grid and the end of editing.
#include "control/files/bas_T_GenmituData.h"
#include "frmGenmituData.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::rigornet::tests {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using site::gs;
using Lines = std::vector<std::string>;
namespace entry = control::bas_T_GenmituData::entry;

const char* const kDataFile = control::bas_T_GenmituData::kDataFile;
// The rest of an empty five-item line after its line number: items of 11, 11 and 14 columns, as in
// the line " P1        , K1        ,      0.000000,".
const std::string kBlank5 = ",           ,           ,              ,";

// Each test starts with an open editor whose site folder is the test's own temporary folder, so
// the files it writes can be read back by name. Messages are scripted through dialogs_: a test
// names the answer before the call that raises the message, since the call does not return until
// it is answered.
class RigorousDataEditorTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override
    {
        // The globals outlive a test, so they are reset here and again in TearDown; otherwise an
        // area number or grade would leak into the next one.
        site::resetState();
        gs().GenbaFolder = folder().string() + "/";
        gs().AreaNo = 9;
        // The trailing space is deliberate: it shows whether the global still holds its old value
        // or was replaced by the trimmed text of the box.
        gs().WorkName = "厳密試験 ";
        editor_ = new frmGenmituData();
        editor_->showModeless();
    }
    void TearDown() override
    {
        // QPointer turns null if the editor has already been destroyed. The closing question is
        // scripted only for an editor that is still loaded, because a test may have closed it
        // itself.
        if (editor_) {
            editor_->setDeleteOnUnload(false);
            if (editor_->isLoaded()) {
                dialogs_->expectMessage(ui::Answer::Yes, "厳密網データ作成");
                editor_->unload();
            }
            delete editor_.data();
        }
        site::resetState();
    }

    void chooseGrade(const char* name)
    {
        // findText gives -1 for a name that is not in the list, and that index means no choice, so
        // the name must match exactly, full-width digits included. The handler is then called
        // directly.
        editor_->Combo1->setCurrentIndex(editor_->Combo1->findText(QString::fromUtf8(name)));
        editor_->Combo1_Click();
    }
    // Rows of cell texts typed into the grid of `tab`, from row 1.
    void fill(int tab, const std::vector<std::vector<const char*>>& rows, int firstRow = 1)
    {
        // The tab has to be in front because cmdWrite_Click writes the section of the current tab;
        // a fill followed by a write therefore needs no further tab change.
        editor_->SSTab->setCurrentIndex(tab);
        ui::Grid* g = editor_->grid(tab);
        // Columns count from 1 and rows from firstRow: with firstRow 5, rows[1][1] lands in column
        // 2 of row 6. The failure text counts within `rows`, not within the grid. A failed ASSERT
        // leaves only this helper; the calling test goes on.
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                ASSERT_TRUE(g->enterText(static_cast<int>(c) + 1, firstRow + static_cast<int>(r), rows[r][c]))
                    << "row " << r + 1 << " col " << c + 1;
    }
    Lines written() const
    {
        // A missing file gives no lines, so written().empty() also holds when nothing was ever
        // created. Tests that must prove the file's absence ask findFile instead.
        return text::findFile(folder(), kDataFile) ? text::readLines(folder() / kDataFile) : Lines{};
    }
    // The first line holds the adjustment kind and the grade code, the same two values kept in
    // AdjustKind and GradeCode.
    std::string kindFile() const { return text::readLines(folder() / "T_Toukyu.sav").at(0); }

    ui::testing::ScopedDialogs dialogs_;
    QPointer<frmGenmituData> editor_;
};

TEST_F(RigorousDataEditorTest, AGradeSetsTheAccuraciesAndRecordsItAtOnce)
{
    // No grade is chosen at the start; the prompt is only a placeholder and not one of the twelve
    // entries.
    EXPECT_EQ(editor_->Combo1->currentIndex(), -1);
    EXPECT_EQ(editor_->Combo1->placeholderText().toStdString(), "計算の等級");
    EXPECT_EQ(editor_->Combo1->count(), 12);
    EXPECT_EQ(editor_->txtArea->text().toStdString(), "9");
    EXPECT_EQ(editor_->txtSagyou->toPlainText().toStdString(), "厳密試験");
    EXPECT_EQ(editor_->txtFileName->text().toStdString(), "GenmituData.dat");

    // cmdWrite_Click is not called in this test: the choice alone writes the grade file, while the
    // data file must still be absent at the end of this step.
    chooseGrade("３級基準点測量");
    EXPECT_EQ(kindFile(), "1,3");
    EXPECT_EQ(gs().AdjustKind, 1);
    EXPECT_EQ(gs().GradeCode, 3);
    EXPECT_EQ(editor_->txtMt->text().toStdString(), "4.50");
    EXPECT_EQ(editor_->txtMs->text().toStdString(), "1.00");
    EXPECT_EQ(editor_->txtMg->text().toStdString(), "5.00");
    // A fixed grade supplies its own accuracies, so the boxes are locked against typing.
    for (QLineEdit* box : {editor_->txtMt, editor_->txtMs, editor_->txtMg})
        EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(text::findFile(folder(), kDataFile));

    // Another grade rewrites the file; the free choice opens the fields empty.
    chooseGrade("等級以外の計算");
    EXPECT_EQ(kindFile(), "1,5");
    for (QLineEdit* box : {editor_->txtMt, editor_->txtMs, editor_->txtMg}) {
        EXPECT_TRUE(box->isEnabled());
        EXPECT_TRUE(box->text().isEmpty());
    }
    chooseGrade("乙３地籍図根多角測量");
    // The code is stored, not the place in the list: 26 is larger than the twelve entries there
    // are.
    EXPECT_EQ(kindFile(), "1,26");
    EXPECT_EQ(editor_->txtMt->text().toStdString(), "13.50");
}

// An accuracy typed with a comma, and a coordinate typed so through the keyboard, are
// refused naming the field (and the row); nothing is written until they are numbers.
TEST_F(RigorousDataEditorTest, TypedValuesAreStoredAsTypedOrRefused)
{
    // The free choice is needed here because a fixed grade would leave the accuracy boxes
    // disabled.
    chooseGrade("等級以外の計算");
    editor_->txtMt->setText("4,5");
    editor_->txtMs->setText("１");
    editor_->txtMg->setText("5");
    fill(0, {{"K1", "基準点１", "1000", "-2000.5", "100"}});
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「mt」の 「4,5」"));
    editor_->cmdWrite_Click();
    EXPECT_TRUE(written().empty());
    editor_->txtMt->setText("4.5");
    // Key presses go to the focused widget, which needs an active window; without this the typed
    // text might not reach the grid.
    QApplication::setActiveWindow(editor_);
    editor_->SS1->SetFocus();
    // Grid cells are addressed column first, then row: this is the third column of row 1.
    editor_->SS1->SetActiveCell(3, 1);
    keyboard::type("1000,5");
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー",
                            ::testing::HasSubstr("1 行目の「" + editor_->SS1->colHeader(3) + "」の 「1000,5」"));
    editor_->cmdWrite_Click();
    EXPECT_TRUE(written().empty());
    // Full-width digits and the full-width point are accepted as a number, and the file gets
    // 1000.500 from them.
    keyboard::retypeInto(editor_->SS1, "１０００．５");
    editor_->cmdWrite_Click();
    const Lines l = written();
    // Five head lines and one point. The two refused writes left nothing behind, so the numbering
    // is that of a first write.
    ASSERT_EQ(l.size(), 6u);
    // Accuracies keep their typed decimals, padded to six columns: 4.5 stays "4.5" where a fixed
    // grade gives "4.50".
    EXPECT_EQ(l[3], "    2,     9,   4.5,     1,     5,");  // as typed, the full-width 1 as ASCII
    EXPECT_EQ(l[5], "    4, K1        , 基準点１  ,      1000.500,     -2000.500,  100.000,");
}

// The work name heads the CP932 file: "𠮷" typed into it would be written as "?", so it is
// refused naming the box and nothing is written.
TEST_F(RigorousDataEditorTest, AWorkNameTheFileCannotHoldIsRefused)
{
    // Grade and grid row are valid, so the work name is the only thing left to refuse.
    chooseGrade("３級基準点測量");
    fill(0, {{"K1", "基準点１", "1000", "-2000.5", "100"}});
    QApplication::setActiveWindow(editor_);
    editor_->txtSagyou->clear();
    keyboard::clickInto(editor_->txtSagyou);
    keyboard::type("𠮷田網");
    dialogs_->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「作業名」の「𠮷」"));
    editor_->cmdWrite->click();
    EXPECT_TRUE(written().empty());
    // The refusal puts the cursor back into the box at fault, which lets the corrected name below
    // be typed without another click.
    EXPECT_TRUE(keyboard::hasFocus(editor_->txtSagyou));
    // The old value with its trailing space shows that the refusal comes before the name is taken
    // into the globals.
    EXPECT_EQ(gs().WorkName, "厳密試験 ");
    editor_->txtSagyou->clear();
    keyboard::type("吉田網");
    editor_->cmdWrite->click();
    EXPECT_EQ(written().at(1), "作業名 ： 吉田網");
}

TEST_F(RigorousDataEditorTest, TheKnownPointWriteStartsTheFileWithItsHead)
{
    chooseGrade("３級基準点測量");
    fill(0, {{"K1", "基準点１", "1000", "-2000.5", "100"}, {"K2", "", "1000.25", "2000", "-12.125"}});
    editor_->cmdWrite_Click();
    const Lines l = written();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], "                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]");
    EXPECT_EQ(l[1], "作業名 ： 厳密試験");
    EXPECT_EQ(l[2], "    1,");
    EXPECT_EQ(l[3], "    2,     9,  4.50,  1.00,  5.00,");
    EXPECT_EQ(l[4], "    3," + std::string(64, ' ') + "-----[ 既知点データ ]");
    // Names are padded by their CP932 length: four full-width characters take 8 of the 10 columns,
    // leaving two blanks. Coordinates have 14 columns and the height 9, all with three decimals.
    EXPECT_EQ(l[5], "    4, K1        , 基準点１  ,      1000.000,     -2000.500,  100.000,");
    EXPECT_EQ(l[6], "    5, K2        ,           ,      1000.250,      2000.000,  -12.125,");
    EXPECT_EQ(editor_->LineNo, 6);
    // A successful write empties the grid, ready for the next rows.
    EXPECT_TRUE(editor_->SS1->GetText(1, 1).empty());
    // The trimmed name has been taken over from the box, without the space given in SetUp.
    EXPECT_EQ(gs().WorkName, "厳密試験");
}

// An empty grid is not an error: the section header is still written, so the file keeps its
// sections. None of these tabs writes the file head; that belongs to the known points.
TEST_F(RigorousDataEditorTest, EmptyWritesPutOnlyTheSectionHeaders)
{
    chooseGrade("１級基準点測量");
    struct Case {
        int tab;
        Lines lines;   // without the line numbers
    };
    // New points and distances have seven items, two more than the other sections, with further
    // blanks of 14 and 9 columns.
    const std::string blank7 = ",           ,           ,              ,              ,         ,";
    const Case cases[] = {
        {1, {blank7 + "-----[ 新点データ ]"}},
        {2, {blank7 + "-----[ 測距データ ]"}},
        {3, {kBlank5 + "-----[ 固定データ ]"}},
        {4, {kBlank5 + "-----[ 測角データ ]", kBlank5}},
        {5, {kBlank5 + "-----[ 高低データ ]"}},
    };
    // Lines already checked. Each write appends, so only those from this index on belong to the
    // current tab.
    size_t before = 0;
    int lineNo = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        editor_->SSTab->setCurrentIndex(c.tab);
        editor_->cmdWrite_Click();
        const Lines l = written();
        ASSERT_EQ(l.size(), before + c.lines.size());
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(l[before + i], text::padLeft(std::to_string(lineNo + static_cast<int>(i)), 5) + c.lines[i]);
        before = l.size();
        // The angle section takes two numbers, a header and a closing line, so the tabs use 1, 2,
        // 3, 4-5 and 6, and LineNo ends at 7.
        lineNo += static_cast<int>(c.lines.size());
        EXPECT_EQ(editor_->LineNo, lineNo);
    }
}

TEST_F(RigorousDataEditorTest, AngleRowsKeepOneEmptyRowBetweenStationsAndEndAtTwo)
{
    chooseGrade("２級基準点測量");
    // The write numbers its lines from this field and not from the length of the file, which does
    // not exist yet.
    editor_->LineNo = 12;
    fill(4, {{"P1", "K1", "0"}, {"", "K2", "90.1530"}, {"", "P2", "180.000005"}});
    // Starting at row 5 leaves row 4 empty. One empty row separates two stations; the two after
    // row 6 end the data.
    fill(4, {{"P2", "P1", "0"}, {"", "K2", "270.5959"}}, 5);
    editor_->cmdWrite_Click();
    const Lines l = written();
    // Header, three rows, separator, two rows and closing line: eight lines numbered 12 to 19,
    // hence 20 as the next number.
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], "   12" + kBlank5 + "-----[ 測角データ ]");
    EXPECT_EQ(l[1], "   13, P1        , K1        ,      0.000000,");
    EXPECT_EQ(l[2], "   14,           , K2        ,     90.153000,");
    EXPECT_EQ(l[3], "   15,           , P2        ,    180.000005,");
    EXPECT_EQ(l[4], "   16" + kBlank5);   // the separator
    EXPECT_EQ(l[5], "   17, P2        , P1        ,      0.000000,");
    EXPECT_EQ(l[6], "   18,           , K2        ,    270.595900,");
    EXPECT_EQ(l[7], "   19" + kBlank5);   // the closing line
    EXPECT_EQ(editor_->LineNo, 20);
}

TEST_F(RigorousDataEditorTest, HeightRowsHaveTheirNarrowFields)
{
    chooseGrade("２級基準点測量");
    fill(5, {{"K1", "P1", "0.2405", "1.5", "1.45", "707.107"}, {"", "K2", "-1.5", "0", "1.45", "123456.789"}});
    editor_->cmdWrite_Click();
    const Lines l = written();
    // Header and two rows only: unlike the angle section, the heights get no closing line of their
    // own.
    ASSERT_EQ(l.size(), 3u);
    // The first value has 14 columns and four decimals, the three after it 9 columns and three
    // decimals.
    EXPECT_EQ(l[1], "    2, K1        , P1        ,        0.2405,    1.500,    1.450,  707.107,");
    // A distance of 100 km or more keeps its leftmost nine characters.
    EXPECT_EQ(l[2], "    3,           , K2        ,       -1.5000,    0.000,    1.450,123456.78,");
}

TEST_F(RigorousDataEditorTest, WithoutAccuraciesNothingIsWrittenAndTheGridKeepsItsData)
{
    // No grade has been chosen, so the message asks both for it and for the accuracies.
    fill(2, {{"K1", "P1", "707.107"}});
    dialogs_->expectMessage(ui::Answer::OK, "データエラー",
                            "・計算の等級を選択してください。\n・平均計算の重量（mt）（ms）（γ）を入力してください。");
    editor_->cmdWrite_Click();
    // Fails the test if the message never came; otherwise a write that silently did nothing would
    // pass as well.
    dialogs_->verifyAllUsed();
    EXPECT_EQ(dialogs_->records().at(0).icon, ui::Icon::Critical);
    EXPECT_FALSE(text::findFile(folder(), kDataFile));
    EXPECT_EQ(editor_->SS3->GetText(1, 1), "K1");

    // The free choice with every field zero is refused too; mt 0.1 alone is enough.
    chooseGrade("等級以外の計算");
    for (QLineEdit* box : {editor_->txtMt, editor_->txtMs, editor_->txtMg})
        box->setText("0");
    dialogs_->expectMessage(ui::Answer::OK, "データエラー");
    editor_->cmdWrite_Click();
    dialogs_->verifyAllUsed();
    editor_->txtMt->setText("0.1");
    editor_->cmdWrite_Click();
    // The row typed at the start survived both refusals and is written now: section header and one
    // distance.
    EXPECT_EQ(written().size(), 2u);
}

TEST_F(RigorousDataEditorTest, NamesThatWouldSplitTheirItemsAreRefused)
{
    chooseGrade("３級基準点測量");
    // A comma ends an item and a quote opens a quoted one, so either would shift the items after
    // it when the line is read.
    for (const char* bad : {"P,1", "P\"1"}) {
        SCOPED_TRACE(bad);
        // The same cells are overwritten in the second round, which works because the refused
        // write left the grid as it was.
        fill(2, {{"K1", "P1", "10"}, {"K2", bad, "20"}});
        dialogs_->expectMessage(ui::Answer::OK, "データエラー", ::testing::StartsWith("2 行目の 「反射点番号」 に 「,」 又は 「\"」"));
        editor_->cmdWrite_Click();
        dialogs_->verifyAllUsed();
        EXPECT_FALSE(text::findFile(folder(), kDataFile));
        EXPECT_EQ(editor_->SS3->GetText(2, 2), bad);
        // A refused write uses up no line number.
        EXPECT_EQ(editor_->LineNo, 1);
    }
    // Enter in the work name moves on instead of starting a second line.
    keyboard::clickInto(editor_->txtSagyou);
    keyboard::pressEnter();
    EXPECT_EQ(editor_->txtSagyou->toPlainText().toStdString(), "厳密試験");
    // A pasted line break would split the work-name line of the file.
    editor_->SS3->ClearRange(-1, -1, -1, -1);
    // setPlainText goes past the key handling tested above, as pasted text does.
    editor_->txtSagyou->setPlainText("第１工区\n基準点");
    dialogs_->expectMessage(ui::Answer::OK, "データエラー", ::testing::HasSubstr("作業名は１行で入力してください。"));
    editor_->cmdWrite_Click();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(text::findFile(folder(), kDataFile));
}

TEST_F(RigorousDataEditorTest, RowsAWriteWouldDropAreRefusedBeforeTheGridIsCleared)
{
    chooseGrade("３級基準点測量");
    fill(0, {{"K1", "", "1", "2", "3"}});
    // Row 2 stays empty, which ends the known points for a write; K3 in row 3 would be lost when
    // the grid is cleared.
    fill(0, {{"K3", "", "1", "2", "3"}}, 3);
    dialogs_->expectMessage(ui::Answer::OK, "データエラー", ::testing::StartsWith("3 行目からのデータは書き込まれません。"));
    editor_->cmdWrite_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(editor_->SS1->GetText(1, 3), "K3");

    // New points beyond the 500 a write takes.
    fill(1, {{"N501", "", "1", "2", "3"}}, 501);
    dialogs_->expectMessage(ui::Answer::OK, "データエラー", ::testing::StartsWith("一回に書き込めるのは 500 行までです。"));
    editor_->cmdWrite_Click();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(text::findFile(folder(), kDataFile));
}

TEST_F(RigorousDataEditorTest, InsertingIntoAFullGridKeepsItsLastRow)
{
    ui::Grid* g = editor_->SS4;
    // Row 100 is the last of the grid, so an inserted row would push this one out unless the grid
    // grew.
    fill(3, {{"K1", "K2", "45"}}, 100);
    g->SetActiveCell(1, 10);
    editor_->cmdTuika_Click();
    EXPECT_EQ(g->MaxRows(), 101);
    EXPECT_EQ(g->GetText(1, 101), "K1");
    EXPECT_TRUE(g->GetText(1, 10).empty());
    // Removing the inserted row 10 moves K1 back from row 101 to row 100.
    editor_->cmdOneClear_Click();
    EXPECT_EQ(g->GetText(1, 100), "K1");
}

TEST_F(RigorousDataEditorTest, ClosingAppendsTheEndLinesOrLeavesNoFileWithoutData)
{
    // No: the editor stays with its data.
    fill(0, {{"K1", "", "1", "2", "3"}});
    dialogs_->expectMessage(ui::Answer::No, "厳密網データ作成", "厳密網平均データ作成 を終了しますか ？");
    // The answer No must leave the editor loaded, with the typed row still unwritten.
    editor_->cmdEnd_Click();
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(editor_->isLoaded());
    EXPECT_EQ(dialogs_->records().at(0).icon, ui::Icon::Question);

    // Yes right after opening, nothing written: no file.
    dialogs_->expectMessage(ui::Answer::Yes, "厳密網データ作成");
    editor_->cmdEnd_Click();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(editor_->isLoaded());
    // The typed row was never written, so no file exists to close, and ending must not create one
    // for the end lines alone.
    EXPECT_FALSE(text::findFile(folder(), kDataFile));
}

// One pass through all six tabs in file order, then the end, checked with the program's own reader
// instead of by text alone.
TEST_F(RigorousDataEditorTest, AFinishedFileReadsBackAsTheAdjustmentReadsIt)
{
    chooseGrade("３級基準点測量");
    fill(0, {{"K1", "", "1000", "1000", "100"}, {"K2", "", "1000", "2000", "100"}});
    editor_->cmdWrite_Click();
    fill(1, {{"P1", "新点", "1500.02", "1499.98", "104"}});
    editor_->cmdWrite_Click();
    fill(2, {{"K1", "P1", "707.107"}, {"K2", "P1", "707.107"}});
    editor_->cmdWrite_Click();
    // The fixed section is written empty; its header must still be there, and the reader must
    // return no entries for it.
    editor_->SSTab->setCurrentIndex(3);
    editor_->cmdWrite_Click();
    fill(4, {{"P1", "K1", "0"}, {"", "K2", "270"}});
    editor_->cmdWrite_Click();
    // The empty middle row becomes a separator line between the two heights.
    fill(5, {{"K1", "P1", "0.2405", "1.5", "1.5", ""}, {"", "", "", "", "", ""}, {"P1", "K1", "-0.2405", "1.5", "1.5", ""}});
    editor_->cmdWrite_Click();
    dialogs_->expectMessage(ui::Answer::Yes, "厳密網データ作成");
    editor_->cmdEnd_Click();

    const Lines l = written();
    ASSERT_EQ(l.size(), 23u);
    EXPECT_EQ(l[21], "   20,           ,           ,              ,         ,         ,         ,");
    EXPECT_EQ(l[22], "   21,           ,           ,              ,         ,    ,** DATA END **,");
    const auto d = control::bas_T_GenmituData::readRigorousData(folder());
    EXPECT_EQ(d.areaNo, 9);
    EXPECT_DOUBLE_EQ(d.accuracies.mt, 4.5);
    ASSERT_EQ(d.known.size(), 2u);
    ASSERT_EQ(d.fresh.size(), 1u);
    EXPECT_EQ(d.fresh[0].secondName, "新点");
    EXPECT_DOUBLE_EQ(d.fresh[0].X, 1500.02);
    EXPECT_EQ(d.distances.size(), 2u);
    EXPECT_TRUE(d.fixed.empty());
    ASSERT_EQ(d.angles.size(), 3u);   // two directions and the closing line
    EXPECT_DOUBLE_EQ(d.angles[1].angle, 270);
    // The second separator is the first end line, l[21]: the four lines between the height header
    // and the DATA END line are l[18] to l[21].
    EXPECT_EQ(d.heights.size(), 4u);   // two rows, each closed by a separator
}

TEST_F(RigorousDataEditorTest, AFullKnownPointGridIsWrittenWholeAndASecondWriteRestartsTheHead)
{
    chooseGrade("４級基準点測量");
    ui::Grid* g = editor_->SS1;
    // No empty row follows the data here, so the write has to stop at the end of the grid by
    // itself.
    for (int r = 1; r <= 100; ++r) {
        g->SetText(1, r, "K" + std::to_string(r));
        g->SetText(3, r, std::to_string(r));
    }
    editor_->cmdWrite_Click();
    Lines l = written();
    // Five head lines and 100 points; the last point, at index 104, has number 103.
    ASSERT_EQ(l.size(), 105u);
    EXPECT_EQ(l[104].substr(0, 18), "  103, K100      ,");
    EXPECT_TRUE(g->GetText(1, 100).empty());
    EXPECT_EQ(editor_->LineNo, 104);

    fill(0, {{"K1", "", "1", "1", "1"}});
    editor_->cmdWrite_Click();
    l = written();
    // The second write appends its own head instead of replacing the file: 105 + 6 lines, with the
    // numbers starting again at 1 below the title and work name.
    ASSERT_EQ(l.size(), 111u);
    EXPECT_EQ(l[105], l[0]);
    EXPECT_EQ(l[108], "    2,     9, 13.50,  1.00,  5.00,");
    EXPECT_EQ(l[110].substr(0, 5), "    4");
    EXPECT_EQ(editor_->LineNo, 5);
}

}  // namespace
}  // namespace zv::rigornet::tests
