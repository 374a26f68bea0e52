#pragma once
// The extent of a drawn text, estimated from its number of characters, so that a label
// can be centred on a position.
#include <string_view>

namespace zv::dxf::sub_MoziSift {

struct TextExtent {
    double halfWidth = 0;
    double width = 0;     // characters x height x 0.75, every character counted as one
    double heightM = 0;   // the height field of the list's text record (height x 0.001)
};

TextExtent MoziSift(std::string_view utf8Text, double height);

}  // namespace zv::dxf::sub_MoziSift
