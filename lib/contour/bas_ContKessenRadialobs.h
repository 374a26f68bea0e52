#pragma once
// The densified break lines of the contour program: written before the method chooser
// opens and read by both methods after the spot heights. AbortFlag is 0 at the start of
// each and 1 after a failure, which the common error box has shown.
#include "contour/SpotHeightTable.h"

#include <vector>

namespace zv::contour::bas_ContKessenRadialobs {

// Rewrites "ContKessenRadialobs.dat" from the break lines of the site (deletes it when
// the site has no break lines).
void ContKessenRadialobs();

// The reader bas_ContKessenRadialobsRead.ContKessenRadialobsRead of both methods.
// Appends the densified points to `table` (without number or name); the table holds
// at most 30000 points in all.
void ContKessenRadialobsRead(std::vector<contour::SpotHeight>& table);

}  // namespace zv::contour::bas_ContKessenRadialobs
