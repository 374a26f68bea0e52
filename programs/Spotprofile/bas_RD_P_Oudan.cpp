/*
 * Builds the whole section file in memory, one block for each centreline record that gets a
 * section, and writes it in one call when the walk ends or breaks off. PointsPerSide fixes the
 * number of points before the records are read. MakeSectionData then goes through the records in
 * file order, gathers the spot heights near each one and asks for a ground height at the centre
 * and at every offset. The naming state and the result list belong to the caller and are carried
 * on from record to record.
 */
#include "bas_RD_P_Oudan.h"

#include "calc/sub_Deg_Rad.h"
#include "contour/sub_Radialobs_3ten2.h"
#include "route/RoadsectionResults.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <optional>

namespace zv::spotprofile::bas_RD_P_Oudan {

namespace {

// One point of a side: the signed distance from the centreline, negative to the left, and the
// ground height there.
struct Element {
    double offset = 0;
    double height = 0;
};

}  // namespace

int32_t PointsPerSide(double halfWidth, double pitch)
{
    const double quotient = text::checkedDiv(halfWidth, pitch);
    // The added one is the centre: 20 / 4 gives 5 + 1 = 6, and 0.5 / 1 gives 0 + 1 = 1, the centre
    // alone.
    const double whole = std::floor(quotient) + 1;
    // Written as a negated range so that a NaN fails it too. It has to come before the cast, which
    // is undefined for a double that does not fit.
    if (!(whole >= -32768 && whole <= 32767))
        throw text::RuntimeError::of(text::err::Overflow);
    return static_cast<int32_t>(whole);
}

void MakeSectionData(const std::filesystem::path& siteFolder, const std::string& workName,
                     const std::vector<contour::HeightPoint>& cloud, double halfWidth, double pitch,
                     StationNameState& names, std::vector<std::string>& list, const RecordProgress& progress)
{
    const int32_t n = PointsPerSide(halfWidth, pitch);
    // Read outside the try: if this throws, the catch below does not run and the results file is
    // not rewritten.
    const std::vector<route::AxialineRecord> records = route::readAxialineRecords(siteFolder);
    const std::filesystem::path out = text::sitePath(siteFolder, route::kRoadsectionKekkaFile);
    std::vector<std::string> lines{workName};
    try {
        std::vector<contour::HeightPoint> local;
        for (size_t i = 0; i < records.size(); ++i) {
            const size_t current = i;
            // Named before the record's code is tested, so that the naming state also sees the
            // records that get no section.
            const std::string name = held15(StationName(records, i, names));
            const route::AxialineRecord& record = records[current];
            if (progress)
                progress(current + 1, records.size());
            if (record.Code == 0 || record.Code == 3 || record.Code == 4)
                continue;

            // The spot heights of a square that holds the search square of every point
            // of the section.
            const double e = halfWidth + 50;
            local.clear();
            for (const contour::HeightPoint& p : cloud) {
                if (p.X >= record.X - e && p.X <= record.X + e && p.Y >= record.Y - e && p.Y <= record.Y + e) {
                    // Tested before the append: the 10000th spot height is still taken, the next
                    // one throws.
                    if (local.size() >= kMaxLocalPoints)
                        throw text::limitReached("1 測点の近くの標高点は " + std::to_string(kMaxLocalPoints) + " 点まで",
                                                 "測点 " + text::trimmed(name));
                    local.push_back(p);
                }
            }
            const std::optional<double> centre =
                contour::sub_Radialobs_3ten2::heightAt(local, local.size(), record.X, record.Y);
            // Without a centre height the whole section is dropped and only the failure is listed.
            if (!centre) {
                list.push_back(listLine(name, false));
                continue;
            }
            const double Hc = *centre;
            list.push_back(listLine(name, true));
            lines.push_back(route::spotSectionStationLine(name, record.TD, Hc));

            // The normal to the tangent, to the right of increasing chainage.
            const double theta =
                calc::sub_Deg_Rad::Deg_Rad(record.DirD + record.DirM / 60.0 + record.DirS / 3600.0 + 90);
            for (const int sign : {-1, 1}) {
                // Each side starts with the centre, whose height is already known; hence j starts
                // at 2.
                std::vector<Element> side{{0, Hc}};
                double offset = 0;
                for (int32_t j = 2; j <= n; ++j) {
                    // With direction 0, theta is 90 degrees, so an offset of 4 leaves X as it is
                    // and adds 4 to Y.
                    offset += sign * pitch;
                    const double X = record.X + std::cos(theta) * offset;
                    const double Y = record.Y + std::sin(theta) * offset;
                    if (const auto H = contour::sub_Radialobs_3ten2::heightAt(local, local.size(), X, Y))
                        side.push_back({offset, *H});
                }
                if (sign < 0) {
                    // The left side runs from its far end in to the centre point.
                    for (auto it = side.rbegin(); it != side.rend(); ++it)
                        lines.push_back(route::spotSectionPointLine(it->offset, it->height));
                } else {
                    // Starts at 1 because the left side has already written the centre.
                    for (size_t k = 1; k < side.size(); ++k)
                        lines.push_back(route::spotSectionPointLine(side[k].offset, side[k].height));
                }
            }
            lines.push_back(route::kSpotSectionStationEnd);
        }
    } catch (...) {
        // Keeps the sections made so far, without the end line. The error for too many spot
        // heights comes before its station adds a line, so it leaves whole blocks only.
        text::atomicWriteLines(out, lines);
        throw;
    }
    lines.push_back(route::kSpotSectionEndLine);
    text::atomicWriteLines(out, lines);
}

}  // namespace zv::spotprofile::bas_RD_P_Oudan
