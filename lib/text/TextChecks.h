#pragma once
// Rows and whole files of outside text read with the checks the legacy readers would
// skip: a row cut short of its layout, a number that is not finite, a line that is not
// text or is too long. A refused line is named by its file and number. The checks of
// single items and lines (badLine, numberItem, notText ...) are those of the item
// formats in LegacyText.h.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::text {

// The items of one line of a legacy text file, as lineItems reads them, taken as texts
// and numbers. A number that is not finite and an item the line does not have are
// refused with badLine naming the file and line: a row cut short never reads as zeros.
class LineItems {
public:
    LineItems(std::string_view line, std::string_view fileName, std::size_t lineNumber);

    std::size_t size() const { return items_.size(); }
    std::size_t lineNumber() const { return line_; }
    // Refused unless the line holds at least `count` items.
    const LineItems& require(std::size_t count) const;
    // The item at `index` (from 0), trimmed of blanks; refused past the end.
    std::string text(std::size_t index) const;
    // The item at `index` as it stands; "" past the end (an optional trailing item).
    const std::string& raw(std::size_t index) const;
    // The item at `index` through numberItem; refused past the end.
    double number(std::size_t index) const;
    // The error of this line, for a reader's own checks of what the items mean.
    RuntimeError error(std::string_view why) const;

private:
    std::vector<std::string> items_;
    std::string file_;
    std::size_t line_;
};

// The lines of a file as readLines gives them (CR LF, LF or CR line ends, a UTF-8 file of
// another tool decoded as UTF-8, an end-of-file mark at the very end dropped), refused with badLine when one is not text or is longer than `maxBytes`.
// Throws RuntimeError FileNotFound when the file is missing.
std::vector<std::string> readTextLines(const std::filesystem::path& file, std::size_t maxBytes = 65536);
// The check of readTextLines on lines already read (the end-of-file mark already dropped).
void checkTextLines(const std::vector<std::string>& lines, std::string_view fileName, std::size_t maxBytes = 65536);

}  // namespace zv::text
