/*
 * Turns centreline records into the station list in a single pass, carrying the last station or BP
 * name forward so that the full name of a plus stake can be put together. ReadCentreStations only
 * puts the file lookup in front of it.
 */
#include "RoadprofileStations.h"

#include "calc/sub_Marume.h"
#include "route/ProfileFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::roadprofile {

std::vector<CentreStation> centreStations(const std::vector<route::AxialinePoint>& records)
{
    std::vector<CentreStation> out;
    std::string current;
    const auto add = [&](const std::string& name, double distance) {
        if (static_cast<int>(out.size()) < kMaxCentreStations)
            out.push_back({route::fitCharacters(name, 13), calc::sub_Marume::Marume(distance, 3)});
    };
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        const std::string name = text::trimmed(r.STA);
        switch (r.Code) {
        case 1:
        case 5:
            current = name;
            add(name, r.TD);
            break;
        case 2: {
            const bool first = i == 0;
            // Chainages less than 0.0001 apart count as equal. A plus stake at 65.0 right after a
            // code 11 record at 65.0 is dropped, but right after a code 1 record at 65.0 it is
            // kept. Testing `first` beforehand keeps records[i - 1] from being read at i = 0.
            const bool apart = first || std::abs(r.TD - records[i - 1].TD) >= 0.0001;
            if (apart || records[i - 1].Code <= 10)
                add(current + name, r.TD);
            break;
        }
        case 9:
            add(name, r.TD);
            ++i;
            break;
        default:
            if (r.Code >= 11 && r.Code <= 19)
                add(name, r.TD);
            break;
        }
    }
    return out;
}

std::vector<CentreStation> ReadCentreStations(const std::filesystem::path& siteFolder)
{
    if (!text::findFile(siteFolder, route::kAxialineResultFile))
        return {};
    return centreStations(route::readAxialinePoints(siteFolder));
}

}  // namespace zv::roadprofile
