#include "Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace zv::sernavisor {

namespace {
// Converts with glibc's iconv; a byte the code page cannot take becomes "?" (or U+FFFD
// when decoding), so a damaged line still shows.
std::string convert(const char* to, const char* from, const std::string& in, const std::string& bad)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return in;
    std::string out;
    char buf[256];
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    while (left > 0) {
        char* dst = buf;
        size_t room = sizeof buf;
        const size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buf, dst - buf);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            out += bad;
            // Skip one byte of a damaged character (one UTF-8 sequence when encoding).
            size_t skip = 1;
            if (std::string(from) == "UTF-8")
                while (skip < left && (static_cast<unsigned char>(src[skip]) & 0xC0) == 0x80) ++skip;
            src += skip;
            left -= skip;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}
}

QString DecodeCp932(const std::string& bytes)
{
    return QString::fromStdString(convert("UTF-8", "CP932", bytes, "\xEF\xBF\xBD"));
}

std::vector<Cp932Char> SplitCp932(const std::string& bytes)
{
    std::vector<Cp932Char> out;
    const int len = static_cast<int>(bytes.size());
    for (int c = 0; c < len;) {
        const auto b = static_cast<unsigned char>(bytes[c]);
        const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        const int step = lead && c + 1 < len ? 2 : 1;
        out.push_back({c, step});
        c += step;
    }
    return out;
}

std::string EncodeCp932(const QString& text)
{
    return convert("CP932", "UTF-8", text.toStdString(), "?");
}

} // namespace zv::sernavisor
