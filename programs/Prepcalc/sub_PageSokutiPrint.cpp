#include "sub_PageSokutiPrint.h"

#include <string>

#include "site/Globals.h"
#include "site/PageHeader.h"
#include "text/RuntimeError.h"

namespace zv::prepcalc::sub_PageSokutiPrint {

void PageSokutiPrint(text::TextWriter& file)
{
    auto& g = site::gs();
    if (g.PageNo >= 32767)
        throw RuntimeError::of(err::Overflow);
    file.line(site::pageNumberLine(g.PageNo));
    file.line(g.AreaNo != 0 ? std::string(98, ' ') + "世界測地系" : std::string());
    g.PageNo = static_cast<int16_t>(g.PageNo + 1);
}

}  // namespace zv::prepcalc::sub_PageSokutiPrint
