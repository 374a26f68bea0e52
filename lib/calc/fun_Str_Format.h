#pragma once
// Text fitted to an exact number of display columns (a full-width character takes two).
#include <string>
#include <string_view>

namespace zv::calc::fun_Str_Format {

// The text in exactly `width` columns (width >= 1): a longer text is cut to its
// leftmost columns, and when a full-width character crosses the limit it is dropped
// and one blank takes its place; a shorter one is padded with blanks after the text
// (alignRight == 0) or before it (any other value). An empty text gives `width` blanks.
std::string Str_Format(std::string_view text, int width, int alignRight);

}  // namespace zv::calc::fun_Str_Format
