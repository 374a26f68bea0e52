// The end of a grid read down to its first row with a blank key: which row leaves texts
// out, and the refusal that names it.
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/GridEnd.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zv::ui {
namespace {

class GridForm : public Form {
public:
    GridForm()
    {
        SS1 = makeGrid(this, "SS1", {120, 120, 6135, 2880}, 4, 8);
        SS1->setColHeader(1, "測点名");
        SS1->setColHeader(2, "Ｘ");
        SS1->setColHeader(3, "Ｙ");
        SS1->setColHeader(4, "符号");
    }
    Grid* SS1;
};

struct Cell {
    int col, row;
    const char* text;
};

TEST(GridEnd, TheRowWhereTextsWouldBeLeftOut)
{
    struct Case {
        std::vector<Cell> cells;
        std::vector<int> keys;
        int left;   // the row named, 0 for none
    };
    const Case cases[] = {
        {{}, {1}, 0},                                                        // an empty grid
        {{{1, 1, "A"}, {1, 2, "B"}}, {1}, 0},                                // rows up to the end
        {{{1, 1, "A"}, {2, 2, "5"}}, {1}, 2},                                // a value without a name
        {{{1, 1, "A"}, {1, 3, "C"}}, {1}, 2},                                // a row below the gap
        {{{1, 1, "A"}, {1, 8, "H"}}, {1}, 2},                                // down to the last row
        {{{2, 1, "1"}}, {1}, 1},                                             // the first row itself
        {{{1, 1, "   "}, {1, 2, "  "}}, {1}, 0},                             // blanks are empty
        {{{1, 1, "A"}, {4, 2, "CO"}}, {1, 2, 3}, 2},                         // a code alone ends the rows
        {{{2, 1, "1"}, {3, 2, "2"}}, {1, 2, 3}, 0},                          // any key column carries the row
        {{{1, 1, "A"}, {3, 3, "2"}}, {1, 2, 3}, 2},
    };
    for (const Case& c : cases) {
        GridForm f;
        for (const Cell& cell : c.cells)
            ASSERT_TRUE(f.SS1->SetText(cell.col, cell.row, cell.text));
        EXPECT_EQ(rowLeftOutAtGridEnd(f.SS1, 8, c.keys, 4), c.left);
    }
    // Fewer rows read than the grid holds: what stands below them is not asked about.
    GridForm f;
    ASSERT_TRUE(f.SS1->SetText(1, 1, "A"));
    ASSERT_TRUE(f.SS1->SetText(1, 6, "F"));
    EXPECT_EQ(rowLeftOutAtGridEnd(f.SS1, 5, {1}, 4), 0);
    // A text the window put there itself is no entry.
    ASSERT_TRUE(f.SS1->SetText(4, 2, "既定"));
    EXPECT_EQ(rowLeftOutAtGridEnd(f.SS1, 5, {1}, 4), 2);
    EXPECT_EQ(rowLeftOutAtGridEnd(f.SS1, 5, {1}, 4, [](int col, int, const std::string& t) { return col == 4 && t == "既定"; }),
              0);
}

// Grids whose data end at two empty names in a row: one empty row between names is data.
TEST(GridEnd, TwoEmptyRowsInARowEndTheData)
{
    struct Case {
        std::vector<Cell> cells;
        int left;
    };
    const Case cases[] = {
        {{{1, 1, "A"}, {1, 3, "C"}}, 0},                 // a single empty row is data
        {{{1, 1, "A"}, {1, 4, "D"}}, 2},                 // rows 2 and 3 end it: D is lost
        {{{1, 1, "A"}, {2, 3, "5"}}, 2},                 // so is a value without a name below them
        {{{1, 1, "A"}, {1, 3, "C"}, {1, 8, "H"}}, 4},
        {{{1, 1, "A"}, {1, 8, "H"}}, 2},
        {{{1, 7, "G"}}, 1},
        {{}, 0},
    };
    for (const Case& c : cases) {
        GridForm f;
        for (const Cell& cell : c.cells)
            ASSERT_TRUE(f.SS1->SetText(cell.col, cell.row, cell.text));
        EXPECT_EQ(rowLeftOutAfterTwoEmptyRows(f.SS1, 8, 1, 4), c.left);
    }
    GridForm f;
    f.showModeless();
    ASSERT_TRUE(f.SS1->SetText(1, 1, "A"));
    ASSERT_TRUE(f.SS1->SetText(1, 5, "E"));
    testing::ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー",
                           "2 行目と 3 行目の「測点名」が空欄です。\n\n空欄が２行続くと、その下に入力された行は書き込まれません。\n"
                           "空欄を入力するか、不要な行を削除してください。");
    EXPECT_FALSE(gridEndsAtItsTwoEmptyRows(f.SS1, 8, 1, 4));
    EXPECT_EQ(f.SS1->ActiveRow(), 2);
}

TEST(GridEnd, TheRefusalNamesTheRowAndTheColumnAndActivatesItsCell)
{
    GridForm f;
    f.showModeless();
    ASSERT_TRUE(f.SS1->SetText(1, 1, "A"));
    ASSERT_TRUE(f.SS1->SetText(2, 3, "5"));
    {
        testing::ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー",
                               "2 行目の「測点名」が空欄です。\n\nこの行から下に入力された行は書き込まれません。\n"
                               "空欄を入力するか、不要な行を削除してください。");
        EXPECT_FALSE(gridEndsAtItsLastFilledRow(f.SS1, 8, 1, 4));
    }
    EXPECT_EQ(f.SS1->ActiveRow(), 2);
    EXPECT_EQ(f.SS1->ActiveCol(), 1);
    const std::string head = "4 行目の「Ａ」・「Ｂ」が空欄です";
    EXPECT_EQ(gridEndMessage(4, {"Ａ", "Ｂ"}).substr(0, head.size()), head);
    EXPECT_NE(gridEndMessage(4, {"Ａ"}, GridUse::Calculation).find("計算に入りません"), std::string::npos);
    ASSERT_TRUE(f.SS1->SetText(1, 2, "B"));
    ASSERT_TRUE(f.SS1->SetText(1, 3, "C"));
    EXPECT_TRUE(gridEndsAtItsLastFilledRow(f.SS1, 8, 1, 4));
}

}  // namespace
}  // namespace zv::ui
