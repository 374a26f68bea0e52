#pragma once
// The spot heights of a contour run: the points of the selected ranges of
// "ContHyoukou.dat" read from the point file into the run's table, leaving out empty
// slots and points without height. AbortFlag is 0 at the start and 1 after a failure
// that ends the loading (the common error box, or the box of too many points).
#include "contour/SpotHeightTable.h"

#include <cstdint>
#include <vector>

namespace zv::contour::bas_ContRadialobsDataRead {

// Loads every range into `table` (emptied first) and returns the number loaded. The
// progress window stands at left 3050, top 1060 while a range of more than one record
// is read.
int32_t ReadSpotHeights(std::vector<contour::SpotHeight>& table);

// Appends the points of one range; `heightsOnly` leaves out heights within 0.0001 m of 0.
// No registered point: the box "座標が登録されていません。" and nothing loaded (AbortFlag
// stays). More than 30000 points: the box "座標データの点数が多すぎます。..." and AbortFlag 1.
void LoadPointRange(std::vector<contour::SpotHeight>& table, int32_t first, int32_t last, bool heightsOnly);

}  // namespace zv::contour::bas_ContRadialobsDataRead
