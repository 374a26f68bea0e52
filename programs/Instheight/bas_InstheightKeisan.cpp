/*
 * Works levelling runs out and writes them to two text books in the site folder.
 * InstheightCalculation walks the observation file twice, first only to find damaged lines, then
 * to calculate. For each run bookRun checks the end names, has computeRun work out the heights,
 * prints field book pages and gathers the named points. Once the caller's question is answered,
 * resultsRow sets forward and return heights side by side and adds the verdicts to the returned
 * list. The Books object carries both writers, the row and page counts and the current route
 * through these steps.
 */
#include "bas_InstheightKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/Numeric.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::instheight::bas_InstheightKeisan {

namespace {

using Role = RunRowResult::Role;
using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using text::Space;

bool read(double v) { return std::fabs(v) >= kNoSight; }
std::string name15(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 15, 0); }
// A number column that is blank for a value not read.
std::string column(double v, int width) { return read(v) ? Dbl_Format2(v, width, 3) : Space(width); }

// A named row of the field book, as the results table takes it up.
struct Entry {
    std::string station;
    double height = 0;
    std::string remark;
};

struct Books {
    Books(const std::filesystem::path& folder)
        : fieldBook(text::sitePath(folder, kFieldBook)), results(text::sitePath(folder, kResultsTable))
    {
    }
    text::TextWriter fieldBook;
    text::TextWriter results;
    int fieldRows = 0;
    int resultRows = 0;
    // Runs on through the routes: resultsHeader raises it and nothing sets it back, so a second
    // route continues at the next page number.
    int resultsPage = 1;
    std::string routeName;
    int routeNumber = 0;
};

void fieldBookHeader(Books& b, int kind, const std::string& from, const std::string& to)
{
    auto& f = b.fieldBook;
    site::sub_PagePrint::PagePrint(f);
    f.line(Space(40) + "　器  高  式  レ  ベ  ル  観  測  手  簿");
    f.line();
    f.line(Space(16) + "路線名 : " + b.routeName);
    f.line();
    f.line(Space(14) + "路線番号 : " + text::padLeft(std::to_string(b.routeNumber), 3) + "  [ " + name15(from) +
           " ] ―→ [ " + name15(to) + (kind == 1 ? " ]                 [ 往 路 ]" : " ]                 [ 復 路 ]"));
    f.line();
    f.line(Space(16) + "測   点            後 視     器械高    前 視   補正量  決定標高   備  考");
    f.line(Space(36) + "m" + Space(10) + "m" + Space(8) + "m" + Space(9) + "mm" + Space(6) + "m");
    b.fieldRows = 0;
}

void resultsHeader(Books& b)
{
    auto& f = b.results;
    f.line(Space(100) + "Page" + text::padLeft(std::to_string(b.resultsPage), 4));
    f.line();
    ++b.resultsPage;
    f.line(Space(42) + "　器  高  式  レ  ベ  ル  成  果  表");
    f.line();
    f.line(Space(19) + "路線名 ： " + b.routeName);
    f.line();
    f.line(Space(19) + "測   点                往 路       復 路       平 均    備  考");
    f.line(Space(43) + "m" + Space(11) + "m" + Space(11) + "m");
    b.resultRows = 0;
}

std::string misclosureQuestion(int route, const std::string& forward, const std::string& back)
{
    return "路線番号 ： " + std::to_string(route) + "\r\n\r\n[ 計算結果 ]    往路の閉合差 =" + forward +
           "\r\n\r\n                    復路の閉合差 =" + back + "\r\n\r\n\r\n観測手簿の結果と照合してください。  計算を続ける ?";
}

CalculationStop nameMismatch(int route, const char* which, const std::string& station, const std::string& known)
{
    return {"データエラー", "路線番号 ： " + std::to_string(route) + "\r\n\r\n" + which + text::trimmed(station) +
                                " 」と、既知点名「 " + text::trimmed(known) + " 」が対応しない。"};
}

