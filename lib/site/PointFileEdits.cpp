#include "site/PointFileEdits.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <vector>

namespace zv::site {

namespace {

// The highest registered number from `start` down, 0 when there is none.
int32_t highestRegistered(TrvFile& file, int32_t start)
{
    int32_t k = std::min(start, file.capacity() - 1);
    while (k >= 1 && file.read(k).empty())
        --k;
    return std::max(k, 0);
}

}  // namespace

int32_t deletePoint(TrvFile& file, int32_t d)
{
    file.clear(d);
    const int32_t old = file.lastNo();
    const int32_t last = highestRegistered(file, d == old ? d - 1 : old);
    // A number another program raised the header to meanwhile stays.
    const int32_t now = file.replaceLastNo(old, last);
    file.flush();
    return now;
}

RangeResult deleteRange(TrvFile& file, int32_t s, int32_t e)
{
    RangeResult result;
    const int32_t last = file.lastNo();
    result.lastNo = last;
    if (s > last) {
        result.nothingInRange = true;
        return result;
    }
    e = std::min({e, last, file.capacity() - 1});
    for (int32_t i = s; i <= e; ++i)
        file.clear(i);
    if (e == last) {
        result.lastNo = file.replaceLastNo(last, highestRegistered(file, s - 1));
    }
    file.flush();
    return result;
}

std::string prefixedName(std::string_view prefix, std::string_view storedName)
{
    std::string joined(prefix.empty() ? std::string_view(" ") : prefix);
    joined += storedName;
    return text::trimmed(text::fun_Str_Format::Str_Format(joined, 15, 0));
}

RangeResult renameRange(TrvFile& file, std::string_view prefix, int32_t s, int32_t e)
{
    RangeResult result;
    const int32_t last = file.lastNo();
    result.lastNo = last;
    if (s > last) {
        result.nothingInRange = true;
        return result;
    }
    e = std::min({e, last, file.capacity() - 1});
    // Every new name is checked before the first is written: a range is renamed whole or
    // not at all.
    std::vector<TrvRecord> records;
    for (int32_t i = s; i <= e; ++i) {
        TrvRecord record = file.read(i);
        record.Name = prefixedName(prefix, record.Name);
        checkPointName(i, record.Name);
        records.push_back(std::move(record));
    }
    for (int32_t i = s; i <= e; ++i)
        file.write(i, records[static_cast<size_t>(i - s)]);
    file.flush();
    return result;
}

}  // namespace zv::site
