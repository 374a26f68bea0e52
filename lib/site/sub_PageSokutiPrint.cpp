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
    // Ends in column 108, under the page number; converted once, since every page of
    // every book repeats it.
    static const text::TextWriter::Prepared datum(std::string(98, ' ') + "世界測地系");
    if (system != 0)
        file.line(datum);
    else
        file.line();
    advancePage(counter);
}

}  // namespace zv::site::sub_PageSokutiPrint
