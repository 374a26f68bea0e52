#include "ui/GridEnd.h"

#include "text/LegacyText.h"
#include "ui/DialogService.h"
#include "ui/Grid.h"

#include <algorithm>

namespace zv::ui {

int rowLeftOutAtGridEnd(const Grid* grid, int rows, const std::vector<int>& keyColumns, int lastColumn,
                        const PresetCell& preset)
{
    if (!grid || keyColumns.empty())
        return 0;
    rows = std::min(rows, grid->MaxRows());
    lastColumn = std::min(lastColumn, grid->MaxCols());
    const auto textOf = [&](int c, int r) { return text::trimmed(grid->GetText(c, r)); };
    int end = 0;
    for (int r = 1; r <= rows && end == 0; ++r)
        if (std::all_of(keyColumns.begin(), keyColumns.end(), [&](int c) { return textOf(c, r).empty(); }))
            end = r;
    if (end == 0)
        return 0;
    for (int r = end; r <= rows; ++r)
        for (int c = 1; c <= lastColumn; ++c) {
            const std::string t = textOf(c, r);
            if (!t.empty() && !(preset && preset(c, r, t)))
                return end;
        }
    return 0;
}

std::string gridEndMessage(int row, const std::vector<std::string>& columns, GridUse use)
{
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
    grid->SetActiveCell(keyColumns.front(), row);
    grid->SetFocus();
    return false;
}

bool gridEndsAtItsLastFilledRow(Grid* grid, int rows, int keyColumn, int lastColumn, const PresetCell& preset)
{
    return gridEndsAtItsLastFilledRow(grid, rows, std::vector<int>{keyColumn}, lastColumn, preset);
}

}  // namespace zv::ui
