#include "CharCode.h"

namespace zv::sernavisor {

namespace {
bool in(unsigned char v, int lo, int hi) { return v >= lo && v <= hi; }
}

int DetectJapaneseCode(const std::string& text)
{
    int result = CODE_PLAIN;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == '\r' || b == '\n' || b == '\t') {
            ++i;
        } else if (b < 0x20 || b == 0x7F) {
            return CODE_NOT_TEXT;
        } else if (b < 0x80) {
            ++i;
        } else {
            // A lead byte at the end pairs with the terminating zero, which fits no row.
            const unsigned char c = i + 1 < n ? static_cast<unsigned char>(text[i + 1]) : 0;
            i += 2;
            if (in(b, 0xE0, 0xFA) && in(c, 0xA1, 0xFC)) result = CODE_EITHER;
            else if (in(b, 0x8E, 0x8F) && in(c, 0xA1, 0xFC)) result = CODE_EITHER;
            else if (in(b, 0xA1, 0xDF) && in(c, 0xA1, 0xDF)) result = CODE_EITHER;
            else if (in(b, 0xA1, 0xFE) && in(c, 0xA1, 0xFE)) result = CODE_EUC;
            else if (in(b, 0x81, 0x9F) && in(c, 0x40, 0x7E)) result = CODE_SJIS;
            else if (in(b, 0xE0, 0xFA) && in(c, 0x40, 0x7E)) result = CODE_SJIS;
            else if (in(b, 0x81, 0x9F) && in(c, 0x80, 0xFC)) result = CODE_SJIS;
            else if (in(b, 0xE0, 0xFA) && in(c, 0x80, 0xA0)) result = CODE_SJIS;
            else return CODE_NOT_TEXT;
        }
    }
    return result;
}

std::pair<unsigned char, unsigned char> EucPairToSjis(unsigned char b, unsigned char c)
{
    // A second byte outside A1-FE is no EUC-JP character: the pair is kept as it came
    // rather than turned into bytes the row and cell formulas were never meant for.
    if (!in(b, 0xA1, 0xFE) || !in(c, 0xA1, 0xFE)) return {b, c};
    const int r = b - 0xA0;
    const int k = c - 0xA0;
    const int first = (r + 1) / 2 + (r <= 62 ? 0x80 : 0xC0);
    int second;
    if (r % 2 == 1) second = k <= 63 ? k + 0x3F : k + 0x40;
    else second = k + 0x9E;
    return {static_cast<unsigned char>(first), static_cast<unsigned char>(second)};
}

std::string EucToSjis(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b == 0x8E) {
            // Half-width katakana: the same byte in both codes once the shift is dropped.
            if (i + 1 < n) out += text[++i];
        } else if (in(b, 0xA1, 0xFE)) {
            if (i + 1 >= n) { out += static_cast<char>(b); break; }
            const auto [s1, s2] = EucPairToSjis(b, static_cast<unsigned char>(text[i + 1]));
            out += static_cast<char>(s1);
            out += static_cast<char>(s2);
            ++i;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

bool ShouldConvert(int setting, int lineClass)
{
    if (setting == CHARCODE_EUC) return lineClass != CODE_NOT_TEXT;
    if (setting == CHARCODE_AUTO)
        return lineClass == CODE_EUC || lineClass == CODE_EITHER || lineClass == CODE_PLAIN;
    return false;
}

} // namespace zv::sernavisor
