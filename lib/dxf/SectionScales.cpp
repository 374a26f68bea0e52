/*
 * Trims a scale entry and reads the number after its first two characters; shorter entries read as
 * empty text.
 */
#include "dxf/SectionScales.h"

#include "text/LegacyText.h"

#include <string_view>

namespace zv::dxf::section_scales {

int16_t scaleOf(const std::string& entry)
{
    const std::string t = text::trimmed(entry);
    return text::CInt(text::Val(t.size() > 2 ? std::string_view(t).substr(2) : std::string_view()));
}

}  // namespace zv::dxf::section_scales
