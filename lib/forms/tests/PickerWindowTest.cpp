// The point list picker: what a click writes into the window of each caller code, the
// open-traverse caller's known points, the refusals, cancelling and reopening.
#include "forms/bas_TrvAllList.h"
#include "forms/CallerWindows.h"
#include "forms/frmT_TrvLis.h"
#include "PlotSiteFixture.h"
#include "site/Globals.h"
#include "ui/Grid.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace zv::forms {
namespace {

// A place in twips as a window shows it: whole pixels of 15 twips.
int shownTwips(int twips) { return ui::pixelsToTwips(ui::twipsToPixels(twips)); }

using ui::Answer;
using ui::testing::ScopedDialogs;

// A window of a caller code that has no window of its own yet: two grids laid out as
// the code's table entry says (text for the name, numbers with 4 decimals), cmdTuika.
class FakeGridCaller : public TrvLisCallerWindow {
public:
    // Every column starts as a number cell, and the columns the entry marks as Name then become
    // text cells, so the order of the calls matters. Code 14 has no name, so its column 1 stays
    // numeric and shows -123.4567.
    explicit FakeGridCaller(const TrvLisCallerEntry& entry) {
        for (ui::Grid* g : {&SS1, &SS2}) {
            g->setMaxCols(4);
            g->setMaxRows(10);
            g->setNumberCell(-1, 4, -1e9, 1e9);
            for (size_t c = 0; c < entry.cells.size(); ++c)
                if (entry.cells[c] == PickCell::Name) g->setTextCell(static_cast<int>(c) + 1, 10);
        }
        // Registered under the entry's code, which is how the picker finds this window from
        // TrvLisCaller; a test therefore makes the caller before it clicks.
        reg.set(trvLisCallers(), entry.code, this);
    }
    ui::Grid* trvLisGrid(int number) override { return number == 1 ? &SS1 : number == 2 ? &SS2 : nullptr; }
    QWidget* trvLisAddButton() override { return &cmdTuika; }

    ui::Grid SS1, SS2;
    QPushButton cmdTuika;
    // Declared last, so it is destroyed first, while the grids and the button it stands for still
    // exist.
    CallerRegistration<TrvLisCallerWindow> reg;
};

// The open-traverse window's known-point boxes.
class FakeTraverseCaller : public TrvLisCallerWindow {
public:
    FakeTraverseCaller() {
        SS1.setMaxCols(3);
        SS1.setMaxRows(101);
        // The order is name, X, Y of the backsight, the same three of the start point, then the
        // option that selects the direction-angle way.
        boxes = {&txtName0, &txtX0, &txtY0, &txtName1, &txtX1, &txtY1, &Option1};
        Option2.setChecked(true);
        // Option1 can be checked without regard to Option2, so both may be on at once. Only
        // Option1 is handed over in the boxes, so it alone tells the picker which way is chosen.
        Option1.setAutoExclusive(false);
        reg.set(trvLisCallers(), 18, this);
    }
    ui::Grid* trvLisGrid(int number) override { return number == 1 ? &SS1 : nullptr; }
    QWidget* trvLisAddButton() override { return &cmdTuika; }
    const KnownPointBoxes* trvLisKnownPoints() override { return &boxes; }

    // Reads one known point back as name, X, Y: r is 0 for the backsight and 1 for the start
    // point. No other value is allowed, since r indexes the array unchecked.
    std::vector<std::string> row(int r) const {
        const QLineEdit* const b[2][3] = {{&txtName0, &txtX0, &txtY0}, {&txtName1, &txtX1, &txtY1}};
        return {b[r][0]->text().toStdString(), b[r][1]->text().toStdString(), b[r][2]->text().toStdString()};
    }

