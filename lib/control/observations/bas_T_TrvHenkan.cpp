/*
 * Turns the saved local frame onto the first two rows of the known-point file and writes it back.
 * Both points need a local position, since the line between them gives the angle; this is checked
 * before any record changes. Later known points take no part in the angle.
 */
#include "control/observations/bas_T_TrvHenkan.h"

#include "calc/sub_Gyaku.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <numbers>

namespace zv::control::bas_T_TrvHenkan {

namespace {


// The first placed record of station `name`, or null.
const ReducedObservation* localPosition(const StationNetwork& net, const std::string& name) {
    for (size_t i : net.fromStation(name))
        if (net.placed(i)) return &net.records[i];
    return nullptr;
}

}  // namespace

StepResult RotateToKnownPoints(const std::filesystem::path& siteFolder) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    StationNetwork net(siteFolder, StationNetwork::PlacedTest::PositionOrDirection);
    net.requireWithinLimit();
    const KnownPointDataFile data = readKnownPointDataFile(siteFolder);
    if (data.rows.size() < 2)
        throw text::limitReached("既知点は 2 点以上必要", std::string(kKnownPointDataFile) + " に " + std::to_string(data.rows.size()) + " 点あります");
    const KnownPointRow& k1 = data.rows[0];
    const KnownPointRow& k2 = data.rows[1];
    const ReducedObservation* l1 = localPosition(net, text::trimmed(k1.name));
    const ReducedObservation* l2 = localPosition(net, text::trimmed(k2.name));
    for (const auto* missing : {l1 ? nullptr : &k1, l2 ? nullptr : &k2}) {
        if (!missing) continue;
        g.AbortFlag = 1;
        return {1, StepNotice{"データエラー",
                              "座標の自動計算に失敗しました。\n\n既知点 [ " + text::trimmed(missing->name) +
                                  " ] は、器械点としての座標が求まりませんでした。\n\n"
                                  "観測値が全てそろっているか、既知点データ及び観測データファイルを確認してください。",
                              true}};
    }
    // Copied because l1 points into net.records: the loop below overwrites that record, and later
    // offsets must still start from the local origin.
    const double x1 = l1->StationX, y1 = l1->StationY;
    const double tk = calc::sub_Gyaku::Gyaku(k2.X - k1.X, k2.Y - k1.Y).T;
    const double tl = calc::sub_Gyaku::Gyaku(l2->StationX - x1, l2->StationY - y1).T;
    // Local less given, so the formulas below turn by minus theta. With tl = 70 and tk = 90, theta
    // is -20, wrapped to 340, and a local direction of 10 becomes 30.
    double theta = tl - tk;
    if (theta < 0) theta += 360;
    const double c = std::cos(theta * std::numbers::pi / 180.0);
    const double s = std::sin(theta * std::numbers::pi / 180.0);

    // Which records have a local position is decided before any is changed.
    std::vector<bool> placed(net.size());
    for (size_t i = 0; i < net.size(); ++i) placed[i] = net.active(i) && net.placed(i);
    for (size_t i = 0; i < net.size(); ++i) {
        if (!net.active(i)) continue;
        ReducedObservation& r = net.records[i];
        // Looked up before the placed test, so a known station without a local position still gets
        // its given coordinates.
        if (const KnownPointRow* known = findKnownPoint(data.rows, net.station(i))) {
            r.StationX = known->X;
            r.StationY = known->Y;
        } else if (placed[i]) {
            const double dx = r.StationX - x1;
            const double dy = r.StationY - y1;
            r.StationX = k1.X + dx * c + dy * s;
            r.StationY = k1.Y - dx * s + dy * c;
        }
    }
    net.save();
    return {};
}

}  // namespace zv::control::bas_T_TrvHenkan
