/*
 * Builds the plot table from the site's files. loadPlotData chooses a loader by mode; the loaders
 * of calculated data first look for their result file and, if it is absent, return a message
 * naming the step to restart from. Entries are appended in an order other code relies on: position
 * equals point number for the point file, and known points come before observations. A point count
 * seen beforehand to be too high also comes back as a message, while a table that fills up during
 * loading throws.
 */
#include "plot/PlotData.h"

#include "control/files/KnownPointData.h"
#include "control/files/LinefitterFiles.h"
#include "control/files/ReducedObservations.h"
#include "fieldbook/RadialobsResults.h"
#include "route/AxialinePointNames.h"
#include "route/AxialineResults.h"
#include "route/StakecoordsFile.h"
#include "site/TrvFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::plot {

namespace fs = std::filesystem;

// Walks the UTF-8 text by lead byte, so a character is never split: two characters of "A点B"
// advance 1 + 3 bytes and return "A点". A count of 0 or less gives an empty string, and a text
// shorter than the count comes back whole.
std::string firstChars(std::string_view s, int count) {
    size_t at = 0;
    for (int n = 0; n < count && at < s.size(); ++n) {
        const auto c = static_cast<unsigned char>(s[at]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // A sequence cut short at the end of the text must not carry the position past it.
        at = std::min(s.size(), at + len);
    }
    return std::string(s.substr(0, at));
}

// Trims before cutting, so blanks in front of the name do not use up any of its 10 characters;
// plotName works in the opposite order.
PlotEntry pointFileEntry(int32_t no, const site::TrvRecord& record) {
    PlotEntry e;
    e.number = no;
    e.name = firstChars(text::trimmed(record.Name), kPlotNameChars);
    e.X = record.X;
    e.Y = record.Y;
    e.H = record.H;
    e.kind = record.Code;
    return e;
}

namespace {

// Cuts first and trims afterwards, so leading blanks count towards the 10 characters: two blanks
// before "ABCDEFGHIJ" leave "ABCDEFGH". In mode 14 directions are found by comparing names, so
// station, sighted and known names must all pass through here.
std::string plotName(std::string_view name) { return text::trimmed(firstChars(name, kPlotNameChars)); }

PlotMessage missingResult(const char* haveNot, const char* restartFrom) {
    return {"エラー", std::string(haveNot) + "\n\n\n" + "[ " + restartFrom + " ] からやり直してください。"};
}

PlotMessage missingResult(const char* restartFrom) {
    return missingResult("計算結果のファイルがありません。", restartFrom);
}

// Appends an entry, raising "subscript out of range" past the table's capacity.
PlotEntry& addEntry(PlotData& data) {
    // The check comes before the append, so the 30,000th entry is accepted and the next one
    // throws. The returned reference holds only until the next call, because the vector may move
    // its entries when it grows.
    if (data.entries.size() >= static_cast<size_t>(kPlotCapacity))
        throw text::limitReached("展開する点は " + std::to_string(kPlotCapacity) + " 点まで");
    return data.entries.emplace_back();
}

bool siteFileExists(const fs::path& folder, const char* name) {
    return text::findFile(folder, name).has_value();
}

PlotLoad loadPointFile(const fs::path& folder, int32_t trvmax, const PlotProgress& progress) {
    PlotLoad load;
    site::TrvFile file(site::trvFilePath(folder), trvmax, false);
    const int32_t last = file.lastNo();
    if (last < 1) {
        load.message = noPointsMessage();
        return load;
    }
    // Refused before the progress display starts and before a record is read, so the table stays
    // empty beside the message.
    if (last > kPlotCapacity) {
        load.message = PlotMessage{"座標点の展開",
                                   "座標データの点数が多すぎます。　表示できるのは　Max = 30000 点までです。\n\n"
                                   "座標点の表示を中止します。"};
        return load;
    }
    const bool showProgress = last > 1;
    if (showProgress && progress.begin) progress.begin(last);
    load.data.entries.reserve(last);
    // Empty slots are loaded too, with their code as kind. Skipping them would break the rule that
    // entry n is point n, by which routeVertices finds parcel corners in mode 11; fitAllExtent
    // leaves out kind 99 instead.
    for (int32_t n = 1; n <= last; ++n) {
        const site::TrvRecord r = file.read(n);
        addEntry(load.data) = pointFileEntry(n, r);
        if (showProgress && progress.step) progress.step(n);
    }
    return load;
}

PlotLoad loadRadialobs(const fs::path& folder) {
    PlotLoad load;
    if (!siteFileExists(folder, fieldbook::kRadialobsResultFile)) {
        load.message = missingResult("計算結果のファイルが有りません。", "計算開始");
        return load;
    }
    const auto results = fieldbook::readRadialobsResults(folder);
    const auto stations = fieldbook::readRadialobsStations(folder);
    // Both files share one table, so their sum is tested: 29,990 results with 20 stations are
    // refused with a message, where addEntry would have thrown halfway through.
    if (results.size() + stations.size() > static_cast<size_t>(kPlotCapacity)) {
        load.message = PlotMessage{"標高点の展開",
                                   "標高点の点数が多すぎます。　表示できるのは　Max = 30000 点までです。\n\n"
                                   "標高点の表示を中止します。"};
        return load;
    }
    for (const auto& p : results) {
        PlotEntry& e = addEntry(load.data);
        e.name = plotName(p.name);
        e.X = p.X;
        e.Y = p.Y;
        // A result without a height carries a marker value in H, which must not reach the plot as
        // a real height.
        e.H = fieldbook::isRadialobsNoHeight(p.H) ? 0 : p.H;
        e.kind = 17;
    }
    for (const auto& p : stations) {
        PlotEntry& e = addEntry(load.data);
        e.name = plotName(p.name);
        e.X = p.X;
        e.Y = p.Y;
        e.H = p.H;
        e.kind = 1;
    }
    return load;
}

PlotLoad loadControlNetwork(const fs::path& folder) {
    PlotLoad load;
    if (!siteFileExists(folder, control::kReducedObservationFile)) {
        load.message = missingResult("高低角の補正計算");
        return load;
    }
    const auto known = control::readKnownPointRows(folder);
    // Known points have their own, lower limit: 100 are accepted, 101 throw.
    if (known.size() > static_cast<size_t>(kKnownPointCapacity))
        throw text::limitReached(std::string(control::kKnownPointDataFile) + " の既知点は " + std::to_string(kKnownPointCapacity) + " 点まで",
                                 std::to_string(known.size()) + " 点あります");
    // Known points go in first, so entries 1 to k match knownNames and a lookup of the first entry
    // with a name finds the known point before any observation from it. Name and name2 are equal
    // here, which marks the entry as having no other point to sight.
    for (const auto& k : known) {
        PlotEntry& e = addEntry(load.data);
        e.name = e.name2 = plotName(k.name);
        e.X = k.X;
        e.Y = k.Y;
        e.H = k.H;
        load.data.knownNames.push_back(e.name);
    }
    // One entry per observation, placed at the station and not at the sighted point, so a station
    // observed three times appears three times. With 2 known points and 5 observations the table
    // has 7 entries.
    for (const auto& r : control::readReducedObservations(folder)) {
        PlotEntry& e = addEntry(load.data);
        e.name = plotName(r.StationName);
        e.name2 = plotName(r.SightedName);
        e.X = r.StationX;
        e.Y = r.StationY;
        e.H = r.StationH;
    }
    return load;
}

PlotLoad loadRegression(const fs::path& folder, int32_t trvmax) {
    PlotLoad load;
    if (!siteFileExists(folder, control::kLinefitterLineFile)) {
        load.message = missingResult("回帰直線の計算");
        return load;
    }
    const auto rows = control::readLinefitterRows(folder);
    site::TrvFile file(site::trvFilePath(folder), trvmax, false);
    for (const auto& row : rows) {
        const site::TrvRecord r = file.read(row.pointNumber);
        // A row may refer to a slot that is now empty; it is dropped, so positions in this table
        // do not follow the rows of the regression file.
        if (r.Code == site::TrvEmptyCode) continue;
        PlotEntry& e = addEntry(load.data);
        e.name = plotName(r.Name);
        e.X = r.X;
        e.Y = r.Y;
        e.H = r.H;
        e.kind = r.Code;
    }
    const control::FittedLine line = control::readFittedLine(folder);
    // The two ends of the fitted line are appended last, whatever number of points was skipped, so
    // they are the final two entries. The first must be filled before the second is added, since
    // that call may move it.
    PlotEntry& lo = addEntry(load.data);
    lo.name = "Min";
    lo.X = line.X1;
    lo.Y = line.Y1;
    PlotEntry& hi = addEntry(load.data);
    hi.name = "Max";
    hi.X = line.X2;
    hi.Y = line.Y2;
    return load;
}

PlotLoad loadCentreline(const fs::path& folder) {
    PlotLoad load;
    if (!siteFileExists(folder, route::kAxialineResultFile)) {
        load.message = missingResult("中心線の計算");
        return load;
    }
    load.data.entries = axialineEntries(route::readAxialinePoints(folder));
    return load;
}

PlotLoad loadStakePoints(const fs::path& folder) {
    PlotLoad load;
    if (!siteFileExists(folder, route::kStakecoordsFile)) {
        load.message = missingResult("縦・横断点座標計算");
        return load;
    }
    for (const auto& p : route::readStakePoints(folder)) {
        PlotEntry& e = addEntry(load.data);
        e.name = plotName(p.name);
        e.X = p.X;
        e.Y = p.Y;
        e.H = p.H;
    }
    return load;
}

}  // namespace

// Makes a bare vector and not a PlotData, hence its own capacity check in place of addEntry. H
// receives the added distance, not a height, and names are cut without trimming.
std::vector<PlotEntry> axialineEntries(const std::vector<route::AxialinePoint>& records) {
    std::vector<PlotEntry> entries;
    for (const route::CentrelinePoint& p : route::centrelinePoints(records)) {
        if (entries.size() >= static_cast<size_t>(kPlotCapacity))
            throw text::limitReached("展開する点は " + std::to_string(kPlotCapacity) + " 点まで");
        PlotEntry& e = entries.emplace_back();
        e.name = firstChars(p.name, kPlotNameChars);
        e.X = p.X;
        e.Y = p.Y;
        e.H = p.TD;
        e.kind = p.code;
    }
    return entries;
}

// Only the point file modes report progress, and only they and mode 15 use trvmax. A mode without
// a case returns no entries and no message, so an empty result alone does not tell the caller that
// something failed.
PlotLoad loadPlotData(int mode, const fs::path& folder, int32_t trvmax, const PlotProgress& progress) {
    switch (mode) {
    case 0:
    case 11: return loadPointFile(folder, trvmax, progress);
    case 13: return loadRadialobs(folder);
    case 14: return loadControlNetwork(folder);
    case 15: return loadRegression(folder, trvmax);
    case 16: return loadCentreline(folder);
    case 18: return loadStakePoints(folder);
    default: return {};
    }
}

// The first entry that counts sets all four limits; starting from zeros would pull the origin into
// the view. A single point at (100, 200) gives X 85 to 115 and Y 185 to 215, so the margin also
// gives fitMap the width it needs to accept a lone point.
std::optional<PlotExtent> fitAllExtent(const std::vector<PlotEntry>& entries) {
    std::optional<PlotExtent> e;
    for (const auto& p : entries) {
        if (p.kind == 99) continue;
        if (!e) {
            e = PlotExtent{p.X, p.Y, p.X, p.Y};
            continue;
        }
        e->xMin = std::min(e->xMin, p.X);
        e->yMin = std::min(e->yMin, p.Y);
        e->xMax = std::max(e->xMax, p.X);
        e->yMax = std::max(e->yMax, p.Y);
    }
    if (e) {
        e->xMin -= 15;
        e->yMin -= 15;
        e->xMax += 15;
        e->yMax += 15;
    }
    return e;
}

PlotMessage noPointsMessage() { return {"座標点の展開", "座標が登録されていません。"}; }

}  // namespace zv::plot
