#include "site/sub_PageSokutiPrint.h"

#include <string>

#include "site/Globals.h"
#include "site/PageHeader.h"

namespace zv::site::sub_PageSokutiPrint {

void PageSokutiPrint(text::TextWriter& file)
{
    file.line(pageNumberLine(gs().PageNo));
    // Ends in column 108, under the page number.
    file.line(gs().AreaNo != 0 ? std::string(98, ' ') + "世界測地系" : std::string());
    advancePage();
}

}  // namespace zv::site::sub_PageSokutiPrint
