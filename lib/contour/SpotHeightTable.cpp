/*
 * Appends one range of point-file records to a table that earlier ranges may already have partly
 * filled.
 */
#include "contour/SpotHeightTable.h"

#include "site/TrvFile.h"

#include <algorithm>
#include <cmath>

namespace zv::contour {

RangeLoad loadPointRange(site::TrvFile& file, int32_t first, int32_t last, bool heightsOnly,
                         std::vector<SpotHeight>& table, const std::function<void(int32_t)>& begin,
                         const std::function<void(int32_t)>& step) {
    const int32_t lastNo = file.lastNo();
    if (lastNo <= 0) return RangeLoad::NoPoints;
    last = std::min(last, lastNo);
    if (last < first) return RangeLoad::Loaded;
    if (begin) begin(last - first + 1);
    int32_t counter = 0;
    for (int32_t no = first; no <= last; ++no) {
        const site::TrvRecord r = file.read(no);
        // Counted before the skips below, so the progress reaches the total given to begin even
        // when slots are empty.
        if (step) step(++counter);
        if (r.empty()) continue;
        if (heightsOnly && std::fabs(r.H) < 0.0001) continue;
        // Tested after the skips: a full table overflows only when another usable point turns up,
        // and what was appended stays.
        if (table.size() >= static_cast<size_t>(kSpotHeightCapacity)) return RangeLoad::Overflow;
        table.push_back({no, r.Name, r.X, r.Y, r.H});
    }
    return RangeLoad::Loaded;
}

}  // namespace zv::contour
