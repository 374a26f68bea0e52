#pragma once
// Profile (INI) files: "[Section]" lines opening sections and "key=value" lines in
// them, CP932 with CR LF line ends. Section and key names are compared ignoring ASCII
// case; blanks around names and values are not part of them, and a value written
// between matching double or single quotes is read without them. The first section and
// key of a name count. Lines that are neither (comments, blank lines) are kept.
// Reading a missing file, section or key gives the default; writing creates what is
// missing and replaces the file atomically (atomicWrite). A file missing under its exact
// name is read from a twin spelled in another case.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::text {

// The value of a key, or `defaultValue` when the file, the section or the key is missing.
std::string profileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                          std::string_view defaultValue);
// The leading decimal integer of a key's value (blanks skipped, optional sign; a value
// without digits gives 0), or `defaultValue` when the key is missing or its value empty.
int profileInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int defaultValue);

// Sets a key, adding the section (at the end of the file) and the key (after the last
// entry of its section) when missing; the file is created when missing. A failed write
// throws RuntimeError PathFileAccess and leaves the old file whole.
void writeProfileString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                        std::string_view value);
// Sets several keys of one section as writeProfileString does, one after the other, with
// one replacement of the file: settings that belong together are all new or, when the
// write fails, all as they were.
void writeProfileStrings(const std::filesystem::path& file, std::string_view section,
                         const std::vector<std::pair<std::string, std::string>>& entries);
// writeProfileString of the decimal text of `value`.
void writeProfileInt(const std::filesystem::path& file, std::string_view section, std::string_view key, int value);

}  // namespace zv::text
