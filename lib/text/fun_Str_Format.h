#pragma once
// A text fitted to a fixed number of display columns, as the printed books and result
// files lay out their fields.
#include <string>
#include <string_view>

namespace zv::text::fun_Str_Format {

// The text in exactly `width` columns (width >= 1): a longer text is cut to its leftmost
// columns, and when a full-width character crosses the limit it is dropped and one blank
// takes its place (on the right, whatever the alignment); a shorter one is padded with
// blanks after the text (alignRight == 0) or before it (any other value). An empty text
// gives `width` blanks; a non-empty one in a width of 0 or less gives one blank.
std::string Str_Format(std::string_view utf8, int width, int alignRight);
// The same text appended to `out`, the lines of a long list are built without a text
// for each field (a plain ASCII text is fitted without a conversion).
void appendFormatted(std::string& out, std::string_view utf8, int width, int alignRight);

}  // namespace zv::text::fun_Str_Format
