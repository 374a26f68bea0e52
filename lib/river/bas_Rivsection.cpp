#include "river/bas_Rivsection.h"

namespace zv::section::bas_Rivsection {

void ClearStationRecord(KDataRecord& record)
{
    record = emptyKDataRecord();
}

}  // namespace zv::section::bas_Rivsection
