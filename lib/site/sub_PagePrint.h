#pragma once
// The page header of every report: a line of 100 blanks, "Page" and the page number
// right-aligned in 4 columns, then an empty line. The page counter goes up by one and
// from 9999 back to 0.
#include "text/LegacyText.h"

namespace zv::site::sub_PagePrint {

void PagePrint(text::TextWriter& file);

}  // namespace zv::site::sub_PagePrint
