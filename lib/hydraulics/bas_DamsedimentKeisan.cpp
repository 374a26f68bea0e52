/*
 * Adds up storage, retained amount and storage surface level by level, then turns the totals into
 * the summary and the curve. Calculate drives it all: the section callback fills the book and the
 * sums of the level, the sums become an Entry, and once the levels are done the entries are
 * finished in one pass. Book, summary and curve are handed over together at the end, after a stop
 * or a RuntimeError as well. The page number lives in the site globals, so the summary has to wait
 * until the book is complete.
 */
#include "hydraulics/bas_DamsedimentKeisan.h"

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
#include <string>
#include <vector>

namespace zv::hydraulics::bas_DamsedimentKeisan {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;
using level_sweep::Stop;
using text::Space;

// The level table holds the stored levels and the base level after them.
constexpr size_t kTableRows = 1000;

// The book's level line, with the planned bed and the layer; the column heads under it.
std::string bookHead(double H, const std::string& remark)
{
    return "   [ 砂防ダム貯砂量計算 ]    水位 WL =" + Dbl_Format2(H, 9, 3) + " m   " + text::fun_Str_Format::Str_Format(remark, 10, 0);
}

// Shared by the heads of the book and of the summary, so that both state slope and layer in the
// same words.
std::string slopeAndLayer(double n, double t)
{
    return "計画河床勾配 = 1/" + Dbl_Format2(n, 7, 3) + Space(13) + "扞止量の厚み =" + Dbl_Format2(t, 6, 3) + " m";
}

std::vector<std::string> bookColumns(double n, double t)
{
    return {Space(64) + slopeAndLayer(n, t) + "   ",
            "    測 点     点間距離   追加距離  最低河床高  計画河床高       断面積  平均断面積     貯砂量  "
            "      潤  辺  平均潤辺   扞止量      貯砂幅  平均貯砂幅 貯砂面積",
            Space(18) + "m" + Space(10) + "m" + Space(11) + "m" + Space(10) + "m" + Space(13) + "㎡" + Space(9) +
                "㎡" + Space(12) + "m3" + Space(9) + "m" + Space(8) + "m" + Space(11) + "m3" + Space(9) + "m" +
                Space(8) + "m" + Space(11) + "㎡"};
}

std::vector<std::string> bookTotals(double V, double K, double F)
{
    return {Space(71) + std::string(87, '-'),
            Space(73) + "合 計 =" + Dbl_Format2(V, 14, 2) + Space(11) + "合 計 =" + Dbl_Format2(K, 14, 2) + Space(11) +
                "合 計 =" + Dbl_Format2(F, 14, 2)};
}

std::vector<std::string> summaryHeads(double n, double t)
{
    return {Space(42) + "砂　防　ダ　ム　貯　砂　量　集　計　表",
            "",
            "",
            Space(10) + slopeAndLayer(n, t),
            Space(82) + "不透過型ダム  透過型ダム",
            "          ダムの有効高  最下流水位  貯砂面積     扞止量       貯砂量      調節量      の効果量    "
            "の効果量",
            Space(16) + "m" + Space(12) + "m" + Space(12) + "㎡" + Space(10) + "m3" + Space(11) + "m3" + Space(10) +
                "m3" + Space(10) + "m3" + Space(10) + "m3"};
}

std::string summaryRow(double height, double H, double F, double K, double V, double regulation, double impermeable,
                       double permeable)
{
    return Space(13) + Dbl_Format2(height, 7, 3) + Space(3) + Dbl_Format2(H, 10, 3) + " " + Dbl_Format2(F, 11, 2) +
           " " + Dbl_Format2(K, 11, 2) + " " + Dbl_Format2(V, 12, 2) + Space(2) + Dbl_Format2(regulation, 10, 2) +
           Space(2) + Dbl_Format2(impermeable, 10, 2) + Space(2) + Dbl_Format2(permeable, 10, 2);
}

// One stored level. The summary loop gives the members new meanings: H turns from level into
// effective height, V into the impermeable effect and K into the permeable one. Code after that
// loop must not read them as level, storage and retained amount.
struct Entry {
    double H = 0;
    double V = 0;   // storage
    double K = 0;   // retained amount
    double F = 0;   // storage area
    std::string remark;
};

}  // namespace

