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

// Writes the bytes to a temporary file in the same folder and renames it over `file`;
// any differently-cased twin is removed. On failure the old file stays whole and a
// RuntimeError PathFileAccess is thrown.
void atomicWrite(const std::filesystem::path& file, std::string_view bytes);
// atomicWrite of CP932 lines, each ended by CR LF.
void atomicWriteLines(const std::filesystem::path& file, const std::vector<std::string>& utf8Lines);

// Clears (true) or restores (false) the write bits of a file; a missing file is ignored.
void setReadOnly(const std::filesystem::path& file, bool readOnly);
// Deletes a file if present, making it writable first; a missing file is ignored.
void removeFile(const std::filesystem::path& file);

}  // namespace zv::text
