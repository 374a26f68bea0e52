#include "site/PageHeader.h"

#include "site/Globals.h"
#include "text/Cp932.h"

namespace zv::site {

std::string pageNumberLine(int16_t pageNo)
{
    return std::string(100, ' ') + "Page" + text::padLeft(std::to_string(pageNo), 4);
}

void advancePage()
{
    auto& page = gs().PageNo;
    page = page >= 9999 ? 0 : static_cast<int16_t>(page + 1);
}

}  // namespace zv::site
