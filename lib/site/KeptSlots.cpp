#include "site/KeptSlots.h"

namespace zv::site {

KeptSlots keepSlots(TrvFile& file, const std::vector<int32_t>& numbers)
{
    KeptSlots kept;
    kept.lastNo = file.lastNo();
    for (const int32_t no : numbers) {
        if (no < 1 || no > file.capacity() - 1)
            continue;
        TrvRecord r = file.read(no);
        r.No = no;
        kept.records.push_back(r);
    }
    return kept;
}

void putSlotsBack(TrvFile& file, const KeptSlots& kept, int32_t raisedTo)
{
    for (const TrvRecord& r : kept.records)
        file.restore(r.No, r);
    file.replaceLastNo(raisedTo, kept.lastNo);
    file.flush();
}

}  // namespace zv::site
