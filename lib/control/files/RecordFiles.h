#pragma once
// Random-access record files of the control-point system: a record written in place at
// its offset (the file created when missing, never shortened; a gap before it reads as
// zeros; a failed write leaves the file as it was, a missing file missing), and a record
// read from its offset (what lies past the end reads as zeros).
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zv::control {

// Throws RuntimeError DiskFull on a full disk, PathFileAccess when the file cannot be
// opened or written.
void writeBytesAt(const std::filesystem::path& file, std::size_t offset, std::string_view bytes);
// `count` bytes from `offset`, zeros for those past the end or in a missing file.
std::string readBytesAt(const std::filesystem::path& file, std::size_t offset, std::size_t count);

}  // namespace zv::control
