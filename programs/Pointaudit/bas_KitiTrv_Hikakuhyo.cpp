/*
 * Turns the records of the last check calculation into a ruled, paged text table.
 * WriteComparisonTable reads them through readCheckRecords, has ComparisonTableLines lay out the
 * rows and writes the result. The layout state sits in Table: the lines gathered so far, the rows
 * on the current page and the number of the next page head. Every page has to be opened with
 * PrintComparisonHead, because the page breaks and the rules between rows depend on the row count
 * it resets.
 */
#include "bas_KitiTrv_Hikakuhyo.h"

#include "bas_KitiTrv_Keisan.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Str_Hms.h"
#include "control/files/PointNames.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::pointaudit::bas_KitiTrv_Hikakuhyo {

namespace {

using control::Name10;
using text::Space;

const std::string kIndent = Space(11);
const char* const kTopBorder =
    "┏━━━━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━━━┯━━━━━━━━┓";
const char* const kGroupHeads =
    "┃           測              点           │            距          離            │           水     平     角       "
    "    │           高     低     差           │                ┃";
const char* const kGroupRule =
    "┠────────────────────┼────┬────┬────┬────┼─────┬─────┬───┬───┼────┬────┬────┬────┤   摘      要   ┃";
const char* const kColumnHeads =
    "┃ 後視点        観測点        前視点     │ 測定値 │ 計算値 │ 較  差 │ 許容値 │ 測 定 値 │ 計 算 値 │較  差│許容値│ 測定値 "
    "│ 計算値 │ 較  差 │ 許容値 │                ┃";
const char* const kRowRule =
    "┠────────────────────┼────┼────┼────┼────┼─────┼─────┼───┼───┼────┼────┼────┼────┼────────┨";
const char* const kUnits =
    "┃                                        │    m   │    m   │    m   │    m   │  ° ′ ″│  ° ′ ″│    ″│    ″│    m   "
    "│    m   │    m   │    m   │                ┃";
const char* const kEmptyRow =
    "┃                                        │        │        │        │        │          │          │      │      │        "
    "│        │        │        │                ┃";
const char* const kBottomBorder =
    "┗━━━━━━━━━━━━━━━━━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━┷━━━━━┷━━━┷━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━━━━┛";

std::string F83(double v) { return calc::fun_Dbl_Format2::Dbl_Format2(v, 8, 3); }
std::string Right(const std::string& s, int w) { return text::fun_Str_Format::Str_Format(s, w, 1); }

class Table {
public:
    std::vector<std::string> lines;
    int rowsOnPage = 0;
    int pageNo = 1;

    void fixed(const char* rule) { lines.push_back(kIndent + rule); }
    void PrintComparisonHead()
    {
        lines.insert(lines.end(), {"", "", ""});
        lines.push_back(Space(83) + "既   設   基   準   点   の   点   検" + Space(65) + "Page" +
                        Right(std::to_string(pageNo), 4));
        lines.push_back("");
        for (const char* l : {kTopBorder, kGroupHeads, kGroupRule, kColumnHeads, kRowRule, kUnits})
            fixed(l);
        // The row count starts afresh while the page number runs on: the first head says 1, the
        // next 2.
        rowsOnPage = 0;
        ++pageNo;
    }
};

}  // namespace

CheckRecords readCheckRecords(const std::filesystem::path& file)
{
    // The settings row (S1, S2, A, V), then a row a record of its 13 items; blank lines
    // are passed over.
    auto in = text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    CheckRecords out;
    // S1 and V come back holding -100 where the calculation wrote its marker, and the table
    // compares them with kBlank.
    const text::LineItems head = in.row(4, "見出し");
    out.S1 = static_cast<int16_t>(head.integer(0));
    out.S2 = static_cast<int16_t>(head.integer(1));
    out.A = static_cast<int16_t>(head.integer(2));
    out.V = static_cast<int16_t>(head.integer(3));
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        // The item order is the one WriteRecord of the calculation uses, so a change to either
        // side needs the same change to the other.
        const text::LineItems items = in.row(13);
        CheckRecord r;
        r.backsight = items.name(0);
        r.station = items.name(1);
        r.target = items.name(2);
        r.Sm = items.plainNumber(3);
        r.Sc = items.plainNumber(4);
        r.dS = items.plainNumber(5);
        r.distanceTolerance = items.plainNumber(6);
        r.observedAngle = items.plainNumber(7);
        r.computedAngle = items.plainNumber(8);
        r.dA = items.longInteger(9);
        r.measuredDh = items.plainNumber(10);
        r.computedDh = items.plainNumber(11);
        r.dV = items.plainNumber(12);
        out.records.push_back(std::move(r));
    }
    return out;
}

