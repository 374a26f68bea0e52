#include "site/sub_PagePrint.h"

#include "site/Globals.h"
#include "site/PageHeader.h"

#include <string>

namespace zv::site::sub_PagePrint {

void PagePrint(text::TextWriter& file)
{
    file.line(pageNumberLine(gs().PageNo));
    file.line();
    advancePage();
}

}  // namespace zv::site::sub_PagePrint
