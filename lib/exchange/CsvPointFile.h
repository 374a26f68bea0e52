#pragma once
// The comma-separated point file: CP932 text, CR LF, no header and no point number; one
// point a line, every field followed by a comma: name (15 display columns), X and Y
// (decimals + 9 columns), and H (9 columns, 3 decimals) when the height is written.
// Read back field by field: the name as it stands (trimmed when stored), the numbers by
// their leading number; double quotes have no meaning of their own in a name.
#include "site/TrvFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::exchange {

// One line of the file (without its line end).
std::string csvPointLine(const site::TrvRecord& record, bool withHeight, int decimals);

struct CsvFields {
    std::string name;     // field 1 as it stands
    double X = 0, Y = 0, H = 0;
};
// Fields 1 to 4 of a line; missing or non-numeric fields give 0.
CsvFields SplitCsvLine(std::string_view line);

// The lines of a text: a line ends at CR LF, CR or LF; empty lines count; a line end at
// the very end of the text starts no further line.
std::vector<std::string> csvLines(std::string_view utf8);
// The decoded lines of a file (CP932, or UTF-8 with or without a byte-order mark); throws
// RuntimeError FileNotFound when missing, PathFileAccess when a folder or FIFO stands in
// its place, and TypeMismatch naming the file and line when a line is not text (control
// characters, bytes that are not CP932).
std::vector<std::string> readCsvLines(const std::filesystem::path& file);

// Writes the registered points first .. last of the open point file to `target`
// (replacing it whole). Returns the number of points written.
int32_t exportCsv(const std::filesystem::path& target, site::TrvFile& points, int32_t first, int32_t last,
                  bool withHeight, int decimals, const std::function<void()>& progress = {});

// The point records of `lines` for numbers first, first + 1, ..., stopping before the
// capacity: name = field 1 trimmed or the number's digits when blank; X, Y, H rounded half
// away from zero to `decimals`; H 0 without height, when the height field is empty and
// when no row of the file reaches it; a number in double quotes is that number; code 0.
// A row without its X and Y, a row ending before its height where other rows hold one, a
// tab, a coordinate that is not a plain finite number and an endless name throw RuntimeError
// TypeMismatch naming `fileName` and the line, before any record is made.
std::vector<site::TrvRecord> csvRecords(const std::vector<std::string>& lines, int32_t first, int32_t capacity,
                                        bool withHeight, int decimals, std::string_view fileName = {});

}  // namespace zv::exchange
