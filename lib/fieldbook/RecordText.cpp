/*
 * Cuts UTF-8 records by character position and reads numbers from the pieces. The cutting
 * functions turn positions into byte offsets through offsetOf, so a valid multi-byte character
 * stays whole. The integer readers go through number, which refuses non-finite spellings before
 * converting.
 */
#include "fieldbook/RecordText.h"

#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cctype>

namespace zv::fieldbook {

namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of character position p (from 1); the size when beyond the end.
size_t offsetOf(std::string_view s, int p)
{
    size_t i = 0;
    for (int pos = 1; pos < p && i < s.size(); ++pos) {
        ++i;
        while (i < s.size() && continuation(static_cast<unsigned char>(s[i])))
            ++i;
    }
    // At most s.size(), so substr at this offset gives an empty text instead of throwing.
    return i;
}

}  // namespace

int charCount(std::string_view utf8)
{
    int n = 0;
    for (char c : utf8)
        if (!continuation(static_cast<unsigned char>(c)))
            ++n;
    return n;
}

std::string columns(std::string_view utf8, int p, int q)
{
    if (p < 1)
        p = 1;
    // Without this, q well below p would wrap to - from around and return the rest of the text.
    if (q < p)
        return {};
    const size_t from = offsetOf(utf8, p);
    // The end is exclusive: in "a度b", p = q = 2 gives bytes 1 to 4, the three bytes of 度.
    const size_t to = offsetOf(utf8, q + 1);
    return std::string(utf8.substr(from, to - from));
}

std::string columnsFrom(std::string_view utf8, int p) { return std::string(utf8.substr(offsetOf(utf8, p < 1 ? 1 : p))); }

std::string fixed10(std::string_view utf8)
{
    std::string s = columns(utf8, 1, 10);
    // columns returned at most 10 characters, so the pad count cannot go negative.
    s.append(static_cast<size_t>(10 - charCount(s)), ' ');
    return s;
}

double number(std::string_view text)
{
    // An instrument's "NaN" or "1.#QNAN" would read as 0 or 1: a surveyed angle or
    // distance that was never measured.
    if (const std::string why = text::notFiniteNumber(text); !why.empty())
        throw text::RuntimeError(text::err::TypeMismatch, "数値のはずの項目が読めません。" + why);
    return text::Val(text);
}

int integerOf(std::string_view text) { return text::CInt(number(text)); }

int requiredInteger(std::string_view text)
{
    for (char c : text) {
        if (c == ' ')
            continue;
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')
            return integerOf(text);
        // The first non-blank character decides; an all-blank text also ends at the throw.
        break;
    }
    throw text::RuntimeError::of(text::err::TypeMismatch);
}

void countError() { throw text::RuntimeError::of(text::err::Subscript); }

}  // namespace zv::fieldbook
