#pragma once
// The tables of the control-point calculations hold a fixed number of rows. A site whose
// files hold more is refused saying the table, its limit and, where the count is known,
// how many the files hold: "T_Ho_Kek.sav の観測のレコードは 30000 件までです。（30001 件あります）".
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/ReducedObservations.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv::control {

// `what` names the table ("T_KititenData.dat の既知点"), `unit` the counter ("点", "件").
inline text::RuntimeError countLimit(std::string_view what, int limit, std::string_view unit,
                                     std::optional<std::size_t> count = std::nullopt) {
    return text::limitReached(std::string(what) + "は " + std::to_string(limit) + " " + std::string(unit) + "まで",
                              count ? std::to_string(*count) + " " + std::string(unit) + "あります" : std::string());
}

// Refused when `count` rows pass `limit`.
inline void requireCount(std::size_t count, int limit, std::string_view what, std::string_view unit) {
    if (count > static_cast<std::size_t>(limit)) throw countLimit(what, limit, unit, count);
}

// The tables every step fills from the same files.
inline std::string reducedRecords() { return std::string(kReducedObservationFile) + " の観測のレコード"; }
inline std::string knownPoints() { return std::string(kKnownPointDataFile) + " の既知点"; }
inline std::string eccentricHeights() { return std::string(kEccentricHeightFile) + " の偏心の標高"; }
inline std::string eccentricDistances() { return std::string(kEccentricDistanceFile) + " の偏心の行"; }

}  // namespace zv::control
