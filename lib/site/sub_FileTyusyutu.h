#pragma once
// The file name of a full path.
#include <string>
#include <string_view>

namespace zv::site::sub_FileTyusyutu {

// fileName := the part of `path` after its last "/" (or "\"), empty when the path ends
// with one; left as it was when none stands among the last 100 characters.
void FileTyusyutu(std::string_view path, std::string& fileName);

}  // namespace zv::site::sub_FileTyusyutu
