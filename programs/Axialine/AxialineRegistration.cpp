/*
 * Turns the points that centrelinePoints derives from the records into numbered point-file
 * records, in the order it returns them.
 */
#include "AxialineRegistration.h"

#include "calc/sub_Marume.h"
#include "route/AxialinePointNames.h"
#include "route/AxialineResults.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"

namespace zv::axialine {

std::vector<site::TrvRecord> centrelineRegistration(const std::vector<route::AxialinePoint>& records,
                                                    int32_t first, int32_t capacity)
{
    std::vector<site::TrvRecord> out;
    int64_t no = first;
    for (const route::CentrelinePoint& p : route::centrelinePoints(records)) {
        // With first 98 and capacity 100, two points get 98 and 99 and a third ends the loop. The
        // 64-bit counter can step past the largest int32_t.
        if (no > capacity - 1)
            break;
        site::TrvRecord r;
        r.No = static_cast<int32_t>(no++);
        r.Name = text::fun_Str_Format::Str_Format(p.name, 15, 0);
        r.X = calc::sub_Marume::Marume(p.X, 4);
        r.Y = calc::sub_Marume::Marume(p.Y, 4);
        r.H = 0;
        r.Code = p.code;
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace zv::axialine
