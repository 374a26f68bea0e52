/*
 * Completes the station records by joining three sources: the section results, the distance-marker
 * table and the records already in the station file. completedRecords does the whole pass in
 * memory, and K_DataSeiri wraps it, writes the result only when the pass went through and sets
 * AbortFlag. The k-th station of the results goes into record k by position, while its marker row
 * is found by name in a forward search, so markers must follow the order of the results. Stop and
 * RuntimeError both end as a Message under kTitle.
 */
#include "river/bas_K_DataSeiri.h"

#include "calc/sub_Marume.h"
#include "river/bas_K_DataRead.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace zv::river::bas_K_DataSeiri {

namespace {

constexpr const char* kEnding = "\n\n横断データの整理は正常終了しませんでした。";

// A stop of the pass with its first line.
struct Stop {
    std::string cause;
};

std::string stationLabel(const std::string& name) { return "測点 [ " + name + " ] "; }

// The marker row of `name` at or after `from`; the search never goes back.
const MarkerRow& findMarker(const std::vector<MarkerRow>& rows, size_t& from, const std::string& name)
{
    // `from` is left one past the match. With rows A, B, C and stations A, C the second search
    // skips B and returns C; with stations C, A the search for A fails, as the cursor already
    // stands at the end.
    while (from < rows.size()) {
        const MarkerRow& r = rows[from++];
        if (r.name == name)
            return r;
    }
    throw Stop{stationLabel(name) + "は、距離標データにありません。"};
}

// Completes `rec` from the station's header, marker row and point lines.
void fillRecord(KDataRecord& rec, const SectionStationHeader& h, const MarkerRow& m, SectionResultReader& file)
{
    // These starting values stay when the station has no pile line: the left height then comes
    // from the marker row, the right one from the station header, and both distances are 0.
    double leftPileDist = 0;
    double leftPileHead = m.LeftPileHeight;
    double rightPileHead = h.rightPileHeight;
    double rightPileDist = 0;
    // Codes whose elevation goes straight into a record field. The seed of 0 is what a code absent
    // from the station yields; a code that comes twice keeps its last elevation.
    std::map<std::string, double> byCode = {{"12", 0}, {"24", 0}, {"25", 0}, {"28", 0},
                                            {"51", 0}, {"52", 0}, {"55", 0}, {"56", 0}};
    double lowest = 10000, smallest = 10000, largest = -10000;
    int areaPoints = 0;
    std::vector<std::pair<double, double>> ground;

    bool ended = false;
    for (int read = 0; read < bas_K_DataRead::kMaxStationLines; ++read) {
        const SectionPointLine p = file.nextPoint(h.name);
        // The end line leaves the loop before the extremes below are updated, so its own values
        // never enter the width or the lowest bed.
        if (p.code == "99") {
            ended = true;
            break;
        }
        if (p.code == "1") {
            leftPileDist = p.distance;
            leftPileHead = p.elevation;
        } else if (p.code == "2") {
            // Tested before the insertion: the 50th ground point is still taken, the 51st stops
            // the pass.
            if (static_cast<int>(ground.size()) >= kMaxGroundLines)
                throw Stop{stationLabel(h.name) + "の地盤点 (コード 2) が " + std::to_string(kMaxGroundLines) +
                           " 点を超えています (" + kSectionResultFile + " の " + std::to_string(p.line) + " 行目)。"};
            ground.emplace_back(p.distance, p.elevation);
        } else if (p.code == "18") {
            rightPileDist = p.distance;
            rightPileHead = p.elevation;
        } else if (auto it = byCode.find(p.code); it != byCode.end()) {
            it->second = p.elevation;
        } else if (p.code == "63") {
            ++areaPoints;
        }
        // areaPoints is raised above before this test, so the first code-63 point takes part and
        // the second does not. Between them the elevation of a point counts whatever its code.
        if (areaPoints == 1 && p.elevation < lowest)
            lowest = p.elevation;
        if (p.distance < smallest)
            smallest = p.distance;
        if (p.distance > largest)
            largest = p.distance;
    }
    if (!ended)
        throw Stop{stationLabel(h.name) + "の点の行が " + std::to_string(bas_K_DataRead::kMaxStationLines) +
                   " 行を超えています (" + kSectionResultFile + " の " + std::to_string(file.lineNumber()) +
                   " 行目まで、終わりの行 99 がありません)。"};

    double leftPileGround = 0;
    // Done after the loop because the pile line may follow the ground lines. The distance must
    // match exactly, nothing is interpolated: without a ground point there the height is 0, and of
    // several the last one counts.
    for (const auto& [d, e] : ground)
        if (d == leftPileDist)
            leftPileGround = e;

    rec.StationName = h.name;
    rec.ThalwegTD = m.ThalwegTD;
    rec.LeftCrossDist = m.LeftCrossDist;
    rec.LeftPileHead = leftPileHead;
    rec.LeftPileGround = leftPileGround;
    rec.RightPileHead = rightPileHead;
    rec.PileSpacing = rightPileDist;
    rec.LeftBankTD = m.LeftBankTD;
    rec.RightBankTD = m.RightBankTD;
    // The width spans the points of all codes, piles included, and loses its fraction: distances
    // from -3.2 to 45.5 give 48.7, stored as 48.
    rec.SectionWidth = std::floor(largest - smallest);
    rec.LeftLeveeHeight = byCode["55"];
    rec.RightLeveeHeight = byCode["56"];
    rec.PlanLeveeHeight = m.PlanLeveeHeight;
    rec.PlanHWL = m.PlanHWL;
    rec.PlanDischarge = m.PlanDischarge;
    rec.Roughness = m.Roughness;
    rec.LowestBed = calc::sub_Marume::Marume(lowest, 2);
    rec.PlanBed = m.PlanBed;
    rec.StructFlag = m.flag;
    rec.SurveyDate = h.surveyDate;
    rec.LeftWaterEdge = byCode["12"];
    rec.RightWaterEdge = byCode["52"];
    rec.LeftLeveeToe = byCode["24"];
    rec.RightLeveeToe = byCode["25"];
    rec.LeftInland = byCode["28"];
    rec.RightInland = byCode["51"];
}

}  // namespace

