/*
 * Normalises a date by cutting fixed columns out of its padded text, and makes a sortable number
 * of the result by splitting it at its points. Both take their numbers through one helper that
 * turns missing or unreadable parts into 0.
 */
#include "river/HizukeHenkan.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstdio>

namespace zv::river {

namespace {

// The whole number a part of the date holds; a part that is no number reads as 0.
long part(const std::string& text, size_t from, size_t count)
{
    // substr would throw std::out_of_range for a start beyond the end, which the catch below does
    // not take.
    if (from >= text.size())
        return 0;
    try {
        return text::CLng(text::Val(text.substr(from, count)));
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

}  // namespace

std::string HizukeHenkan(std::string_view date)
{
    const std::string t = text::fun_Str_Format::Str_Format(text::trimmed(date), 10, 1);
    long year = part(t, 0, 4);
    const long month = part(t, 5, 2);
    const long day = part(t, 8, 2);
    // "98/11/03" is padded to "  98/11/03" and gives 1998.11.03. An empty date has year 0 and so
    // becomes 2000.00.00.
    if (year >= 0 && year < 90)
        year += 2000;
    else if (year >= 90 && year < 100)
        year += 1900;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%ld.%02ld.%02ld", year, month, day);
    return buf;
}

long DateKey(std::string_view normalised)
{
    const std::string t(normalised);
    const size_t p1 = t.find('.');
    if (p1 == std::string::npos)
        return part(t, 0, t.size()) * 10000;
    const size_t p2 = t.find('.', p1 + 1);
    const long year = part(t, 0, p1);
    // With a single point the month runs to the end and the day is 0: "2024.05" gives 20240500.
    const long month = part(t, p1 + 1, p2 == std::string::npos ? std::string::npos : p2 - p1 - 1);
    const long day = p2 == std::string::npos ? 0 : part(t, p2 + 1, std::string::npos);
    return year * 10000 + month * 100 + day;
}

}  // namespace zv::river
