#include "site/ItemParsing.h"

#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace zv::site {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one decimal point (at least one digit), and an exponent
// with E or D. Scanned by hand: a pattern matcher recurses once a character and runs
// out of stack on a line of a few hundred thousand digits.
bool isDecimalNumber(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < n && isDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i == n || !isDigit(text[i]))
            return false;
        while (i < n && isDigit(text[i]))
            ++i;
    }
    return i == n;
}

double itemToNumber(std::string_view item)
{
    const std::string text = trimBlanks(item);
    if (text.empty())
        return 0.0;
    if (!isDecimalNumber(text))
        throw text::RuntimeError::of(text::err::TypeMismatch);
    std::string plain = text;
    for (char& c : plain)
        if (c == 'd' || c == 'D')
            c = 'e';
    // The items are written with a decimal point whatever the user's locale; Qt sets the
    // process locale from the environment, so plain strtod would stop at the point under
    // a locale with a decimal comma.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    const double value = strtod_l(plain.c_str(), nullptr, cLocale);
    if (!std::isfinite(value))
        throw text::RuntimeError::of(text::err::Overflow);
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

double itemToDouble(std::string_view item) { return itemToNumber(item); }

namespace {

text::LineItems oneItemRow(text::RowReader& rows, std::string_view what)
{
    text::LineItems row = rows.row(0, what);
    if (row.size() > 1)
        throw row.error("（1 行に 1 項目のはずが " + std::to_string(row.size()) + " 個あります）");
    return row;
}

}  // namespace

std::string settingValue(text::RowReader& rows, std::string_view what, std::size_t maxBytes)
{
    const text::LineItems row = oneItemRow(rows, what);
    if (row.raw(0).size() > maxBytes)
        throw row.error("（項目が長すぎます）");
    return row.raw(0);
}

int32_t settingLong(text::RowReader& rows, std::string_view what)
{
    return static_cast<int32_t>(oneItemRow(rows, what).longInteger(0));
}

int16_t settingInt(text::RowReader& rows, std::string_view what)
{
    return static_cast<int16_t>(oneItemRow(rows, what).integer(0));
}

}  // namespace zv::site
