#include "exchange/PointTransfer.h"

#include "site/GenbaKanriFile.h"

namespace zv::exchange {

SiteFigures readSiteFigures(const std::filesystem::path& siteFolder, const std::function<void()>& progress)
{
    SiteFigures f;
    f.capacity = site::readGenbaInfo(siteFolder, 3).Trvmax;
    site::TrvFile file(site::trvFilePath(siteFolder), f.capacity, false);
    f.lastNo = file.lastNo();
    for (int32_t no = 1; no <= f.lastNo; ++no) {
        const auto r = file.read(no);
        if (progress)
            progress();
        if (r.empty())
            continue;
        if (f.count++ == 0)
            f.firstNo = no;
    }
    if (f.lastNo < 0)
        f.lastNo = 0;
    return f;
}

int32_t transferPoints(site::TrvFile& from, int32_t first, int32_t last, site::TrvFile& to, int32_t target,
                       const std::function<void()>& progress)
{
    const int32_t before = to.lastNo();
    int32_t counted = before;
    int32_t j = target;
    auto raiseLast = [&] {
        if (j - 1 > before)
            to.raiseLastNo(j - 1);
        to.flush();
    };
    try {
        for (int32_t i = first; i <= last; ++i) {
            auto r = from.read(i);
            if (progress)
                progress();
            if (r.empty())
                continue;
            if (j >= to.capacity())
                break;
            // The header counts the point before its record is written: a kill between
            // the two leaves an empty slot counted, never a point past the last number.
            // Under the point file's lock: a number another program raised the header
            // to meanwhile is kept.
            if (j > counted)
                counted = to.raiseLastNo(j);
            to.write(j, r);
            ++j;
        }
    } catch (...) {
        raiseLast();
        throw;
    }
    raiseLast();
    return j - 1;
}

}  // namespace zv::exchange