// One run of a route into the field book; returns its misclosure in metres.
double bookRun(Books& b, const LevelRun& run, bool forward, bool open, std::string& startName, double startHeight,
               std::string& arrivalName, double arrivalHeight, std::vector<Entry>& entries)
{
    const auto& rows = run.rows;
    const std::string& first = rows.front().station;
    const std::string& last = rows.back().station;
    if (open) {
        // An open route has no arrival name in the file, so the run's own far station is taken:
        // the last row going out, the first coming back. It is written into the caller's route,
        // and the page headers below use it.
        arrivalName = forward ? last : first;
    } else {
        const std::string& from = forward ? startName : arrivalName;
        const std::string& to = forward ? arrivalName : startName;
        // The names are compared trimmed and before a page is begun, so a run with the wrong end
        // point leaves no page of its own in the field book.
        if (text::trimmed(first) != text::trimmed(from))
            throw nameMismatch(b.routeNumber, forward ? "往路の起点名「 " : "復路の起点名「 ", first, from);
        if (text::trimmed(last) != text::trimmed(to))
            throw nameMismatch(b.routeNumber, forward ? "往路の終点名「 " : "復路の終点名「 ", last, to);
    }
    const double S = forward ? startHeight : arrivalHeight;
    const double E = forward ? arrivalHeight : startHeight;
    // A closure no millimetre count holds comes of known heights and sights far beyond any
    // levelling's, each within what its line may hold: said naming the route and the run.
    RunResult r;
    try {
        // On an open route only the start point's height is known. The forward run then computes
        // its end, and the return run computes its beginning backwards from its end.
        r = computeRun(rows, S, E, !open ? Unknown::None : forward ? Unknown::End : Unknown::Start);
    } catch (const text::RuntimeError& e) {
        if (e.number() != text::err::Overflow)
            throw;
        throw text::RuntimeError(text::err::Overflow,
                                 e.description() + "\n路線番号 [ " + std::to_string(b.routeNumber) + " ] " +
                                     (forward ? "往路" : "復路") + " [ " + text::trimmed(first) + " ] ―→ [ " +
                                     text::trimmed(last) + " ] の閉合差が大きすぎます。既知点の標高と観測値を確かめてください。");
    }
    fieldBookHeader(b, forward ? 1 : 2, forward ? startName : arrivalName, forward ? arrivalName : startName);
    for (size_t i = 0; i < rows.size(); ++i) {
        const RunRowResult& o = r.rows[i];
        if (o.role == Role::Unused)
            continue;
        if (b.fieldRows == kFieldBookRowsPerPage) {
            b.fieldBook.line("\f");
            fieldBookHeader(b, forward ? 1 : 2, forward ? startName : arrivalName, forward ? arrivalName : startName);
        }
        const LevelRow& row = rows[i];
        b.fieldBook.line(Space(16) + name15(row.station) + column(row.bs, 9) + column(o.instrumentHeight, 11) +
                         column(row.fs, 9) +
                         (o.hasCorrection ? text::padLeft(std::to_string(o.correction), 7) : Space(7)) +
                         Dbl_Format2(o.height, 11, 3) + Space(3) + name15(row.remark));
        ++b.fieldRows;
        // A turning point without a name is printed here but has nothing to be matched by, so it
        // does not reach the results table.
        if (!text::trimmed(row.station).empty())
            entries.push_back({row.station, o.height, row.remark});
    }
    auto& f = b.fieldBook;
    f.line(Space(14) + std::string(78, '-'));
    f.line(Space(27) + "[bs]=" + Dbl_Format(r.sumBs, 8, 3) + Space(7) + "[fs]=" + Dbl_Format(r.sumFs, 8, 3));
    // On an open route the height that was computed instead of known stays blank in the footer:
    // the closing point going out, the starting point coming back.
    f.line(Space(62) + "閉合点" + (open && forward ? Space(10) : Dbl_Format2(r.E, 10, 3)));
    f.line(Space(28) + "[bs]-[fs]" + Dbl_Format(r.observed, 9, 3) + "      辺数" + text::padLeft(std::to_string(r.setups), 4) +
           "  出発点" + (open && !forward ? Space(10) : Dbl_Format2(r.S, 10, 3)));
    const std::string dh = open ? Space(9) : Dbl_Format(r.knownDifference, 9, 3);
    f.line(Space(32) + "Dh   " + dh + "                 差 Dh " + dh);
    f.line(Space(28) + "閉 合 差 " + (open ? Space(9) : Dbl_Format(r.D / 1000.0, 9, 3)));
    f.line("\f");
    return r.D / 1000.0;
}

