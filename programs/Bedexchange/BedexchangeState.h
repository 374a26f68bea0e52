#pragma once
// What the JACIC exchange program keeps while it runs, besides the suite's program-wide
// state (site/Globals.h). Tests reset it with resetBedexchangeState.
#include <cstdint>

namespace zv::bedexchange {

struct BedexchangeState {
    // 0 while the next write starts "J_KouzoubutuData.dat" with its banner, 1 once rows are
    // only appended; the new-file and add steps set it before the entry window opens.
    int16_t StructHeaderWritten = 0;
    // The row number the structure entry window wrote last; restarts only with a banner.
    int16_t StructRowNo = 0;
    // What the summary tables' chooser offers: 1 the CSV tables, 2 the base-sheet copies,
    // 0 while the summary-table window is closed.
    int16_t SeirihyoViewMode = 0;
};

BedexchangeState& bs();
void resetBedexchangeState();

}  // namespace zv::bedexchange
