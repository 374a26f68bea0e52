#include "site/sub_PageSokutiPrint.h"

#include "site/Globals.h"
#include "text/RuntimeError.h"

#include <string>

namespace zv::site::sub_PageSokutiPrint {

void PageSokutiPrint(text::TextWriter& file, PageCounter counter)
{
    PageSokutiPrint(file, gs().AreaNo, counter);
}

void PageSokutiPrint(text::TextWriter& file, int system, PageCounter counter)
{
    if (counter == PageCounter::NeverWraps && gs().PageNo >= 32767)
        throw text::RuntimeError::of(text::err::Overflow);
    file.line(pageNumberLine(gs().PageNo, counter));
    // Ends in column 108, under the page number.
    file.line(system != 0 ? std::string(98, ' ') + "世界測地系" : std::string());
    advancePage(counter);
}

}  // namespace zv::site::sub_PageSokutiPrint
