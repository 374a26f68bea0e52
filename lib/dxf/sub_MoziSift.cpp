#include "dxf/sub_MoziSift.h"

namespace zv::dxf::sub_MoziSift {

TextExtent MoziSift(std::string_view utf8Text, double height)
{
    // A character is one lead byte: continuation bytes of UTF-8 are 10xxxxxx.
    int characters = 0;
    for (const char c : utf8Text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++characters;
    TextExtent e;
    e.width = characters * height * 0.75;
    e.halfWidth = e.width * 0.5;
    e.heightM = height * 0.001;
    return e;
}

}  // namespace zv::dxf::sub_MoziSift