std::vector<std::string> ComparisonTableLines(const CheckRecords& t)
{
    Table table;
    table.PrintComparisonHead();
    const bool heightCheck = t.V != bas_KitiTrv_Keisan::kBlank;
    int index = 1;
    for (const CheckRecord& r : t.records) {
        // A full page is closed only when another record follows: record 18 finds 17 rows and
        // opens page 2, while exactly 17 records leave no empty page behind.
        if (table.rowsOnPage > kRowsPerPage - 1) {
            table.fixed(kBottomBorder);
            table.lines.push_back("\f");
            table.PrintComparisonHead();
        } else if (table.rowsOnPage != 0) {
            table.fixed(kRowRule);
        }
        // Both angles under 0.0001 degrees (0.36 seconds) mark the direction the angles start
        // from. It has nothing to compare, so dashes replace its difference and tolerance.
        const bool reference = r.observedAngle < 0.0001 && r.computedAngle < 0.0001;
        const std::string dA = reference ? "   --" : Right(std::to_string(r.dA), 5);
        const std::string A = reference ? "   --" : Right(std::to_string(t.A), 5);
        // With the height check off both heights are recorded as -100 and would print as -100.000
        // if they were not blanked here.
        const auto height = [&](double v) { return heightCheck ? F83(v) : Space(8); };
        // A ratio tolerance changes from row to row, so its rule is noted once, beside the first
        // record of the whole table: an S2 of 10000 reads S/10000.
        const std::string remarks = t.S1 == bas_KitiTrv_Keisan::kBlank && index == 1
                                        ? text::fun_Str_Format::Str_Format(" 距離：S/" + std::to_string(t.S2), 16, 0)
                                        : Space(16);
        const std::string values = F83(r.Sm) + "│" + F83(r.Sc) + "│" + F83(r.dS) + "│" + F83(r.distanceTolerance) + "│" +
                                   calc::sub_Str_Hms::Str_Hms(r.observedAngle) + "│" +
                                   calc::sub_Str_Hms::Str_Hms(r.computedAngle) + "│" + dA + " │" + A + " │" +
                                   height(r.measuredDh) + "│" + height(r.computedDh) + "│" + height(r.dV) + "│" +
                                   height(t.V / 1000.0) + "│" + remarks + "┃";
        // A sight to the backsight itself names two points, the others three. With names of ten
        // columns and marks of two, both forms take 40 columns (1+10+4+10+15 and
        // 1+10+4+10+4+10+1), which keeps the vertical rules in line.
        if (r.target == r.backsight)
            table.lines.push_back(kIndent + "┃ " + Name10(r.backsight) + " ← " + Name10(r.station) + Space(15) + "│" +
                                  values);
        else
            table.lines.push_back(kIndent + "┃ " + Name10(r.backsight) + " ～ " + Name10(r.station) + " → " +
                                  Name10(r.target) + " │" + values);
        ++index;
        ++table.rowsOnPage;
    }
    if (table.rowsOnPage <= kRowsPerPage - 1) {
        // Pads the last page to 17 rows: 5 records are followed by 12 empty rows.
        for (int n = 0; n < 20 && table.rowsOnPage <= kRowsPerPage - 1; ++n) {
            table.fixed(kRowRule);
            table.fixed(kEmptyRow);
            ++table.rowsOnPage;
        }
    }
    table.fixed(kBottomBorder);
    return table.lines;
}

void WriteComparisonTable(const std::filesystem::path& siteFolder)
{
    // Reading comes first, so a missing or cut records file ends the call before a writer for the
    // table exists.
    const CheckRecords records = readCheckRecords(siteFolder / bas_KitiTrv_Keisan::kRecordFile);
    text::TextWriter out(siteFolder / kTableFile);
    out.line();
    for (const auto& l : ComparisonTableLines(records))
        out.line(l);
    out.close();
}

}  // namespace zv::pointaudit::bas_KitiTrv_Hikakuhyo
