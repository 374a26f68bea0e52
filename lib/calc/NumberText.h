#pragma once
// The common body of the two number formatters (fun_Dbl_Format, fun_Dbl_Format2).
#include <string>

namespace zv::calc::detail {

// The number text of `value`, digit groups or not, right-aligned in `width` columns;
// the asterisk text when the rounding cannot hold the value.
std::string numberText(double value, int width, int decimals, bool grouped);
// The same text appended to `out`: a list of a whole site formats its figures into one
// line without a text of their own.
void appendNumberText(std::string& out, double value, int width, int decimals, bool grouped);

}  // namespace zv::calc::detail
