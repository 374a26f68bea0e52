#include "site/PageHeader.h"

#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

namespace zv::site {

std::string pageNumberLine(int16_t pageNo, PageCounter counter)
{
    const std::string number = std::to_string(pageNo);
    // Built in place: GCC 12 imagines an overflow in the chain of temporaries.
    std::string line(100, ' ');
    line += "Page";
    line += counter == PageCounter::NeverWraps && number.size() > 4 ? number : text::padLeft(number, 4);
    return line;
}

void advancePage(PageCounter counter)
{
    auto& page = gs().PageNo;
    if (counter == PageCounter::NeverWraps) {
        if (page >= 32767)
            throw text::RuntimeError::of(text::err::Overflow);
        page = static_cast<int16_t>(page + 1);
        return;
    }
    page = page >= 9999 ? 0 : static_cast<int16_t>(page + 1);
}

}  // namespace zv::site
