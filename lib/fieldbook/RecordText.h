#pragma once
// Columns and fields of raw field-book records. Positions count characters from 1 (a
// double-byte character of the CP932 file is one position, as the field books number
// their columns); the text is UTF-8 in memory.
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace zv::fieldbook {

// Number of characters of a UTF-8 text.
int charCount(std::string_view utf8);
// Characters p to q (from 1); what exists of them, possibly the empty text.
std::string columns(std::string_view utf8, int p, int q);
// Characters from p to the end.
std::string columnsFrom(std::string_view utf8, int p);
// A header text as the station model keeps it: 10 characters, cut or padded with blanks.
std::string fixed10(std::string_view utf8);

// The leading number of a text (blanks anywhere skipped, 0 when none); a non-finite
// spelling ("NaN", "1.#QNAN") or a value beyond the double range raises TypeMismatch.
double number(std::string_view text);
// The leading number of a text rounded to a 16-bit integer, halves to even.
int integerOf(std::string_view text);
// A whole number where the record must hold one: raises TypeMismatch when the text,
// without blanks, does not begin with a digit, a sign or a point.
int requiredInteger(std::string_view text);

// The data-error exit of a sight slot the station model cannot hold (Subscript), behind
// the readers' own refusals that name the book and the line.
[[noreturn]] void countError();

namespace detail {

// The name a refusal gives a book read without its file name.
inline std::string_view bookName(std::string_view file) { return file.empty() ? std::string_view("観測生データ") : file; }

// A code or count of a record as integerOf reads it (the leading number rounded to a
// 16-bit integer, 0 when the text holds none), on `line` of the book `file`: a number
// that is not finite or beyond the integers is refused naming the book and the line
// instead of the bare overflow. `what` names the item in the refusal.
inline int integerAt(std::string_view value, std::string_view file, size_t line, std::string_view what)
{
    const std::string_view book = bookName(file);
    const size_t at = std::max<size_t>(1, line);
    const double v = text::numberItem(value, book, at);
    try {
        return text::CInt(v);
    } catch (const text::RuntimeError&) {
        throw text::badLine(book, at, "（" + std::string(what) + "「" + text::trimmed(value) + "」が整数の範囲を超えています）");
    }
}
// As integerAt, where the record must hold a whole number (requiredInteger's reading):
// a text that does not begin, after its blanks, with a digit, a sign or a point is
// refused too.
inline int requiredIntegerAt(std::string_view value, std::string_view file, size_t line, std::string_view what)
{
    const size_t first = value.find_first_not_of(' ');
    const char c = first == std::string_view::npos ? '\0' : value[first];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.'))
        throw text::badLine(bookName(file), std::max<size_t>(1, line),
                            "（" + std::string(what) + "「" + text::trimmed(value) + "」が数字ではありません）");
    return integerAt(value, file, line, what);
}
}  // namespace detail

}  // namespace zv::fieldbook
