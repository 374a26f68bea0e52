/*
 * Names centreline records one at a time from their code, carrying the last station and main point
 * in a state the caller keeps. Records must therefore be passed in file order, with a fresh state
 * for each walk.
 */
#include "SpotStationNames.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::spotprofile {

std::string StationName(const std::vector<route::AxialineRecord>& records, size_t& index, StationNameState& state)
{
    const route::AxialineRecord& record = records[index];
    const int code = record.Code;
    if (code == 1) {
        state.station = record.STA;
        state.plus.clear();
        return text::trimmed(state.station) + text::trimmed(state.plus);
    }
    if (code == 2) {
        // A plus stake on the main point just before it is that main point again.
        if (index > 0) {
            const route::AxialineRecord& before = records[index - 1];
            // Only codes above 10 count, not an EP. Distances of 120.00000 and 120.00005 differ by
            // 0.00005 and so match.
            if (before.Code > 10 && std::fabs(before.TD - record.TD) < 0.0001)
                return text::trimmed(state.mainPoint);
        }
        state.plus = record.STA;
        return text::trimmed(state.station) + text::trimmed(state.plus);
    }
    if (code == 9) {
        state.mainPoint = record.STA;
        state.plus.clear();
        // With the EP at index 7 this gives 8, and the caller's own increment continues at 9.
        ++index;
        return text::trimmed(state.mainPoint);
    }
    if (code > 10) {
        state.mainPoint = record.STA;
        state.plus.clear();
        return text::trimmed(state.mainPoint);
    }
    // Returned untrimmed, with the state left as it was.
    return record.STA;
}

std::string held15(const std::string& name) { return text::fun_Str_Format::Str_Format(name, 15, 0); }

std::string listLine(const std::string& name15, bool found)
{
    return "    " + name15 + (found ? "○" : "計算に失敗");
}

}  // namespace zv::spotprofile
