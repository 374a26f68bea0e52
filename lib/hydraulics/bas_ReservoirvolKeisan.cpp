/*
 * Calculates the water stored below each level of the reservoir list by average end areas, and
 * prints a book, a summary and a capacity curve. For one level Calculate sweeps the sections, with
 * CalculationDistance deciding how much of a reach counts, and keeps the totals as an Entry. The
 * first level without volume ends the loop; a base level is then added and the table goes out
 * downwards as the summary and upwards as the curve. Nothing is handed to Finish unless the level
 * list could be read. The page number in the site globals serves the book first and the summary
 * after it.
 */
#include "hydraulics/bas_ReservoirvolKeisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/LevelBook.h"
#include "site/Globals.h"
#include "site/PageHeader.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>
#include <vector>

namespace zv::hydraulics::bas_ReservoirvolKeisan {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;
using text::Space;

constexpr const char* kCalcTitle = "貯水容量計算";
using level_sweep::Stop;

// A d-decimal column of 10: narrower numbers are padded on the left.
std::string measure(double v, int d)
{
    // The padding makes up the width: 2 + 8, 1 + 9 or 10 columns. A d other than 1 or 2 prints
    // three decimals.
    if (d == 1)
        return "  " + Dbl_Format2(v, 8, 1);
    if (d == 2)
        return " " + Dbl_Format2(v, 9, 2);
    return Dbl_Format2(v, 10, 3);
}

std::string bookHead(double H, const std::string& remark)
{
    return Space(9) + "[ 貯水容量計算 ]    水位 WL =" + Dbl_Format2(H, 9, 3) + " m   " + text::fun_Str_Format::Str_Format(remark, 20, 0);
}

const std::vector<std::string> kBookColumns = {
    "",
    Space(10) + "測 点        点間距離    追加距離   最低河床高    計算距離     断 面 積   平均断面積       "
                "貯水容量        水 面 幅   平均水面幅       湛水面積",
    Space(27) + "m           m           m            m            ㎡          ㎡               m3             "
                "m           m                ㎡"};

std::vector<std::string> bookTotals(double V, double F)
{
    return {Space(87) + std::string(67, '-'),
            Space(88) + "合 計 =" + Dbl_Format2(V, 14, 2) + Space(23) + "合 計 =" + Dbl_Format2(F, 14, 2)};
}

const std::vector<std::string> kSummaryHeads = {
    Space(44) + "貯　水　容　量　計　算　集　計　表", "",
    Space(21) + "No       水　位       区間容量         貯水容量         湛水面積   摘  要",
    Space(32) + "m               m3               m3               ㎡"};

std::string summaryRow(int i, double H, double interval, double V, double F, const std::string& remark)
{
    return Space(19) + text::fun_Str_Format::Str_Format(std::to_string(i), 4, 1) + Space(3) + Dbl_Format2(H, 10, 3) + Space(2) +
           Dbl_Format2(interval, 13, 2) + Space(2) + Dbl_Format2(V, 15, 2) + Space(2) + Dbl_Format2(F, 15, 2) +
           Space(3) + text::fun_Str_Format::Str_Format(remark, 20, 0);
}

// One level with volume. Calculate fills it by position, so the order of the members matters.
struct Entry {
    double H = 0, V = 0, F = 0;
    std::string remark;
};

}  // namespace

// The length of a reach that takes part in the volume. The areas arrive rounded to the decimals of
// the run, so with one decimal an area of 0.04 has become 0 and counts as dry.
double CalculationDistance(Method method, double L, double H, double Aprev, double A, double zPrev, double z)
{
    // The simple method takes the full length even beside a dry section; the mean area then
    // carries the dry end as 0.
    if (method == Method::Simple || (Aprev > 0.0001 && A > 0.0001))
        return L;
    if (Aprev < 0.0001 && A < 0.0001)
        return 0;
    // Dry before, wet here: the bed is taken as a straight line, and the part up to where it meets
    // the water is cut off. With L = 20, H = 100, zPrev = 102 and z = 97 the dry part is 20 x 2 /
    // 5 = 8, leaving 12.
    if (Aprev < 0.0001)
        return L - L * text::checkedDiv(H - zPrev, z - zPrev);
    // Wet before, dry here: the water reaches from the previous section to the meeting point. With
    // zPrev = 97 and z = 102 that is 3 x 20 / 5 = 12, the mirror of the case above.
    return text::checkedDiv((H - zPrev) * L, z - zPrev);
}

