#include "sub_PageSokutiPrint.h"

#include <string>

#include "site/Globals.h"
#include "text/RuntimeError.h"

namespace zv::prepcalc::sub_PageSokutiPrint {

void PageSokutiPrint(text::TextWriter& file)
{
    auto& g = site::gs();
    if (g.PageNo >= 32767)
        throw RuntimeError::of(err::Overflow);
    // Right-aligned in 4 columns; a fifth digit widens the line rather than being cut.
    std::string number = std::to_string(g.PageNo);
    if (number.size() < 4)
        number.insert(0, 4 - number.size(), ' ');
    file.line(std::string(100, ' ') + "Page" + number);
    file.line(g.AreaNo != 0 ? std::string(98, ' ') + "世界測地系" : std::string());
    g.PageNo = static_cast<int16_t>(g.PageNo + 1);
}

}  // namespace zv::prepcalc::sub_PageSokutiPrint