void resultsRow(Books& b, std::vector<std::string>& list, const Entry& e, double forward, double back, double mean,
                int limit)
{
    if (b.resultRows == kResultsRowsPerPage) {
        b.results.line("\f");
        resultsHeader(b);
    }
    b.results.line(Space(19) + name15(e.station) + Space(2) + column(forward, 11) + column(back, 12) + column(mean, 12) +
                   Space(4) + name15(e.remark));
    ++b.resultRows;
    // A back height of 0 stands for a station not met on the return run, or for a known point: it
    // gets its row but no verdict.
    if (!text::trimmed(e.station).empty() && read(back)) {
        // A difference no millimetre count holds is said naming the station.
        std::string verdict;
        try {
            verdict = judgement(forward, back, limit);
        } catch (const text::RuntimeError& fault) {
            if (fault.number() != text::err::Overflow)
                throw;
            throw text::RuntimeError(text::err::Overflow,
                                     fault.description() + "\n路線番号 [ " + std::to_string(b.routeNumber) + " ] 測点 [ " +
                                         text::trimmed(e.station) +
                                         " ] の往復較差が大きすぎます。既知点の標高と観測値を確かめてください。");
        }
        list.push_back(text::fun_Str_Format::Str_Format(e.station, 15, 0) + Dbl_Format2(forward - back, 10, 3) + Space(5) + verdict);
    }
}

}  // namespace

int misclosureMm(double w)
{
    // The small addend keeps a binary remainder from costing a millimetre: w = -0.0029999999999999
    // gives 2.9999999999999 + 0.000000001, cut to 3, and with the sign put back -3.
    return calc::signOf(w) * calc::intToInt32(std::fabs(w) * 1000 + 0.000000001);
}

std::vector<int> distribute(int D, int setups)
{
    if (setups <= 0)
        throw text::RuntimeError::of(text::err::DivisionByZero);
    const double c = -static_cast<double>(D) / setups;
    const double a = std::fabs(c);
    std::vector<int> out;
    // Each setup gets the step between two rounded running totals, so roundings do not pile up
    // along the run. With D = 5 and 3 setups, a is 1.667: the totals 1.667, 3.333 and 5 round to
    // 2, 3 and 5, giving -2, -1 and -2, which add up to -5.
    for (int k = 1; k <= setups; ++k)
        out.push_back(calc::signOf(c) * (calc::intToInt32(a * k + 0.5) - calc::intToInt32(a * (k - 1) + 0.5)));
    return out;
}

