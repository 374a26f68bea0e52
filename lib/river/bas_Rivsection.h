#pragma once
// What the river cross-section program's modules share about the station record.
#include "river/KDataFile.h"

namespace zv::river::bas_Rivsection {

// Empties a station record before a station is filled: both texts ten blanks, every
// number and the structure flag 0.
void ClearStationRecord(KDataRecord& record);

}  // namespace zv::river::bas_Rivsection
