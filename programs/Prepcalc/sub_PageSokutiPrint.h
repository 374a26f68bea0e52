#pragma once
// The page header of the preparation program's reports: the "Page" line and the datum
// line as everywhere in the suite, but the counter goes on past 9999 (each kind keeps its
// own numbering from run to run, and a report is never started over by a wrap). A page
// number of five digits widens the "Page" line by one column.
#include "text/LegacyText.h"

namespace zv::prepcalc::sub_PageSokutiPrint {

// Prints the header for gs().PageNo and counts it on by one; a counter at the top of
// its 16-bit range raises Overflow before anything is printed.
void PageSokutiPrint(text::TextWriter& file);

}  // namespace zv::prepcalc::sub_PageSokutiPrint
