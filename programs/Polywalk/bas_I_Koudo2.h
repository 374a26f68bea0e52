#pragma once
// Points that are only sighted, never occupied, get records of their own in
// "T_Ho_Kek.sav", so that every point of the network is the station of some record (the
// later steps keep a station's coordinates and height in its records).
#include <filesystem>

namespace zv::polywalk::bas_I_Koudo2 {

// For each record whose sighted point is the station of no record, one record is
// appended: that point as station, as sighted point the station of the last record that
// sights it, all numbers 0, the mark blank. A point sighted from several records gets
// one record for each. Sets gs().AbortFlag to 0; throws RuntimeError for a missing or
// damaged record file or more than 30000 records.
void AddSightedStations(const std::filesystem::path& siteFolder);

}  // namespace zv::polywalk::bas_I_Koudo2
