/*
 * Both functions forward to the same helpers as the grouped formatter, with false as the last
 * argument, so the digits stay unseparated.
 */
#include "calc/fun_Dbl_Format2.h"

#include "calc/NumberText.h"

namespace zv::calc::fun_Dbl_Format2 {

std::string Dbl_Format2(double value, int width, int decimals)
{
    return detail::numberText(value, width, decimals, false);
}

void appendDbl_Format2(std::string& out, double value, int width, int decimals)
{
    detail::appendNumberText(out, value, width, decimals, false);
}

}  // namespace zv::calc::fun_Dbl_Format2
