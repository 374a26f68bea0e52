#include "site/PageHeader.h"

#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

namespace zv::site {

std::string pageNumberLine(int16_t pageNo, PageCounter counter)
{
    std::string number = std::to_string(pageNo);
    if (counter == PageCounter::NeverWraps && number.size() > 4)
        return std::string(100, ' ') + "Page" + number;
    return std::string(100, ' ') + "Page" + text::padLeft(number, 4);
}

void advancePage(PageCounter counter)
{
    auto& page = gs().PageNo;
    if (counter == PageCounter::NeverWraps) {
        if (page >= 32767)
            throw RuntimeError::of(err::Overflow);
        page = static_cast<int16_t>(page + 1);
        return;
    }
    page = page >= 9999 ? 0 : static_cast<int16_t>(page + 1);
}

}  // namespace zv::site