    ui::Grid SS1;
    QLineEdit txtName0, txtX0, txtY0, txtName1, txtX1, txtY1;
    QRadioButton Option1, Option2;
    QPushButton cmdTuika;
    KnownPointBoxes boxes;
    CallerRegistration<TrvLisCallerWindow> reg;
};

// Gives each test a point file of seven records with 4 to 6 left empty. The lists therefore hold
// four lines, and point 7 stands at index 3: a test must not take a point number for a row.
class PickerTest : public zv::forms::testing::PlotSiteTest {
protected:
    void SetUp() override {
        PlotSiteTest::SetUp();
        writePoints({{1, "K1", 100, 200, 10, 1},
                     {2, "K2", 150.5, 250.25, 11, 1},
                     {3, "基準点１", -5.5, 6.25, 0, 2},
                     {7, "BM1", -123.4567, 45.1, 12.3456, 11}},
                    7);
    }
    // The picker outlives the test body because showFor() made it, so it is deleted here; deleting
    // a null pointer does nothing. Pickers closed earlier may still be queued for deletion, and
    // flushing that queue keeps them from lasting into the next test. Both happen before the base
    // class takes the site down.
    void TearDown() override {
        delete frmT_TrvLis::current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PlotSiteTest::TearDown();
    }
    // Does what an entry window does: the two globals are set first, then the picker is opened.
    // The reference holds only until the picker is deleted, and both numbers must fit 16 bits.
    frmT_TrvLis& openPicker(int code, int inputRow) {
        site::gs().TrvLisCaller = static_cast<int16_t>(code);
        site::gs().InputRow = static_cast<int16_t>(inputRow);
        frmT_TrvLis* picker = frmT_TrvLis::showFor(nullptr, 8200, 1100);
        return *picker;
    }
    // Clicks the List1 line of point `number`, as the user does.
    void click(frmT_TrvLis& picker, int32_t number) {
        // Finds the line by the number in its text, not by its row, because empty records leave
        // gaps.
        for (int i = 0; i < picker.List1->count(); ++i) {
            QListWidgetItem* item = picker.List1->item(i);
            if (bas_TrvAllList::List1Number(item->text().toStdString()) != number) continue;
            // The rectangle used for the click is in viewport coordinates, so a line scrolled out
            // of view would be missed.
            picker.List1->scrollToItem(item);
            // A real mouse event on the viewport also tests that the list's click is connected to
            // its handler, which a direct call to List1_Click() would not.
            QTest::mouseClick(picker.List1->viewport(), Qt::LeftButton, {},
                              picker.List1->visualItemRect(item).center());
            return;
        }
        // Reached only when no line matched. It marks the test as failed but does not stop it, so
        // the checks after it still run.
        ADD_FAILURE() << "no line for point " << number;
    }
    static std::string cell(const ui::Grid& g, int col, int row) { return g.GetText(col, row); }
};

TEST_F(PickerTest, LoadingListsBothOrdersAndShowsRegistrationOrder) {
    frmT_TrvLis& picker = openPicker(13, 1);
    EXPECT_EQ(picker.caption(), "座標ファイルリスト");
    EXPECT_EQ(picker.Width(), shownTwips(3240));
    EXPECT_EQ(picker.Height(), shownTwips(5130));
    // 8200 and 1100 twips are not whole pixels at 15 twips each, so the expected places go through
    // the same rounding as the window's. The size needs none: 3240 is 216 pixels and 5130 is 342.
    EXPECT_EQ(picker.Left(), shownTwips(8200));
    EXPECT_EQ(picker.Top(), shownTwips(1100));
    EXPECT_EQ(site::gs().CoordDecimals, 3);
    ASSERT_EQ(picker.List1->count(), 4);
    EXPECT_EQ(picker.List1->item(3)->text().toStdString(),
              "    7|BM1            |       -123.457|         45.100|      12.346|11");
    // The name-order list is filled at load too, although hidden, so changing the order only
    // switches what is visible.
    EXPECT_EQ(picker.List2->count(), 4);
    EXPECT_TRUE(picker.List1->isVisible());
    EXPECT_FALSE(picker.List2->isVisible());
    EXPECT_FALSE(picker.fraSort->isVisible());
    EXPECT_TRUE(picker.Option8->isChecked());
    EXPECT_FALSE(picker.ProgressBar1->isVisible());

    // The button only opens the frame with the two orders; choosing one of them switches the list
    // and closes the frame again.
    picker.cmdSort_Click();
    EXPECT_TRUE(picker.fraSort->isVisible());
    picker.Option9->click();
    EXPECT_FALSE(picker.fraSort->isVisible());
    EXPECT_TRUE(picker.List2->isVisible());
    EXPECT_TRUE(picker.lblNamaeZyun->isVisible());
    EXPECT_FALSE(picker.List1->isVisible());
    picker.Option8->click();
    EXPECT_TRUE(picker.List1->isVisible());
    EXPECT_FALSE(picker.List2->isVisible());
}

// Each caller code of the table: the cells of row InputRow, the untouched other grid,
// the cursor at the next row and InputRow one on.
struct GridCase {
    int code;
    // Stated here as well as in the picker's table, so that a changed table entry fails the test
    // instead of silently steering it to the other grid.
    int grid;
    // Must hold four texts, because the test reads all four columns.
    std::vector<std::string> cells;   // columns 1 .. 4 of row 3 after a click on BM1
};

// Joins the point file and helpers of PickerTest with a GridCase parameter, so one test body runs
// once for each caller code.
class PickerGridCallerTest : public PickerTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(PickerGridCallerTest, ClickWritesTheCodesCellsAtInputRow) {
    const GridCase& c = GetParam();
    const TrvLisCallerEntry* entry = trvLisCallerEntry(c.code);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->grid, c.grid);
    FakeGridCaller caller(*entry);
    frmT_TrvLis& picker = openPicker(c.code, 3);
    click(picker, 7);

