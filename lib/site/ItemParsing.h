#pragma once
// Small helpers for reading the program's own settings and identity items: a number item
// must be a whole number text (as a typed variable would demand), and texts are trimmed.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv::site {

// Blanks (and tabs) removed at both ends.
std::string trimBlanks(std::string_view text);

// A delimited item read into a numeric variable: blanks around it are allowed, an empty
// item is 0, anything that is not a decimal number throws zv::RuntimeError TypeMismatch
// (13); a value out of range throws Overflow (6). Halves round to even.
int32_t itemToLong(std::string_view item);
int16_t itemToInt(std::string_view item);

}  // namespace zv::site
