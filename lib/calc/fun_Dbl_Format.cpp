/*
 * Both functions hand the work to the shared number-text helpers, with true as the last argument
 * where the plain-digit formatter passes false.
 */
#include "calc/fun_Dbl_Format.h"

#include "calc/NumberText.h"

namespace zv::calc::fun_Dbl_Format {

std::string Dbl_Format(double value, int width, int decimals)
{
    return detail::numberText(value, width, decimals, true);
}

void appendDbl_Format(std::string& out, double value, int width, int decimals)
{
    detail::appendNumberText(out, value, width, decimals, true);
}

}  // namespace zv::calc::fun_Dbl_Format
