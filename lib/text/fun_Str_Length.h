#pragma once
// The display width of a text: the columns it takes in a printed book or a fixed field.
#include <string_view>

namespace zv::text::fun_Str_Length {

// The width of a UTF-8 text in display columns, its CP932 byte count: ASCII and
// half-width katakana one column, every other character two; a character CP932 lacks
// counts one, as the "?" it is written as.
int Str_Length(std::string_view utf8);

}  // namespace zv::text::fun_Str_Length
