/*
 * Rebuilds the network from the first row of the known-point file: clears what earlier steps left,
 * gives one sight a nominal direction, runs the passes and saves. The file then holds a local
 * frame that still has to be rotated.
 */
#include "control/observations/bas_T_TrvAuto2.h"

#include "control/files/KnownPointData.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::control::bas_T_TrvAuto2 {

StepResult ComputeApproxCoordinates(const std::filesystem::path& siteFolder) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    StationNetwork net(siteFolder, StationNetwork::PlacedTest::PositionOrDirection);
    net.requireWithinLimit();
    const KnownPointDataFile data = readKnownPointDataFile(siteFolder);
    if (data.rows.empty())
        throw text::RuntimeError(text::err::Subscript, std::string(kKnownPointDataFile) + " に既知点がありません。");
    const std::string first = text::trimmed(data.rows.front().name);
    bool oriented = false;
    // Heights stay as loaded; a placed test that counted them would take a second known point,
    // cleared to 0, 0, as placed. One sight of the first station gets the nominal direction, as a
    // second would contradict the angle between them.
    for (size_t i = 0; i < net.size(); ++i) {
        if (!net.active(i)) continue;
        ReducedObservation& r = net.records[i];
        r.DirectionAngle = 0;
        if (net.station(i) == first) {
            if (!oriented) r.DirectionAngle = kNominalDirection;
            oriented = true;
        } else {
            r.StationX = 0;
            r.StationY = 0;
        }
    }
    const auto passes = net.RunPasses(reductionFor(siteFolder, data.rows, data.areaNo));
    net.save();
    switch (passes.end) {
    case StationNetwork::PassEnd::AllPlaced:
        return {};
    case StationNetwork::PassEnd::Stuck:
        // Flag 0 with a box lets the rotation follow with the stations that were placed.
        return {0, StepNotice{"座標の自動計算",
                              "座標の自動計算に失敗しました。\n\n"
                              "１．既知点に方向角の取り付けがない。\n"
                              "２．既知点に偏心がある。\n"
                              "３．観測データの中に、観測網に無関係の点が含まれている。\n"
                              "４．その他。\n\n"
                              "「基準点網図」はうまく表示されませんが、計算は続行できます。",
                              false}};
    case StationNetwork::PassEnd::MissingDistance:
        break;
    }
    g.AbortFlag = 1;
    return {1, missingDistanceNotice(passes.from, passes.to)};
}

}  // namespace zv::control::bas_T_TrvAuto2
