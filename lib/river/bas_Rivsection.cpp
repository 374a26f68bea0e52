/*
 * Resets a station record by assigning a fresh empty one.
 */
#include "river/bas_Rivsection.h"

namespace zv::river::bas_Rivsection {

void ClearStationRecord(KDataRecord& record)
{
    record = emptyKDataRecord();
}

}  // namespace zv::river::bas_Rivsection
