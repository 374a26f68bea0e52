#pragma once
// Columns and fields of raw field-book records. Positions count characters from 1 (a
// double-byte character of the CP932 file is one position, as the field books number
// their columns); the text is UTF-8 in memory.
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

}  // namespace zv::fieldbook
