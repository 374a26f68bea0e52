#pragma once
// Checks of text read from outside files that the legacy readers would take silently: a
// line that is not text, lines ended by CR alone, a number spelled as infinity or "not a
// number". A refused line is named by its file and number.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/RuntimeError.h"

namespace zv::text {

// The error of a line a reader refuses: TypeMismatch (13), the description naming the
// file, the line (from 1) and why.
RuntimeError badLine(std::string_view fileName, std::size_t line, std::string_view why);

// True for an item that spells infinity or "not a number" in any of the ways C libraries
// and Windows print them ("NaN", "-Inf", " infinity", "1.#QNAN", "1.#INF", "-1.#IND", any
// case, with a sign), which Val reads as 0 or 1.
bool spellsNonFinite(std::string_view item);

// Why an item is not a finite number as Val would read it: a non-finite spelling
// (spellsNonFinite) or a value beyond the double range ("1e309"); empty when it is one.
std::string notFiniteNumber(std::string_view item);

// The number of an item of a legacy text file by the leading-number rule (Val), refused
// with badLine naming the file and line when it is not a finite number.
double numberItem(std::string_view item, std::string_view fileName, std::size_t line);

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

// Why a line (UTF-8, without its line end) is not text: it holds a control character
// other than a tab, bytes that are not CP932, or (from a UTF-8 file of another tool) a
// character CP932 cannot hold, which would come back as "?" once written; empty when it
// is text.
std::string notText(std::string_view utf8Line);

// The lines of a file as readLines gives them (CR LF, LF or CR line ends, a UTF-8 file of
// another tool decoded as UTF-8, an end-of-file mark at the very end dropped), refused with badLine when one is not text or is longer than `maxBytes`.
// Throws RuntimeError FileNotFound when the file is missing.
std::vector<std::string> readTextLines(const std::filesystem::path& file, std::size_t maxBytes = 65536);
// The check of readTextLines on lines already read (the end-of-file mark already dropped).
void checkTextLines(const std::vector<std::string>& lines, std::string_view fileName, std::size_t maxBytes = 65536);

}  // namespace zv::text
