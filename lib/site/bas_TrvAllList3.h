#pragma once
// The list of every slot of the point file, empty ones included, with a code column:
//   slot (5, right) | name (10 columns) | X (12) | Y (12) | H (9) | code (2)
// An empty slot (code 99) shows blanks in place of name and coordinates and "99".
#include "site/TrvFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QProgressBar;

namespace zv::site::bas_TrvAllList3 {

// The list line of slot `slot`.
std::string listLine(int32_t slot, const TrvRecord& record);

struct TrvList {
    int32_t lastNo = 0;                 // the point file's header
    std::vector<std::string> lines;     // slots 1 .. lastNo; none when lastNo <= 0
};
// The lines of the current site's point file (gs().GenbaFolder, gs().Trvmax);
// `progress` gets each slot number when there is more than one. Throws zv::text::RuntimeError
// when the file is missing or damaged (a header beyond the capacity gives 63).
TrvList readTrvList(const std::function<void(int32_t)>& progress = {});

// The window procedure: clears List1 and fills it with the lines above, moving
// ProgressBar1 (shown while it runs, when there is more than one slot). An empty header
// gives the box "座標が登録されていません。" titled "座標ファイル" and an empty list. A
// missing or damaged point file throws zv::text::RuntimeError to the caller's handler.
void TrvAllList3(QListWidget* List1, QProgressBar* ProgressBar1);

}  // namespace zv::site::bas_TrvAllList3
