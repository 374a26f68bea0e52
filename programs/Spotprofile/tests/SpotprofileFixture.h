#pragma once
// A centreline running north from (0, 0) over spot heights on the plane
// z = 100 + 0.01 X + 0.02 Y, as the spot-height profile tests use them.
#include "contour/BreakLineDensify.h"
#include "route/AxialineResults.h"

#include <string>
#include <vector>

namespace zv::spotprofile::testing {

inline double plane(double X, double Y) { return 100 + 0.01 * X + 0.02 * Y; }

// Spot heights every 10 m on the plane, X -55 to 125 and Y -55 to 55: no point of the
// centreline or of a section falls on one of them.
inline std::vector<contour::HeightPoint> planeLattice()
{
    std::vector<contour::HeightPoint> cloud;
    for (int x = -55; x <= 125; x += 10)
        for (int y = -55; y <= 55; y += 10)
            cloud.push_back({double(x), double(y), plane(x, y)});
    return cloud;
}

inline route::AxialineRecord rec(int16_t code, const std::string& name, double td, double y = 0)
{
    route::AxialineRecord r;
    r.Code = code;
    r.STA = name;
    r.TD = td;
    r.X = td;   // the centreline runs north from (0, 0): direction 0
    r.Y = y;
    return r;
}

// A centreline running north: an IP record, BP, a station with a width stake, a
// calculation point, a main point with a plus stake on it, the plus stake +7.5, the next
// station, the EP and the record after it.
inline std::vector<route::AxialineRecord> northLine()
{
    return {rec(0, "IP.0", 0),  rec(5, "BP", 0),     rec(1, "NO.3", 20), rec(3, "L3.5", 20, -3.5),
            rec(4, "", 25),     rec(11, "BC.1", 27), rec(2, "+7", 27),   rec(2, "+7.5", 27.5),
            rec(1, "NO.4", 40), rec(9, "EP", 50),    rec(4, "", 55)};
}

}  // namespace zv::spotprofile::testing
