/*
 * Turns a site's river station records and section results into the comma-separated lines of a
 * paged report, and writes them to a file. NenpoLines pairs the two inputs by position, and for
 * each station emits a marker row followed by blocks of four level rows. NenpoWriter collects the
 * lines and counts the blocks on the current page, and NenpoLines starts a new page from that
 * count. The lines are complete before any writing starts.
 */
#include "bas_K_Nenpo.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Hr.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "hydraulics/SectpropsNenpoFile.h"
#include "river/KDataFile.h"
#include "site/InstallationSettings.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::exchange::bas_K_Nenpo {

namespace {

namespace zt = zv::text;

// A number with `decimals` decimals, trimmed. The text is never cut: a value wider than
// the report's usual columns keeps all its digits.
std::string fixed(double value, int decimals)
{
    return zt::trimmed(zv::calc::fun_Dbl_Format2::Dbl_Format2(value, 24, decimals));
}
// CLng raises an error when the value does not fit; PrintMarkerRow turns that overflow into a
// message naming the marker.
std::string whole(double value) { return std::to_string(zt::CLng(value)); }
// A magnitude below `least` counts as not set and leaves the cell empty: 0.00005 gives nothing,
// while -0.5 is printed.
std::string fixedIfSet(double value, int decimals, double least = 0.0001)
{
    return std::fabs(value) >= least ? fixed(value, decimals) : std::string();
}

std::string joined(const std::vector<std::string>& cells)
{
    std::string out;
    // Empty cells keep their comma, so later columns stay in place. Nothing is quoted, so a cell
    // must not contain a comma itself.
    for (size_t i = 0; i < cells.size(); ++i)
        out += (i ? "," : "") + cells[i];
    return out;
}

// The cells of a marker row.
std::vector<std::string> markerCells(const zv::river::KDataRecord& r, double thalwegInterval, double leftInterval,
                                     double rightInterval)
{
    // The nineteen cells follow the columns of the title lines in PrintNenpoHeader; adding or
    // moving one means changing those lines too. Roughness gets a smaller threshold than the other
    // optional values because its figures are small.
    return {
        "距離標",
        whole(r.ThalwegTD),
        whole(thalwegInterval),
        fixed(r.PileSpacing, 3),
        fixed(r.LeftPileHead, 3),
        fixed(r.RightPileHead, 3),
        whole(r.LeftBankTD),
        whole(leftInterval),
        whole(r.RightBankTD),
        whole(rightInterval),
        std::to_string(zt::CInt(r.SectionWidth)),
        fixedIfSet(r.LeftLeveeHeight, 2),
        fixedIfSet(r.RightLeveeHeight, 2),
        fixedIfSet(r.PlanLeveeHeight, 2),
        fixedIfSet(r.PlanHWL, 2),
        std::fabs(r.PlanDischarge) >= 0.0001 ? whole(r.PlanDischarge) : std::string(),
        fixedIfSet(r.Roughness, 3, 0.000001),
        fixed(r.LowestBed, 2),
        fixedIfSet(r.PlanBed, 2),
    };
}

}  // namespace

YearMonth SplitYearMonth(double packed)
{
    // Year and month arrive packed in one number; the D and M parts of Hr fill the pair in that
    // order.
    const auto hr = zv::calc::sub_Hr::Hr(packed);
    return {hr.D, hr.M};
}

