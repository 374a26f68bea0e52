/*
 * Collects the distinct point names of the reduced observation records, skipping those marked "*":
 * first the station names in file order, then the sighted names not yet met.
 */
#include "control/observations/bas_T_KansokuTen.h"

#include "control/files/CountLimits.h"
#include "control/files/ReducedObservations.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/RuntimeError.h"

#include <unordered_set>

namespace zv::control::bas_T_KansokuTen {

namespace {

std::string withoutTrailingBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

std::vector<std::string> ListObservedStations(const std::filesystem::path& siteFolder) {
    std::vector<std::string> names;
    // A missing record file counts as no stations, giving an empty list and not an error.
    if (!text::findFile(siteFolder, kReducedObservationFile)) return names;
    const std::vector<ReducedObservation> records = readReducedObservations(siteFolder);
    std::unordered_set<std::string> seen;
    auto take = [&](const std::string& name) {
        // Brought to a 10-column field first, so names differing only in trailing blanks compare
        // equal.
        const std::string field = text::fun_Str_Format::Str_Format(name, 10, 0);
        if (field.find_first_not_of(' ') == std::string::npos || seen.count(field)) return;
        // Tested after the blank and duplicate checks, so a repeated name does not trip the limit
        // when the list is full.
        if (static_cast<int>(names.size()) >= kMaxObservedStations) throw countLimit(std::string(kReducedObservationFile) + " の測点", kMaxObservedStations, "点");
        seen.insert(field);
        names.push_back(withoutTrailingBlanks(field));
    };
    for (const auto& r : records)
        if (r.Mark != "*") take(r.StationName);
    for (const auto& r : records)
        if (r.Mark != "*") take(r.SightedName);
    return names;
}

}  // namespace zv::control::bas_T_KansokuTen
