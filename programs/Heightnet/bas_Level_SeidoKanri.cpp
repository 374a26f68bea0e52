/*
 * Lays out the accuracy-control tables as ruled text from the saved check results.
 * WriteAccuracyTable reads and screens the check routes first, then branches: grade 5 goes to
 * WriteSimpleTable, which fills fixed pages of 32 entries, while other grades run a row loop that
 * sets check routes beside observers and breaks pages by a line counter. That counter lives in
 * WriteAccuracyTable and is passed by reference to the heading helpers, so a line added to a
 * counted block must be added to its count as well. The outcome travels back in Result, where
 * nothing written and no reason given stands for the general failure box.
 */
#include "bas_Level_SeidoKanri.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "control/files/LevelResultFiles.h"
#include "site/bas_Seido_TitlePrint.h"
#include "site/GenbaKanriFile.h"
#include "site/InstallationSettings.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace zv::heightnet::bas_Level_SeidoKanri {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;

namespace {

// The empty inside of the last column: 48 blanks match the 24 full-width rule characters above and
// below it.
const std::string kPad48(48, ' ');

// An integer as the number-to-text conversion writes it: a blank before a positive one.
std::string strOf(long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// One table row, made of two halves that are filled independently. Every cell starts as blanks of
// its printed width, so a row with a check route but no observer, or the reverse, still keeps the
// vertical rules in line.
struct Row {
    std::string number = std::string(4, ' '), distance = std::string(8, ' '), closure = std::string(6, ' '),
                limit = std::string(6, ' ');
    // The observer's half. The name goes on the first printed line of the row, all the other cells
    // on the second.
    std::string name = std::string(10, ' '), yearMonth = std::string(10, ' '), obsDistance = std::string(8, ' '),
                sections = std::string(6, ' '), sigma = std::string(7, ' '), positive = std::string(6, ' '),
                negative = std::string(6, ' '), zero = std::string(6, ' '), positiveSum = std::string(6, ' '),
                negativeSum = std::string(6, ' ');
};

// Whether a number's text of `decimals` decimals, without digit groups, holds in `width`
// columns; a longer text is cut to other digits.
bool fitsCell(double value, int width, int decimals)
{
    // Written as a negated comparison so that a NaN is refused too; a plain >= test would let it
    // through.
    if (!(std::fabs(value) < 1e9))
        return false;
    // The text is made in 12 columns, wider than the cells, and then measured without its blanks:
    // 12345.6 gives 7 characters and does not hold in 6.
    return static_cast<int>(text::trimmed(Dbl_Format2(value, 12, decimals)).size()) <= width;
}

// The refusal of a check route whose number, closure or limit the tables' cells cannot
// hold (a closure of kilometres comes of a height typed wrong): named before any table is
// begun, never printed cut to other digits.
std::optional<text::RuntimeError> unprintableRoute(const control::LevelCheckResults& results)
{
    // The first route that fails ends the search, and within a route the number is tested before
    // the closure and the closure before the limit, so the message names a single cause.
    for (const auto& r : results.routes) {
        const std::string route = "点検路線 " + std::to_string(r.checkRouteNo);
        std::string what;
        // The range of what four characters can show, the minus sign included. The limit below is
        // held to 5 columns although its cell has 6, because both tables format it in 5 before
        // padding it.
        if (r.checkRouteNo < -999 || r.checkRouteNo > 9999)
            what = " の番号";
        else if (!fitsCell(r.closureMm, 6, 1))
            what = " の閉合差";
        else if (!fitsCell(r.limitMm, 5, 1))
            what = " の許容範囲";
        if (!what.empty())
            return text::RuntimeError(text::err::Overflow, text::RuntimeError::describe(text::err::Overflow) + "\n" + route + what +
                                                               "が精度管理表の欄に入りません。点検計算の結果を確かめてください。");
    }
    return std::nullopt;
}

// Starts a page and sets the counter back to 0. The lines written here are not counted, so the
// page thresholds in WriteAccuracyTable measure only what follows the title block.
void title(text::TextWriter& out, int& counter)
{
    for (int i = 0; i < 4; ++i)
        out.line();
    out.line(std::string(85, ' ') + "水　準　測　量　精　度　管　理　表");
    out.line();
    counter = 0;
}

// The five heading lines of the table. They are counted, so the first row of a page starts with
// the counter at 5.
void columnTitles(text::TextWriter& out, int& counter)
{
    out.line("   ┏━━━┯━━━━━┯━━━━┯━━━━┯━━━━━━┯━━━━━┯━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━━┯━━━━━━━━━━━━━━━━━━━━━━━━┓");
    out.line("   ┃      │          │        │ 許  容 │            │          │      │観測者毎│        │        │        │        │        │          │" + kPad48 + "┃");
    out.line("   ┃環番号│  距  離  │ 閉合差 │ 範  囲 │ 観  測  者 │  距  離  │鎖部数│標準偏差│正の回数│負の回数│零の回数│正の総和│負の総和│  摘  要  │           特      記      事      項           ┃");
    out.line("   ┠───┼─────┼────┼────┼──────┼─────┼───┼────┼────┼────┼────┼────┼────┼─────┼────────────────────────┨");
    out.line("   ┃      │    ㎞    │    ㎜  │    ㎜  │            │    ㎞    │      │    ㎜  │        │        │        │     ㎜ │     ㎜ │          │" + kPad48 + "┃");
    counter += 5;
}

// The closing block, left mostly empty for entry by hand. It takes no counter: the caller decides
// beforehand whether the block still fits on the page, and nothing is printed after it.
void lowerBlock(text::TextWriter& out)
{
    const std::string wide(106, ' ');
    const std::string blankRight = "│          │        │          │          │      ┃";
    out.line("   ┏━━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┯━━━━━━━━━━━┯━━━━━━━━━━━━━━┓");
    out.line("   ┃    主 要 機 器 名 称 番 号     │                           観          測          路          線          図                             │      再  測  率      │                   ％       ┃");
    out.line("   ┠────────────────┼─────────────────────────────────────────────────────┼───────────┴──────────────┨");
    out.line("   ┃                                │" + wide + "│             点      検      測      量             ┃");
    out.line("   ┃                                │" + wide + "├─────┬────┬─────┬─────┬───┨");
    out.line("   ┃                                │" + wide + "│ 区    間 │ 距  離 │ 点 検 値 │ 採 用 値 │ 較差 ┃");
    out.line("   ┃                                │" + wide + "├─────┼────┼─────┼─────┼───┨");
    out.line("   ┃                                │" + wide + "│          │   ㎞   │    m     │    m     │  ㎜  ┃");
    out.line("   ┠────────────────┤" + wide + blankRight);
    out.line("   ┃   永  久  標  識  種  別  等   │" + wide + blankRight);
    out.line("   ┠──────┬───┬─────┤" + wide + blankRight);
    out.line("   ┃   種  別   │ 数量 │ 埋設様式 │" + wide + blankRight);
    out.line("   ┠──────┼───┼─────┤" + wide + blankRight);
    for (int i = 0; i < 3; ++i)
        out.line("   ┃            │      │          │" + wide + blankRight);
    out.line("   ┗━━━━━━┷━━━┷━━━━━┷━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┷━━━━━┷━━━━┷━━━━━┷━━━━━┷━━━┛");
}

// Closes the grid under a full page. The last page does not use it, since the standard-deviation
// lines end with a rule of their own.
const char* kBottomRule =
    "   ┗━━━┷━━━━━┷━━━━┷━━━━┷━━━━━━┷━━━━━┷━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━┷━━━━━━━━━━━━━━━━━━━━━━━━┛";

// A grade outside 1 to 5 keeps the width of the text but leaves the digit blank, and is never used
// as an index.
std::string gradeText(int grade)
{
    static const char* texts[] = {"１級", "２級", "３級", "４級", "簡易"};
    return grade >= 1 && grade <= 5 ? texts[grade - 1] : "  級";
}

}  // namespace

std::string failureText()
{
    return "* 点検結果のファイルが有りません。\n\n* 平均結果のファイルが有りません。\n\n* その他。\n\n\n"
           "[ 点検計算 ] からやり直してください。";
}

// Works from the one-decimal text, not from the raw value, so the whole millimetres agree with the
// figure at one decimal. Adding 0.5 and flooring sends halves upwards for both signs: 2.5 becomes
// 3, -2.5 becomes -2 and -2.6 becomes -3.
std::string simpleClosureCell(double closureMm)
{
    const double v = text::Val(Dbl_Format2(closureMm, 6, 1));
    return text::fun_Str_Format::Str_Format(std::to_string(static_cast<long>(std::floor(v + 0.5))), 6, 1);
}

std::string simpleLimitCell(double limitMm)
{
    const double v = text::Val(text::fun_Str_Format::Str_Format(Dbl_Format2(limitMm, 5, 1), 6, 1));
    return text::fun_Str_Format::Str_Format(std::to_string(static_cast<long>(std::floor(v))), 6, 1);
}

// Turns every route into ready text cells first, then prints them in pages of fixed size, so no
// line counting is needed. It does no range check of its own; WriteAccuracyTable screens the
// routes before calling it.
void WriteSimpleTable(const std::filesystem::path& siteFolder, const control::LevelCheckResults& results)
{
    const auto info = site::readGenbaInfo(siteFolder, 12);
    // The site texts are brought to the exact widths of their cells, as the ruled line below joins
    // them without further padding.
    const std::string work = text::fun_Str_Format::Str_Format(info.WorkName, 36, 0), body = text::fun_Str_Format::Str_Format(info.WorkingBody, 20, 0),
                      chief = text::fun_Str_Format::Str_Format(info.ChiefEngineer, 10, 0);
    struct Entry {
        std::string number = std::string(4, ' '), distance = std::string(8, ' '), limit = std::string(6, ' '),
                    closure = std::string(6, ' ');
    };
    std::vector<Entry> entries;
    for (const auto& r : results.routes)
        entries.push_back({text::fun_Str_Format::Str_Format(std::to_string(r.checkRouteNo), 4, 1), Dbl_Format(r.distance, 8, 3),
                           simpleLimitCell(r.limitMm), simpleClosureCell(r.closureMm)});
    text::TextWriter out(siteFolder / kSimpleTableFile);
    out.line();
    // Rounds up: 32 entries give one page and 33 give two. With no entries there are no pages, and
    // the file holds just its leading empty line.
    const size_t pages = (entries.size() + 31) / 32;
    const std::string separator =
        "          ┠────┼─────┼──────┼─────╂────┼─────┼──────┼─────┨";
    for (size_t p = 0; p < pages; ++p) {
        out.line();
        out.line();
        out.line("                                        簡  易  水  準  測  量  精  度  管  理  表");
        out.line();
        out.line("          ┏━━━━━━━━━━━━━━━━━━┯━━━━━┯━━━━━━━━━━┯━━━━━┯━━━━━┓");
        out.line("          ┃   作  業  名  又  は  地  区  名   │ 作 業 量 │   作  業  機  関   │主任技術者│点　検　者┃");
        out.line("          ┠──────────────────┼─────┼──────────┼─────┼─────┨");
        out.line("          ┃" + work + "│       点 │" + body + "│" + chief + "│          ┃");
        out.line("          ┠────┬─────┬──────┬┴────┰┴───┬─────┬┴─────┼─────┨");
        out.line("          ┃路線番号│  距  離  │閉合差の制限│ 閉 合 差 ┃路線番号│  距  離  │閉合差の制限│ 閉 合 差 ┃");
        out.line(separator);
        out.line("          ┃        │    ㎞    │       ㎜   │      ㎜  ┃        │    ㎞    │       ㎜   │      ㎜  ┃");
        // Past the last entry this gives a blank one, so the final page is ruled to its full 16
        // lines however few routes are left.
        const auto at = [&](size_t i) { return i < entries.size() ? entries[i] : Entry{}; };
        for (size_t row = 0; row < 16; ++row) {
            if (row > 0)
                out.line(separator);
            // The left column is filled before the right one: on the second page (p = 1) the first
            // line shows entries 32 and 48.
            const Entry l = at(32 * p + row), r = at(32 * p + 16 + row);
            out.line("          ┃ " + l.number + "   │" + l.distance + "  │ " + l.limit + "     │" + l.closure + "    ┃ " +
                     r.number + "   │" + r.distance + "  │ " + r.limit + "     │" + r.closure + "    ┃");
        }
        out.line("          ┠────┴─────┼──────┴─────┸────┼─┬───┴──────┴─────┨");
        out.line("          ┃                    │                                  │備│                                ┃");
        out.line("          ┃   使  用  機  器   │                                  │　│                                ┃");
        out.line("          ┃                    │                                  │考│                                ┃");
        out.line("          ┗━━━━━━━━━━┷━━━━━━━━━━━━━━━━━┷━┷━━━━━━━━━━━━━━━━┛");
        out.line("           注 閉合差の制限は、50mm√S（既知点から既知点までの閉合差）、40mm√S（環閉合差）により算出する。");
        out.line("           　 Ｓは観測距離（片道、㎞単位）とする。");
        // Each page ends with its own form feed, the last one included.
        out.line("\f");
    }
    out.close();
}

// Reads everything before opening the table file of grades 1 to 4, so unreadable input leaves an
// earlier table of those grades untouched. The early returns and the handlers differ in what they
// put into Result, and that choice decides which message the user sees.
Result WriteAccuracyTable(const std::filesystem::path& siteFolder)
{
    Result result;
    bool writing = false;   // the inputs are read; what fails now is the table's write
    try {
        const auto checks = control::readLevelCheckResults(siteFolder);
        result.grade = checks.grade;
        // Too many routes give neither a table nor a fault, which the caller shows as the general
        // failure box. The observers are held to the same limit further down.
        if (checks.routes.size() > static_cast<size_t>(kMaxRows))
            return result;
        // Comes before the grade is looked at, so it guards the simple table as well.
        if (auto refusal = unprintableRoute(checks)) {
            result.fault = std::move(refusal);
            return result;
        }
        // Simple levelling needs only the check routes; the observers' file is not read and may be
        // absent.
        if (checks.grade == 5) {
            writing = true;
            WriteSimpleTable(siteFolder, checks);
            result.written = true;
            return result;
        }
        // Grades 1 and 2 print the deviations, counts and sums of the double runs. For the others
        // these cells keep their blanks.
        const bool full = checks.grade == 1 || checks.grade == 2;
        const auto hensa = control::readLevelHensa(siteFolder);
        if (hensa.observers.size() > static_cast<size_t>(kMaxRows))
            return result;
        // Route i and observer i share a row by position only; nothing else links them. The longer
        // list sets the number of rows, and the shorter one leaves blank halves.
        std::vector<Row> rows(std::max(checks.routes.size(), hensa.observers.size()));
        for (size_t i = 0; i < checks.routes.size(); ++i) {
            const auto& c = checks.routes[i];
            rows[i].number = text::fun_Str_Format::Str_Format(std::to_string(c.checkRouteNo), 4, 1);
            rows[i].distance = Dbl_Format(c.distance, 8, 3);
            rows[i].closure = Dbl_Format2(c.closureMm, 6, 1);
            rows[i].limit = text::fun_Str_Format::Str_Format(Dbl_Format2(c.limitMm, 5, 1), 6, 1);
        }
        for (size_t i = 0; i < hensa.observers.size(); ++i) {
            const auto& o = hensa.observers[i];
            Row& r = rows[i];
            r.name = text::fun_Str_Format::Str_Format(text::trimmed(o.observer), 10, 0);
            r.yearMonth = "    年  月";
            r.obsDistance = Dbl_Format(o.distance, 8, 3);
            r.sections = text::fun_Str_Format::Str_Format(strOf(o.sections), 6, 1);
            if (full) {
                r.sigma = Dbl_Format(o.sigma, 7, 2);
                r.positive = text::fun_Str_Format::Str_Format(strOf(o.positive), 6, 1);
                r.negative = text::fun_Str_Format::Str_Format(strOf(o.negative), 6, 1);
                r.zero = text::fun_Str_Format::Str_Format(strOf(o.zero), 6, 1);
                r.positiveSum = Dbl_Format(o.positiveSum, 6, 1);
                r.negativeSum = Dbl_Format(o.negativeSum, 6, 1);
            }
        }
        // The deviation from the double runs follows the same grade rule as the cells above,
        // whereas m0 is printed for every grade that reaches this table.
        const std::string sigmaKm = full ? Dbl_Format(hensa.totalSigma, 7, 2) : std::string(7, ' ');
        const std::string m0 = Dbl_Format(hensa.m0, 7, 2);
        const std::string workAmount = " " + gradeText(checks.grade) + "水準" + Dbl_Format(hensa.totalDistance, 8, 3) + " ㎞";

        // From here on a RuntimeError is reported as a fault of its own instead of the general
        // failure box.
        writing = true;
        text::TextWriter out(siteFolder / kTableFile);
        int counter = 0;
        // Starts a page, with the column titles only if rows are to follow. The form feed is left
        // to the caller, because the first page has none.
        const auto head = [&](bool withColumns) {
            title(out, counter);
            site::bas_Seido_TitlePrint::Seido_TitlePrint(out, "目　的", "目　的", workAmount);
            if (withColumns)
                columnTitles(out, counter);
        };
        out.line();
        head(true);
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            out.line("   ┃      │          │        │        │" + r.name +
                     "  │          │      │        │        │        │        │        │        │          │" + kPad48 + "┃");
            out.line("   ┃" + r.number + "  │" + r.distance + "  │" + r.closure + "  │" + r.limit + "  │" + r.yearMonth +
                     "  │" + r.obsDistance + "  │" + r.sections + "│" + r.sigma + " │" + r.positive + "  │" + r.negative +
                     "  │" + r.zero + "  │ " + r.positiveSum + " │ " + r.negativeSum + " │          │" + kPad48 + "┃");
            counter += 2;
            // The headings count 5, each row 2 and each separator 1, so after n rows the counter
            // stands at 3n + 4. The ninth row brings it to 31 and ends the page. This happens even
            // if that row is the last, so the closing lines below always find an open grid.
            if (counter > 30) {
                out.line(kBottomRule);
                out.line("\f");
                // The new column titles end in a rule already, which is why no separator is
                // printed on this branch.
                head(true);
            } else if (i + 1 < rows.size()) {
                out.line("   ┠───┼─────┼────┼────┼──────┼─────┼───┼────┼────┼────┼────┼────┼────┼─────┤" + kPad48 + "┃");
                counter += 1;
            }
        }
        // Closes the row grid and merges columns for the two standard deviations. With no rows at
        // all it follows directly on the column titles.
        out.line("   ┠───┼─────┼────┼────┼──────┴─────┼───┴────┴────┴────┼────┴────┼────┴─────┤" + kPad48 + "┃");
        out.line("   ┃      │          │        │        │ 往復差から求めた全路線 │                 ㎜                 │単位重量当たりの  │        ㎜          │" + kPad48 + "┃");
        out.line("   ┃      │          │        │        │ の１㎞当たりの標準偏差 │             " + sigmaKm +
                 "                │観測の標準偏差    │    " + m0 + "         │" + kPad48 + "┃");
        out.line("   ┗━━━┷━━━━━┷━━━━┷━━━━┷━━━━━━━━━━━━┷━━━━━━━━━━━━━━━━━━┷━━━━━━━━━┷━━━━━━━━━━┷━━━━━━━━━━━━━━━━━━━━━━━━┛");
        counter += 4;
        // Three rows on the last page give 13 + 4 = 17 and the lower block still goes below them;
        // four rows give 20 and send it to a page of its own, without column titles.
        if (counter > 17) {
            out.line("\f");
            head(false);
        }
        lowerBlock(out);
        out.close();
        // Set only after the close, so a failure while closing the file leaves the table marked as
        // not written.
        result.written = true;
    } catch (const site::MissingSettingFile& e) {
        result.missingSetting = e.description();
    } catch (const text::RuntimeError& e) {
        result.written = false;
        // A failure while reading carries no fault, and the caller falls back to the general
        // failure text.
        if (writing)
            result.fault = e;
    }
    return result;
}

}  // namespace zv::heightnet::bas_Level_SeidoKanri
