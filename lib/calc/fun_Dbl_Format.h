#pragma once
// Number text with the integer part grouped by three digits (at most two blanks as
// separators), exactly `decimals` decimals, right-aligned in `width` display columns.
#include <string>

namespace zv::calc::fun_Dbl_Format {

// 1234567.891 at width 14 and 2 decimals gives "  1 234 567.89". With 0 decimals the
// text ends with the point ("3."). A text wider than `width` is cut to its leftmost
// columns; a magnitude of 2^31 or more gives "*." and `decimals` asterisks.
std::string Dbl_Format(double value, int width, int decimals);
// The same text appended to `out`, for the rows of a long book.
void appendDbl_Format(std::string& out, double value, int width, int decimals);

}  // namespace zv::calc::fun_Dbl_Format
