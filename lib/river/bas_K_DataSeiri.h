#pragma once
// The station-record pass: one pass over the section result file and the distance-marker
// table that completes record k of the station file "K_Data.sav" for the k-th station of
// "RivsectionKekka.sav" (marker values, pile heads, water edges, levees and toes, landside
// ground, lowest bed, width, survey date). MeanBed keeps the value the record held.
// Runs after the cross-section calculation and before the mean bed heights.
#include "river/KDataFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::river::bas_K_DataSeiri {

inline constexpr const char* kTitle = "横断データの整理";
// A station may hold at most this many ground lines of code 2.
inline constexpr int kMaxGroundLines = 50;

// The box that stopped the pass (stop icon); lines joined by "\n".
struct Message {
    std::string title;
    std::string text;
};

// Fills the station file of the site. AbortFlag is 0 at the start and 1 when the pass
// stops; the message then names the cause: the missing marker table (title "エラー",
// nothing written), or under kTitle the missing or unreadable section result file, a
// station whose name the marker table lacks past the previous station's row, a station
// of more than kMaxGroundLines code-2 lines or of too many lines. A pass that stops leaves
// the station file as it was.
std::optional<Message> K_DataSeiri(const std::filesystem::path& siteFolder);

// The records the pass would leave in the station file, computed without writing it, so
// that a reader of the station file (an export) sees what it will hold and not what a
// program that wrote it without the pass left there. `stop` is the message K_DataSeiri
// would show; `written` whether it would write `records` (also those completed before a
// stop); `completed` the number of stations completed.
struct Completion {
    std::vector<KDataRecord> records;
    std::optional<Message> stop;
    bool written = false;
    int completed = 0;
};
Completion completedRecords(const std::filesystem::path& siteFolder);

}  // namespace zv::river::bas_K_DataSeiri
