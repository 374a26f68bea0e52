/*
 * Lays out the cross-section results as printed pages, with new pages for each station.
 * stationRows turns the points of a station into table rows, adding a second row under a pile;
 * SeikaLines cuts these rows into pages of two columns and puts pageHead on each. The page number
 * is program-wide state that moves on with each head, so building the table twice gives different
 * numbers unless the counter is set back.
 */
#include "bas_RoadsectionSeika.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "route/bas_RD_Kigou.h"
#include "site/Globals.h"
#include "site/PageHeader.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"

#include <cmath>

namespace zv::roadsection::bas_RoadsectionSeika {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

const std::string kIndent(10, ' ');
const std::string kColumnHead = "No 地 点    距 離      地盤高  備  考";

// One row of the page table: No (3), point (6), offset (8), ground height (11), remark (15).
struct Row {
    // The defaults are blanks of full column width, so a cell left unset keeps the later columns
    // in line. The pile names are three full-width characters, which fill the same 6 columns.
    std::string no = std::string(3, ' ');
    std::string point = std::string(6, ' ');
    std::string offset = std::string(8, ' ');
    std::string ground = std::string(11, ' ');
    std::string remark = std::string(15, ' ');
    std::string text() const { return no + " " + point + offset + " " + ground + "  " + remark; }
};

bool isPile(const route::RoadsectionPoint& p) { return std::abs(p.second) > 0.0001; }

void pageHead(std::vector<std::string>& out, const std::string& routeLine, int pointNo,
              const route::RoadsectionStation& s)
{
    // The number is printed before the counter advances, so the first page carries the counter's
    // value on entry.
    out.push_back(site::pageNumberLine(site::gs().PageNo));
    out.emplace_back();
    site::advancePage();
    out.push_back(std::string(44, ' ') + "　  横  断  測  量  成　果　表");
    out.push_back(kIndent + "路線名：" + routeLine);
    std::string station = kIndent + "測点名 [ " + text::fun_Str_Format::Str_Format(s.name, 13, 0);
    // The added distance heads the station's first page only.
    station += pointNo == 1 ? " ]   追加距離 =" + calc::fun_Dbl_Format::Dbl_Format(s.added, 12, 3) : std::string(" ]");
    out.push_back(station);
    out.emplace_back();
}

// The rows of one station: each point, and under a pile its pile-head height.
std::vector<Row> stationRows(const route::RoadsectionStation& s, std::vector<bool>& pileRow)
{
    std::vector<Row> rows;
    int no = 1;
    for (const route::RoadsectionPoint& p : s.points) {
        Row r;
        r.no = text::fun_Str_Format::Str_Format(std::to_string(no++), 3, 1);
        r.offset = Dbl_Format2(p.offset, 8, 3);
        r.ground = Dbl_Format2(p.ground, 11, 3);
        if (isPile(p)) {
            // A pile's code is its head height's: the pile needs no remark.
            r.point = std::abs(p.offset) < 0.0001 ? "中心杭" : "方向杭";
            rows.push_back(r);
            pileRow.push_back(true);
            Row head;
            // "TH=" and 8 places for the height make up the 11 columns of the ground height.
            head.ground = "TH=" + Dbl_Format2(p.second, 8, 3);
            rows.push_back(head);
            pileRow.push_back(false);
        } else {
            r.remark = text::fun_Str_Format::Str_Format(route::bas_RD_Kigou::CodeLabel(p.code), 15, 0);
            rows.push_back(r);
            pileRow.push_back(false);
        }
    }
    return rows;
}

}  // namespace

std::vector<std::string> SeikaLines(const route::RoadsectionResults& results)
{
    std::vector<std::string> out{""};
    for (const route::RoadsectionStation& s : results.stations) {
        std::vector<bool> pileRow;
        const std::vector<Row> rows = stationRows(s, pileRow);
        size_t first = 0;
        int pointNo = 1;
        // The body runs before the test, so a station without points still gets a page with its
        // head.
        do {
            // A page takes up to 88 rows, but a pile never takes the last one: its
            // head-height row would fall off the page, so both go on the next.
            size_t end = std::min(rows.size(), first + kPageRows);
            // Example: of 100 rows the first page would take 0 to 87; if row 87 is a pile, end
            // drops to 87 and the pile opens the next page with its head height. The test against
            // first + 1 keeps at least one row on the page, so the loop moves on.
            if (end < rows.size() && end > first + 1 && pileRow[end - 1])
                --end;
            pageHead(out, results.routeLine, pointNo, s);
            const size_t filled = end - first;
            out.push_back(kIndent + " " + kColumnHead +
                          (filled > static_cast<size_t>(kColumnRows) ? std::string(14, ' ') + kColumnHead : ""));
            const size_t lines = std::min<size_t>(filled, kColumnRows);
            const Row blank;
            for (size_t r = 0; r < lines; ++r) {
                const Row& right = r + kColumnRows < filled ? rows[first + r + kColumnRows] : blank;
                // With 50 rows on the page, rows 0 to 5 get rows 44 to 49 beside them, and rows 6
                // to 43 get the blank.
                out.push_back(kIndent + rows[first + r].text() + "    " + right.text());
            }
            out.emplace_back("\f");
            for (size_t r = first; r < end; ++r)
                if (rows[r].no != blank.no)
                    ++pointNo;
            first = end;
        } while (first < rows.size());
    }
    return out;
}

bool MakeSeikaTable(const std::filesystem::path& siteFolder)
{
    const std::optional<route::RoadsectionResults> results = route::readRoadsectionResults(siteFolder);
    if (!results)
        return false;
    text::atomicWriteLines(text::sitePath(siteFolder, kSeikaFile), SeikaLines(*results));
    return true;
}

}  // namespace zv::roadsection::bas_RoadsectionSeika