Outcome Calculate(const std::filesystem::path& siteFolder, Method method, int d, int sections,
                  const std::function<void(int)>& progress)
{
    Outcome out;
    site::gs().PageNo = 1;
    level_sweep::LevelBook book(kBlockRows, 73, site::PageCounter::WrapsAfter9999, kBookColumns);
    level_sweep::LevelSummary summary(kSummaryRows, site::PageCounter::WrapsAfter9999, kSummaryHeads);
    level_sweep::PendingFile curve;
    bool started = false;   // the level data were read: the run writes its files
    bool refused = false;
    try {
        const bas_ReservoirvolData::LevelData data =
            bas_ReservoirvolData::ReadLevelData(text::sitePath(siteFolder, bas_ReservoirvolData::kLevelDataFile));
        // Set once the list is read. A failure before this point returns the error without
        // touching the files of an earlier run.
        started = true;
        std::vector<Entry> table;
        int level = 0;
        for (const bas_ReservoirvolData::LevelRow& lv : data.rows) {
            if (progress)
                progress(++level);
            const double H = lv.level;
            book.level(bookHead(H, lv.remark));
            double V = 0, F = 0;
            bool first = true;
            double Aprev = 0, Bprev = 0, zPrev = 0, TDprev = 0;
            // The water surface is level, so the first callback gives the same H at any distance.
            level_sweep::Sweep(siteFolder, [H](double) { return H; }, [&](const level_sweep::SweptSection& s) {
                const double TD = s.TD;
                // The first section has no reach behind it, and a step backwards counts as 0.
                const double L = first ? 0.0 : std::max(0.0, TD - TDprev);
                const double z = s.z;
                // Both are rounded here, before the means and the dry test of CalculationDistance
                // use them.
                const double A = Marume(s.wet.A, d);
                const double B = Marume(s.wet.B, d);
                std::string row = Space(10) + text::fun_Str_Format::Str_Format(s.name, 10, 0) + " " + Dbl_Format2(L, 10, 3) +
                                  Dbl_Format2(TD, 12, 3) + " " + Dbl_Format2(z, 10, 2) + Space(4);
                // Volume needs a previous section and a real distance; otherwise the row shows the
                // section's own area and width alone.
                if (!first && L >= 0.0001) {
                    const double meanA = Marume((A + Aprev) * 0.5, d);
                    const double meanB = Marume((B + Bprev) * 0.5, d);
                    // Areas 0 and 30 over 20 m, of which 12 count, give the mean 15 and the volume
                    // 15 x 12 = 180.00.
                    const double Lc = CalculationDistance(method, L, H, Aprev, A, zPrev, z);
                    const double Vs = Marume(meanA * Lc, 2);
                    const double Fs = Marume(Lc * meanB, 2);
                    V += Vs;
                    F += Fs;
                    row += Dbl_Format2(Lc, 10, 3) + Space(3) + measure(A, d) + Space(2) + measure(meanA, d) +
                           Space(2) + Dbl_Format2(Vs, 14, 2) + Space(6) + measure(B, d) + Space(2) + measure(meanB, d) +
                           Space(2) + Dbl_Format2(Fs, 14, 2);
                } else {
                    // The blanks match the widths of the figures left out (10, 10, 14, 10 and 14),
                    // so area and width stay under their heads.
                    row += Space(10) + Space(3) + measure(A, d) + Space(2) + Space(10) + Space(2) + Space(14) +
                           Space(6) + measure(B, d) + Space(2) + Space(10) + Space(2) + Space(14);
                }
                book.row(row);
                // Updated even when nothing was added: the later of two sections at the same place
                // begins the next reach.
                Aprev = A;
                Bprev = B;
                zPrev = z;
                TDprev = TD;
                first = false;
            });
            book.total(sections, bookTotals(V, F));
            // Tested after the block is closed, so the empty level is still seen in the book but
            // is missing from summary and curve.
            if (V <= 0.0001)
                break;
            table.push_back({H, Marume(V, 2), Marume(F, 2), lv.remark});
        }
        std::vector<double> stored;
        for (const Entry& e : table)
            stored.push_back(e.H);
        // The base lies one step under the last stored level: 110, 109 and 108 give 107.
        const std::optional<double> base = level_sweep::StepBelow(stored);
        if (!base) {
            // Must come before the throw, as Finish is told of the refusal through this flag.
            refused = true;
            throw Stop{level_sweep::TooFewLevels(kCalcTitle, "貯水容量", table.size())};
        }
        // The summary counts its pages from 1 again; this has to precede its first heading.
        site::gs().PageNo = 1;
        summary.header();
        // Closes the table with a volume of 0, which the interval of the last stored level is
        // measured against.
        table.push_back({*base, 0, 0, ""});
        for (size_t i = 0; i < table.size(); ++i) {
            // The interval is the volume between a level and the next row: 500, 320 and 0 give
            // 180, 320 and 0. The base row has no successor and takes 0.
            const double next = i + 1 < table.size() ? table[i + 1].V : 0.0;
            summary.row(
                summaryRow(static_cast<int>(i + 1), table[i].H, table[i].V - next, table[i].V, table[i].F, table[i].remark));
        }
        // Counts down with the test before the decrement, since an unsigned index cannot go below
        // 0.
        for (size_t i = table.size(); i-- > 0;)
            curve.line(text::writeItems({table[i].H, table[i].V, table[i].remark}));
    } catch (const Stop& s) {
        out.box = s.box;
    } catch (const text::RuntimeError& e) {
        out.error = e;
    }
    if (started) {
        // The end line has as many items as a curve row, here three empty ones; it is added after
        // a stop or an error too.
        curve.line(",,");
        level_sweep::Finish(siteFolder, refused, kCurveFile,
                            {{kBookFile, &book.file()}, {kSummaryFile, &summary.file()}, {kCurveFile, &curve}}, out);
    }
    return out;
}

}  // namespace zv::hydraulics::bas_ReservoirvolKeisan
