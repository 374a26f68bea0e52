#pragma once
// Display width of a text: one column for a single-byte character (ASCII, half-width
// katakana), two for a full-width one.
#include <string_view>

namespace zv::calc::fun_Str_Length {

int Str_Length(std::string_view text);

}  // namespace zv::calc::fun_Str_Length
