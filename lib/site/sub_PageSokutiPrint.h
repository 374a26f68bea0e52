#pragma once
// The page header with the datum line: as the plain header, but the second line is
// 98 blanks and "世界測地系" when the site's coordinate system is not 0.
#include "text/LegacyText.h"

namespace zv::site::sub_PageSokutiPrint {

void PageSokutiPrint(text::TextWriter& file);

}  // namespace zv::site::sub_PageSokutiPrint
