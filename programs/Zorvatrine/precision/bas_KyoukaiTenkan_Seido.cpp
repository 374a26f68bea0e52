/*
 * Turns the hand-over file of the calculation into the ruled precision-control table. TenkanSeido
 * first takes the whole file through readHandOver, which refuses malformed rows, and then fills
 * one page of entries at a time and prints it, with LegTolerance giving the limit for each leg.
 * Legs over their limit are starred in the table and named in the result list. The hand-over file
 * is removed at the end whether or not the table succeeded, so a new table needs a new
 * calculation.
 */
#include "bas_KyoukaiTenkan_Seido.h"

#include "calc/fun_Dbl_Format.h"
#include "site/bas_Seido_TitlePrint.h"
#include "site/Globals.h"
#include "TenkanKinds.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <array>
#include <cmath>
#include <filesystem>

namespace zv::zorvatrine::precision::bas_KyoukaiTenkan_Seido {

namespace {

namespace zs = zv::site;
using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::text::Space;

constexpr const char* kClassFlat = "平地";
constexpr const char* kClassMountain = "山地";

// The order matters: the fifth line, kHead[4], is also printed as the rule between two rows of the
// table.
const char* const kHead[] = {
    "   ┏━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━━━━━┯━━━━━━━━┳━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━━━━━┯━━━━━━━━┓",
    "   ┃                                  │       水  平  位  置（  距  離  ）       │                ┃                                  │       水  平  位  置（  距  離  ）       │                ┃",
    "   ┃         測            点         ├─────┬─────┬────┬────┤   摘      要   ┃         測            点         ├─────┬─────┬────┬────┤   摘      要   ┃",
    "   ┃                                  │ 計 算 値 │ 測 定 値 │ 較  差 │許容範囲│                ┃                                  │ 計 算 値 │ 測 定 値 │ 較  差 │許容範囲│                ┃",
    "   ┠─────────────────┼─────┼─────┼────┼────┼────────╂─────────────────┼─────┼─────┼────┼────┼────────┨",
    "   ┃                                  │     m    │     m    │   m    │   m    │                ┃                                  │　　 m　  │　　 m　　│　 m　　│　 m　　│                ┃",
};
constexpr const char* kBottom =
    "   ┗━━━━━━━━━━━━━━━━━┷━━━━━┷━━━━━┷━━━━┷━━━━┷━━━━━━━━┻━━━━━━━━━━━━━━━━━┷━━━━━┷━━━━━┷━━━━┷━━━━┷━━━━━━━━┛";

// The six texts of one entry, blank until a leg fills them.
using Entry = std::array<std::string, 6>;
// The widths are those of the filled texts, so unused entries keep the frame aligned. The first is
// 33 columns: two names of 15 and the three columns of the mark between them.
Entry blankEntry() { return {Space(33), Space(9), Space(9), Space(7), Space(7), Space(16)}; }

// Tests the reduced distance P, which the calculation sets to -10 for a leg without a measurement.
bool unmeasured(double P) { return std::abs(P + 10.0) <= 0.0001; }

// Joins the entries of the left and right half into one printed line.
std::string rowLine(const Entry& l, const Entry& r)
{
    return "   ┃ " + l[0] + "│" + l[1] + " │" + l[2] + " │" + l[3] + " │" + l[4] + " │" + l[5] + "┃ " + r[0] + "│" +
           r[1] + " │" + r[2] + " │" + r[3] + " │" + r[4] + " │" + r[5] + "┃";
}

}  // namespace

// At the threshold the fixed limit and the ratio meet: 30 m / 3000 and 20 m / 2000 are both 10 mm.
// For kind 1 and "山地", 15 m gives the fixed 20 mm and 35 m gives 35 mm with the remark "山地
// 1/1000".
Tolerance LegTolerance(int kind, const std::string& classText, double S)
{
    const bool route = kind == 3 || kind == 4;
    const bool mountain = classText == kClassMountain;
    const double threshold = route ? 30.0 : 20.0;
    // The fixed limits lie a hair above the whole millimetre, so the cut below yields 10, 15 or 20
    // and cannot slip to the millimetre beneath.
    double fixed = 0.0100001;
    int ratio = route ? 3000 : 2000;
    if (mountain) {
        fixed = route ? 0.01500001 : 0.0200001;
        ratio = route ? 2000 : 1000;
    }
    Tolerance t;
    double tolerance = fixed;
    t.classText = classText;
    if (S >= threshold) {
        tolerance = S / ratio;
        t.classText += " 1/" + std::to_string(ratio);
    }
    // Cut to whole millimetres; the nudge keeps 45 / 2000 * 1000 = 22.4999... at 22 and
    // 40 / 2000 * 1000 = 19.9999... at 20.
    t.mm = static_cast<int>(std::floor(tolerance * 1000.0 + 1e-9));
    return t;
}

HandOver readHandOver(const std::filesystem::path& file)
{
    constexpr std::string_view kLegs = "境界点間の較差";
    auto in = zv::text::RowReader::fromFile(file);
    HandOver handOver;
    const zv::text::LineItems head = in.row(1, "路線名");
    (void)head.name(0);
    handOver.routeName = head.raw(0);
    for (;;) {
        // Looked at before row() consumes the line, because an empty line and a line of empty
        // items both have a blank first item afterwards.
        const bool blankLine = zv::text::trimmed(in.peek()).empty();
        const zv::text::LineItems row = in.row(0, kLegs);
        // The end line is one of empty items (",,,,,,"); a line with nothing on it is no
        // end, and would drop the legs after it without a word.
        if (blankLine && !in.atEnd())
            throw row.error("（空の行があります）");
        // Reading stops at this line; whatever follows it in the file is not looked at.
        if (row.size() == 0 || zv::text::trimmed(row.raw(0)).empty())
            return handOver;   // the end line
        row.require(5);   // a leg without a class ends after its difference
        // The names as written (padded to their 15 columns), once checked as names.
        (void)row.name(0);
        (void)row.name(1);
        // A leg without a class gets an empty text, to which LegTolerance applies the flat-land
        // limits.
        HandOverLeg leg{row.raw(0), row.raw(1), row.plainNumber(2), row.plainNumber(3), row.plainNumber(4),
                        row.size() > 5 ? row.name(5) : std::string()};
        // The table compares the difference in whole millimetres held in 32 bits.
        if (!(std::abs(leg.d) * 1000.0 < 2147483647.0))
            throw row.error("（較差「" + row.text(4) + "」が大きすぎます）");
        handOver.legs.push_back(std::move(leg));
    }
}

Outcome TenkanSeido(int kind, int roundMode)
{
    Outcome out;
    auto& g = zs::gs();
    const auto handOverFile = zs::siteFolder() / TenkanSaveFile;
    try {
        const TenkanKindInfo* info = tenkanKind(kind);
        if (!info)
            throw zv::text::RuntimeError::of(zv::text::err::InvalidCall);
        // Every leg is read and checked before the table is begun.
        const HandOver handOver = readHandOver(handOverFile);
        g.PageNo = 1;
        out.lines.push_back(info->seidoHeading);
        zv::text::TextWriter table(zs::siteFolder() / info->seidoTable);
        out.lines.push_back("");
        size_t next = 0;
        table.line();
        const std::string& routeName = handOver.routeName;

        bool ended = false;
        // Runs at least once, so a hand-over file without legs still yields a framed page. 40 legs
        // take two pages: 28 on the first and 12 of the 32 places on the second.
        do {
            // The first page also carries the title block and therefore has two rows fewer. The
            // number is taken here, before PageNo is advanced further down.
            const int rows = g.PageNo == 1 ? 14 : 16;
            // The first half of the entries is the left side of the page and the second half the
            // right side, so legs run down the left side before the right. On page one, entry 0 is
            // printed beside entry 14.
            std::vector<Entry> entries(static_cast<size_t>(2 * rows), blankEntry());
            // The page title: four empty lines, the title with the page number, an empty
            // line; the first page adds the title block.
            for (int k = 0; k < 4; ++k)
                table.line();
            table.line(std::string(info->seidoTitleLine) + zv::text::padLeft(std::to_string(g.PageNo), 4));
            table.line();
            if (g.PageNo == 1)
                zs::bas_Seido_TitlePrint::Seido_TitlePrint(table, "路線名", routeName, info->workAmount);
            // Advanced only after the title line and the first-page block, which both depend on
            // the number of the page being printed.
            ++g.PageNo;
            for (const char* head : kHead)
                table.line(head);

            for (Entry& entry : entries) {
                if (next >= handOver.legs.size()) {
                    ended = true;
                    break;
                }
                const HandOverLeg& leg = handOver.legs[next++];
                const double S = leg.S;
                const double P = leg.P;
                const double d = leg.d;
                entry[0] = zv::text::fun_Str_Format::Str_Format(leg.from, 15, 0) + "～ " + zv::text::fun_Str_Format::Str_Format(leg.to, 15, 0);
                entry[1] = Dbl_Format(S, 9, 3);
                entry[2] = Dbl_Format(P, 9, 3);
                entry[3] = Dbl_Format(d, 7, 3);
                const Tolerance tol = LegTolerance(kind, leg.classText, S);
                entry[4] = Dbl_Format(tol.mm * 0.001, 7, 3);
                // Without a measurement there is nothing to compare: the texts set above are
                // overwritten, and the continue keeps the leg from being judged against a
                // tolerance.
                if (unmeasured(P)) {
                    entry[2] = " 測定不能";
                    entry[3] = Space(7);
                    entry[4] = Space(7);
                    entry[5] = Space(16);
                    continue;
                }
                // The comparison is made in whole millimetres on both sides, so binary residue in
                // d cannot push a leg over its limit. A difference of 10 mm passes a limit of 10
                // mm, and 11 mm is marked.
                const long dMm = zv::text::CLng(std::abs(d) * 1000.0);
                // Two blanks hold the place of the star, so the classes line up whether or not a
                // leg is marked. The longest remark built from the two classes, such as "  山地
                // 1/1000", takes 13 of the 16 columns.
                std::string remark = "  " + tol.classText;
                if (dMm > tol.mm) {
                    remark = "* " + tol.classText;
                    out.overTolerance = true;
                    out.lines.push_back(zv::text::fun_Str_Format::Str_Format(leg.from, 15, 0) + " ～ " + zv::text::fun_Str_Format::Str_Format(leg.to, 15, 0) + "制限超過");
                }
                entry[5] = zv::text::fun_Str_Format::Str_Format(remark, 16, 0);
            }
            for (int r = 0; r < rows; ++r) {
                table.line(rowLine(entries[static_cast<size_t>(r)], entries[static_cast<size_t>(r + rows)]));
                // No rule follows the last row, because kBottom closes the frame there.
                if (r + 1 < rows)
                    table.line(kHead[4]);
            }
            table.line(kBottom);
            table.line(Space(40) + (roundMode == 1 ? "* 計算値は四捨五入表示" : "* 計算値は切り捨て表示"));
            table.line("\f");
        } while (!ended);
        table.close();
        if (out.overTolerance)
            out.lines.insert(out.lines.end(), {"", "   データを再チェックしてください。", ""});
        else
            out.lines.insert(out.lines.end(), {"   正常に作成されました。", ""});
    } catch (const zv::text::RuntimeError& e) {
        // Lines collected before the fault stay in the outcome beside the error.
        out.error = e;
    }
    // The hand-over file lives for one calculation only.
    try {
        // Runs after success and fault alike, and a failure to delete leaves the outcome as it is.
        // The reader was local to readHandOver and no longer exists at this point.
        if (const auto found = zv::text::findFile(zs::siteFolder(), TenkanSaveFile))
            zv::text::removeFile(*found);
    } catch (const zv::text::RuntimeError&) {
        // A hand-over file that will not go is replaced by the next calculation.
    }
    return out;
}

}  // namespace zv::zorvatrine::precision::bas_KyoukaiTenkan_Seido
