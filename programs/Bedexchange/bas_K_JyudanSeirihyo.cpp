/*
 * Builds the two longitudinal summary tables as lists of CSV lines and saves them in the site
 * folder. MakeTables checks that both source results exist, reads the markers and bank files, and
 * lets one Writer gather the lines and count the pages; WriteTables calls it and then writes the
 * two files. A missing source result comes back in missingResult, while a RuntimeError from
 * reading or writing is passed on; both leave AbortFlag at 1. The era and fiscal year must be set
 * before the first heading, which prints them.
 */
#include "bas_K_JyudanSeirihyo.h"

#include "corridor/ResultHeads.h"
#include "river/JacicFiles.h"
#include "river/KDataFile.h"
#include "site/Globals.h"
#include "SummaryTableText.h"
#include "text/Files.h"
#include "text/RuntimeError.h"

namespace zv::bedexchange::bas_K_JyudanSeirihyo {

namespace {

// Empty fields keep their commas, so later values stay in their columns: the sixteen fields of a
// table (1) row give fifteen commas.
std::string join(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        line += fields[i];
    }
    return line;
}

struct Writer {
    std::string era;
    long fiscalYear = 0;
    std::vector<std::string> table1, table2;
    int16_t SeirihyoPageA = 0, SeirihyoPageB = 0;
    int rows1 = 0;   // rows on the current page of table (1)

    // wholeText brings its own leading blank, so year 18 stands two blanks after the era name.
    std::string yearLine(const char* commas) const
    {
        return era + " " + wholeText(static_cast<double>(fiscalYear)) + " 年度測量" + commas;
    }

    void Table1Header()
    {
        ++SeirihyoPageA;
        // Heading lines do not count as rows; the page limit applies to marker rows alone.
        rows1 = 0;
        table1.insert(table1.end(),
                      {"縦 断 測 量 成 果 整 理 表 （１）,,,,,,,,,,,,,,,", yearLine(",,,,,,,,,,,,,,,"), ",,,,,,,,,,,,,,,",
                       "距 離 標 杭 諸 元,,,,,縦 断 成 果,,,,計  画  諸  量,,,,,,", ",,,左岸距離,右岸距離,,,,,,,,,,,",
                       "距離標,流心区,流心区,標追加距,標追加距,距離標高,,堤防高,,計画　,計画高,計画高,計画　, 計画, 計画,計画",
                       "No.,間距離,間追加,離　　　,離　　　,左 岸,右 岸,左 岸,右 岸,河床高,水敷高,水位高,築堤高,　　河床,　　高水,",
                       ",      m,距離 m,      m,      m,m,m,m,m,m,m,m,m,勾配,勾配,粗度"});
    }

    void Table2Header()
    {
        // MakeTables calls this once, before the rows, so the page count of table (2) stays 1
        // however many structures follow.
        ++SeirihyoPageB;
        table2.insert(table2.end(), {"縦 断 測 量 成 果 整 理 表 （２）,,,,,,,", "[ 河川構造物縦断測量結果 ],,,,,,,,",
                                     yearLine(",,,,,,,"), ",,,,,,,,",
                                     "左岸距離標,距離標からの,河川構造物名,高さ,,右岸距離標,距離標からの,河川構造物名,高さ",
                                     "No.,距離(m),,m,,No.,距離(m),,m"});
    }

    // Columns 14 to 16 (planned slopes and roughness) and 11 (planned flood-plain
    // height) have no source and stay empty; the 16th field makes the row end in a comma.
    void Table1Row(const river::RiverProfileRow& r)
    {
        // The source columns are numbered differently from the output fields: c[15], for example,
        // goes to field 5 and c[8] to field 7.
        const auto& c = r.columns;
        std::vector<std::string> f(16);
        // A row without a marker name is a point between markers: only its thalweg
        // distance and the levee and plan heights mean anything there.
        if (!r.marker.empty()) {
            f[0] = r.marker;
            f[1] = wholeText(c[2]);
            f[3] = wholeText(c[4]);
            f[4] = wholeText(c[5]);
            f[5] = numberOrEmpty(c[15], 8, 3);
            f[6] = numberOrEmpty(c[16], 8, 3);
        }
        // The distance is printed even when it is zero, whereas a near-zero height below leaves
        // its field empty.
        f[2] = wholeText(c[3]);
        f[7] = numberOrEmpty(c[8], 8, 3);
        f[8] = numberOrEmpty(c[9], 8, 3);
        f[9] = numberOrEmpty(c[12], 8, 3);
        f[11] = numberOrEmpty(c[13], 8, 3);
        f[12] = numberOrEmpty(c[14], 8, 3);
        table1.push_back(join(f));
        ++rows1;
    }

