#pragma once
// The spot heights of the contour program for the plot: the points of the point file
// whose numbers lie in the ranges of the site's "ContHyoukou.dat".
#include "contour/SpotHeightRanges.h"
#include "plot/PlotData.h"

#include <cstdint>
#include <vector>

namespace zv::site {
class TrvFile;
}

namespace zv::plot::bas_ContRadialobsCount {

struct SpotHeights {
    std::vector<PlotEntry> entries;   // number, name (trimmed, 10 characters), X, Y, H, code
    bool overflow = false;            // more than 30,000: the first 30,000 are kept
};

// Reads the point-file record of every number in the ranges up to the last registered
// number, leaving out empty ones (code 99). `progress.step` gets a running counter of the
// numbers read. A number outside the point file raises the point file's record-number
// fault.
SpotHeights collectSpotHeights(const std::vector<contour::SpotHeightRange>& ranges, site::TrvFile& file,
                               const PlotProgress& progress = {});

// The number of point numbers in all ranges. AbortFlag := 0; a run-time error (such as
// a missing range file) shows the common error box, which sets AbortFlag to 1.
int32_t CountSpotHeights();

// Fills `entries` with the spot heights; `count` is CountSpotHeights's result (a
// progress window is shown when it is above 1). Returns the number of entries filled.
// More than 30,000: the box "標高点データの点数が多すぎます。..." titled "座標点の展開"
// and AbortFlag := 1; a run-time error: the common error box (AbortFlag 1).
int16_t LoadSpotHeights(std::vector<PlotEntry>& entries, int32_t count);

}  // namespace zv::plot::bas_ContRadialobsCount