    const ui::Grid& target = c.grid == 1 ? caller.SS1 : caller.SS2;
    const ui::Grid& other = c.grid == 1 ? caller.SS2 : caller.SS1;
    // Grid columns count from 1 and the expected texts from 0, so column 4 is compared with
    // cells[3].
    for (int col = 1; col <= 4; ++col) {
        EXPECT_EQ(cell(target, col, 3), c.cells[static_cast<size_t>(col - 1)]) << "column " << col;
        EXPECT_EQ(cell(other, col, 3), "");
    }
    EXPECT_EQ(target.ActiveRow(), 4);
    EXPECT_EQ(target.ActiveCol(), 1);
    EXPECT_EQ(site::gs().InputRow, 4);
}

const std::string kBM1 = "BM1            ";   // the stored name: 15 characters with its blanks

// Code 18 is left out because it fills boxes instead of a grid and has tests of its own; 19 is not
// in the table. The expected -123.4567, where the list line shows -123.457, proves that the stored
// coordinate is delivered and not the rounded text of the line.
INSTANTIATE_TEST_SUITE_P(
    CallerCodes, PickerGridCallerTest,
    ::testing::Values(GridCase{11, 1, {kBM1, "-123.4567", "45.1000", "12.3456"}},
                      GridCase{12, 2, {kBM1, "-123.4567", "45.1000", ""}},
                      GridCase{13, 1, {kBM1, "-123.4567", "45.1000", ""}},
                      GridCase{14, 1, {"-123.4567", "45.1000", "", ""}},
                      GridCase{15, 2, {kBM1, "-123.4567", "45.1000", ""}},
                      GridCase{16, 1, {kBM1, "", "", ""}},
                      GridCase{17, 1, {kBM1, "-123.4567", "45.1000", ""}},
                      GridCase{20, 2, {kBM1, "-123.4567", "45.1000", "12.3456"}},
                      GridCase{21, 2, {kBM1, "-123.4567", "45.1000", "12.3456"}}));

TEST_F(PickerTest, SameLineTwiceFillsTwoRowsAndNameOrderDeliversTheSamePoint) {
    FakeGridCaller caller(*trvLisCallerEntry(13));
    frmT_TrvLis& picker = openPicker(13, 1);
    click(picker, 2);
    // The line is already the current one, so this click changes no selection; it must still
    // deliver the point, to row 2.
    click(picker, 2);
    EXPECT_EQ(cell(caller.SS1, 2, 1), "150.5000");
    EXPECT_EQ(cell(caller.SS1, 2, 2), "150.5000");
    EXPECT_EQ(site::gs().InputRow, 3);

    // The full-width name in the name-order list.
    picker.Option9_Click();
    // List2_Click() takes no argument, so the wanted line is made current before the handler is
    // called directly. The line is found by its name, since its row depends on the sort.
    for (int i = 0; i < picker.List2->count(); ++i)
        if (picker.List2->item(i)->text().startsWith(QString::fromUtf8("基準点１"))) picker.List2->setCurrentRow(i);
    picker.List2_Click();
    EXPECT_EQ(cell(caller.SS1, 1, 3), "基準点１       ");
    EXPECT_EQ(cell(caller.SS1, 3, 3), "6.2500");
    EXPECT_EQ(site::gs().InputRow, 4);
}

