#include "site/sub_Str_Scan.h"

#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <vector>

namespace zv::site::sub_Str_Scan {

namespace {

constexpr size_t Window = 15;

// A name as its characters (each a UTF-8 sequence), so that positions count
// characters, not bytes.
std::vector<std::string_view> characters(std::string_view s)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (i + n > s.size())
            n = s.size() - i;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

using Chars = std::vector<std::string_view>;

bool isDigit(std::string_view ch) { return ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'; }

// Characters [from, from + count) of a name, as text (Mid).
std::string mid(const Chars& chars, size_t from, size_t count)
{
    std::string out;
    for (size_t i = from; i < chars.size() && i < from + count; ++i)
        out += chars[i];
    return out;
}

// The first digit among the first 15 characters, if any.
size_t firstDigit(const Chars& chars)
{
    for (size_t i = 0; i < chars.size() && i < Window; ++i)
        if (isDigit(chars[i]))
            return i;
    return std::string::npos;
}

// The leading number of a text as a 32-bit integer.
int32_t value(const std::string& text) { return text::CLng(text::Val(text)); }

std::string counted(const std::string& text, int16_t step)
{
    const int64_t next = static_cast<int64_t>(value(text)) + step;
    if (next < INT32_MIN || next > INT32_MAX)
        throw text::RuntimeError::of(text::err::Overflow);
    return std::to_string(next);
}

}  // namespace

void Str_Scan(std::string_view name, int16_t step, std::string& result)
{
    if (name.find_first_not_of(' ') == std::string_view::npos) {
        result.clear();
        return;
    }
    const Chars chars = characters(name);
    const size_t i = firstDigit(chars);
    if (i == std::string::npos)
        return;

    const std::string prefix = mid(chars, 0, i);
    // The texts are kept: the character lists point into them.
    const std::string restText = mid(chars, i, Window);
    const Chars rest = characters(restText);
    size_t run = 0;
    while (run < rest.size() && isDigit(rest[run]))
        ++run;
    const std::string firstRun = mid(rest, 0, run);

    if (run == Window) {
        result = prefix + counted(firstRun, step);
        return;
    }
    const std::string afterText = mid(rest, run, Window);
    const Chars after = characters(afterText);
    const size_t k = firstDigit(after);
    if (k != std::string::npos) {
        const std::string between = mid(after, 0, k);
        const std::string second = mid(after, k, Window);
        result = prefix + std::to_string(value(firstRun)) + between + counted(second, step);
        return;
    }
    result = prefix + counted(firstRun, step) + mid(after, 0, Window);
}

}  // namespace zv::site::sub_Str_Scan
