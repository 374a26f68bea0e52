#include "text/Cp932.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <stdexcept>

namespace zv::text {

std::size_t asciiPrefix(std::string_view text)
{
    constexpr std::uint64_t HighBits = 0x8080808080808080ull;
    const char* p = text.data();
    const size_t n = text.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (const std::uint64_t high = w & HighBits; high != 0) {
            // The first byte of the word in memory is its lowest on a little-endian machine.
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<size_t>(std::countr_zero(high) / 8);
            break;
        }
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80)
        ++i;
    return i;
}

namespace {

// One conversion descriptor per direction and thread: opening one costs far more than
// converting a line, and a descriptor must not be shared between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("CP932 codec unavailable: iconv_open ") + from + " -> " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t reset()
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        return cd_;
    }

private:
    iconv_t cd_;
};

iconv_t toCp932Cd()
{
    thread_local Converter c("CP932", "UTF-8");
    return c.reset();
}

iconv_t fromCp932Cd()
{
    thread_local Converter c("UTF-8", "CP932");
    return c.reset();
}

bool isAscii(std::string_view s) { return asciiPrefix(s) == s.size(); }

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the UTF-8 character at the start of `s`; a malformed sequence counts as
// one byte.
size_t utf8Length(const unsigned char* s, size_t left)
{
    unsigned char c = s[0];
    size_t n;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    else
        return 1;
    if (n > left)
        return 1;
    for (size_t i = 1; i < n; ++i)
        if (!isContinuation(s[i]))
            return 1;
    return n;
}

// Length of the well-formed UTF-8 character at the start of `s` (no overlong forms, no
// surrogates, nothing beyond U+10FFFF); 0 when it is not one.
size_t wellFormedUtf8Length(const unsigned char* s, size_t left)
{
    const unsigned char c = s[0];
    if (c < 0x80)
        return 1;
    size_t n = 0;
    unsigned char low = 0x80, high = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (n > left || s[1] < low || s[1] > high)
        return 0;
    for (size_t i = 2; i < n; ++i)
        if (!isContinuation(s[i]))
            return 0;
    return n;
}

bool isTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// Converts `in` through iconv into `out` from `used` on, growing `out` as needed;
// `onBad` is called at a sequence iconv refuses: it writes the replacement at `used`
// (at least 16 bytes are free) and returns how many input bytes to skip.
template <typename OnBad>
void convertRun(iconv_t cd, std::string_view in, std::string& out, size_t& used, OnBad onBad)
{
    char* inp = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    while (inLeft > 0) {
        if (out.size() - used < 16)
            out.resize(out.size() * 2 + 16);
        char* outp = out.data() + used;
        size_t outLeft = out.size() - used;
        size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
        int e = errno;
        used = static_cast<size_t>(outp - out.data());
        if (r != static_cast<size_t>(-1))
            break;
        if (e == E2BIG) {
            out.resize(out.size() * 2 + 16);
            continue;
        }
        if (e != EILSEQ && e != EINVAL)
            throw std::runtime_error("CP932 conversion failed");
        if (out.size() - used < 16)
            out.resize(out.size() * 2 + 16);
        size_t skip = std::min(inLeft, onBad(reinterpret_cast<const unsigned char*>(inp), inLeft, out, used));
        inp += skip;
        inLeft -= skip;
    }
}

// Copies runs of ASCII straight through (most of a data file) and hands the runs
// between them to iconv. `runEnd` gives the end of the non-ASCII run starting at a
// position, never stopping inside a character.
template <typename RunEnd, typename OnBad>
std::string convert(iconv_t cd, std::string_view in, size_t initialSize, RunEnd runEnd, OnBad onBad)
{
    std::string out(initialSize + 16, '\0');
    size_t used = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const size_t n = in.size();
    size_t i = 0;
    while (i < n) {
        const size_t j = i + asciiPrefix(in.substr(i));
        if (j > i) {
            if (out.size() - used < j - i)
                out.resize(std::max(out.size() * 2, used + (j - i)));
            std::memcpy(out.data() + used, p + i, j - i);
            used += j - i;
        }
        if (j == n)
            break;
        size_t k = std::min(runEnd(p, n, j), n);
        convertRun(cd, in.substr(j, k - j), out, used, onBad);
        i = k;
    }
    out.resize(used);
    return out;
}

// CP932 bytes of one UTF-8 character ("?" when it has none).
int charWidth(std::string_view ch)
{
    if (ch.size() == 1)
        return 1;
    return static_cast<int>(toCp932(ch).size());
}

}  // namespace

std::string toCp932(std::string_view utf8)
{
    if (isAscii(utf8))
        return std::string(utf8);
    // Every UTF-8 character takes at least as many bytes as its CP932 form, and UTF-8
    // never has an ASCII byte inside a character.
    auto runEnd = [](const unsigned char* p, size_t n, size_t j) {
        while (j < n && p[j] >= 0x80)
            ++j;
        return j;
    };
    return convert(toCp932Cd(), utf8, utf8.size(), runEnd,
                   [](const unsigned char* p, size_t left, std::string& out, size_t& used) {
                       out[used++] = '?';
                       return utf8Length(p, left);
                   });
}

