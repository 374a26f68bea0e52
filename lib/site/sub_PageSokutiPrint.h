#pragma once
// The page header with the datum line: as the plain header, but the second line is
// 98 blanks and "世界測地系" when the site's coordinate system is not 0.
#include "site/PageHeader.h"
#include "text/LegacyText.h"

namespace zv::site::sub_PageSokutiPrint {

// Prints the header for gs().PageNo and counts it on. With a counter that never wraps, a
// counter already at 32767 raises Overflow before anything is printed.
void PageSokutiPrint(text::TextWriter& file, PageCounter counter = PageCounter::WrapsAfter9999);
// The same header for a report whose coordinates are in `system` rather than the site's
// (a conversion run keeps its own system and leaves the site's alone).
void PageSokutiPrint(text::TextWriter& file, int system, PageCounter counter = PageCounter::WrapsAfter9999);

}  // namespace zv::site::sub_PageSokutiPrint
