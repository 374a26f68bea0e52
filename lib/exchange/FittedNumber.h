#pragma once
// The numbers of the exchange lines, written only when their field holds them whole.
#include <string>
#include <string_view>

namespace zv::exchange {

// `value` as Dbl_Format2 writes it in `width` columns with `decimals` decimals. A text
// wider than its field would be cut by its last digits, and a magnitude of 2^31 or more
// written as asterisks: read back as another number, or not at all. Such a value is
// refused (RuntimeError Overflow) naming the point (`point`, as pointLabel gives it) and
// the field `field`, so that the line is never written.
std::string fittedNumber(double value, int width, int decimals, std::string_view point, std::string_view field);
// "点「P1」（12 番）", the point of a refusal.
std::string pointLabel(std::string_view name, long number);

}  // namespace zv::exchange
