#include "calc/FittedNumber.h"

#include "calc/fun_Dbl_Format2.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::calc {

std::string fittedNumber(double value, int width, int decimals, std::string_view subject, std::string_view field)
{
    // The whole text, in columns no number of the suite comes near.
    const std::string whole = text::trimmed(fun_Dbl_Format2::Dbl_Format2(value, 64, decimals));
    if (whole.find('*') != std::string::npos || static_cast<int>(whole.size()) > width)
        throw text::RuntimeError(text::err::Overflow,
                                 std::string(subject) + "の" + std::string(field) + "が大きすぎて " +
                                     std::to_string(width) + " 桁の欄に書けません。");
    return fun_Dbl_Format2::Dbl_Format2(value, width, decimals);
}

}  // namespace zv::calc
