/*
 * Gives points that were only sighted a station record of their own, working on the whole record
 * file in memory and writing it back only if something was added.
 */
#include "bas_I_Koudo2.h"

#include "control/files/ReducedObservations.h"
#include "control/observations/ApproximateCoordinates.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <unordered_map>

namespace zv::polywalk::bas_I_Koudo2 {

void AddSightedStations(const std::filesystem::path& siteFolder) {
    site::gs().AbortFlag = 0;
    std::vector<control::ReducedObservation> records = control::readReducedObservations(siteFolder);
    const size_t n = records.size();
    const control::DirectionIndex index(records);
    std::unordered_map<std::string, size_t> lastSighting;
    // Later records overwrite earlier ones, so the last sighting of a name remains. With A to P
    // and then B to P, and P never occupied, both loop passes below append P to B.
    for (size_t d = 0; d < n; ++d)
        lastSighting[text::fun_Str_Format::Str_Format(records[d].SightedName, 10, 0)] = d;
    // The bound n was taken before anything was appended, so added records are not visited
    // themselves.
    for (size_t c = 0; c < n; ++c) {
        const std::string S = records[c].SightedName;
        if (index.station(S)) continue;
        control::ReducedObservation added;
        added.StationName = S;
        added.SightedName = records[lastSighting.at(text::fun_Str_Format::Str_Format(S, 10, 0))].StationName;
        added.Mark = " ";
        records.push_back(added);
    }
    // The limit is tested before the write, so an overflow leaves the file unchanged.
    if (static_cast<int>(records.size()) > control::kMaxReducedObservations)
        throw text::limitReached(std::string(control::kReducedObservationFile) + " の観測のレコードは " +
                                     std::to_string(control::kMaxReducedObservations) + " まで",
                                 std::to_string(records.size()) + " レコードになります");
    if (records.size() > n) control::writeReducedObservations(siteFolder, records);
}

}  // namespace zv::polywalk::bas_I_Koudo2