TEST_F(PickerTest, PointDeletedAfterListingIsRefusedAndInputRowStays) {
    FakeGridCaller caller(*trvLisCallerEntry(13));
    frmT_TrvLis& picker = openPicker(13, 2);
    {
        // The inner block destroys the file object before the click. The picker still lists point
        // 7, because its lists were read at load, so the click meets a record that is now empty.
        site::TrvFile trv(folder() / site::TrvFileName, site::gs().Trvmax);
        trv.clear(7);
    }
    ScopedDialogs dialogs;
    // The answer has to be scripted before the click that brings up the message.
    dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
    click(picker, 7);
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(site::gs().InputRow, 2);
    EXPECT_EQ(cell(caller.SS1, 1, 2), "");
}

TEST_F(PickerTest, CodeOutsideTheTableWritesNothingButAdvances) {
    // A window is registered under 19 on purpose: it could be written to, so an empty cell shows
    // that the table decides and not a missing window. The entry serves only to lay out this fake.
    FakeGridCaller caller(TrvLisCallerEntry{19, "none", 0, 1, {PickCell::Name}});
    // Disabled beforehand, so that the last check would notice if cancelling enabled it.
    caller.cmdTuika.setEnabled(false);
    frmT_TrvLis& picker = openPicker(19, 1);
    click(picker, 1);
    EXPECT_EQ(cell(caller.SS1, 1, 1), "");
    EXPECT_EQ(site::gs().InputRow, 2);

    // Cancelling closes the picker and touches no other window.
    picker.cmdEnd->click();
    EXPECT_FALSE(picker.isLoaded());
    EXPECT_FALSE(caller.cmdTuika.isEnabled());
}

TEST_F(PickerTest, CodeWithoutItsWindowLoadedWritesNothingButAdvances) {
    // Code 17 is in the table but no caller is registered for it, the opposite case to code 19.
    // InputRow still goes from 5 to 6.
    frmT_TrvLis& picker = openPicker(17, 5);
    click(picker, 1);
    EXPECT_EQ(site::gs().InputRow, 6);
}

TEST_F(PickerTest, CancelEnablesTheAddButtonAndActivatesTheTargetGrid) {
    FakeGridCaller caller(*trvLisCallerEntry(15));
    caller.cmdTuika.setEnabled(false);
    frmT_TrvLis& picker = openPicker(15, 4);
    click(picker, 1);   // cursor of SS2 to row 5
    // Moves the cursor away from row 5, where the click left it, so the checks can tell that
    // cancelling activates the grid at its present cell and does not return to the row after the
    // last point.
    caller.SS2.setRow(7);
    caller.SS2.setCol(2);
    picker.cmdEnd->click();
    EXPECT_TRUE(caller.cmdTuika.isEnabled());
    EXPECT_EQ(caller.SS2.ActiveRow(), 7);
    EXPECT_EQ(caller.SS2.ActiveCol(), 2);
    EXPECT_FALSE(picker.isLoaded());
    // Closing may leave the object waiting for deletion, so either no picker or an unloaded one is
    // accepted.
    EXPECT_EQ(frmT_TrvLis::current() == nullptr || !frmT_TrvLis::current()->isLoaded(), true);
}

TEST_F(PickerTest, OpeningAgainOnlyMovesTheOpenPicker) {
    frmT_TrvLis& picker = openPicker(13, 1);
    // The file now holds a single point, so a picker that read it again would show one line
    // instead of four.
    writePoints({{1, "Z", 0, 0, 0, 0}}, 1);
    frmT_TrvLis* again = frmT_TrvLis::showFor(nullptr, 9570, 1100);
    EXPECT_EQ(again, &picker);
    EXPECT_EQ(picker.Left(), shownTwips(9570));
    EXPECT_EQ(picker.List1->count(), 4);   // not read again
}

