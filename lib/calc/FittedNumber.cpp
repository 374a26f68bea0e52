/*
 * Each number is first formatted in 64 columns, where its full length shows, and formatted for its
 * real field only once that trial text passes a check. The strict check refuses a text wider than
 * the field; the lenient one, fittedNumberText, also accepts a text whose cut drops nothing but
 * decimal zeros. Both refuse by throwing what tooWide builds.
 */
#include "calc/FittedNumber.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::calc {

namespace {

text::RuntimeError tooWide(std::string_view subject, std::string_view field, int width)
{
    return text::RuntimeError(text::err::Overflow, std::string(subject) + "の" + std::string(field) + "が大きすぎて " +
                                                       std::to_string(width) + " 桁の欄に書けません。");
}

// `whole`, the number's text in columns no number of the suite comes near, refused when
// it is the asterisks of a magnitude past 2^31 or wider than the field.
void requireNumberFits(const std::string& whole, int width, std::string_view subject, std::string_view field)
{
    // Without the padding, the size counts only the number's own characters, its sign and
    // separators included.
    const std::string digits = text::trimmed(whole);
    if (digits.find('*') != std::string::npos || static_cast<int>(digits.size()) > width)
        throw tooWide(subject, field, width);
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

std::string numberInField(double value, int width, int decimals, std::string_view subject, std::string_view field)
{
    // Called only for its refusal; the text it returns is dropped, since the field's layout comes
    // from Dbl_Format2.
    fittedNumberText(fun_Dbl_Format2::Dbl_Format2(value, 64, decimals), width, subject, field);
    return fun_Dbl_Format2::Dbl_Format2(value, width, decimals);
}

std::string fittedNumberText(std::string_view number, int width, std::string_view subject, std::string_view field)
{
    const std::string whole = text::trimmed(number);
    if (whole.find('*') != std::string::npos)
        throw tooWide(subject, field, width);
    if (static_cast<int>(whole.size()) <= width)
        return whole;
    const std::size_t point = whole.find('.');
    const std::size_t cut = static_cast<std::size_t>(width < 0 ? 0 : width);
    // The point itself must survive the cut. In 10 columns "1000000.125" has its point at 7 and
    // loses the "5" at 10, so it is refused; "1000000.000" loses a "0" and passes.
    if (point == std::string::npos || cut <= point || whole.find_first_not_of('0', cut) != std::string::npos)
        throw tooWide(subject, field, width);
    return whole.substr(0, cut);
}

}  // namespace zv::calc
