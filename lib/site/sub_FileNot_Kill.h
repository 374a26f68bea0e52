#pragma once
// Removes a data file that holds no more than its header lines.
#include <string>

namespace zv::site::sub_FileNot_Kill {

// Deletes the site file GenbaFolder & fileName when it holds fewer than 4 lines. The file
// must exist: a missing one throws zv::text::RuntimeError FileNotFound (53).
void FileNot_Kill(const std::string& fileName);

}  // namespace zv::site::sub_FileNot_Kill
