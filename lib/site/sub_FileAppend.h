#pragma once
// Rewrites a site text file with every line, the last one included, ended by CR LF.
#include <cstdint>
#include <optional>
#include <string>

namespace zv::site::sub_FileAppend {

// For the site file GenbaFolder & fileName: its number of lines after the rewrite, or
// nothing when the file does not exist. A line ends at CR LF, a lone CR or a lone LF.
// The file is replaced atomically, and only when a line end changes; a failure throws
// zv::text::RuntimeError and leaves it whole.
std::optional<int32_t> FileAppend(const std::string& fileName);

}  // namespace zv::site::sub_FileAppend
