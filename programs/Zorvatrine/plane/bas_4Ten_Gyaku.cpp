#include "bas_4Ten_Gyaku.h"

#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <string>
#include <vector>

namespace zv::zorvatrine::plane::bas_4Ten_Gyaku {

namespace fs = std::filesystem;

PageStates LoadPageState(const fs::path& folder)
{
    PageStates rows{};
    const auto file = zv::text::findFile(folder, FileName);
    if (!file)
        return rows;
    // A row a window: its page and how full the page is; a file of fewer rows leaves the
    // later windows at their start.
    auto reader = zv::text::RowReader::fromFile(*file);
    for (auto& row : rows) {
        if (reader.atEnd())
            break;
        const zv::text::LineItems items = reader.row(2, "ページ状態");
        row.SavedPageNo = static_cast<int16_t>(items.integer(0));
        row.SavedPageFill = static_cast<int16_t>(items.integer(1));
    }
    // A fifth row belongs to no report: the file is not one this suite wrote.
    while (!reader.atEnd())
        if (!zv::text::trimmed(reader.wholeLine()).empty())
            throw reader.error("（ページ状態は " + std::to_string(RowCount) + " 行までです）");
    return rows;
}

void SavePageState(const fs::path& folder, const PageStates& rows)
{
    std::vector<std::string> lines;
    for (const auto& row : rows)
        lines.push_back(std::to_string(row.SavedPageNo) + "," + std::to_string(row.SavedPageFill));
    zv::text::atomicWriteLines(folder / FileName, lines);
}

void SavePageRow(const fs::path& folder, int row, PageState state)
{
    if (row < 1 || row > RowCount)
        throw zv::text::RuntimeError::of(zv::text::err::Subscript);
    PageStates rows{};
    try {
        rows = LoadPageState(folder);
    } catch (const zv::text::RuntimeError&) {
        // Unreadable rows are lost already; this window's row is still worth keeping.
    }
    rows[static_cast<size_t>(row - 1)] = state;
    SavePageState(folder, rows);
}

}  // namespace zv::zorvatrine::plane::bas_4Ten_Gyaku
