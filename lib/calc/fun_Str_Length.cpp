/*
 * Counts display columns rather than bytes, by delegating to the text helper.
 */
#include "calc/fun_Str_Length.h"

#include "text/Cp932.h"

namespace zv::calc::fun_Str_Length {

int Str_Length(std::string_view text)
{
    return text::displayWidth(text);
}

}  // namespace zv::calc::fun_Str_Length
