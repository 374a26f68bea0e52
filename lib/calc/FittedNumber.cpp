#include "calc/FittedNumber.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::calc {

namespace {

// `whole`, the number's text in columns no number of the suite comes near, refused when
// it is the asterisks of a magnitude past 2^31 or wider than the field.
void requireNumberFits(const std::string& whole, int width, std::string_view subject, std::string_view field)
{
    const std::string digits = text::trimmed(whole);
    if (digits.find('*') != std::string::npos || static_cast<int>(digits.size()) > width)
        throw text::RuntimeError(text::err::Overflow,
                                 std::string(subject) + "の" + std::string(field) + "が大きすぎて " +
                                     std::to_string(width) + " 桁の欄に書けません。");
}

}  // namespace

std::string fittedNumber(double value, int width, int decimals, std::string_view subject, std::string_view field)
{
    requireNumberFits(fun_Dbl_Format2::Dbl_Format2(value, 64, decimals), width, subject, field);
    return fun_Dbl_Format2::Dbl_Format2(value, width, decimals);
}

std::string fittedGroupedNumber(double value, int width, int decimals, std::string_view subject, std::string_view field)
{
    requireNumberFits(fun_Dbl_Format::Dbl_Format(value, 64, decimals), width, subject, field);
    return fun_Dbl_Format::Dbl_Format(value, width, decimals);
}

}  // namespace zv::calc
