#include "calc/NumberText.h"

#include "calc/sub_Marume.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cstring>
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
    const size_t headLength = static_cast<size_t>(headEnd - begin);
    const size_t length = headLength + 1 + static_cast<size_t>(places);
    // Right-aligned in `width` columns (every character of the text takes one), cut to
    // its leftmost columns when wider; a width of 0 or less leaves one blank. Either way
    // the text takes exactly its columns, so they are set aside at once and filled.
    if (width <= 0) {
        out += ' ';
        return;
    }
    const size_t columns = static_cast<size_t>(width);
    const size_t start = out.size();
    out.resize(start + columns);
    char* p = out.data() + start;
    if (length < columns) {
        std::memset(p, ' ', columns - length);
        p += columns - length;
    }
    size_t room = std::min(length, columns);
    const size_t headKept = std::min(room, headLength);
    std::memcpy(p, begin, headKept);
    p += headKept;
    room -= headKept;
    if (room == 0)
        return;
    *p++ = '.';
    if (--room == 0)
        return;
    if (!held) {
        std::memset(p, '*', room);
        return;
    }
    // The decimals: the fraction's digits with leading zeros to `places`, the first
    // `room` of them kept.
    char digits[24];
    char* const digitsEnd = digits + sizeof digits;
    const char* first = digitsBefore(digitsEnd, fraction, false);
    const size_t count = static_cast<size_t>(digitsEnd - first);
    const size_t zeros = count < static_cast<size_t>(places) ? static_cast<size_t>(places) - count : 0;
    const size_t zerosKept = std::min(room, zeros);
    std::memset(p, '0', zerosKept);
    p += zerosKept;
    room -= zerosKept;
    std::memcpy(p, first, std::min(room, count));
}

std::string numberText(double value, int width, int decimals, bool grouped)
{
    std::string text;
    appendNumberText(text, value, width, decimals, grouped);
    return text;
}

}  // namespace zv::calc::detail
