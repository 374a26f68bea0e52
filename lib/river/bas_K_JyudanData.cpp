/*
 * Builds one longitudinal row per station of the section results and stores the computed mean bed
 * height in the station's record on the way. K_JyudanData finds the record by name, reads and
 * checks the points and calls MeanBedHeight; the other values of a row are copied from the record,
 * so the records must be filled beforehand. Rows and changed records gather in memory and are
 * written after the loop, also when a station stopped it.
 */
#include "river/bas_K_JyudanData.h"

#include "calc/sub_Marume.h"
#include "river/bas_K_DataRead.h"
#include "river/bas_K_Hata.h"
#include "river/KDataFile.h"
#include "river/RiverProfileResults.h"
#include "river/RivsectionKekkaFile.h"
#include "river/sub_K_Area.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <iterator>

namespace zv::river::bas_K_JyudanData {

namespace {

using calc::sub_Marume::Marume;

struct Stop {
    Message message;
};

std::string stationLabel(const std::string& name) { return "測点 [ " + name + " ] "; }

// The record of `name` at or after record `from` (from 1); the search never goes back.
// Record names are held in 10 bytes, so the station name is cut the same way.
int findRecord(const KDataFile& records, int& from, const std::string& name)
{
    // Both sides of the comparison are trimmed, so padding cannot make equal names differ.
    const std::string key = text::trimmed(text::fun_Str_Format::Str_Format(name, 10, 0));
    while (from <= records.count()) {
        const int n = from++;
        if (text::trimmed(records.get(n).StationName) == key)
            return n;
    }
    throw Stop{{"エラー", stationLabel(name) + "は、横断データ (" + std::string(kStationRecordFile) +
                              ") にありません。\n\n「横断データの整理」からやり直してください。"}};
}

}  // namespace

double MeanBedHeight(const std::vector<std::array<double, 2>>& points, int f1, int f2, double H, double Z,
                     const Decimals& decimals)
{
    // Checked ahead of the level, so wrong decimals raise an error even where the result would be
    // 0.
    for (int d : {decimals.area, decimals.width, decimals.bed})
        if (d < 0 || d > 3)
            throw text::RuntimeError::of(text::err::InvalidCall);
    // Tested without the absolute value, so a negative level also gives 0.
    if (H < 0.0001)
        return 0.0;
    const sub_K_Area::WettedSection w = sub_K_Area::K_Area(points, f1, f2, H, Z);
    // Each step works on the rounded result of the one before. With 2 decimals throughout and H =
    // 10, an area of 12.346 becomes 12.35, a width of 5 gives the depth 2.47, and the result is
    // 7.53.
    const double A = Marume(w.A, decimals.area);
    const double B = Marume(w.B, decimals.width);
    const double D = (A > 0.0001 && B > 0.0001) ? Marume(A / B, decimals.bed) : 0.0;
    return Marume(H - D, decimals.bed);
}

std::optional<Message> K_JyudanData(const std::filesystem::path& siteFolder, const Decimals& decimals)
{
    site::gs().AbortFlag = 0;
    if (!text::findFile(siteFolder, kSectionResultFile)) {
        site::gs().AbortFlag = 1;
        return Message{"エラー", "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。"};
    }
    std::string station;   // the station being processed, for the message
    std::optional<KDataFile> records;
    std::optional<std::string> riverLine;
    std::vector<RiverProfileValues> rows;

    std::optional<Message> stopped;
    try {
        SectionResultReader file(siteFolder);
        // Line 1 of the results, as it stands.
        const std::string firstLine = file.lastLine();
        records.emplace(siteFolder);
        // Set only once the results and the records are both open. The write step below tests it,
        // so a failure before this point writes nothing.
        riverLine = firstLine;
        int nextRecord = 1;
        double previous = 0;
        while (const std::optional<SectionStationHeader> h = file.nextHeader()) {
            station = h->name;
            if (station.empty())
                break;
            const int k = findRecord(*records, nextRecord, station);
            KDataRecord rec = records->get(k);
            const double H = rec.PlanHWL;
            // The first station is measured from itself. Thalweg distances of 100, 150 and 230
            // give the intervals 0, 50 and 80.
            if (rows.empty())
                previous = rec.ThalwegTD;
            const double interval = rec.ThalwegTD - previous;

            const auto st = bas_K_DataRead::K_DataRead(station, file);
            const std::string hata = bas_K_Hata::K_Hata(station, st.nHata1, st.nHata2);
            if (!hata.empty())
                throw Stop{{bas_K_Hata::kTitle, hata}};
            // rec is a copy, so the new height reaches the records only through put, and the disk
            // only through save after the loop.
            rec.MeanBed = MeanBedHeight(st.dXY, st.nHata1, st.nHata2, H, st.dsaisin, decimals);
            records->put(k, rec);

            RiverProfileValues row;
            row.marker = station;
            // The order here fixes the order of the values in the row. MeanBed must already hold
            // the new height at this point.
            const double values[15] = {interval,           rec.ThalwegTD,    rec.LeftBankTD,      rec.RightBankTD,
                                       rec.LeftInland,     rec.RightInland,  rec.LeftLeveeHeight, rec.RightLeveeHeight,
                                       rec.LowestBed,      rec.MeanBed,      rec.PlanBed,         rec.PlanHWL,
                                       rec.PlanLeveeHeight, rec.LeftPileHead, rec.RightPileHead};
            std::copy(std::begin(values), std::end(values), std::begin(row.values));
            rows.push_back(row);
            previous = rec.ThalwegTD;
        }
    } catch (const Stop& s) {
        // The handlers only note the message and do not return, so control still reaches the write
        // step below.
        stopped = s.message;
    } catch (const text::RuntimeError& e) {
        const std::string where = station.empty() ? std::string() : stationLabel(station) + "の計算中に\n";
        stopped = Message{"エラー", where + e.description()};
    }

    // What the stations up to here gave stays written: their rows and mean bed heights.
    if (riverLine) {
        try {
            writeRiverProfile(siteFolder, *riverLine, rows);
            // Without a row no record has been changed and the save is left out; the profile is
            // written even when it has no rows.
            if (!rows.empty())
                records->save();
        } catch (const text::RuntimeError& e) {
            // An earlier stop keeps its title and text, and the write error is added on a line of
            // its own.
            if (stopped)
                stopped->text += "\n" + e.description();
            else
                stopped = Message{"エラー", e.description()};
        }
    }
    if (stopped)
        site::gs().AbortFlag = 1;
    return stopped;
}

}  // namespace zv::river::bas_K_JyudanData
