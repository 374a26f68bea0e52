#pragma once
// Grids that are read from their first row down to the first row whose key is blank: a
// text that stands in that row or below it would never reach the file. Before a write
// the window asks here, and a row left out is refused naming it.
#include <functional>
#include <string>
#include <vector>

namespace zv::ui {

class Grid;

// A text the window puts into a cell itself (the "0,起点" of a first row), which is no
// entry of the user's: given column, row and trimmed text.
using PresetCell = std::function<bool(int col, int row, const std::string& text)>;

// The first of rows 1 .. `rows` whose key columns are all blank (trimmed), when that row
// or a row below it holds a text in columns 1 .. `lastColumn` (preset texts aside); 0 when
// nothing would be left out (every row filled, or only empty rows from the first blank key
// on).
int rowLeftOutAtGridEnd(const Grid* grid, int rows, const std::vector<int>& keyColumns, int lastColumn,
                        const PresetCell& preset = {});

// What becomes of the rows left out, as the message says it: a write leaves them out of
// the file, a calculation out of its result.
enum class GridUse { Write, Calculation };

// The message naming the row and the key columns' headers.
std::string gridEndMessage(int row, const std::vector<std::string>& columns, GridUse use = GridUse::Write);

// True when nothing would be left out; otherwise the entry-error box names the row and the
// key column (the key columns, when the row ends where all of them are blank), the first
// key cell of that row becomes the active one with the focus, and false is returned.
bool gridEndsAtItsLastFilledRow(Grid* grid, int rows, int keyColumn, int lastColumn, const PresetCell& preset = {});
bool gridEndsAtItsLastFilledRow(Grid* grid, int rows, const std::vector<int>& keyColumns, int lastColumn,
                                const PresetCell& preset = {}, GridUse use = GridUse::Write);

// The same for the grids whose data end at the first of two rows in a row with a blank
// key (a single empty row between filled rows is data, written as an empty line): the
// row named is the first of the two.
int rowLeftOutAfterTwoEmptyRows(const Grid* grid, int rows, int keyColumn, int lastColumn);
bool gridEndsAtItsTwoEmptyRows(Grid* grid, int rows, int keyColumn, int lastColumn);

}  // namespace zv::ui
