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

SettingItems::SettingItems(text::RowReader& rows, std::string_view what, std::size_t count)
    : rows_(rows), what_(what), count_(count)
{
}

const text::LineItems& SettingItems::nextRow()
{
    if (!row_ || at_ >= std::max<std::size_t>(row_->size(), 1)) {
        row_.emplace(rows_.row(0, what_));
        at_ = 0;
    }
    return *row_;
}

std::string SettingItems::value(std::size_t maxBytes)
{
    const text::LineItems& row = nextRow();
    if (taken_ >= count_)
        throw row.error("（項目が " + std::to_string(count_) + " 個のはずが " + std::to_string(taken_ + 1) + " 個以上です）");
    ++taken_;
    const std::size_t i = at_++;
    // A blank line is one empty value.
    if (i >= row.size())
        return {};
    if (row.raw(i).size() > maxBytes)
        throw row.error("（" + std::to_string(i + 1) + " 番目の項目が長すぎます）");
    return row.raw(i);
}

int16_t SettingItems::integer()
{
    const text::LineItems& row = nextRow();
    if (taken_ >= count_)
        throw row.error("（項目が " + std::to_string(count_) + " 個のはずが " + std::to_string(taken_ + 1) + " 個以上です）");
    ++taken_;
    return static_cast<int16_t>(row.integer(at_++));
}

void SettingItems::requireEnd()
{
    // What is left of the last value's line, then every further line.
    if (row_ && at_ < row_->size())
        throw row_->error("（項目が " + std::to_string(count_) + " 個のはずが " + std::to_string(taken_ + row_->size() - at_) +
                          " 個あります）");
    while (!rows_.atEnd())
        if (const text::LineItems row = rows_.row(); !text::trimmed(row.raw(0)).empty() || row.size() > 1)
            throw row.error("（項目が " + std::to_string(count_) + " 個のはずが " + std::to_string(taken_ + row.size()) +
                            " 個以上です）");
}

}  // namespace zv::site
