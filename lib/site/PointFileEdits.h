#pragma once
// Edits of points already in the point file, shared by every program that deletes or
// renames registered points: the one-point delete that lowers the last number, the
// range delete and the range rename that puts one character in front of the names.
#include "site/TrvFile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zv::site {

// Empties record d (1 .. capacity - 1) and lowers the header to the highest registered
// number at or below it. Returns the last number afterwards.
int32_t deletePoint(TrvFile& file, int32_t d);

struct RangeResult {
    bool nothingInRange = false;   // start above the last registered number: nothing done
    int32_t lastNo = 0;            // the header afterwards
};

// Empties records s .. min(e, last) (s >= 1); when the range reached the last number,
// the header drops to the highest registered number below s.
RangeResult deleteRange(TrvFile& file, int32_t s, int32_t e);

// The new name of a record when `prefix` (one character or empty) is put in front.
std::string prefixedName(std::string_view prefix, std::string_view storedName);
// Puts `prefix` in front of the names of records s .. min(e, last) (s >= 1), registered
// or not; numbers, coordinates and codes stay, the header stays.
RangeResult renameRange(TrvFile& file, std::string_view prefix, int32_t s, int32_t e);

}  // namespace zv::site