RunResult computeRun(const std::vector<LevelRow>& rows, double S, double E, Unknown unknown)
{
    RunResult r;
    if (rows.empty())
        throw text::RuntimeError::of(text::err::Subscript);
    // Rows with a back sight count as setups; their foresights and the last row's make up the
    // foresight sum. An intermediate sight stays out, since it does not carry the height onward.
    for (const LevelRow& row : rows)
        if (std::fabs(row.bs) > kNoSight) {
            r.sumBs += row.bs;
            r.sumFs += row.fs;
            ++r.setups;
        }
    r.sumFs += rows.back().fs;
    if (unknown == Unknown::End)
        E = S + r.sumBs - r.sumFs;
    else if (unknown == Unknown::Start)
        S = E - r.sumBs + r.sumFs;
    r.S = S;
    r.E = E;
    r.knownDifference = E - S;
    r.observed = r.sumBs - r.sumFs;
    // Observed less known: 2.503 m observed against 2.500 m known gives D = 3, and the corrections
    // then take 3 mm off again.
    r.D = unknown == Unknown::None ? misclosureMm(r.observed - r.knownDifference) : 0;
    r.corrections = distribute(r.D, r.setups);
    const bool corrected = unknown == Unknown::None;
    size_t k = 0;
    // Hands out the corrections in order, one at each turning point and one at the end row. That
    // matches the number of setups when the first row has a back sight and the last has none; if
    // the list runs out, Subscript is raised.
    auto correction = [&]() {
        if (k >= r.corrections.size())
            throw text::RuntimeError::of(text::err::Subscript);
        return r.corrections[k++];
    };
    double ih = S + rows.front().bs;
    r.rows.push_back({Role::Start, ih, false, 0, S});
    for (size_t i = 1; i < rows.size(); ++i) {
        const LevelRow& row = rows[i];
        RunRowResult o;
        if (i + 1 == rows.size() || std::fabs(row.bs) > kNoSight) {
            const bool last = i + 1 == rows.size();
            o.role = last ? Role::End : Role::Turning;
            o.correction = correction();
            o.hasCorrection = corrected;
            // The foresight belongs to the old setup, so the height must be taken before ih moves
            // on. From ih 11.500, a foresight of 1.200 and a correction of -1 mm give 10.299; a
            // back sight of 1.400 then makes ih 11.699, so the correction is carried into the
            // heights that follow.
            o.height = ih - row.fs + o.correction / 1000.0;
            ih = row.bs + o.height;
            o.instrumentHeight = last ? 0 : ih;
        } else if (std::fabs(row.fs) > kNoSight) {
            // An intermediate sight gets no correction of its own, but ih already holds those of
            // the turning points before it.
            o.role = Role::Intermediate;
            o.height = ih - row.fs;
        }
        // Floating-point sums that grow too large become infinite without an exception, so they
        // are stopped here before they can be printed.
        if (!std::isfinite(o.height) || !std::isfinite(ih))
            throw text::RuntimeError::of(text::err::Overflow);
        r.rows.push_back(o);
    }
    return r;
}

int limitFromText(const std::string& typed) { return text::CInt(text::Val(typed)); }

std::string judgement(double forward, double back, int limit)
{
    const double d = forward - back;
    // Heights of 12.3456 and 12.3420 differ by 3.6 mm, which rounds to 4: a limit of 4 gives "○",
    // a limit of 3 gives "×".
    return text::CLng(std::fabs(d * 1000)) > limit ? "×" : "○";
}

