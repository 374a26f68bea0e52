#include "ui/GridEnd.h"

#include "text/LegacyText.h"
#include "ui/DialogService.h"
#include "ui/Grid.h"

#include <algorithm>

namespace zv::ui {

namespace {

bool blank(const Grid* grid, int col, int row) { return text::trimmed(grid->GetText(col, row)).empty(); }

}  // namespace

int rowLeftOutAtGridEnd(const Grid* grid, int rows, int keyColumn, int lastColumn, const PresetCell& preset)
{
    if (!grid)
        return 0;
    rows = std::min(rows, grid->MaxRows());
    lastColumn = std::min(lastColumn, grid->MaxCols());
    int end = 0;
    for (int r = 1; r <= rows && end == 0; ++r)
        if (blank(grid, keyColumn, r))
            end = r;
    if (end == 0)
        return 0;
    for (int r = end; r <= rows; ++r)
        for (int c = 1; c <= lastColumn; ++c) {
            const std::string t = text::trimmed(grid->GetText(c, r));
            if (!t.empty() && !(preset && preset(c, r, t)))
                return end;
        }
    return 0;
}

std::string gridEndMessage(int row, const std::string& column)
{
    return std::to_string(row) + " 行目の「" + column + "」が空欄です。\n\n" +
           "この行から下に入力された行は書き込まれません。\n" + "空欄を入力するか、不要な行を削除してください。";
}

bool gridEndsAtItsLastFilledRow(Grid* grid, int rows, int keyColumn, int lastColumn, const PresetCell& preset)
{
    const int row = rowLeftOutAtGridEnd(grid, rows, keyColumn, lastColumn, preset);
    if (row == 0)
        return true;
    MsgBox(gridEndMessage(row, grid->colHeader(keyColumn)), Icon::Exclamation, Buttons::OK, "入力エラー");
    grid->SetActiveCell(keyColumn, row);
    grid->SetFocus();
    return false;
}

}  // namespace zv::ui
