#pragma once
// Registered points put into the current site's point file (gs().GenbaFolder, capacity
// gs().Trvmax), as the point-file program would have left them; and the bytes of a small
// point file, for tables that damage it.
#include "site/Globals.h"
#include "site/TrvFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zv::testing_support {

struct SitePoint {
    int no;
    std::string name;
    double X, Y;
};

// Writes each point with code 0 and height 0 into the point file of `siteFolder` (ending
// in "/"), of `capacity` records; the last registered number becomes the highest number
// given.
inline void putSitePoints(const std::string& siteFolder, int capacity, const std::vector<SitePoint>& points)
{
    site::TrvFile trv(site::trvFilePath(siteFolder), capacity);
    int last = 0;
    for (const auto& p : points) {
        site::TrvRecord r;
        r.Name = p.name;
        r.X = p.X;
        r.Y = p.Y;
        r.Code = 0;
        trv.write(p.no, r);
        last = std::max(last, p.no);
    }
    trv.setLastNo(last);
    trv.flush();
}

// The same into the current site, as the program that has read it knows it.
inline void putSitePoints(const std::vector<SitePoint>& points)
{
    putSitePoints(site::gs().GenbaFolder, site::gs().Trvmax, points);
}

// The bytes of a point file of capacity 3: point 1 "P1" (X 1.5, Y 2.5, H 3.5, code 1),
// slot 2 empty, and the header record naming 1 as the highest number.
inline std::string smallPointFileBytes()
{
    std::string bytes = site::encodeTrvRecord({1, "P1", 1.5, 2.5, 3.5, 1});
    bytes += site::encodeTrvRecord(site::emptyTrvRecord(2));
    bytes += site::encodeTrvRecord(site::emptyTrvRecord(1));
    return bytes;
}

}  // namespace zv::testing_support