Outcome Calculate(const std::filesystem::path& siteFolder, double n, double t, double r, int sections,
                  const std::function<void(int)>& progress)
{
    Outcome out;
    auto& g = site::gs();
    g.AbortFlag = 0;
    g.PageNo = 1;
    // The books are gathered first and written once the run's end is known, so that a run
    // refused for want of levels with storage leaves no half book behind.
    level_sweep::LevelBook book(kBlockRows, 88, site::PageCounter::NeverWraps, bookColumns(n, t));
    level_sweep::LevelSummary summary(kSummaryRows, site::PageCounter::NeverWraps, summaryHeads(n, t));
    level_sweep::PendingFile curve;
    bool refused = false;
    try {
        namespace levels = bas_ReservoirvolData;
        // Inside the try, so that a missing or damaged level file comes back as the outcome's
        // error instead of leaving this function.
        const levels::LevelData data =
            levels::ReadLevelData(text::sitePath(siteFolder, levels::kDamList.file));
        std::vector<Entry> table;
        int counter = 0;
        for (const levels::LevelRow& lv : data.rows) {
            if (progress)
                progress(++counter);
            const double level = lv.level;
            book.level(bookHead(level, lv.remark));
            double V = 0, K = 0, F = 0;
            bool first = true;
            // Carried from section to section within one level; declared inside the level loop, so
            // the next level starts afresh at the dam.
            double TDfirst = 0, TDprev = 0, Aprev = 0, Sprev = 0, Bprev = 0;
            level_sweep::Sweep(
                siteFolder,
                [&](double TD) {
                    // The two callbacks share `first`: this one takes the dam's distance as
                    // origin, the other clears the flag. The sweep therefore has to ask for a
                    // section's level before it delivers that section. Setting TDprev here as well
                    // gives the first section a distance of 0.
                    if (first)
                        TDfirst = TDprev = TD;
                    // The planned bed at this section: level 110 with n = 50 gives 110 + 25 / 50 =
                    // 110.500 at 25 m from the first section.
                    return Marume(level + text::checkedDiv(TD - TDfirst, n), 3);
                },
                [&](const level_sweep::SweptSection& s) {
                    // A section lying before its predecessor counts as distance 0, so a reach
                    // cannot subtract storage.
                    const double d = std::max(0.0, s.TD - TDprev);
                    // Rounded before the means are taken, so the row can be recomputed from its
                    // printed figures.
                    const double A = Marume(s.wet.A, 3);
                    const double S = Marume(s.wet.S, 3);
                    const double B = Marume(s.wet.B, 3);
                    std::string row = Space(4) + text::fun_Str_Format::Str_Format(s.name, 10, 0) + Dbl_Format2(d, 8, 3) +
                                      Dbl_Format2(s.TD, 11, 3) + " " + Dbl_Format2(s.z, 10, 2) + " " +
                                      Dbl_Format2(s.H, 11, 3) + " " + Dbl_Format2(A, 13, 3) + " ";
                    double meanA = 0, Vs = 0, meanS = 0, Ks = 0, meanB = 0, Fs = 0;
                    // Areas 10 and 14 over 20 m give the mean 12.000 and the storage 240.00.
                    // Wetted perimeters 8 and 10 with t = 0.5 give the mean 9.000 and the retained
                    // amount 9 x 20 x 0.5 = 90.00.
                    if (!first) {
                        meanA = Marume((A + Aprev) / 2, 3);
                        Vs = Marume(meanA * d, 2);
                        meanS = Marume((S + Sprev) / 2, 3);
                        Ks = Marume(meanS * d * t, 2);
                        meanB = Marume((B + Bprev) / 2, 3);
                        Fs = Marume(d * meanB, 2);
                        // The rounded amounts are summed, so the total under the block agrees with
                        // its printed column.
                        V += Vs;
                        K += Ks;
                        F += Fs;
                    }
                    // A section at no distance from the one before adds nothing and shows
                    // its amounts blank.
                    const bool blank = d < 0.0001;
                    // Blanks of the full width keep the later columns in place. The first section
                    // needs no test of its own, its distance being 0.
                    const auto amount = [blank](double v, int width, int decimals) {
                        return blank ? Space(width) : Dbl_Format2(v, width, decimals);
                    };
                    row += amount(meanA, 10, 3) + amount(Vs, 13, 2) + Space(4) + Dbl_Format2(S, 8, 3) + " " +
                           amount(meanS, 8, 3) + " " + amount(Ks, 10, 2) + Space(4) + Dbl_Format2(B, 8, 3) + " " +
                           amount(meanB, 8, 3) + " " + amount(Fs, 10, 2);
                    book.row(row);
                    // Done for a section at zero distance too: of two sections at one place, the
                    // later one starts the next reach.
                    Aprev = A;
                    Sprev = S;
                    Bprev = B;
                    TDprev = s.TD;
                    first = false;
                });
            book.total(sections, bookTotals(V, K, F));
            // The level without storage already stands in the book with its total, but stays out
            // of the table; later rows of the list are not calculated.
            if (V <= 0.0001)
                break;
            // 999 stored levels are the limit, because the base level appended later takes the
            // thousandth row.
            if (table.size() + 1 >= kTableRows)
                throw text::limitReached("容量表の行は " + std::to_string(kTableRows - 1) + " 行まで");
            // Rounded once more, since adding two-decimal amounts in binary leaves small residues.
            table.push_back({level, Marume(V, 2), Marume(K, 2), Marume(F, 2), lv.remark});
        }
        std::vector<double> stored;
        for (const Entry& e : table)
            stored.push_back(e.H);
        const std::optional<double> base = level_sweep::StepBelow(stored);
        if (!base) {
            // Set before the throw: the catch below handles every Stop alike, and this flag is
            // what tells Finish that the run was refused.
            refused = true;
            throw Stop{level_sweep::TooFewLevels(kTitle, "貯砂量", table.size())};
        }
        // Back to page 1 before the summary prints its first heading, so that its pages do not
        // continue the book's numbers.
        g.PageNo = 1;
        summary.header();
        // The base level joins as a row without amounts; its height becomes 0, the foot of the
        // curve.
        table.push_back({*base, 0, 0, 0, "B"});
        for (Entry& e : table) {
            const double height = Marume(e.H - *base, 2);
            // Storage 1000, retained 200 and r = 0.1 give regulation 100, impermeable effect 300
            // and permeable effect 1100.
            const double regulation = Marume(e.V * r, 2);
            const double impermeable = regulation + e.K;
            const double permeable = regulation + e.V;
            summary.row(summaryRow(height, e.H, e.F, e.K, e.V, regulation, impermeable, permeable));
            // Overwrites come after the row is printed and both effects are worked out, as those
            // still need the level, storage and retained amount.
            e.H = height;
            e.V = impermeable;
            e.K = permeable;
        }
        summary.line("");
        // The note shows a whole percentage, while the amounts use r as given: 0.125 is applied in
        // full but printed as 12%.
        summary.line("          調節量は、貯砂量の " + text::plainNumber(std::nearbyint(r * 100)) + "% とした。");
        summary.line("          不透過型ダムの効果量 = 扞止量 + 調節量、");
        summary.line("          透過型ダムの効果量 = 貯砂量 + 調節量　とした。");
        // The table runs from the first level calculated to the base; reading it backwards puts
        // the base first.
        for (size_t i = table.size(); i-- > 0;)
            curve.line(text::writeItems({table[i].H, table[i].V, table[i].K, table[i].remark}));
    } catch (const Stop& s) {
        out.box = s.box;
    } catch (const text::RuntimeError& e) {
        out.error = e;
    }
    // Outside the try, so the curve gets its end line even when the run stopped early.
    curve.line(",,,");
    level_sweep::Finish(siteFolder, refused, kCurveFile,
                        {{kBookFile, &book.file()}, {kSummaryFile, &summary.file()}, {kCurveFile, &curve}}, out);
    return out;
}

}  // namespace zv::hydraulics::bas_DamsedimentKeisan
