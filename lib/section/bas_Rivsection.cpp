#include "section/bas_Rivsection.h"

#include "text/LegacyText.h"

namespace zv::section::bas_Rivsection {

void ClearStationRecord(KDataRecord& record)
{
    record = KDataRecord{};
    record.StationName = text::Space(10);
    record.SurveyDate = text::Space(10);
}

}  // namespace zv::section::bas_Rivsection
