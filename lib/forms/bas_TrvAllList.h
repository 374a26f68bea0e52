#pragma once
// The list of the registered points of the current site's point file, one fixed-column
// line per point, as the point list picker and other point lists show it:
//   List1 (registration order):  number (5, right) | name (15 columns) | X (15) | Y (15) | H (12) | code (2)
//   List2 (name order, sorted):  name | number | X | Y | H | code
// Coordinates have `decimals` decimals. Empty slots (code 99) are left out.
#include "site/TrvFile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QProgressBar;

namespace zv::forms::bas_TrvAllList {

// The lines of one point (number = its record number).
std::string List1Line(int32_t number, const site::TrvRecord& point, int decimals);
std::string List2Line(int32_t number, const site::TrvRecord& point, int decimals);

// The registration number a line of List1 (first field) or List2 (second field)
// stands for, read as a whole number with blanks ignored; 0 when there is none.
int32_t List1Number(const std::string& line);
int32_t List2Number(const std::string& line);

// Sorts List2 lines into the order of the sorted list: ascending by their CP932 bytes,
// so by name, and points of equal name by number (the number field is right-aligned).
void sortList2(std::vector<std::string>& lines);

struct PointLists {
    int32_t lastNo = 0;                 // the point file's highest registered number
    std::vector<std::string> list1;     // registration order
    std::vector<std::string> list2;     // name order; filled only when asked for
};
// Reads the current site's point file (gs().GenbaFolder, gs().Trvmax) and sets
// gs().TrvLastNo. `progress`, when given and more than one record is read, gets each
// record number 1 .. lastNo. Throws zv::text::RuntimeError when the file is missing or damaged.
PointLists readPointLists(bool both, int decimals, const std::function<void(int32_t)>& progress = {});

// The window procedure: clears List1 (and List2 when `both` is not 0) and fills them;
// ProgressBar1 runs from 1 to the last number while more than one record is read and is
// hidden afterwards. No registered point: the box "座標が登録されていません。" titled
// "座標ファイル" (exclamation) and empty lists. A missing or damaged point file throws
// zv::text::RuntimeError to the caller's handler.
void TrvAllList(int16_t both, QListWidget* List1, QListWidget* List2, QProgressBar* ProgressBar1,
                int16_t decimals);

}  // namespace zv::forms::bas_TrvAllList