void NenpoWriter::PrintNenpoHeader(const std::string& planningBody, const std::string& eraName, int year, int month,
                                   const std::string& riverName)
{
    // The first year of an era has its own wording; later years are printed as plain numbers.
    const std::string yearText = year == 1 ? zv::site::eraYearText(1) : std::to_string(year);
    lines_.push_back(planningBody + ",,,河   床   年   報,,,,,,,," + eraName + " " + yearText + " 年 " +
                     std::to_string(month) + " 月  実  測       河川名     " + riverName + ",,,,,,,");
    lines_.push_back(",流    心,流    心,左右岸,左  岸,右  岸,左    岸,左    岸,右    岸,右    岸,,左    岸,右    岸,"
                     "計画築堤,計  画,計    画,計    画,最  低,計  画");
    lines_.push_back(",,,距離標,距離標,距離標,距 離 標,距 離 標,距 離 標,距 離 標,測量範囲,堤防天端,堤防天端,,,,,,");
    lines_.push_back(",逓加距離,区間距離,間距離,標  高,標  高,逓加距離,区間距離,逓加距離,区間距離,,標    高,標    高,"
                     "標    高,高水位,高水流量,粗度系数,河床高,河床高");
    // A header starts a page, so the block count restarts here while the page count runs on.
    NenpoBlockCount = 0;
    ++NenpoPageCount;
}

void NenpoWriter::PrintMarkerRow(const zv::river::KDataRecord& r, double thalwegInterval, double leftInterval,
                                 double rightInterval)
{
    // A distance, width or discharge beyond the report's whole numbers is no river's: said
    // naming the marker instead of the bare overflow.
    try {
        // The cells are all converted before the line is stored, so a failing value leaves no
        // partial row.
        lines_.push_back(joined(markerCells(r, thalwegInterval, leftInterval, rightInterval)));
    } catch (const zt::RuntimeError& e) {
        // Only an overflow is reworded; other errors pass on unchanged.
        if (e.number() != zt::err::Overflow)
            throw;
        throw zt::RuntimeError(e.number(), e.description() + "\n距離標 [ " + zt::trimmed(r.StationName) +
                                               " ] の値が大きすぎます。河川横断の結果を確かめてください。");
    }
}

void NenpoWriter::PrintLevelRows(const std::string& markerName, int& blockNo, const LevelTable& levels)
{
    static const char* const kTitles[4] = {"水  位", "河  積", "水面巾", "径  深"};
    // The row number also selects the figure within each level: 0 level, 1 area, 2 width, 3 depth.
    // The marker's name stands on the second row of its first block only.
    for (size_t row = 0; row < 4; ++row) {
        std::vector<std::string> cells = {row == 1 && blockNo == 0 ? zt::trimmed(markerName) : std::string(),
                                          kTitles[row]};
        for (const auto& level : levels)
            cells.push_back(level[row]);
        lines_.push_back(joined(cells));
    }
    // The caller's counter is advanced through the reference, which is how NenpoLines knows that a
    // later block continues the same station.
    ++blockNo;
}

std::string MissingResults(const std::filesystem::path& siteFolder)
{
    // The inputs are checked in this order and only the first absent one is named; an empty result
    // means both files were found.
    if (!zt::findFile(siteFolder, zv::river::kStationRecordFile))
        return "河川横断";
    if (!zt::findFile(siteFolder, zv::hydraulics::bas_SectpropsKeisan::kNenpoFile))
        return "断面特性";
    return {};
}

