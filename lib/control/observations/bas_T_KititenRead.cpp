/*
 * Carries the known-point data into the reduced observations in two passes: first coordinates and
 * heights into the records observed from each known point, then a direction angle for each active
 * sight with both ends known. The changes are made on the network's records in memory and reach
 * the file through its save call, so each later exit saves before it returns.
 */
#include "control/observations/bas_T_KititenRead.h"

#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_ST_Hosei.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "site/Globals.h"
#include "text/LegacyText.h"

#include <algorithm>

namespace zv::control::bas_T_KititenRead {

StepResult LoadKnownPoints(const std::filesystem::path& siteFolder) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    StationNetwork net(siteFolder, StationNetwork::PlacedTest::PositionOrHeight);
    if (net.overflows()) {
        g.AbortFlag = 1;
        return {1, StepNotice{"エラー", "DATA OVER FLOW  観測方向数  Max = 30000方向", true}};
    }
    const KnownPointDataFile data = readKnownPointDataFile(siteFolder);
    g.AreaNo = static_cast<int16_t>(data.areaNo);

    const size_t loaded = std::min(data.rows.size(), static_cast<size_t>(kMaxKnownPoints));
    for (size_t p = 0; p < loaded; ++p) {
        const KnownPointRow& row = data.rows[p];
        // A known point fills every record observed from it; if a name is listed twice, the values
        // of its later row remain.
        for (size_t i : net.fromStation(text::trimmed(row.name))) {
            ReducedObservation& r = net.records[i];
            r.StationX = row.X;
            r.StationY = row.Y;
            r.StationH = row.H;
            r.StationGeoidHeight = row.geoidHeight;
        }
    }
    if (data.rows.size() > loaded) {
        net.save();
        g.AbortFlag = 1;
        return {1, StepNotice{"エラー", "DATA OVER FLOW  既知点数  Max = 100点", true}};
    }
    if (data.rows.size() < 2) {
        net.save();
        g.AbortFlag = 1;
        return {1, StepNotice{"エラー",
                              "既知点数  " + std::to_string(data.rows.size()) +
                                  " 点\n\n既知点は最低２点必要になります。\n\n"
                                  "「既知点データ 作成」 により既知点を追加してください。",
                              true}};
    }
    for (size_t i = 0; i < net.size(); ++i) {
        if (!net.active(i)) continue;
        const KnownPointRow* a = findKnownPoint(data.rows, net.station(i));
        const KnownPointRow* b = findKnownPoint(data.rows, net.sighted(i));
        if (!a || !b) continue;
        double t = calc::sub_Gyaku::Gyaku(b->X - a->X, b->Y - a->Y).T -
                   calc::sub_ST_Hosei::ST_Hosei(data.areaNo, a->X, a->Y, b->X, b->Y).correction1;
        // The correction can push a direction just past either end of the circle: 0.001 less 0.003
        // gives -0.002, which becomes 359.998.
        if (t < 0)
            t += 360;
        else if (t >= 360)
            t -= 360;
        // The zero test follows the packing because a direction of 0.2" is above 0.00001 degrees
        // but packs to zero seconds.
        const double packed = calc::sub_Hms::PackWholeSeconds(t);
        net.records[i].DirectionAngle = packed < 0.00001 ? 0.00001 : packed;
    }
    net.save();
    return {};
}

}  // namespace zv::control::bas_T_KititenRead
