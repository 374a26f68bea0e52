/*
 * Turns a point record into the form a calculator keeps after a pick, with the long name fitted
 * first and the short name cut from that fitted text.
 */
#include "HeldPoint.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"

namespace zv::zorvatrine::plane {

std::string firstCharacters(std::string_view utf8, int count)
{
    std::string out;
    int taken = 0;
    size_t i = 0;
    while (i < utf8.size() && taken < count) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A stray continuation byte counts as one character, and the next line stops a cut-off
        // sequence at the text's end.
        size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        length = std::min(length, utf8.size() - i);
        out.append(utf8.substr(i, length));
        i += length;
        ++taken;
    }
    // `count` must not be negative, as the cast would ask for a huge padding.
    out.append(static_cast<size_t>(count - taken), ' ');
    return out;
}

HeldPoint holdPoint(const zv::site::TrvRecord& record)
{
    HeldPoint p;
    p.No = record.No;
    p.Name15 = zv::text::fun_Str_Format::Str_Format(record.Name, 15, 0);
    p.Name10 = firstCharacters(p.Name15, 10);
    p.X = record.X;
    p.Y = record.Y;
    return p;
}

}  // namespace zv::zorvatrine::plane
