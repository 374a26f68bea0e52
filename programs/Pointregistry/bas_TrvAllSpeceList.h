#pragma once
// The full list of the point file in the entry window: every record from 1 to the last
// registered number, empty ones included.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::site {
class TrvFile;
}

namespace zv::pointregistry {
class frmTrv_In;
}

namespace zv::pointregistry::bas_TrvAllSpeceList {

// The lines of records 1 .. lastNo of the point file `file` of `capacity`; `progress`
// gets each record number.
std::vector<std::string> listLines(const std::filesystem::path& file, int32_t capacity, int32_t lastNo, int decimals,
                                   const std::function<void(int64_t)>& progress = {});

// Clears the window's list and fills it with every record up to the header's last
// number (read again into TrvLastNo), the progress bar following when there is more than
// one. No registered point: the box "座標が登録されていません。" and an empty list. A
// missing or damaged point file throws zv::text::RuntimeError to the caller's handler.
void ListAll(frmTrv_In& form, int decimals);

}  // namespace zv::pointregistry::bas_TrvAllSpeceList
