/*
 * Formats the value twice: first in 64 columns to measure its full text, then, once that fits, at
 * the field's real width.
 */
#include "exchange/FittedNumber.h"

#include "calc/fun_Dbl_Format2.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::exchange {

std::string fittedNumber(double value, int width, int decimals, std::string_view point, std::string_view field)
{
    using calc::fun_Dbl_Format2::Dbl_Format2;
    // The whole text, in columns no number of the suite comes near.
    const std::string whole = text::trimmed(Dbl_Format2(value, 64, decimals));
    // The size counts sign, point and decimals: with 3 decimals, -12345.678 measures 10 and is
    // refused at width 9, while 12345.678 just fits.
    if (whole.find('*') != std::string::npos || static_cast<int>(whole.size()) > width)
        throw text::RuntimeError(text::err::Overflow,
                                 std::string(point) + "の" + std::string(field) + "が大きすぎて " +
                                     std::to_string(width) + " 桁の欄に書けません。");
    return Dbl_Format2(value, width, decimals);
}

std::string pointLabel(std::string_view name, long number)
{
    return "点「" + text::trimmed(name) + "」（" + std::to_string(number) + " 番）";
}

}  // namespace zv::exchange
