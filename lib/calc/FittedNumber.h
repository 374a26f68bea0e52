#pragma once
// The numbers of the files the suite reads back, written only when their field holds them
// whole.
#include <string>
#include <string_view>

namespace zv::calc {

// `value` as Dbl_Format2 writes it in `width` columns with `decimals` decimals. A text
// wider than its field would be cut by its last digits, and a magnitude of 2^31 or more
// written as asterisks: read back as another number, or not at all. Such a value is
// refused (RuntimeError Overflow) naming whose it is (`subject`: a point, a row) and the
// field `field`, so that the line is never written.
std::string fittedNumber(double value, int width, int decimals, std::string_view subject, std::string_view field);
// The same for a field Dbl_Format writes, its integer part grouped by three digits
// ("1 234.567"): the separators take columns of the field too.
std::string fittedGroupedNumber(double value, int width, int decimals, std::string_view subject, std::string_view field);

}  // namespace zv::calc
