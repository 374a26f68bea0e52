/*
 * Turns each marker row and its observation block into field-book pages, result lines, a station
 * record and a check-table row. run() takes the markers in table order and, for each station,
 * makes the first pass, tests what it reported, makes the second pass and only then prints and
 * writes the values. A marker without observations or a station without its left-bank pile is
 * listed and passed over, while a data error ends the whole run by an exception. The check table's
 * row and page counters are shared by run() and checkRow().
 */
#include "bas_RivsectionKeisan.h"

#include "bas_RivsectionKeisanParts.h"
#include "river/HizukeHenkan.h"
#include "river/RivsectionKekka.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/bas_RoadsectionTrees.h"
#include "route/SectionObservationFile.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <optional>
#include <string>
#include <vector>

namespace zv::rivsection::bas_RivsectionKeisan {

namespace detail {

// Does not return: callers list the specific cause first and rely on the throw to skip the rest of
// the run. The notice and the abort flag are set before it, so the outcome carries them.
void Run::dataError(const std::string& station)
{
    list("");
    list(" データを、再チェックしてください。");
    out_.notice = route::ProfileNotice{"エラー", "測点名：[ " + station + " ] データエラー  計算結果を参照してください。"};
    out_.abort = 1;
    throw route::ProfileStop{};
}

void Run::checkRow(const std::string& station, double markerInterval, double measuredInterval, double markerHeight,
                   double measuredHeight)
{
    // The page is broken before the row that would overflow it, not after the last that fits. With
    // 45 rows printed, the 46th starts a new page and leaves the counter at 1; a table of exactly
    // 45 rows gets no empty second page.
    if (checkRows_ >= 45) {
        seido().formFeed();
        for (const std::string& l : CheckHeader(checkPage_, req_.riverName, req_.accuracyClass))
            seido().line(l);
        checkRows_ = 0;
    }
    const CheckLines c = CheckRow(station, markerInterval, measuredInterval, markerHeight, measuredHeight, req_.accuracyClass);
    seido().line(c.table);
    list(c.list);
    ++checkRows_;
}

void Run::run()
{
    seido().line();
    for (const std::string& l : CheckHeader(checkPage_, req_.riverName, req_.accuracyClass))
        seido().line(l);
    book().line();
    results().line(req_.riverName);
    list("");
    list(std::string(" 河川横断測量 計算　　精度区分：") + (req_.accuracyClass == 1 ? "平地" : "山地"));
    list("");
    list(" 距離標名   距離較差   標高較差   判定");

    // The order is the priority: a station found in the first file is not looked up in the second.
    // A file that gave nothing is skipped below.
    std::optional<route::ObservationFile> files[2] = {
        route::readObservationFile(site_, route::bas_RoadsectionDataFile::kRiverFile),
        route::readObservationFile(site_, route::bas_RoadsectionDataFile::kRiverHandFile)};

    // Each index is built at the first lookup that needs it, the second only when a marker is
    // missing from the first file. An index refers to its file, so the files are declared first
    // and outlive it.
    std::optional<StationBlocks> blocks[2];
    // Both start at 1: recordNo is the number of the next record, and stations runs one ahead of
    // the count.
    int recordNo = 1, stations = 1, row = 0;
    for (const Marker& m : req_.markers) {
        ++row;
        if (progress_)
            progress_(row);
        std::optional<Block> found;
        for (int k = 0; k < 2; ++k) {
            if (!files[k])
                continue;
            if (!blocks[k])
                blocks[k].emplace(*files[k]);
            found = blocks[k]->find(m.name);
            if (found)
                break;
        }
        if (!found) {
            // Neither counter moves, so a marker without observations takes no record number.
            list(" " + pad(m.name, 10) + "      データ無し");
            continue;
        }
        Block& b = *found;
        const std::string station = b.station;
        printBookTitle();
        printStationHeading(station, m);
        if (!b.sets.empty())
            printObservationHeader(b.sets.front());

        Station st(b, m);
        std::string unknown;
        bool sequenceError = false;
        st.firstPass(unknown, sequenceError);
        // Tested before the unknown instrument point, so a station with both errors is reported
        // for its sequence.
        if (sequenceError) {
            list("");
            list(" 測点[ " + station + " ] データの並びがおかしい");
            dataError(station);
        }
        if (!unknown.empty()) {
            list("");
            list(" 測点[ " + text::trimmed(station) + " ] の器械点[ " + unknown + " ]が");
            list("                             見つかりません");
            dataError(station);
        }
        // All values are anchored on the left-bank pile, so without it the station gets only a
        // remark in the check table and the list. The remark counts as a row of the page.
        if (!st.leftPileSeen) {
            book().formFeed();
            {
                if (checkRows_ >= 45) {
                    seido().formFeed();
                    for (const std::string& l : CheckHeader(checkPage_, req_.riverName, req_.accuracyClass))
                        seido().line(l);
                    checkRows_ = 0;
                }
                seido().line(Space(20) + pad(station, 10) + "観測データに左岸杭無し　計算中止");
                list(" " + pad(station, 10) + "観測データに左岸杭無し　計算中止");
                ++checkRows_;
            }
            ++recordNo;
            ++stations;
            continue;
        }
        st.secondPass();
        printStation(st, m);
        book().formFeed();

        // The dates of the sets: the latest is the station's.
        std::string date;
        // Below any key of 0 or more, so the first such date is taken. The strict comparison keeps
        // the earlier set when two dates are equal.
        long best = -1;
        for (const ObservationSet& s : b.sets) {
            const std::string d = river::HizukeHenkan(s.date);
            if (river::DateKey(d) > best) {
                best = river::DateKey(d);
                date = d;
            }
        }
        const double measuredHead = st.measuredRightHead.value_or(0);
        const double measuredDistance = st.measuredRightDistance.value_or(0);
        // The marker table's height goes before the measured one: with 12.500 in the table and
        // 12.512 measured, 12.500 is written.
        const double rightHead = present(m.RightPileHeight) ? m.RightPileHeight : measuredHead;

        // The point lines, checked before anything of the station reaches the file.
        std::vector<std::string> points;
        // The left side is written from its last entry back to entry 0. The test comes before the
        // decrement, so size 3 visits 2, 1, 0 and an empty list visits nothing without wrapping
        // the unsigned index.
        for (size_t i = st.left.size(); i-- > 0;)
            for (std::string& l : river::RivsectionKekka::PointLines(station,
                     {st.left[i].code, st.left[i].distance, st.left[i].ground, st.left[i].head}))
                points.push_back(std::move(l));
        // Starts at 1: entry 0 of the right list is not written.
        for (size_t i = 1; i < st.right.size(); ++i)
            for (std::string& l : river::RivsectionKekka::PointLines(station,
                     {st.right[i].code, st.right[i].distance, st.right[i].ground, st.right[i].head}))
                points.push_back(std::move(l));
        // Counts lines, not points, as one point can give several. Exactly kMaxLines still passes.
        if (points.size() > route::bas_RoadsectionTrees::kMaxLines) {
            list("");
            list(" 測点[ " + station + " ] の横断データが " + std::to_string(route::bas_RoadsectionTrees::kMaxLines) +
                 " 行を超えています");
            dataError(station);
        }
        results().line(river::RivsectionKekka::HeaderLine({station, m.ThalwegTD, m.LeftPileHeight, rightHead, date}));
        for (const std::string& l : route::bas_RoadsectionTrees::CopyStationPoints(points, 2, req_.sortOrder))
            results().line(l);

        StationValues v;
        v.StationName = station;
        v.ThalwegTD = m.ThalwegTD;
        v.LeftPileHead = m.LeftPileHeight;
        v.LeftPileGround = st.leftGround;
        v.RightPileHead = rightHead;
        v.PileSpacing = present(m.PileSpacing) ? m.PileSpacing : measuredDistance;
        v.LeftBankTD = m.LeftBankTD;
        v.RightBankTD = m.RightBankTD;
        v.PlanLeveeHeight = m.PlanLeveeHeight;
        v.PlanHWL = m.PlanHWL;
        v.PlanDischarge = m.PlanDischarge;
        v.Roughness = m.Roughness;
        v.PlanBed = m.PlanBed;
        v.StructFlag = m.flag;
        v.SurveyDate = date;
        if (writeRecord_)
            writeRecord_(recordNo, v);

        // A right-bank pile that was not observed leaves both measured values missing.
        const double measuredInterval = st.measuredRightDistance ? measuredDistance - m.LeftCrossDist : 0;
        // The check takes the marker's own right height, not rightHead, which may be the measured
        // value and would then be compared with itself.
        checkRow(station, m.PileSpacing, measuredInterval, m.RightPileHeight, measuredHead);
        ++recordNo;
        ++stations;
    }
    results().line(river::RivsectionKekka::kEndLine);
    list("");
    list(std::to_string(stations - 1) + " 断面計算しました。");
    // A run that calculated no station (no observations of any marker, an empty
    // observation file) has nothing to replace the earlier results with: they stay, and
    // the list says why.
    if (stations == 1)
        out_.abort = 1;
}

}  // namespace detail

route::ProfileOutcome ComputeSections(const std::filesystem::path& siteFolder, const Request& request,
                                        const RecordWriter& writeRecord, const Progress& progress,
                                        const Companions& companions)
{
    return route::runProfile<detail::Run>(siteFolder, request, writeRecord, progress, companions);
}

}  // namespace zv::rivsection::bas_RivsectionKeisan