    void Table2Row(const river::jacic::BankRow& left, const river::jacic::BankRow& right)
    {
        // The empty fifth field parts the left bank from the right. Zero distances and heights are
        // printed here, unlike the heights of table (1).
        table2.push_back(join({left.marker, numberText(left.distance, 8, 3), left.structure, numberText(left.height, 8, 3),
                               "", right.marker, numberText(right.distance, 8, 3), right.structure,
                               numberText(right.height, 8, 3)}));
    }
};

}  // namespace

Result WriteTables(const std::filesystem::path& siteFolder, double surveyMonth)
{
    Tables t = MakeTables(siteFolder, surveyMonth);
    // Returning here leaves table files from an earlier run untouched.
    if (!t.result.missingResult.empty())
        return t.result;
    try {
        text::atomicWriteAll({{text::sitePath(siteFolder, kSeirihyo1File), text::linesBytes(t.table1)},
                              {text::sitePath(siteFolder, kSeirihyo2File), text::linesBytes(t.table2)}});
    } catch (const text::RuntimeError&) {
        // MakeTables has left the flag at 0 by now, so a failed write has to raise it again.
        site::gs().AbortFlag = 1;
        throw;
    }
    return t.result;
}

Tables MakeTables(const std::filesystem::path& siteFolder, double surveyMonth)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    Tables tables;
    Result& result = tables.result;
    if (!text::findFile(siteFolder, river::kStationRecordFile))
        result.missingResult = "河川横断";
    else if (!text::findFile(siteFolder, river::kRiverProfileFile))
        result.missingResult = "河川縦断";
    // The cross-section result is tested first, so it is the one named when both are missing.
    if (!result.missingResult.empty()) {
        g.AbortFlag = 1;
        return tables;
    }
    try {
        Writer w;
        w.era = eraName();
        const std::vector<river::RiverProfileRow> markers = river::readRiverProfileRows(siteFolder);
        // A missing bank file is raised as a fault with its name, not reported through
        // missingResult.
        const auto bankFile = [&](const char* name) {
            const auto found = text::findFile(siteFolder, name);
            if (!found)
                throw text::RuntimeError(text::err::FileNotFound, std::string(name) + " がありません。");
            return river::jacic::readBankFile(*found);
        };
        const std::vector<river::jacic::BankRow> left = bankFile(river::jacic::kLeftBankFile);
        const std::vector<river::jacic::BankRow> right = bankFile(river::jacic::kRightBankFile);
        // The two bank files are written structure by structure together; a right file
        // that stops early would pair left halves with nothing.
        if (right.size() < left.size())
            throw text::RuntimeError(text::err::InputPastEnd, std::string(river::jacic::kRightBankFile) + " の構造物が " +
                                                      river::jacic::kLeftBankFile + " より少なくなっています。");

        w.fiscalYear = splitSurveyMonth(surveyMonth).fiscalYear;
        // Both headings are written before any row, so a site without markers or structures still
        // gets one headed page of each table.
        w.Table1Header();
        w.Table2Header();
        // The page is turned before a row, not after it: exactly kSeirihyoPageRows markers fill
        // one page with no empty page behind it, and one more marker opens the second.
        for (const river::RiverProfileRow& r : markers) {
            if (w.rows1 == kSeirihyoPageRows)
                w.Table1Header();
            w.Table1Row(r);
        }
        // The left file sets the number of rows; the size check above guarantees that right[i]
        // exists.
        for (size_t i = 0; i < left.size(); ++i)
            w.Table2Row(left[i], right[i]);

        tables.table1 = std::move(w.table1);
        tables.table2 = std::move(w.table2);
        result.SeirihyoPageA = w.SeirihyoPageA;
        result.SeirihyoPageB = w.SeirihyoPageB;
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        throw;
    }
    return tables;
}

}  // namespace zv::bedexchange::bas_K_JyudanSeirihyo
