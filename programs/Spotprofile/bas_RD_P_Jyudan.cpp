/*
 * Walks the centreline records once, naming each, estimating its height from the cloud and
 * collecting list lines and file rows. The rows stay in memory until the walk ends or throws, and
 * are then written in one go.
 */
#include "bas_RD_P_Jyudan.h"

#include "contour/sub_Radialobs_3ten2.h"
#include "route/ProfileFiles.h"
#include "text/Files.h"

#include <optional>

namespace zv::spotprofile::bas_RD_P_Jyudan {

void MakeProfileData(const std::filesystem::path& siteFolder, const std::string& workName,
                     const std::vector<contour::HeightPoint>& cloud, StationNameState& names,
                     std::vector<std::string>& list, const RecordProgress& progress)
{
    const std::vector<route::AxialineRecord> records = route::readAxialineRecords(siteFolder);
    const std::filesystem::path out = text::sitePath(siteFolder, route::kRoadprofileKekkaFile);
    std::vector<std::string> lines{workName};
    try {
        for (size_t i = 0; i < records.size(); ++i) {
            // StationName moves i on after an EP, so the record's own index is kept: for an EP at
            // index 7, i becomes 8 while current stays 7.
            const size_t current = i;
            const std::string name = held15(StationName(records, i, names));
            const route::AxialineRecord& record = records[current];
            if (progress)
                progress(current + 1, records.size());
            // Skipped only after progress has been reported, so the count still includes it.
            if (record.Code == 0)
                continue;
            const std::optional<double> H =
                contour::sub_Radialobs_3ten2::heightAt(cloud, cloud.size(), record.X, record.Y);
            const bool found = H.has_value();
            const int code = record.Code;
            // Codes 3 and 5 to 8 get a row but no list line.
            if (code == 1 || code == 2 || code == 4 || code > 8)
                list.push_back(listLine(code == 4 ? held15(record.STA) : name, found));
            // Without a height the record leaves no row, only a failure line if its code is
            // listed.
            if (found)
                lines.push_back(route::spotProfileRow(code == 4 ? std::string(15, ' ') : name, record.TD, *H));
        }
    } catch (...) {
        text::atomicWriteLines(out, lines);
        throw;
    }
    text::atomicWriteLines(out, lines);
}

}  // namespace zv::spotprofile::bas_RD_P_Jyudan
