#pragma once
// The scale boxes of the section drawing programs: an entry such as " 1/200" names the
// denominator after its "1/".
#include <cstdint>
#include <string>

namespace zv::dxf::section_scales {

// The denominator of a scale text: " 1/200" gives 200 (the text from its third character,
// blanks around it ignored; a text without "1/" in front loses its first two characters,
// so "750" gives 0). A value past the 16-bit range raises RuntimeError Overflow.
int16_t scaleOf(const std::string& entry);

}  // namespace zv::dxf::section_scales
