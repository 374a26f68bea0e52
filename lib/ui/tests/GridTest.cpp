#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <gtest/gtest.h>

using namespace zv::ui;
namespace keyboard = zv::ui::testing::keyboard;

namespace {

// An entry window in miniature: a grid of ten rows with a name column (10 columns of
// text), a number column (3 decimals, -999.999 to 999.999) and a curve-type list.
class EntryForm : public Form {
public:
    EntryForm() {
        SS1 = makeGrid(this, "SS1", {120, 120, 6135, 2880}, 3, 10);
        SS1->setColHeader(1, "測点名");
        SS1->setColHeader(2, "X 座 標");
        SS1->setColHeader(3, "曲線の型");
        SS1->setTextCell(1, 10);
        SS1->setNumberCell(2, 3, -999.999, 999.999);
        SS1->setComboCell(3, {"0,起点  ", "1,単曲線        R"});
        Move(0, 0, 6500, 3500);
    }
    Grid* SS1;

    // The entry windows' row buttons.
    void cmdTuika_Click() {
        SS1->setRow(SS1->ActiveRow());
        SS1->setAction(Grid::ActionInsertRow);
    }
    void cmdOneClear_Click() {
        SS1->setRow(SS1->ActiveRow());
        SS1->setAction(Grid::ActionDeleteRow);
    }
    void ClearAllRows() {
        SS1->setCol(1);
        SS1->setRow(1);
        SS1->setCol2(3);
        SS1->setRow2(SS1->MaxRows());
        SS1->setBlockMode(true);
        SS1->setAction(Grid::ActionClearText);
        SS1->setBlockMode(false);
        SS1->SetActiveCell(1, 1);
    }
    void fillNames() {
        for (int r = 1; r <= 10; ++r) SS1->SetText(1, r, "P" + std::to_string(r));
    }
    std::vector<std::string> column(int col) const {
        std::vector<std::string> v;
        for (int r = 1; r <= SS1->MaxRows(); ++r) v.push_back(SS1->GetText(col, r));
        return v;
    }
};

using Col = std::vector<std::string>;


// The editor the grid has open (closed ones linger until deleted).
template <class T>
T* openEditor(Grid& grid) {
    for (T* w : grid.findChildren<T*>())
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

TEST(Grid, CurrentCellTextAndHeaders) {
    EntryForm form;
    Grid& g = *form.SS1;
    EXPECT_EQ(g.MaxRows(), 10);
    EXPECT_EQ(g.MaxCols(), 3);
    g.setRow(2);
    g.setCol(1);
    EXPECT_TRUE(g.setText("KP.1"));
    EXPECT_EQ(g.GetText(1, 2), "KP.1");
    EXPECT_EQ(g.Text(), "KP.1");
    EXPECT_EQ(g.GetText(2, 0), "X 座 標");
    EXPECT_EQ(g.GetText(0, 7), "7");  // the row header shows the row number
    EXPECT_FALSE(g.SetText(4, 1, "outside"));
    EXPECT_FALSE(g.SetText(1, 11, "outside"));
    EXPECT_EQ(g.GetText(1, 11), "");
}

TEST(Grid, InsertRowAtActiveRowPushesTheLastRowOut) {
    EntryForm form;
    form.fillNames();
    form.SS1->SetActiveCell(2, 3);
    form.cmdTuika_Click();
    EXPECT_EQ(form.column(1), (Col{"P1", "P2", "", "P3", "P4", "P5", "P6", "P7", "P8", "P9"}));
    EXPECT_EQ(form.SS1->MaxRows(), 10);
    EXPECT_EQ(form.SS1->ActiveRow(), 3);  // the active cell stays where it was
    EXPECT_EQ(form.SS1->ActiveCol(), 2);
    // The inserted row has the column's types.
    EXPECT_FALSE(form.SS1->enterText(2, 3, "abc"));
    EXPECT_TRUE(form.SS1->enterText(2, 3, "1.5"));
    EXPECT_EQ(form.SS1->GetText(2, 3), "1.500");
}

TEST(Grid, DeleteRowBringsAnEmptyRowInAtTheBottom) {
    EntryForm form;
    form.fillNames();
    form.SS1->SetActiveCell(1, 2);
    form.cmdOneClear_Click();
    EXPECT_EQ(form.column(1), (Col{"P1", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", ""}));
    EXPECT_EQ(form.SS1->MaxRows(), 10);
    form.SS1->SetActiveCell(1, 10);
    form.cmdOneClear_Click();
    EXPECT_EQ(form.column(1).back(), "");
    EXPECT_EQ(form.SS1->MaxRows(), 10);
}

TEST(Grid, ClearingABlockKeepsTheRestAndTheCellTypes) {
    EntryForm form;
    form.fillNames();
    for (int r = 1; r <= 10; ++r) form.SS1->SetValue(2, r, r * 1.25);
    auto& g = *form.SS1;
    g.setCol(1);
    g.setRow(2);
    g.setCol2(2);
    g.setRow2(4);
    g.setBlockMode(true);
    g.setAction(Grid::ActionSelectBlock);
    EXPECT_EQ(g.selectedRanges().size(), 1);
    g.setAction(Grid::ActionClearText);
    g.setAction(Grid::ActionDeselectBlock);
    g.setBlockMode(false);
    EXPECT_TRUE(g.selectedRanges().isEmpty());
    EXPECT_EQ(form.column(1), (Col{"P1", "", "", "", "P5", "P6", "P7", "P8", "P9", "P10"}));
    EXPECT_EQ(form.column(2)[0], "1.250");
    EXPECT_EQ(form.column(2)[1], "");
    EXPECT_EQ(form.column(2)[4], "6.250");
    EXPECT_FALSE(g.enterText(2, 3, "x"));

    form.ClearAllRows();
    EXPECT_EQ(form.column(1), Col(10, ""));
    EXPECT_EQ(form.column(2), Col(10, ""));
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(g.ActiveCol(), 1);
}

TEST(Grid, NumberCellTakesOnlyNumbersInRangeWithItsDecimals) {
    struct Case {
        const char* typed;
        bool taken;
        const char* shown;  // what the cell holds afterwards (it held "5.000")
    };
    const Case cases[] = {
        {"12.5", true, "12.500"},     {" 7 ", true, "7.000"},        {"+3", true, "3.000"},
        {".5", true, "0.500"},        {"-999.999", true, "-999.999"}, {"999.999", true, "999.999"},
        {"-0", true, "0.000"},        {"", true, ""},                {"1000", false, "5.000"},
        {"-999.9991", false, "5.000"}, {"1.2345", false, "5.000"},   {"abc", false, "5.000"},
        {"1e3", false, "5.000"},      {"1,5", false, "5.000"},       {"--1", false, "5.000"},
        {".", false, "5.000"},
    };
    for (const Case& c : cases) {
        EntryForm form;
        int changes = 0;
        ASSERT_TRUE(form.SS1->enterText(2, 1, "5"));
        form.SS1->onChange = [&](int col, int row) {
            EXPECT_EQ(col, 2);
            EXPECT_EQ(row, 1);
            ++changes;
        };
        EXPECT_EQ(form.SS1->enterText(2, 1, c.typed), c.taken) << c.typed;
        EXPECT_EQ(form.SS1->GetText(2, 1), c.shown) << c.typed;
        EXPECT_EQ(changes, c.taken ? 1 : 0) << c.typed;
    }
}

TEST(Grid, ProgramWrittenNumbersAreRoundedToTheCellDecimals) {
    EntryForm form;
    auto& g = *form.SS1;
    EXPECT_TRUE(g.SetValue(2, 1, 123.45678));
    EXPECT_EQ(g.GetText(2, 1), "123.457");
    EXPECT_TRUE(g.SetText(2, 2, "-0.0004"));
    EXPECT_EQ(g.GetText(2, 2), "0.000");
    EXPECT_FALSE(g.SetValue(2, 3, 1000.0));
    EXPECT_EQ(g.GetText(2, 3), "");
    // The range holds for the shown number: just past the limit rounds onto it.
    EXPECT_TRUE(g.SetValue(2, 3, 999.9994));
    EXPECT_EQ(g.GetText(2, 3), "999.999");
    EXPECT_FALSE(g.SetValue(2, 4, 999.9996));
    EXPECT_EQ(g.GetText(2, 4), "");
    EXPECT_FALSE(g.SetText(2, 3, "X"));
}

TEST(Grid, TextCellTakesAtMostItsLengthInDisplayColumns) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKL", "ABCDEFGHIJ"},       {"あいうえおか", "あいうえお"},
        {"Aあいうえおか", "Aあいうえ"},       {"ｱｲｳｴｵｶｷｸｹｺｻ", "ｱｲｳｴｵｶｷｸｹｺ"},
        {"KP.12", "KP.12"},                   {"測点１２３", "測点１２３"},
    };
    for (const Case& c : cases) {
        EntryForm form;
        EXPECT_TRUE(form.SS1->enterText(1, 1, c.typed));
        EXPECT_EQ(form.SS1->GetText(1, 1), c.kept) << c.typed;
    }
}

TEST(Grid, TypingIntoTheCellEditorIsCheckedByTheCellType) {
    EntryForm form;
    form.showModeless();
    QApplication::setActiveWindow(&form);
    auto& g = *form.SS1;
    int changes = 0;
    g.onChange = [&](int, int) { ++changes; };

    // Text cell: keys past ten columns are not taken.
    g.SetText(1, 1, "");
    g.editItem(g.item(0, 0));
    auto* edit = openEditor<QLineEdit>(g);
    ASSERT_NE(edit, nullptr);
    keyboard::typeInto(edit, "あいうえおかき");
    EXPECT_EQ(edit->text(), QString("あいうえお"));
    keyboard::pressEnter();
    QCoreApplication::processEvents();  // the view confirms an edit queued
    EXPECT_EQ(g.GetText(1, 1), "あいうえお");

    // Number cell: full-width digits are taken as ASCII; the entry is formatted.
    g.SetText(2, 1, "");
    g.editItem(g.item(0, 1));
    edit = openEditor<QLineEdit>(g);
    ASSERT_NE(edit, nullptr);
    keyboard::typeInto(edit, "１２．３４５");
    EXPECT_EQ(edit->text(), QString("12.345"));
    keyboard::pressEnter();
    QCoreApplication::processEvents();  // the view confirms an edit queued
    EXPECT_EQ(g.GetText(2, 1), "12.345");
    EXPECT_EQ(changes, 2);
}

// Every keystroke stays in the editor ("12,5" is never 125); leaving the cell with what is
// not a number of the cell's kind is refused naming the column and row, the editor keeps
// the focus and the text, and the cell its number.
TEST(Grid, ANumberCellRefusesWhatIsNotANumberOfItsKindAsItIsLeft) {
    struct Case {
        const char* typed;
        const char* why;
    };
    const Case cases[] = {
        {"12,5", "数値として読めません"},  {"1e3", "数値として読めません"},
        {"1-0", "数値として読めません"},   {"12a.5", "数値として読めません"},
        {"1.2.3", "数値として読めません"}, {"1.2345", "小数以下 3 桁まで"},
        {"1234", "範囲を外れています"},     {"－１０００", "範囲を外れています"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EntryForm form;
        form.showModeless();
        QApplication::setActiveWindow(&form);
        auto& g = *form.SS1;
        g.SetText(2, 3, "7.000");
        g.SetActiveCell(2, 3);
        g.editItem(g.item(2, 1));
        auto* edit = openEditor<QLineEdit>(g);
        ASSERT_NE(edit, nullptr);
        keyboard::retypeInto(edit, c.typed);
        EXPECT_EQ(edit->text().toStdString(), asciiDigits(c.typed));
        {
            zv::ui::testing::ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー",
                                   ::testing::AllOf(::testing::HasSubstr("3 行目の「X 座 標」"),
                                                    ::testing::HasSubstr(c.why)));
            keyboard::press(Qt::Key_Tab);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(openEditor<QLineEdit>(g), edit);
        EXPECT_TRUE(keyboard::hasFocus(edit));
        EXPECT_EQ(g.ActiveRow(), 3);
        EXPECT_EQ(g.ActiveCol(), 2);
        EXPECT_EQ(g.GetText(2, 3), "7.000");
        // The window's button refuses the same entry; a number then passes and is entered.
        {
            zv::ui::testing::ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("3 行目の「X 座 標」"));
            EXPECT_FALSE(zv::ui::entriesAccepted(&form));
        }
        keyboard::retypeInto(edit, "-8.5");
        EXPECT_TRUE(zv::ui::entriesAccepted(&form));
        EXPECT_EQ(g.GetText(2, 3), "-8.500");
    }
}

// A click on another cell while the editor holds what the cell refuses keeps the cursor.
TEST(Grid, MovingToAnotherCellIsRefusedWhileTheEntryIsRefused) {
    EntryForm form;
    form.showModeless();
    QApplication::setActiveWindow(&form);
    auto& g = *form.SS1;
    std::vector<std::string> left;
    g.onLeaveCell = [&](int c, int r, int, int, bool&) { left.push_back(std::to_string(c) + "," + std::to_string(r)); };
    g.SetActiveCell(2, 1);
    g.editItem(g.item(0, 1));
    auto* edit = openEditor<QLineEdit>(g);
    ASSERT_NE(edit, nullptr);
    keyboard::typeInto(edit, "100,5");
    {
        zv::ui::testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr("1 行目の「X 座 標」の 「100,5」"));
        const QRect cell = g.visualItemRect(g.item(4, 1));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(openEditor<QLineEdit>(g), edit);
    EXPECT_EQ(edit->text(), QString("100,5"));
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(g.GetText(2, 1), "");
}

// A text cell refuses a character CP932 cannot hold, and a comma where its column goes
// unquoted to a comma-separated file.
TEST(Grid, ATextCellRefusesWhatItsFileCannotHold) {
    EntryForm form;
    EXPECT_FALSE(form.SS1->enterText(1, 1, "𠮷田"));
    EXPECT_TRUE(form.SS1->enterText(1, 1, "吉田,1"));
    Grid::CellFormat f = form.SS1->cellFormat(1);
    f.refuseComma = true;
    form.SS1->setCellFormat(1, f);
    EXPECT_FALSE(form.SS1->enterText(1, 1, "吉田,2"));
    EXPECT_EQ(form.SS1->GetText(1, 1), "吉田,1");
    EXPECT_EQ(refusalMessage(form.SS1->checkEntry(1, "BM𠮷1"), "測点名", 2),
              "2 行目の「測点名」の「𠮷」は Shift-JIS にない文字のため、ファイルに書けません。\n\n別の文字で入力してください。");
    // A name pasted with a tab keeps the cell as it was.
    EXPECT_FALSE(form.SS1->enterText(1, 1, "吉田\t2"));
    EXPECT_EQ(form.SS1->GetText(1, 1), "吉田,1");
}

TEST(Grid, DropDownCellTakesOnlyItsItems) {
    EntryForm form;
    auto& g = *form.SS1;
    EXPECT_TRUE(g.enterText(3, 1, "1,単曲線        R"));
    EXPECT_FALSE(g.enterText(3, 1, "9,その他"));
    EXPECT_EQ(g.GetText(3, 1), "1,単曲線        R");
    // The editor is a list of the items.
    form.showModeless();
    g.SetActiveCell(3, 1);
    g.editItem(g.item(0, 2));
    auto* combo = openEditor<QComboBox>(g);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->setCurrentIndex(0);
    g.setCurrentCell(1, 2);  // leaving the cell confirms the choice
    EXPECT_EQ(g.GetText(3, 1), "0,起点  ");
}

TEST(Grid, LeaveCellReportsOldAndNewCellAndMayKeepTheCursor) {
    EntryForm form;
    auto& g = *form.SS1;
    std::vector<std::array<int, 4>> moves;
    bool refuse = false;
    g.onLeaveCell = [&](int col, int row, int newCol, int newRow, bool& cancel) {
        moves.push_back({col, row, newCol, newRow});
        cancel = refuse;
    };
    g.setCurrentCell(2, 1);  // the user moves to row 3, column 2
    EXPECT_EQ(moves, (std::vector<std::array<int, 4>>{{1, 1, 2, 3}}));
    refuse = true;
    g.setCurrentCell(4, 0);
    EXPECT_EQ(g.ActiveRow(), 3);
    EXPECT_EQ(g.ActiveCol(), 2);
    // Moving the cursor from the program is no leaving by the user.
    refuse = false;
    moves.clear();
    g.SetActiveCell(1, 5);
    EXPECT_TRUE(moves.empty());
    EXPECT_EQ(g.ActiveRow(), 5);
}

TEST(Grid, KeysClicksAndFocusReachTheHandlers) {
    // The counters outlive the form: closing it still calls the focus handlers.
    int gotFocus = 0, lostFocus = 0, clicks = 0;
    std::vector<int> keys;
    EntryForm form;
    auto* txtOther = makeTextBox(&form, "txtOther", {120, 3100, 1500, 300});
    form.showModeless();
    QApplication::setActiveWindow(&form);
    txtOther->setFocus();
    auto& g = *form.SS1;
    g.onGotFocus = [&] { ++gotFocus; };
    g.onLostFocus = [&] { ++lostFocus; };
    g.onKeyPress = [&](int& key) {
        keys.push_back(key);
        if (key == 13) key = 0;
    };
    g.onClick = [&](int col, int row) {
        ++clicks;
        EXPECT_EQ(col, 2);
        EXPECT_EQ(row, 1);
    };
    g.SetFocus();
    EXPECT_EQ(gotFocus, 1);
    keyboard::pressEnter();
    EXPECT_EQ(keys, std::vector<int>{13});
    // Typing opens the cell editor: its keys reach the handler too, and the focus
    // inside the grid is still the grid's.
    keyboard::type("K");
    EXPECT_EQ(keys, (std::vector<int>{13, 'K'}));
    EXPECT_EQ(lostFocus, 0);
    txtOther->setFocus();
    EXPECT_EQ(lostFocus, 1);
    EXPECT_EQ(gotFocus, 1);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(0, 1)).center());
    EXPECT_EQ(clicks, 1);
}
