#pragma once
// File helpers of the suite: case-insensitive lookup of site files, atomic whole-file
// replacement and the read-only marking of reports.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::text {

// The file in `folder` whose name equals `name` ignoring ASCII case, if any (an exact
// match wins).
std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name);
// The path to read `name` in `folder`: the existing twin of any case, else folder/name.
std::filesystem::path sitePath(const std::filesystem::path& folder, std::string_view name);

// Writes the bytes to a temporary file in the same folder (a hidden name beginning with
// "." and the file's name), flushes it to disk and renames it over `file`; then any
// differently-cased twin is removed. On failure (also a missing folder, or a folder in
// the file's place) the old file and its twins stay whole, the temporary file is removed
// and a RuntimeError PathFileAccess is thrown. A read-only file is replaced as well.
void atomicWrite(const std::filesystem::path& file, std::string_view bytes);
// atomicWrite of CP932 lines, each ended by CR LF.
void atomicWriteLines(const std::filesystem::path& file, const std::vector<std::string>& utf8Lines);

// Clears (true) or restores (false) the write bits of a file; a missing file is ignored.
void setReadOnly(const std::filesystem::path& file, bool readOnly);
// Deletes a file if present, making it writable first; a missing file is ignored. The
// file goes under every spelling of its name (its case twins too); a folder of that
// name is left alone. A failure throws RuntimeError PathFileAccess.
void removeFile(const std::filesystem::path& file);

namespace detail {
// Writes all bytes to an open descriptor, retrying after interrupts; false on failure.
bool writeAll(int fd, std::string_view bytes);
}  // namespace detail

}  // namespace zv::text
