/*
 * Finds input that a reader stopping at the first blank key would miss, and blocks the caller with
 * a message until it is dealt with. One search serves both end conditions, a single blank row or
 * two in a row, and yields a 1-based row number, with 0 meaning nothing is lost. The two checking
 * functions turn that number into a warning box, then put the cursor on the row's key cell and
 * return false.
 */
#include "ui/GridEnd.h"

#include "text/LegacyText.h"
#include "ui/DialogService.h"
#include "ui/Grid.h"

#include <algorithm>

namespace zv::ui {

namespace {

// The first row of `run` rows in a row whose key columns are all blank (rows past `rows`
// count as blank), when a text stands at or below it; 0 otherwise.
int leftOut(const Grid* grid, int rows, const std::vector<int>& keyColumns, int lastColumn, const PresetCell& preset,
            int run)
{
    // With no key columns, all_of would hold for every row and row 1 would always count as the
    // end.
    if (!grid || keyColumns.empty())
        return 0;
    rows = std::min(rows, grid->MaxRows());
    lastColumn = std::min(lastColumn, grid->MaxCols());
    const auto textOf = [&](int c, int r) { return r > rows ? std::string() : text::trimmed(grid->GetText(c, r)); };
    const auto blankKey = [&](int r) {
        return std::all_of(keyColumns.begin(), keyColumns.end(), [&](int c) { return textOf(c, r).empty(); });
    };
    int end = 0;
    // With keys A, blank, C, blank, blank in rows 1 to 5, a run of 1 ends at row 2 and a run of 2
    // at row 4.
    for (int r = 1; r <= rows && end == 0; ++r) {
        bool all = true;
        for (int k = 0; k < run && all; ++k)
            all = blankKey(r + k);
        if (all)
            end = r;
    }
    if (end == 0)
        return 0;
    // The scan starts at the end row itself, since its other columns may hold text although its
    // key is blank.
    for (int r = end; r <= rows; ++r)
        for (int c = 1; c <= lastColumn; ++c) {
            const std::string t = textOf(c, r);
            if (!t.empty() && !(preset && preset(c, r, t)))
                return end;
        }
    return 0;
}

}  // namespace

int rowLeftOutAtGridEnd(const Grid* grid, int rows, const std::vector<int>& keyColumns, int lastColumn,
                        const PresetCell& preset)
{
    return leftOut(grid, rows, keyColumns, lastColumn, preset, 1);
}

int rowLeftOutAfterTwoEmptyRows(const Grid* grid, int rows, int keyColumn, int lastColumn)
{
    return leftOut(grid, rows, {keyColumn}, lastColumn, {}, 2);
}

bool gridEndsAtItsTwoEmptyRows(Grid* grid, int rows, int keyColumn, int lastColumn)
{
    const int row = rowLeftOutAfterTwoEmptyRows(grid, rows, keyColumn, lastColumn);
    if (row == 0)
        return true;
    MsgBox(std::to_string(row) + " 行目と " + std::to_string(row + 1) + " 行目の「" + grid->colHeader(keyColumn) +
               "」が空欄です。\n\n空欄が２行続くと、その下に入力された行は書き込まれません。\n" +
               "空欄を入力するか、不要な行を削除してください。",
           Icon::Exclamation, Buttons::OK, "入力エラー");
    grid->SetActiveCell(keyColumn, row);
    grid->SetFocus();
    return false;
}

std::string gridEndMessage(int row, const std::vector<std::string>& columns, GridUse use)
{
    // Headers A and B become 「A」・「B」.
    std::string named;
    for (const std::string& c : columns)
        named += (named.empty() ? "「" : "・「") + c + "」";
    const char* leftOut = use == GridUse::Write ? "書き込まれません" : "計算に入りません";
    return std::to_string(row) + " 行目の" + named + "が空欄です。\n\n" + "この行から下に入力された行は" + leftOut + "。\n" +
           "空欄を入力するか、不要な行を削除してください。";
}

bool gridEndsAtItsLastFilledRow(Grid* grid, int rows, const std::vector<int>& keyColumns, int lastColumn,
                                const PresetCell& preset, GridUse use)
{
    const int row = rowLeftOutAtGridEnd(grid, rows, keyColumns, lastColumn, preset);
    if (row == 0)
        return true;
    std::vector<std::string> headers;
    for (int c : keyColumns)
        headers.push_back(grid->colHeader(c));
    MsgBox(gridEndMessage(row, headers, use), Icon::Exclamation, Buttons::OK, "入力エラー");
    // A nonzero row implies a non-null grid and at least one key column, so front() is valid here.
    grid->SetActiveCell(keyColumns.front(), row);
    grid->SetFocus();
    return false;
}

bool gridEndsAtItsLastFilledRow(Grid* grid, int rows, int keyColumn, int lastColumn, const PresetCell& preset)
{
    // The explicit vector selects the other overload; passing the bare int would call this
    // function again.
    return gridEndsAtItsLastFilledRow(grid, rows, std::vector<int>{keyColumn}, lastColumn, preset);
}

}  // namespace zv::ui
