/*
 * Loads the site's observations and known points, refuses a known point the observations do not
 * mention, then runs the passes and saves the network. The returned flag and gs().AbortFlag are
 * set to the same value on each path, and 99 hands over to the second attempt.
 */
#include "control/observations/bas_T_TrvAuto.h"

#include "control/files/KnownPointData.h"
#include "site/Globals.h"
#include "text/LegacyText.h"

namespace zv::control::bas_T_TrvAuto {

StepResult AutoCoordinates(const std::filesystem::path& siteFolder) {
    auto& g = site::gs();
    g.AbortFlag = 0;
    StationNetwork net(siteFolder, StationNetwork::PlacedTest::PositionOrHeight);
    net.requireWithinLimit();
    const KnownPointDataFile data = readKnownPointDataFile(siteFolder);
    for (const auto& row : data.rows) {
        const std::string name = text::trimmed(row.name);
        if (!net.mentions(name)) {
            g.AbortFlag = 1;
            return {1, StepNotice{"データエラー",
                                  "座標の自動計算に失敗しました。\n\n既知点 [ " + name +
                                      " ] は、観測データファイルにありません。\n\n"
                                      "観測値が全てそろっているか、既知点データ及び観測データファイルを確認してください。",
                                  true}};
        }
    }
    const auto passes = net.RunPasses(reductionFor(siteFolder, data.rows, data.areaNo));
    // Saved before the end is examined, so the positions of passes that got stuck or met a missing
    // distance reach the file too.
    net.save();
    switch (passes.end) {
    case StationNetwork::PassEnd::AllPlaced:
        return {};
    case StationNetwork::PassEnd::Stuck:
        g.AbortFlag = 99;
        return {99, std::nullopt};
    case StationNetwork::PassEnd::MissingDistance:
        break;
    }
    g.AbortFlag = 1;
    return {1, missingDistanceNotice(passes.from, passes.to)};
}

}  // namespace zv::control::bas_T_TrvAuto
