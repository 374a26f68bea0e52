/*
 * Collects one station's point lines into a StationPoints in a single pass, updating indexes,
 * extent and lowest bed as each point is stored.
 */
#include "river/bas_K_DataRead.h"

#include "calc/sub_Marume.h"
#include "text/RuntimeError.h"

namespace zv::river::bas_K_DataRead {

StationPoints K_DataRead(const std::string& Sokuten, SectionResultReader& file)
{
    StationPoints s;
    s.dsaisin = 10000;
    int k = 0;   // area-range points met so far
    bool ended = false;
    for (int read = 0; read < kMaxStationLines; ++read) {
        const SectionPointLine p = file.nextPoint(Sokuten);
        if (p.code == "99") {
            ended = true;
            break;
        }
        if (p.code == "12" || p.code == "52" || p.code == "53")
            continue;
        // Pile heads are not stored, so their index is the count of points before them: a code-1
        // line after three stored points gives nLP = 3.
        const auto before = static_cast<int16_t>(s.dXY.size());
        if (p.code == "1") {
            s.dLP = p.elevation;
            s.nLP = before;
            continue;
        }
        if (p.code == "18") {
            s.dRP = p.elevation;
            s.nRP = before;
            continue;
        }
        s.dXY.push_back({p.distance, p.elevation});
        const auto i = static_cast<int16_t>(s.dXY.size());
        if (p.code == "63") {
            if (k == 0)
                s.nHata1 = i;
            else if (k == 1)
                s.nHata2 = i;
            ++k;
        }
        // k has already counted this point, so the first 63 takes part and the second does not: 63
        // at 5.0, ground at 2.0 and 63 at 1.0 give 2.0.
        if (k == 1 && p.elevation < s.dsaisin)
            s.dsaisin = p.elevation;
        if (p.distance < s.dxmin)
            s.dxmin = p.distance;
        if (p.elevation < s.dYmin)
            s.dYmin = p.elevation;
        if (p.distance > s.dxmax)
            s.dxmax = p.distance;
        if (p.elevation > s.dymax)
            s.dymax = p.elevation;
    }
    if (!ended)
        throw text::RuntimeError(text::err::Subscript,
                           sectionResultLineError(file.lineNumber(), "測点 [ " + Sokuten + " ] の点の行が " +
                                                                         std::to_string(kMaxStationLines) +
                                                                         " 行を超えています (終わりの行 99 がありません)。"));
    s.nTen = static_cast<int16_t>(s.dXY.size());
    s.dsaisin = calc::sub_Marume::Marume(s.dsaisin, 2);
    // Without both bounds the value may still be the starting 10000, so it is set to 0.
    if (s.nHata1 < 1 || s.nHata2 < 1)
        s.dsaisin = 0;
    return s;
}

}  // namespace zv::river::bas_K_DataRead
