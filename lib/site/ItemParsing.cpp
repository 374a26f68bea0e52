#include "site/ItemParsing.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::site {

namespace {

double itemToNumber(std::string_view item)
{
    const std::string text = trimBlanks(item);
    if (text.empty())
        return 0.0;
    static const std::regex number(R"([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eEdD][+-]?[0-9]+)?)");
    if (!std::regex_match(text, number))
        throw RuntimeError::of(err::TypeMismatch);
    std::string plain = text;
    for (char& c : plain)
        if (c == 'd' || c == 'D')
            c = 'e';
    const double value = std::strtod(plain.c_str(), nullptr);
    if (!std::isfinite(value))
        throw RuntimeError::of(err::Overflow);
    return value;
}

}  // namespace

std::string trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string quotedItem(std::string text)
{
    std::replace(text.begin(), text.end(), '"', '\'');
    return text::writeItems({text});
}

int32_t itemToLong(std::string_view item) { return text::CLng(itemToNumber(item)); }

int16_t itemToInt(std::string_view item) { return text::CInt(itemToNumber(item)); }

}  // namespace zv::site
