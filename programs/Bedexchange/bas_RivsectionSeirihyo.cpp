/*
 * Turns the station records of a site into the lines of a paged CSV table and, when asked,
 * replaces the table file with them. MakeTable does the reading and the building: it fills a
 * Writer with the heading texts, then has it add one row a record, with a new heading whenever the
 * page is full. WriteTable calls MakeTable and writes the file only when no input was reported
 * missing. Both report through the shared AbortFlag, which MakeTable lowers at its start and the
 * step that stops raises.
 */
#include "bas_RivsectionSeirihyo.h"

#include "bas_K_JyudanSeirihyo.h"
#include "river/KDataFile.h"
#include "site/Globals.h"
#include "SummaryTableText.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <vector>

namespace zv::bedexchange::bas_RivsectionSeirihyo {

namespace {

// Gathers the table in memory. The texts and the month must be set before the first PageHeader,
// which copies them into its lines.
struct Writer {
    std::string era, office, river;
    SurveyMonth month;
    std::vector<std::string> lines;
    int16_t SeirihyoPageA = 0;
    int rows = 0;

    void PageHeader()
    {
        ++SeirihyoPageA;
        // `rows` counts only the rows under the latest heading, which is what the page test in
        // MakeTable relies on.
        rows = 0;
        lines.insert(lines.end(),
                     {"横 断 測 量 成 果 整 理 表 （１）,,,,,,,,,,,,,,,",
                      ",,,,,,河川名：" + river + ",,,事務所名：" + office + ",,,,,," + era + " " +
                          wholeText(static_cast<double>(month.year)) + " 年 " +
                          wholeText(static_cast<double>(month.month)) + " 月測量",
                      "距離標,流心区間距離,,距離標間距離,,左右岸,現況堤防高,,最深河床高,平均河床高,現況高水敷高,,堤内地盤高,,堤防法尻高,",
                      "No.,区間距離,追加距離,左岸,右岸,杭間距離,左岸,右岸,河床高,河床高,左岸,右岸,左岸,右岸,左岸,右岸",
                      ",m,m,m,m,m,m,m,m,m,m,m,m,m,m,m"});
    }

    // The differences are taken against the station before (the first station against
    // itself); the present flood-plain heights have no source and stay empty.
    void StationRow(const river::KDataRecord& r, const river::KDataRecord& previous)
    {
        // The order follows the columns of the heading, so the two empty fields must stay to keep
        // the later ones in place. Thalweg distances of 1000 and then 1200 give 200 and 1200 in
        // the second row.
        const std::string fields[16] = {
            text::trimmed(r.StationName),
            wholeText(r.ThalwegTD - previous.ThalwegTD),
            wholeText(r.ThalwegTD),
            wholeOrEmpty(r.LeftBankTD - previous.LeftBankTD),
            wholeOrEmpty(r.RightBankTD - previous.RightBankTD),
            numberOrEmpty(r.PileSpacing, 8, 3),
            numberOrEmpty(r.LeftLeveeHeight, 7, 2),
            numberOrEmpty(r.RightLeveeHeight, 7, 2),
            numberOrEmpty(r.LowestBed, 7, 2),
            numberOrEmpty(r.MeanBed, 7, 2),
            "",
            "",
            numberOrEmpty(r.LeftInland, 7, 2),
            numberOrEmpty(r.RightInland, 7, 2),
            numberOrEmpty(r.LeftLeveeToe, 7, 2),
            numberOrEmpty(r.RightLeveeToe, 7, 2),
        };
        std::string line = fields[0];
        for (int i = 1; i < 16; ++i)
            line += "," + fields[i];
        lines.push_back(std::move(line));
        ++rows;
    }
};

}  // namespace

Result WriteTable(const std::filesystem::path& siteFolder, const std::string& office, double surveyMonth,
                  const std::string& river)
{
    Table t = MakeTable(siteFolder, office, surveyMonth, river);
    if (!t.result.missingResult.empty())
        return t.result;
    // Only the writing is guarded here, as MakeTable raises the flag for its own faults.
    try {
        text::atomicWriteLines(text::sitePath(siteFolder, kRivsectionSeirihyoFile), t.lines);
    } catch (const text::RuntimeError&) {
        site::gs().AbortFlag = 1;
        throw;
    }
    return t.result;
}

Table MakeTable(const std::filesystem::path& siteFolder, const std::string& office, double surveyMonth,
                const std::string& river)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    Table table;
    Result& result = table.result;
    if (!text::findFile(siteFolder, river::kStationRecordFile)) {
        result.missingResult = "河川横断";
        g.AbortFlag = 1;
        return table;
    }
    try {
        Writer w;
        w.era = eraName();
        w.office = office;
        w.river = river;
        const std::vector<river::KDataRecord> records = river::readKDataRecords(siteFolder);
        w.month = splitSurveyMonth(surveyMonth);
        w.PageHeader();
        // With no records the blank one is never used, and the table is a single heading.
        river::KDataRecord previous = records.empty() ? river::KDataRecord{} : records.front();
        for (const river::KDataRecord& r : records) {
            // Tested before the row is added, so 22 records fill one page and the 23rd opens the
            // second; no page is left without rows after a full one.
            if (w.rows == kSeirihyoPageRows)
                w.PageHeader();
            w.StationRow(r, previous);
            previous = r;
        }
        table.lines = std::move(w.lines);
        result.SeirihyoPageA = w.SeirihyoPageA;
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        throw;
    }
    return table;
}

}  // namespace zv::bedexchange::bas_RivsectionSeirihyo
