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

// `value` as Dbl_Format2 writes it in `width` columns with `decimals` decimals, for the
// layouts whose field keeps the leftmost columns of a longer text: written so where the
// cut loses only zeros after the decimal point (1000000 in 10 columns at 3 decimals gives
// "1000000.00", the same number); refused as fittedNumber refuses where the cut would
// make it another number (1000000.125) and for asterisks (2^31 or more).
std::string numberInField(double value, int width, int decimals, std::string_view subject, std::string_view field);

// A number text (blanks around it dropped) in at most `width` columns, for the layouts
// that cut a long text at its field: the text as it stands when it fits; cut to its first
// `width` characters where the cut loses only zeros after the decimal point, so that it
// still reads as the same number ("999999.000" in 9 columns gives "999999.00"); refused
// as fittedNumber refuses where the cut would lose any other character, and for a text of
// asterisks.
std::string fittedNumberText(std::string_view number, int width, std::string_view subject, std::string_view field);

}  // namespace zv::calc
