#pragma once
// The next point name: the number in a name counted on by a step, so that computed
// points can be registered under successive names ("T5" -> "T6", "A1-5" -> "A1-6").
#include <cstdint>
#include <string>
#include <string_view>

namespace zv::site::sub_Str_Scan {

// Counts the name on by `step` into `result`. Only the first 15 characters are
// searched for a digit (0 to 9); a name without one leaves `result` as it was, and
// a blank name gives "". The counted number is the first one, or the second when a
// second number follows the first within 15 characters (text after the counted
// number is then dropped). Numbers are written without leading zeros. A number
// beyond the 32-bit range throws RuntimeError Overflow.
void Str_Scan(std::string_view name, int16_t step, std::string& result);

}  // namespace zv::site::sub_Str_Scan
