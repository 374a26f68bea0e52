#pragma once
// The point file's slots as they were before a registration, for a window whose points go
// into the site together with what belongs with them (their report entry): when that
// cannot be written, the slots and the last number go back, and no point stands without
// its entry.
#include "site/TrvFile.h"

#include <cstdint>
#include <vector>

namespace zv::site {

struct KeptSlots {
    int32_t lastNo = 0;
    std::vector<TrvRecord> records;
};

// The slots `numbers` and the header's last number as they are now. Numbers outside
// 1 .. capacity - 1 are passed over.
KeptSlots keepSlots(TrvFile& file, const std::vector<int32_t>& numbers);

// Writes the kept records back where they lie (no room is needed) and the last number
// back, unless another program raised it past `raisedTo`, the number the registration
// left in the header, meanwhile.
void putSlotsBack(TrvFile& file, const KeptSlots& kept, int32_t raisedTo);

}  // namespace zv::site
