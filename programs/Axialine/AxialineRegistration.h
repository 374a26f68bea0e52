#pragma once
// The centreline points as point-file records: numbered on from a start number, named
// and coded as route/AxialinePointNames gives them (20 IP point, 21 centre point, 22
// width stake), X and Y to 4 decimals, height 0.
#include "site/TrvFile.h"

#include <cstdint>
#include <vector>

namespace zv::route {
struct AxialinePoint;
}

namespace zv::axialine {

// The records for numbers first, first + 1, ... up to the last usable number of the
// point file (capacity - 1); the points past it are left out.
std::vector<site::TrvRecord> centrelineRegistration(const std::vector<route::AxialinePoint>& records,
                                                    int32_t first, int32_t capacity);

}  // namespace zv::axialine
