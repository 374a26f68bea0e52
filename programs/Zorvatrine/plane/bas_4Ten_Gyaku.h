#pragma once
// "4Ten_Gyaku.sav" in the site folder: where the appended reports of the point-file
// calculators stand. Four lines "page,fill", one per report:
//   row 1 "Kouten_4.txt", row 2 "GyakuTrvST.txt", row 3 "GyakuTrvSA.txt", row 4 "AxialineSetti.txt".
// The page is the number the report's next page header prints (1: nothing written since
// the report was cleared); the fill is how full its last page is.
#include <array>
#include <cstdint>
#include <filesystem>

namespace zv::zorvatrine::plane::bas_4Ten_Gyaku {

constexpr const char* FileName = "4Ten_Gyaku.sav";
constexpr int RowCount = 4;
constexpr int KoutenRow = 1;
constexpr int GyakuTrvSTRow = 2;
constexpr int GyakuTrvSARow = 3;
constexpr int AxialineSettiRow = 4;

struct PageState {
    int16_t SavedPageNo = 1;
    int16_t SavedPageFill = 0;
    bool operator==(const PageState&) const = default;
};
// Index 0 is row 1.
using PageStates = std::array<PageState, RowCount>;

// The rows of the site folder's file; a missing file gives 1 and 0 in every row, and so
// do rows the file lacks. A damaged row, and a line past the fourth that is not blank,
// throw zv::text::RuntimeError naming the file and line.
PageStates LoadPageState(const std::filesystem::path& folder);
// Rewrites the file whole with the four rows.
void SavePageState(const std::filesystem::path& folder, const PageStates& rows);
// Rewrites one row (1 to 4), keeping the others as the file holds them now, so that
// windows open side by side do not undo each other's pages. A file that cannot be read
// gives its rows' defaults.
void SavePageRow(const std::filesystem::path& folder, int row, PageState state);

}  // namespace zv::zorvatrine::plane::bas_4Ten_Gyaku