TEST_F(PickerTest, ReopeningRightAfterCancelGivesAPickerThatStays) {
    frmT_TrvLis& first = openPicker(13, 1);
    // The closed picker may still exist while the next one is opened. Its late deletion must not
    // take away the new picker or clear current(), and `first` must not be used once the queue has
    // been flushed.
    first.cmdEnd_Click();
    frmT_TrvLis* again = frmT_TrvLis::showFor(nullptr, 8200, 1100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // the first one goes
    ASSERT_EQ(frmT_TrvLis::current(), again);
    EXPECT_TRUE(again->isLoaded());
    EXPECT_EQ(again->List1->count(), 4);
}

TEST_F(PickerTest, OpenTraverseByCoordinatesAlternatesBacksightAndStartPoint) {
    FakeTraverseCaller caller;
    // A leftover start point name and a cursor away from row 1, column 1 make the clearing and the
    // later cursor move visible.
    caller.txtName1.setText("old");
    caller.SS1.SetActiveCell(2, 5);
    frmT_TrvLis& picker = openPicker(18, 1);

    // InputRow serves as a switch here: at 1 the click fills the backsight, empties the start
    // point and sets it to 2.
    click(picker, 1);
    EXPECT_EQ(caller.row(0), (std::vector<std::string>{"K1             ", "100", "200"}));
    EXPECT_EQ(caller.row(1), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(site::gs().InputRow, 2);

    // At 2 the click fills the start point, sends the grid cursor to its first cell and sets
    // InputRow back to 1, so the third click begins a new pair.
    click(picker, 2);
    EXPECT_EQ(caller.row(1), (std::vector<std::string>{"K2             ", "150.5", "250.25"}));
    EXPECT_EQ(caller.SS1.ActiveRow(), 1);
    EXPECT_EQ(caller.SS1.ActiveCol(), 1);
    EXPECT_EQ(site::gs().InputRow, 1);

    click(picker, 3);
    EXPECT_EQ(caller.row(0), (std::vector<std::string>{"基準点１       ", "-5.5", "6.25"}));
    EXPECT_EQ(caller.row(1), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(site::gs().InputRow, 2);
}

TEST_F(PickerTest, OpenTraverseAtInputRowZeroFillsNothingThenTheBacksight) {
    FakeTraverseCaller caller;
    frmT_TrvLis& picker = openPicker(18, 0);
    // Row 0 matches neither box row, so the point is dropped, yet InputRow still moves to 1 and
    // the next click reaches the backsight.
    click(picker, 1);
    EXPECT_EQ(caller.row(0), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(site::gs().InputRow, 1);
    click(picker, 7);
    EXPECT_EQ(caller.row(0), (std::vector<std::string>{"BM1            ", "-123.4567", "45.1"}));
}

TEST_F(PickerTest, OpenTraverseByDirectionAngleFillsTheStartPointEveryTime) {
    FakeTraverseCaller caller;
    // With Option1 checked InputRow stays at 1 and no backsight is taken, so K2 replaces K1 in the
    // start point.
    caller.Option1.setChecked(true);
    frmT_TrvLis& picker = openPicker(18, 1);
    click(picker, 1);
    click(picker, 2);
    EXPECT_EQ(caller.row(0), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(caller.row(1), (std::vector<std::string>{"K2             ", "150.5", "250.25"}));
    EXPECT_EQ(site::gs().InputRow, 1);
    EXPECT_EQ(caller.SS1.ActiveRow(), 1);
}

TEST_F(PickerTest, RowOutsideTheGridWritesNoHeader) {
    FakeGridCaller caller(*trvLisCallerEntry(13));
    // Row 0 is the header row of the grid, so an unchecked write there would replace the column
    // title; it is kept for comparison. The click is not delivered but still moves InputRow from 0
    // to 1.
    const std::string header = caller.SS1.colHeader(1);
    frmT_TrvLis& picker = openPicker(13, 0);
    click(picker, 1);
    EXPECT_EQ(caller.SS1.colHeader(1), header);
    EXPECT_EQ(site::gs().InputRow, 1);
}

}  // namespace
}  // namespace zv::forms
