#pragma once
// The values of a drawing-settings file, one a line in file order: numbers as printed
// numbers (sign blank, trailing blank), texts as they are. Reading keeps what a value
// had when its line is missing, is not a number where one belongs, or is out of range.
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace zv::dxf::settings_fields {

using Field = std::variant<int16_t*, int32_t*, double*, std::string*>;

std::vector<std::string> linesOf(const std::vector<Field>& fields);
// Raises RuntimeError when the file cannot be read at all, and naming the file and line
// when a line is not text (a control byte, a line of megabytes) or the file holds more
// lines than it has values; no value is taken from such a file.
void readFields(const std::filesystem::path& file, const std::vector<Field>& fields);

}  // namespace zv::dxf::settings_fields
