#include "calc/fun_Str_Format.h"

#include "text/Cp932.h"

namespace zv::calc::fun_Str_Format {

std::string Str_Format(std::string_view text, int width, int alignRight)
{
    if (text.empty())
        return width > 0 ? std::string(width, ' ') : std::string();
    // The column count is compared after each character; a non-empty text always
    // reaches a width of 0 or less at once, leaving nothing of it but one blank.
    if (width <= 0)
        return " ";

    const int used = text::displayWidth(text);
    if (used < width) {
        const std::string pad(width - used, ' ');
        return alignRight != 0 ? pad + std::string(text) : std::string(text) + pad;
    }
    std::string cut = text::cutToWidth(text, width);
    if (text::displayWidth(cut) < width)
        cut += ' ';  // a full-width character did not fit in the last column
    return cut;
}

}  // namespace zv::calc::fun_Str_Format
