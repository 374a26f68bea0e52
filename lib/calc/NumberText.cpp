#include "calc/NumberText.h"

#include "calc/sub_Marume.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <string>

namespace zv::calc::detail {

namespace {

// Writes the digits of k (k >= 0) ending at `end`, leftwards; returns where they begin.
// Grouped, the last three digits are split off with a blank before them, then once more
// when the head exceeds 999: at most two separators (1234567890 gives "1234 567 890").
char* digitsBefore(char* end, std::int64_t k, bool grouped)
{
    int written = 0, groups = 0;
    do {
        if (grouped && written == 3 && groups < 2 && k > 0) {
            *--end = ' ';
            written = 0;
            ++groups;
        }
        *--end = static_cast<char>('0' + k % 10);
        k /= 10;
        ++written;
    } while (k > 0);
    return end;
}

}  // namespace

void appendNumberText(std::string& out, double value, int width, int decimals, bool grouped)
{
    const int places = decimals > 0 ? decimals : 0;
    // Room for a sign, 19 digits and two separators of the integer part and the point;
    // the decimals follow in their own part of the text.
    char head[32];
    char* const headEnd = head + sizeof head;
    char* begin = headEnd;
    std::int64_t fraction = 0;
    bool held = true;
    try {
        const sub_Marume::Parts parts = sub_Marume::Split(value, decimals);
        // The integer part is a 32-bit integer: a carry up to 2^31 cannot be held.
        held = parts.integer <= 2147483647;
        if (held) {
            begin = digitsBefore(headEnd, parts.integer, grouped);
            // A value that rounds to zero carries no sign.
            if (parts.negative && (parts.integer != 0 || parts.fraction != 0))
                *--begin = '-';
            fraction = parts.fraction;
        }
    } catch (const text::RuntimeError&) {
        held = false;
    }
    if (!held)
        *--begin = '*';
    const size_t length = static_cast<size_t>(headEnd - begin) + 1 + static_cast<size_t>(places);
    // Right-aligned in `width` columns (every character of the text takes one), cut to
    // its leftmost columns when wider; a width of 0 or less leaves one blank.
    if (width <= 0) {
        out += ' ';
        return;
    }
    const size_t columns = static_cast<size_t>(width);
    if (length < columns)
        out.append(columns - length, ' ');
    size_t room = std::min(length, columns);
    const size_t headLength = std::min(room, static_cast<size_t>(headEnd - begin));
    out.append(begin, headLength);
    room -= headLength;
    if (room == 0)
        return;
    out += '.';
    --room;
    if (room == 0)
        return;
    const size_t start = out.size();
    if (!held) {
        out.append(room, '*');
        return;
    }
    // The decimals: the fraction's digits with leading zeros to `places`, the first
    // `places` of them kept.
    char digits[24];
    char* const digitsEnd = digits + sizeof digits;
    char* first = digitsBefore(digitsEnd, fraction, false);
    size_t count = static_cast<size_t>(digitsEnd - first);
    if (count < static_cast<size_t>(places))
        out.append(static_cast<size_t>(places) - count, '0');
    out.append(first, count);
    out.resize(start + room);
}

std::string numberText(double value, int width, int decimals, bool grouped)
{
    std::string text;
    appendNumberText(text, value, width, decimals, grouped);
    return text;
}

}  // namespace zv::calc::detail
