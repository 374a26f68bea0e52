#pragma once
// The levels of the last non-uniform flow calculation written into the distance-marker
// table: every marker row takes the computed level as its planned high water level and
// the discharge and roughness used as its own. The table as it was is kept as
// "K_KyorihyoDataOld.dat"; the result file goes, so that a second transfer needs a new
// calculation.
#include <filesystem>
#include <optional>
#include <string>

namespace zv::hydraulics::VarflowcalcTransfer {

inline constexpr const char* kOldTableFile = "K_KyorihyoDataOld.dat";
inline constexpr const char* kTitle = "不等流計算結果→距離標データ";

struct Message {
    std::string title;
    std::string text;   // lines joined by "\n"
};

// Transfers with the level brought to `decimals` (1 to 3) decimals, halves away from
// zero. A marker whose name differs from the station of the result line in its place
// returns the stop box and leaves the table unchanged; result lines beyond the markers
// are passed over. A result file shorter than the table, or an unreadable row, raises
// RuntimeError and changes nothing.
std::optional<Message> TransferToMarkerTable(const std::filesystem::path& siteFolder, int decimals);

}  // namespace zv::hydraulics::VarflowcalcTransfer