std::vector<std::string> InstheightCalculation(const std::filesystem::path& siteFolder, int limit,
                                               const MisclosureQuestion& ask)
{
    auto& g = site::gs();
    g.PageNo = 1;
    std::vector<std::string> list{" 器高式レベル計算　計算結果", ""};
    const auto data = text::findFile(siteFolder, kDataFile);
    if (!data)
        throw text::fileNotFound(kDataFile);
    {
        // The whole file is read once before the books are begun: a damaged line (a number
        // spelled "NaN", a file cut short) stops the run naming its line, with no book made
        // from the routes before it. The walk stops where the run itself would.
        LevelDataReader check(*data);
        for (LevelRoute route = check.nextRoute(); route.number != 0; route = check.nextRoute()) {
            // Ends as -1 after an overflow and 0 without a forward run; the calculation stops at
            // either, so the lines beyond are not checked.
            int runs = 0;
            for (int run = 0; run < 2; ++run) {
                const LevelRun r = check.nextRun();
                if (r.overflow)
                    runs = -1;
                if (r.kind == 0 || r.overflow || r.rows.empty())
                    break;
                ++runs;
            }
            if (runs <= 0)
                break;
        }
    }
    LevelDataReader reader(*data);
    Books b(siteFolder);
    b.routeName = reader.routeName();
    b.fieldBook.line();
    b.results.line();
    try {
        for (;;) {
            LevelRoute route = reader.nextRoute();
            if (route.number == 0)
                break;
            b.routeNumber = route.number;
            // Asked once, before the runs: bookRun puts an arrival name into an open route, and
            // route.open() would then answer false for the return run.
            const bool open = route.open();
            std::vector<Entry> forwardEntries, backEntries;
            int runsDone = 0;
            std::size_t forwardLine = 0;
            double misclosure[2] = {0, 0};
            // The place in the file decides the direction: the first run is booked as forward, the
            // second as return. The kind is tested only for 0.
            for (int run = 0; run < 2; ++run) {
                const LevelRun r = reader.nextRun();
                if (run == 0)
                    forwardLine = r.line;
                if (r.kind == 0)
                    break;
                if (r.overflow)
                    throw CalculationStop{"エラー", "データ Over Flow  Max = 1000点"};
                if (r.rows.empty())
                    break;
                misclosure[run] = bookRun(b, r, run == 0, open, route.start, route.startHeight, route.arrival,
                                          route.arrivalHeight, run == 0 ? forwardEntries : backEntries);
                ++runsDone;
            }
            // This lambda shares its name with the namespace, yet text:: below still finds the
            // namespace, because the lookup of a name before :: passes over variables.
            auto text = [&](int run) {
                if (runsDone <= run)
                    return std::string(" データ無し");
                return open ? std::string(" 開放路線") : Dbl_Format(misclosure[run], 7, 3) + " m";
            };
            // The route's runs are already in the field book here, but nothing of it is in the
            // results table yet. A refusal throws a stop without a box.
            if (!ask(misclosureQuestion(route.number, text(0), text(1))))
                throw CalculationStop{};
            if (runsDone == 2) {
                list.push_back("路線番号 : " + std::to_string(route.number));
                list.push_back("測 点            往復較差    判定");
                list.push_back(Space(21) + "m");
            } else {
                list.push_back("路線番号 : " + std::to_string(route.number) + " 片道観測");
            }
            // A route without a forward run has nothing to compare: said at the line where
            // its forward run should begin, so that the surveyor finds the damaged route.
            if (runsDone == 0)
                throw text::badLine(kDataFile, forwardLine,
                                    "（路線番号 " + std::to_string(route.number) + " の往路の観測がありません）");
            resultsHeader(b);
            const size_t nF = forwardEntries.size();
            for (size_t w = 0; w < nF; ++w) {
                const Entry& e = forwardEntries[w];
                // The first entry, and on a closed route the last, is shown with one height in the
                // mean column. The zeros leave the other two columns blank and keep the point from
                // being judged. An open route's last station is compared like those between.
                if (w == 0 || (w + 1 == nF && !open)) {
                    resultsRow(b, list, e, 0, 0, e.height, limit);
                    continue;
                }
                double back = 0, mean = 0;
                // The first return entry of the same name counts, later ones are passed over.
                // Heights of 12.345 and 12.341 give the mean 12.343 and a listed difference of
                // 0.004. Without a match both values stay 0 and print blank.
                for (const Entry& r : backEntries)
                    if (text::trimmed(r.station) == text::trimmed(e.station)) {
                        back = r.height;
                        mean = (e.height + r.height) / 2;
                        break;
                    }
                resultsRow(b, list, e, e.height, back, mean, limit);
            }
            b.results.line("\f");
            list.emplace_back();
        }
    } catch (...) {
        // What was written before the stop stays in the books.
        try {
            // A failure while closing is swallowed, so that the throw below passes on the first
            // cause of the stop.
            b.fieldBook.close();
            b.results.close();
        } catch (...) {
        }
        throw;
    }
    b.fieldBook.close();
    b.results.close();
    return list;
}

}  // namespace zv::instheight::bas_InstheightKeisan