std::vector<std::string> NenpoLines(const std::filesystem::path& siteFolder, const NenpoHeader& header, int& pageCount)
{
    if (!zt::findFile(siteFolder, zv::river::kStationRecordFile))
        throw zv::text::RuntimeError(zv::text::err::FileNotFound, std::string(zv::river::kStationRecordFile) + " がありません。");
    const zv::river::KDataFile records(siteFolder);
    const std::vector<zv::hydraulics::NenpoStation> stations = zv::hydraulics::readSectpropsNenpo(siteFolder);
    // A marker without its station record would be reported with made-up values.
    if (stations.size() > static_cast<size_t>(records.count())) {
        // With 12 stations and 10 records, k is 10: stations[10] is the first one without a
        // record, and the message calls it number 11. Surplus records are accepted and simply not
        // reported.
        const size_t k = static_cast<size_t>(records.count());
        throw zv::text::RuntimeError(zv::text::err::InputPastEnd,
                               std::string(zv::river::kStationRecordFile) + " に距離標 [ " + zt::trimmed(stations[k].name) + " ] (" +
                                   std::to_string(k + 1) + " 番目) の記録がありません。");
    }

    NenpoWriter w;
    // Records are numbered from 1. Starting the previous distances from the first record makes the
    // first marker's intervals 0.
    const zv::river::KDataRecord first = records.get(1);
    double previousTD = first.ThalwegTD, previousLeft = first.LeftBankTD, previousRight = first.RightBankTD;
    const YearMonth ym = SplitYearMonth(header.yearMonth);
    auto pageHeader = [&] { w.PrintNenpoHeader(header.planningBody, header.eraName, ym.year, ym.month, header.riverName); };
    // The first header must precede any row and sets the block count for the page checks below.
    pageHeader();
    int k = 1;
    for (const zv::hydraulics::NenpoStation& station : stations) {
        const zv::river::KDataRecord r = records.get(k);
        // Checked before the marker row as well, so that a marker is not left at the foot of a
        // full page with its levels on the next.
        if (w.NenpoBlockCount >= kBlocksPerPage)
            pageHeader();
        w.PrintMarkerRow(r, r.ThalwegTD - previousTD, r.LeftBankTD - previousLeft, r.RightBankTD - previousRight);
        int blockNo = 0;
        // Each pass takes up to kLevelsPerBlock levels. A station without levels gets its marker
        // row alone, and the cells left over in a last short block stay empty.
        for (size_t start = 0; start < station.levels.size(); start += kLevelsPerBlock) {
            LevelTable table{};
            for (size_t i = 0; i < static_cast<size_t>(kLevelsPerBlock) && start + i < station.levels.size(); ++i) {
                const zv::hydraulics::NenpoLevel& lv = station.levels[start + i];
                // A marked level (such as the planned high water) is shown with 2 decimals.
                table[i] = {lv.remark.empty() ? lv.level : fixed(zt::Val(lv.level), 2), lv.area, lv.width,
                            fixed(lv.depth, 2)};
            }
            // A station with many blocks can fill the page midway, so the check is repeated for
            // each block. After a page turn above, the count is 0 and no second header follows.
            if (w.NenpoBlockCount >= kBlocksPerPage)
                pageHeader();
            // A continued block is set off by an otherwise empty marker row; the first block
            // already follows the real one.
            if (blockNo != 0)
                w.line("距離標,,,,,,,,,,,,,,,,,,");
            w.PrintLevelRows(station.name, blockNo, table);
            ++w.NenpoBlockCount;
        }
        // The next intervals are measured from this marker: distances of 100 and then 250 print
        // 150.
        previousTD = r.ThalwegTD, previousLeft = r.LeftBankTD, previousRight = r.RightBankTD;
        ++k;
    }
    pageCount = w.NenpoPageCount;
    return w.lines();
}

void WriteNenpoCsv(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines)
{
    zt::TextWriter csv(zt::sitePath(siteFolder, kCsvFile));
    for (const std::string& l : lines)
        csv.line(l);
    csv.close();
}

void WriteNenpoWithBook(const std::filesystem::path& siteFolder, const std::vector<std::string>& lines,
                        const zv::text::FileBytes& book)
{
    // The CSV and the book go into a single atomicWriteAll call instead of being written one after
    // the other.
    zt::atomicWriteAll({book, {zt::sitePath(siteFolder, kCsvFile), zt::linesBytes(lines)}});
}

int MakeNenpoCsv(const std::filesystem::path& siteFolder, const NenpoHeader& header)
{
    int pages = 0;
    // The lines are built before WriteNenpoCsv opens its file, so an error in the inputs leaves an
    // existing CSV untouched.
    WriteNenpoCsv(siteFolder, NenpoLines(siteFolder, header, pages));
    return pages;
}

}  // namespace zv::zorvatrine::exchange::bas_K_Nenpo