std::string fromCp932(std::string_view cp932)
{
    if (isAscii(cp932))
        return std::string(cp932);
    // Japanese text grows by half (half-width katakana triple, and are rarer). A trail
    // byte may look like ASCII, so a run is walked character by character.
    auto runEnd = [](const unsigned char* p, size_t n, size_t j) {
        while (j < n && p[j] >= 0x80)
            j += isLeadByte(p[j]) ? 2 : 1;
        return j;
    };
    return convert(fromCp932Cd(), cp932, cp932.size() + cp932.size() / 2, runEnd,
                   [](const unsigned char* p, size_t left, std::string& out, size_t& used) {
                       out[used++] = '\xEF';
                       out[used++] = '\xBF';
                       out[used++] = '\xBD';
                       // An unmapped double-byte code is one character; anything else
                       // loses one byte so that the next character is read correctly.
                       return (left >= 2 && isLeadByte(p[0]) && isTrailByte(p[1])) ? size_t(2) : size_t(1);
                   });
}

bool fitsCp932(std::string_view utf8)
{
    if (isAscii(utf8))
        return true;
    bool fits = true;
    auto runEnd = [](const unsigned char* p, size_t n, size_t j) {
        while (j < n && p[j] >= 0x80)
            ++j;
        return j;
    };
    convert(toCp932Cd(), utf8, utf8.size(), runEnd,
            [&fits](const unsigned char* p, size_t left, std::string& out, size_t& used) {
                fits = false;
                out[used++] = '?';
                return utf8Length(p, left);
            });
    return fits;
}

std::string fromCp932OrUtf8(std::string_view bytes)
{
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, Bom.size()) == Bom) {
        // Marked as UTF-8: a byte that cannot be UTF-8 becomes U+FFFD, as a byte that
        // is not CP932 does, so a reader refuses it rather than passing it into a name.
        const std::string_view body = bytes.substr(Bom.size());
        const auto* b = reinterpret_cast<const unsigned char*>(body.data());
        std::string out;
        out.reserve(body.size());
        for (size_t i = 0; i < body.size();) {
            const size_t n = wellFormedUtf8Length(b + i, body.size() - i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(body.data() + i, n);
                i += n;
            }
        }
        return out;
    }
    if (isAscii(bytes))
        return std::string(bytes);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = wellFormedUtf8Length(p + i, bytes.size() - i);
        if (n == 0)
            return fromCp932(bytes);
        i += n;
    }
    return std::string(bytes);
}

void BlockDecoder::survey(std::string_view block, bool first)
{
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (first)
        marked_ = block.substr(0, Bom.size()) == Bom;
    if (marked_ || !utf8_ || isAscii(block))
        return;
    const auto* p = reinterpret_cast<const unsigned char*>(block.data());
    for (size_t i = 0; i < block.size();) {
        const size_t n = wellFormedUtf8Length(p + i, block.size() - i);
        if (n == 0) {
            utf8_ = false;
            return;
        }
        i += n;
    }
}

std::string BlockDecoder::decode(std::string_view block, bool first) const
{
    if (marked_) {
        if (first)
            return fromCp932OrUtf8(block);
        // Past the mark, as fromCp932OrUtf8 reads the body: a byte that cannot be UTF-8
        // becomes U+FFFD.
        const auto* b = reinterpret_cast<const unsigned char*>(block.data());
        std::string out;
        out.reserve(block.size());
        for (size_t i = 0; i < block.size();) {
            const size_t n = wellFormedUtf8Length(b + i, block.size() - i);
            if (n == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(block.data() + i, n);
                i += n;
            }
        }
        return out;
    }
    if (utf8_)
        return std::string(block);
    return fromCp932(block);
}

int JChrType(std::string_view cp932, int position)
{
    if (position < 1 || static_cast<size_t>(position) > cp932.size())
        return 2;
    const size_t target = static_cast<size_t>(position) - 1;
    size_t i = 0;
    while (i < target)
        i += isLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
    if (i > target)
        return 2;
    return isLeadByte(static_cast<unsigned char>(cp932[i])) ? 1 : 0;
}

std::string_view cutCp932(std::string_view cp932, int bytes)
{
    if (bytes <= 0)
        return {};
    const size_t limit = static_cast<size_t>(bytes);
    if (cp932.size() <= limit) {
        // A lone lead byte at the very end stays; it is the text as given.
        return cp932;
    }
    size_t i = 0;
    while (i < limit) {
        size_t n = isLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
        if (i + n > limit)
            break;
        i += n;
    }
    return cp932.substr(0, i);
}

namespace {

// The leftmost part of a text that fits in `width` columns, with the columns it takes.
struct WidthCut {
    std::string_view text;
    int used = 0;
};

WidthCut cutWithWidth(std::string_view utf8, int width)
{
    WidthCut cut;
    if (width <= 0)
        return cut;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t i = 0;
    while (i < utf8.size()) {
        size_t n = utf8Length(p + i, utf8.size() - i);
        int w = charWidth(utf8.substr(i, n));
        if (cut.used + w > width)
            break;
        cut.used += w;
        i += n;
    }
    cut.text = utf8.substr(0, i);
    return cut;
}

}  // namespace

std::string cutToWidth(std::string_view utf8, int width)
{
    return std::string(cutWithWidth(utf8, width).text);
}

std::string padRight(std::string_view utf8, int width)
{
    const WidthCut cut = cutWithWidth(utf8, width);
    std::string s(cut.text);
    if (cut.used < width)
        s.append(static_cast<size_t>(width - cut.used), ' ');
    return s;
}

std::string padLeft(std::string_view utf8, int width)
{
    const WidthCut cut = cutWithWidth(utf8, width);
    std::string s(cut.text);
    if (cut.used < width)
        s.insert(0, static_cast<size_t>(width - cut.used), ' ');
    return s;
}

}  // namespace zv::text
