#pragma once
// Number text with plain digits, exactly `decimals` decimals, right-aligned in `width`
// display columns: the formatter of coordinates, lists, exchange lines and reports.
#include <string>

namespace zv::calc::fun_Dbl_Format2 {

// 1234567.891 at width 12 and 3 decimals gives " 1234567.891". The digits are those
// of the rounded value (sub_Marume), so the text always reads as Marume(value).
// A text wider than `width` is cut to its leftmost columns ("12345.678" in width 6
// gives "12345."); a magnitude of 2^31 or more gives "*." and `decimals` asterisks.
std::string Dbl_Format2(double value, int width, int decimals);
// The same text appended to `out`, for the lines of a long list.
void appendDbl_Format2(std::string& out, double value, int width, int decimals);

}  // namespace zv::calc::fun_Dbl_Format2
