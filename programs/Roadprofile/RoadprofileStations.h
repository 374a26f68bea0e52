#pragma once
// The centreline stations the route levelling entry offers: from "Axialine.sav", the
// stations at the pitch, the BP and EP, the main points and the plus stakes, each with
// its added distance, in chainage order. Window-free.
#include "route/AxialineResults.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zv::roadprofile {

constexpr int kMaxCentreStations = 5000;

struct CentreStation {
    std::string name;       // 13 characters, left-aligned
    double distance = 0;    // added distance, rounded to 3 decimals
};

// The stations of these records: kind 1 (station) and 5 (BP) under their names, which
// also name the plus stakes after them ("NO.3" and "+5.00" give "NO.3+5.00"); a plus
// stake at the chainage of a main point just before it is left out, being that point;
// kind 9 (EP) under its name, the record after it passed over; kinds 11 to 19 (main
// points) under their names; IPs, width stakes and calculation points not at all. At
// most kMaxCentreStations, the first ones.
std::vector<CentreStation> centreStations(const std::vector<route::AxialinePoint>& records);
// The same for the site's result file; none when it is missing.
std::vector<CentreStation> ReadCentreStations(const std::filesystem::path& siteFolder);

}  // namespace zv::roadprofile
