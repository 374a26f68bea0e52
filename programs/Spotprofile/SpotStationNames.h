#pragma once
// The names the spot-height profile gives the records of the centreline result file as it
// walks them: a plus stake is named after the station before it ("NO.3+7.5") unless it
// lies on the main point just before it, an EP or main point by its own name, and every
// other record by its stored name. The longitudinal and the cross-section step each walk
// with a state of their own.
#include "route/AxialineResults.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zv::spotprofile {

struct StationNameState {
    std::string station;     // the last station's name
    std::string mainPoint;   // the last main point's (or EP's) name
    std::string plus;        // the plus stake's name after the station, empty on a station
};

// The name of records[index]. After an EP `index` moves on by one, so that the record
// after it is passed over by the caller's walk.
std::string StationName(const std::vector<route::AxialineRecord>& records, size_t& index, StationNameState& state);

// A name held as the 15 columns of the centreline record's name field.
std::string held15(const std::string& name);

// The list line of a record: four blanks, the 15-column name, then "○" when a height was
// found or "計算に失敗".
std::string listLine(const std::string& name15, bool found);

}  // namespace zv::spotprofile
