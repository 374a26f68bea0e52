#include "text/fun_Str_Format.h"

#include "text/Cp932.h"
#include "text/fun_Str_Length.h"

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

}  // namespace zv::text::fun_Str_Format