Completion completedRecords(const std::filesystem::path& siteFolder)
{
    Completion out;
    if (!text::findFile(siteFolder, kMarkerTableFile)) {
        out.stop = Message{"エラー", "距離標のデータファイルがありません。"};
        return out;
    }
    std::string station;   // the station being processed, for the message
    // Declared outside the try because the finished records are taken from it after the handlers.
    std::optional<KDataFile> records;
    auto stop = [&](const std::string& cause) {
        // A pass that stops rewrites no record: the station file stays as it was, never
        // half of its records brought up to date beside the others.
        out.written = false;
        out.stop = Message{kTitle, cause + kEnding};
        return out;
    };
    try {
        const std::vector<MarkerRow> markers = readMarkerTable(siteFolder);
        records.emplace(siteFolder);
        if (!text::findFile(siteFolder, kSectionResultFile))
            return stop("河川横断測量の結果ファイル " + std::string(kSectionResultFile) + " がありません。");
        SectionResultReader file(siteFolder);
        size_t nextMarker = 0;
        for (int k = 1;; ++k) {
            const std::optional<SectionStationHeader> h = file.nextHeader();
            if (!h)
                break;
            station = h->name;
            const MarkerRow& m = findMarker(markers, nextMarker, h->name);
            // Fetched before it is filled, so the fields fillRecord does not set keep what the
            // record held.
            KDataRecord rec = records->get(k);
            fillRecord(rec, *h, m, file);
            records->put(k, rec);
            ++out.completed;
        }
    } catch (const Stop& s) {
        return stop(s.cause);
    } catch (const text::RuntimeError& e) {
        // An empty station means the error came before the first header was read, so the message
        // names no station.
        const std::string where = station.empty() ? std::string() : stationLabel(station) + "の整理中に\n";
        return stop(where + e.description());
    }
    out.records = records->records();
    out.written = true;
    return out;
}

std::optional<Message> K_DataSeiri(const std::filesystem::path& siteFolder)
{
    site::gs().AbortFlag = 0;
    Completion c = completedRecords(siteFolder);
    // Only a pass that went through is written; one that stopped leaves the file as it was.
    if (c.written) {
        try {
            writeKDataRecords(siteFolder, c.records);
        } catch (const text::RuntimeError& e) {
            // The pass itself succeeded here and c.stop is empty, so the write error has to be
            // returned from this handler.
            site::gs().AbortFlag = 1;
            return Message{kTitle, e.description() + kEnding};
        }
    }
    if (c.stop)
        site::gs().AbortFlag = 1;
    return c.stop;
}

}  // namespace zv::river::bas_K_DataSeiri
