/*
 * Adds a geoid height to the known and new points of a finished horizontal adjustment, turning
 * plane coordinates into latitude and longitude first. The file is read whole, changed in memory
 * and written back in one step at the end.
 */
#include "control/adjust/bas_XYmou_Geoid.h"

#include "calc/sub_Hms.h"
#include "calc/sub_XY_BL.h"
#include "control/files/RigorousResultFiles.h"
#include "site/Globals.h"

namespace zv::control::bas_XYmou_Geoid {

namespace {

// Decimal degrees packed as d.mmss from the unrounded degree, minute and second parts.
double packed(double degrees) {
    // Example: 35.5125 degrees splits into 35° 30′ 45″, which packs as 35 + 30 / 100 + 45 / 10000
    // = 35.3045.
    const auto h = calc::sub_Hms::Hms(degrees);
    return h.D + h.M / 100.0 + h.S / 10000.0;
}

}  // namespace

void AddGeoidHeights(const std::filesystem::path& siteFolder, const geoid::GeoidGrid* combinedModel) {
    AdjustedPoints points = readAdjustedPoints(siteFolder);
    auto& g = site::gs();
    const int zone = points.header.zone();
    g.AreaNo = static_cast<int16_t>(zone);
    g.PageNo = static_cast<int16_t>(points.header.nextPage());
    g.GradeCode = static_cast<int16_t>(points.header.gradeCode());
    auto add = [&](AdjustedPointRecord& r) {
        if (zone == 0 || !combinedModel) {
            r.GeoidHeight = geoid::NoData;   // latitude and longitude 0 lie outside the model
            return;
        }
        const auto bl = calc::sub_XY_BL::XY_BL(zone, r.X, r.Y);
        r.GeoidHeight = geoid::GeoidHeight(*combinedModel, packed(bl.L), packed(bl.B));
    };
    for (auto& r : points.known) add(r);
    for (auto& r : points.fresh) add(r);
    writeAdjustedPoints(siteFolder, points);
}

}  // namespace zv::control::bas_XYmou_Geoid
