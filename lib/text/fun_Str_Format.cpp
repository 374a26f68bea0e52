#include "text/fun_Str_Format.h"

#include "text/Cp932.h"
#include "text/fun_Str_Length.h"

#include <algorithm>

namespace zv::text::fun_Str_Format {

std::string Str_Format(std::string_view utf8, int width, int alignRight)
{
    if (utf8.empty())
        return width > 0 ? std::string(width, ' ') : std::string();
    // The column count is compared after each character; a non-empty text always
    // reaches a width of 0 or less at once, leaving nothing of it but one blank.
    if (width <= 0)
        return " ";

    const int used = fun_Str_Length::Str_Length(utf8);
    if (used < width) {
        const std::string pad(width - used, ' ');
        return alignRight != 0 ? pad + std::string(utf8) : std::string(utf8) + pad;
    }
    std::string cut = cutToWidth(utf8, width);
    if (fun_Str_Length::Str_Length(cut) < width)
        cut += ' ';  // a full-width character did not fit in the last column
    return cut;
}

void appendFormatted(std::string& out, std::string_view utf8, int width, int alignRight)
{
    const bool ascii =
        std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii || utf8.empty() || width <= 0) {
        out += Str_Format(utf8, width, alignRight);
        return;
    }
    // Every character one column: cut to the leftmost columns, or padded.
    const size_t columns = static_cast<size_t>(width);
    if (utf8.size() >= columns) {
        out.append(utf8.substr(0, columns));
    } else if (alignRight != 0) {
        out.append(columns - utf8.size(), ' ');
        out.append(utf8);
    } else {
        out.append(utf8);
        out.append(columns - utf8.size(), ' ');
    }
}

}  // namespace zv::text::fun_Str_Format
