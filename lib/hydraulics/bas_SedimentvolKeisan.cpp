/*
 * Computes the volume between neighbouring sections below each station's reference level, now and
 * at the previous survey, and writes it as a paged comma-separated table with a total row.
 * Calculate opens both inputs first, then takes one section and one marker per station, pairs them
 * by name and carries the distance and the two areas on to the next station. RowLine turns a Row
 * into text, and ResultTable prints it and counts rows and pages. A name mismatch, a bad area
 * range or a fault in the loop sets the shared AbortFlag and discards the new table.
 */
#include "hydraulics/bas_SedimentvolKeisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "river/bas_K_DataRead.h"
#include "river/bas_K_Hata.h"
#include "river/RivsectionKekkaFile.h"
#include "river/sub_K_Area.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdint>

namespace zv::hydraulics::bas_SedimentvolKeisan {

namespace {

using calc::sub_Marume::Marume;

// Empty fields keep their comma, so the columns stay in place: "a", "", "b" gives "a,,b". Nothing
// is quoted, so a field must not contain a comma itself.
std::string joined(const std::vector<std::string>& fields)
{
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
        line += (i ? "," : "") + fields[i];
    return line;
}

// Right-aligned in `width` columns; a longer text is kept whole, as a cut number would
// read as a wrong value.
std::string rightAligned(const std::string& s, int width) { return text::Space(width - text::fun_Str_Length::Str_Length(s)) + s; }

// A number with `decimals` decimals right-aligned in `width` columns; empty for 0.
std::string number(double value, int width, int decimals)
{
    // Zero leaves the cell blank, which is how quantities a row does not have, such as the mean
    // areas of the first section, disappear from the table.
    if (std::fabs(value) < 0.0001)
        return {};
    // Formatted in 40 columns and trimmed first, so that the narrow column width cannot cut the
    // number; 12.5 with width 8 and 2 decimals becomes three blanks and "12.50".
    return rightAligned(text::trimmed(calc::fun_Dbl_Format2::Dbl_Format2(value, 40, decimals)), width);
}

std::string whole(int32_t value) { return std::abs(value) < 1 ? std::string() : std::to_string(value); }

// Int(x) into a 32-bit integer; beyond its range the overflow fault.
int32_t toLong(double value)
{
    // Rounds down, not towards zero (-1.2 gives -2); callers add 0.5 to get the nearest whole
    // number. The range is tested before the cast, because casting a double outside it is
    // undefined.
    const double v = std::floor(text::checked(value));
    if (v < -2147483648.0 || v > 2147483647.0)
        throw text::RuntimeError::of(text::err::Overflow);
    return static_cast<int32_t>(v);
}

// A sum or difference of volumes, which the table holds in 32 bits.
int32_t long32(int64_t value)
{
    // Callers widen one operand to 64 bits, so the sum cannot wrap before this test: 2000000000 +
    // 500000000 arrives intact and raises Overflow.
    if (value < INT32_MIN || value > INT32_MAX)
        throw text::RuntimeError::of(text::err::Overflow);
    return static_cast<int32_t>(value);
}

// A name as the pairing compares it: without leading blanks, cut or padded to ten
// characters.
std::string pairingName(std::string_view name)
{
    // " No.1" and "No.1" both become "No.1" padded to ten characters; a name of blanks only
    // becomes ten blanks.
    const size_t first = name.find_first_not_of(' ');
    return route::fitCharacters(first == std::string_view::npos ? std::string_view() : name.substr(first), 10);
}

}  // namespace

// No month gives eight blanks, the width of two digits, 年, two digits and 月 when a kanji takes two
// columns.
std::string MonthText(double yearMonth)
{
    if (yearMonth < 0.0001)
        return std::string(8, ' ');
    const calc::sub_Hr::Result r = calc::sub_Hr::Hr(yearMonth);
    auto two = [](int value) {
        std::string s = std::to_string(value);
        if (s.size() > 2)
            s.resize(2);
        return text::padLeft(s, 2);
    };
    return two(r.D) + "年" + two(r.M) + "月";
}

// The two rows of column titles have eighteen fields, the last one empty, in the order RowLine
// writes them; a column added or moved in one must be changed in the other. The last title reads
// downwards: the previous month, then "と の 差".
std::vector<std::string> PageHeaderLines(const std::string& suikei, const std::string& sisen,
                                         const std::string& previousMonth, const std::string& currentMonth)
{
    const std::string& P = previousMonth;
    const std::string& C = currentMonth;
    return {
        ",,,,,,,,\u3000成\u3000\u3000\u3000\u3000果\u3000\u3000\u3000\u3000表\u3000,,,,,,,,,",
        ",水系名," + suikei + ",,支川（ダム）名,," + sisen + ",,測量年月日,," + C + ",,求積方法,,座標求積法,,,",
        ",,,,,,,,,,,,,,,,（＋）堆積,",
        ",,,,,,,,,,,,,,,,（－）浸食,",
        joined({"距 離 標 ", "基準標高", "杭  頭  標  高", "", "最 低 河 床 高", "", "平 均 河 床 高", "", "水面幅",
                "断\u3000 面\u3000 積", "", "平 均 断 面 積", "", "距 離", "基準標高よりの体積", "", P, ""}),
        joined({"", "", "左\u3000岸", "右\u3000岸", P, C, P, C, "", P, C, P, C, "", P, C, "と の 差", ""}),
    };
}

std::string RowLine(int usePrevious, const Row& r)
{
    std::string distance;
    if (r.kind == TotalRow)
        distance = "合計";
    else if (std::abs(r.distance) >= 1)
        distance = rightAligned(std::to_string(r.distance), 4);
    // The first section has no volume and so no difference. Elsewhere, the total row included, a
    // difference of 0 is written as "0", while a volume of 0 is left blank.
    const bool showDifference = usePrevious == 1 && r.kind != FirstSection;
    return joined({text::trimmed(r.name), number(r.reference, 8, 2), number(r.leftPile, 9, 3),
                   number(r.rightPile, 9, 3), number(r.lowestPrevious, 8, 2), number(r.lowestCurrent, 8, 2),
                   number(r.meanBedPrevious, 8, 2), number(r.meanBedCurrent, 8, 2), number(r.width, 6, 2),
                   number(r.areaPrevious, 9, 1), number(r.areaCurrent, 9, 1), number(r.meanAreaPrevious, 9, 1),
                   number(r.meanAreaCurrent, 9, 1), distance, whole(r.volumePrevious), whole(r.volumeCurrent),
                   showDifference ? std::to_string(r.difference) : std::string(), ""});
}

// Starts the row count afresh and counts the page. The page limit is not tested here or in
// PrintRow; the caller does that.
void ResultTable::PrintPageHeader(const std::string& suikei, const std::string& sisen,
                                  const std::string& previousMonth, const std::string& currentMonth)
{
    for (const std::string& l : PageHeaderLines(suikei, sisen, previousMonth, currentMonth))
        out_.line(l);
    PageRowCount = 0;
    ++PageCount;
}

void ResultTable::PrintRow(int usePrevious, const Row& row)
{
    out_.line(RowLine(usePrevious, row));
    ++PageRowCount;
}

RunResult Calculate(const std::filesystem::path& siteFolder, int usePrevious, const std::string& suikei,
                    const std::string& sisen, double currentYearMonth)
{
    auto& g = site::gs();
    // The flag is shared by the whole program, so one left from an earlier run is cleared first.
    g.AbortFlag = 0;
    RunResult result;
    if (!text::findFile(siteFolder, river::kSectionResultFile)) {
        g.AbortFlag = 1;
        result.missingResults = true;
        return result;
    }
    // Both inputs and the month texts are read before the table is touched: a file that
    // cannot be read at all leaves the old table as it was.
    std::optional<river::SectionResultReader> results;
    std::optional<SedimentvolDataReader> data;
    std::string P, C;
    try {
        results.emplace(siteFolder);
        data.emplace(siteFolder);
        double previousYM = data->previousYearMonth();
        // Any choice other than 1 drops the previous month, and a missing previous month drops the
        // choice, so usePrevious is 0 or 1 from here on and the titles show blanks for the month
        // when it is 0. The caller gets the choice that took effect.
        if (usePrevious != 1)
            previousYM = 0;
        if (previousYM < 0.0001)
            usePrevious = 0;
        result.usePrevious = usePrevious;
        P = MonthText(previousYM);
        C = MonthText(currentYearMonth);
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        throw;
    }
    text::TextWriter csv(text::sitePath(siteFolder, kResultFile));
    ResultTable table(csv);
    try {
        table.PrintPageHeader(suikei, sisen, P, C);
        int kind = FirstSection;
        double precedingTD = 0, precedingPrevious = 0, precedingCurrent = 0;
        int32_t sumPrevious = 0, sumCurrent = 0, sumDifference = 0;
        // Opens a new page only when a row is waiting for it, so no page is left with titles
        // alone. The total row goes through here too and may stand on a page of its own.
        auto rowWithPaging = [&](const Row& row) {
            if (table.PageRowCount >= kRowsPerPage)
                table.PrintPageHeader(suikei, sisen, P, C);
            table.PrintRow(usePrevious, row);
        };
        for (;;) {
            const std::optional<river::SectionStationHeader> h = results->nextHeader();
            // The end of the section results ends the table; markers still left in the sediment
            // data are not looked at.
            if (!h || h->name.empty()) {
                Row total;
                total.kind = TotalRow;
                total.volumePrevious = sumPrevious;
                total.volumeCurrent = sumCurrent;
                total.difference = sumDifference;
                rowWithPaging(total);
                break;
            }
            // One marker is taken per station, so both files must list the stations in the same
            // order. One missing in the middle would pair the later sections with the wrong
            // markers; the name test below stops at the first such pair.
            const SedimentvolMarker marker = data->next(usePrevious != 0);
            const std::string station = pairingName(h->name);
            const std::string markerName = pairingName(marker.name);
            if (station != markerName) {
                g.AbortFlag = 1;
                result.stop = Message{"データエラー", "河床データ 測点[ " + station + " ]\n堆砂データ 測点[ " + markerName +
                                                          " ]\n\nが対応しない !!"};
                break;
            }
            const river::bas_K_DataRead::StationPoints st = river::bas_K_DataRead::K_DataRead(h->name, *results);
            const std::string hata = river::bas_K_Hata::K_Hata(h->name, st.nHata1, st.nHata2);
            if (!hata.empty()) {
                g.AbortFlag = 1;
                result.stop = Message{river::bas_K_Hata::kTitle, hata};
                break;
            }
            const double H = marker.reference;
            // Distances are accumulated along the river, so the length between two sections is
            // their difference. It is not used for the first section, which has none before it.
            const double L = h->addedDistance - precedingTD;
            const river::sub_K_Area::WettedSection w = river::sub_K_Area::K_Area(st.dXY, st.nHata1, st.nHata2, H, st.dsaisin);

            Row row;
            row.kind = kind;
            row.name = station;
            row.reference = H;
            row.leftPile = st.dLP;
            row.rightPile = st.dRP;
            row.lowestPrevious = marker.lowestBed;
            row.lowestCurrent = st.dsaisin;
            row.meanBedPrevious = marker.meanBed;
            row.meanBedCurrent = w.HD;
            row.width = w.B;
            row.areaPrevious = marker.area;
            // Rounded before it enters the means, so they can be checked against the printed
            // areas.
            row.areaCurrent = Marume(w.A, 1);
            if (kind == FirstSection) {
                table.PrintRow(usePrevious, row);
                kind = FollowingSection;
            } else {
                // The mean of two one-decimal areas can end exactly in 5 at the second decimal,
                // which a double may hold slightly too low; the 1e-10 lifts it over the half.
                // Areas 10.1 and 10.2 give 10.15 and so 10.2.
                row.meanAreaPrevious = Marume((row.areaPrevious + precedingPrevious) * 0.5 + 1e-10, 1);
                row.meanAreaCurrent = Marume((row.areaCurrent + precedingCurrent) * 0.5 + 1e-10, 1);
                // The volume uses the exact length, not the printed one: 10.2 over 19.6 m is
                // 199.92, so 200, while the distance column shows 20.
                const double volumePrevious = Marume(row.meanAreaPrevious * L, 0);
                const double volumeCurrent = Marume(row.meanAreaCurrent * L, 0);
                row.distance = toLong(L + 0.5);
                // The value is whole already; the 0.5 keeps the rounding down in toLong from
                // losing a unit if it lies a hair below.
                row.volumePrevious = toLong(volumePrevious + 0.5);
                row.volumeCurrent = toLong(volumeCurrent + 0.5);
                // Previous minus current: less room below the reference level means deposit, so
                // 500 before and 460 now gives +40, matching the signs in the page header.
                if (usePrevious == 1)
                    row.difference = long32(int64_t{row.volumePrevious} - row.volumeCurrent);
                rowWithPaging(row);
                // Adds the rounded volumes, so the total equals the sum of the printed rows. A sum
                // beyond 32 bits raises Overflow, which discards the table.
                sumPrevious = long32(int64_t{sumPrevious} + row.volumePrevious);
                sumCurrent = long32(int64_t{sumCurrent} + row.volumeCurrent);
                sumDifference = long32(int64_t{sumDifference} + row.difference);
            }
            // Carried over only after the row is finished, as the mean areas and the length above
            // still need the values of the station before.
            precedingTD = h->addedDistance;
            precedingPrevious = row.areaPrevious;
            precedingCurrent = row.areaCurrent;
        }
    } catch (const text::RuntimeError&) {
        // A fault part way replaces no table: the one of the run before stays.
        g.AbortFlag = 1;
        csv.discard();
        throw;
    }
    if (result.stop) {
        // So does a stop: no table of the rows before it.
        csv.discard();
        return result;
    }
    csv.close();
    result.PageCount = table.PageCount;
    return result;
}

}  // namespace zv::hydraulics::bas_SedimentvolKeisan
