/*
 * Turns a site's observation rows into reduced observation records and settles the lines whose
 * distance was measured from both ends. TidyObservations collects the known-point names, lets
 * BuildRecords combine them with the rows, and writes the result; ClearOppositeDistances then
 * zeroes one distance of a two-way pair in memory. Only when it reports pairs is the record file
 * written a second time and the duplicate list produced.
 */
#include "bas_I_Koudo.h"

#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "control/files/ReducedObservations.h"
#include "control/observations/ApproximateCoordinates.h"
#include "control/observations/bas_T_Koudo.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::polywalk::bas_I_Koudo {

namespace {


// Clears the later of every two distances of one line measured both ways. In record
// order, so the direction that comes first in the observation file keeps its distance
// and a cleared record never starts a later pair.
std::vector<control::bas_T_Koudo::DuplicateDistance> ClearOppositeDistances(
    std::vector<control::ReducedObservation>& records) {
    std::vector<control::bas_T_Koudo::DuplicateDistance> pairs;
    // The loop changes distances but neither names nor the number of records, so the positions
    // found through this index stay right throughout.
    const control::DirectionIndex index(records);
    for (auto& c : records) {
        if (c.SlopeDistance < 0.0001) continue;
        const auto d = index.direction(c.SightedName, c.StationName);
        if (!d) continue;
        control::ReducedObservation& back = records[*d];
        if (c.SlopeDistance > 0.0001 && back.SlopeDistance > 0.0001) {
            if (static_cast<int>(pairs.size()) >= kMaxPairs)
                throw text::limitReached("往復の斜距離の組は " + std::to_string(kMaxPairs) + " 組まで");
            // Both values are saved for the list before the second is zeroed. With A to B =
            // 120.500 in record 3 and B to A = 120.503 in record 8, record 3 finds 8 and clears
            // it; when the loop reaches 8, its 0 makes it skip.
            pairs.push_back({c.StationName, c.SightedName, c.SlopeDistance, back.SlopeDistance});
            back.SlopeDistance = 0;
        }
    }
    return pairs;
}

}  // namespace

void TidyObservations(const std::filesystem::path& siteFolder) {
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    std::vector<std::string> knownNames;
    for (const auto& k : control::readKnownPointRows(siteFolder)) {
        if (static_cast<int>(knownNames.size()) >= control::kMaxKnownPoints)
            throw text::limitReached("既知点は " + std::to_string(control::kMaxKnownPoints) + " 点まで");
        knownNames.push_back(k.name);
    }
    const auto rows = control::readObservationData(text::sitePath(siteFolder, control::kObservationDataFile));
    std::vector<control::ReducedObservation> records = control::bas_T_Koudo::BuildRecords(rows, knownNames);
    // Checked before the first write, so too many records leave the existing file as it was.
    if (static_cast<int>(records.size()) > control::kMaxReducedObservations)
        throw text::limitReached(std::string(control::kReducedObservationFile) + " の観測のレコードは " +
                                     std::to_string(control::kMaxReducedObservations) + " まで",
                                 std::to_string(records.size()) + " レコードになります");
    // If the search for pairs below throws, the file keeps these records with both distances of a
    // line still in them.
    writeReducedObservations(siteFolder, records);

    const auto pairs = ClearOppositeDistances(records);
    if (pairs.empty()) return;
    writeReducedObservations(siteFolder, records);
    control::bas_T_Koudo::WriteDuplicateList(
        siteFolder / kDuplicateFile, pairs,
        {text::Space(25) + "・上記の測定距離は重複しています。", text::Space(25) + "・最初に測定した距離を採用値として計算に使用しました。",
         text::Space(25) + "・不採用値は、観測手簿に抹消理由 『 重複測定 』 と書いて削除してください。",
         text::Space(25) + "・鉛直角の値は、距離測定方向のみを採用します。",
         text::Space(25) + "\u3000その他は観測手簿に抹消理由 『 定数点検 』 と書いて削除してください。",
         text::Space(25) + "・観測データファイルはそのままでも以下の計算に影響はありません。"});
}

}  // namespace zv::polywalk::bas_I_Koudo
