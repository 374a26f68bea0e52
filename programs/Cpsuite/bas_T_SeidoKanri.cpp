/*
 * Makes the two accuracy tables of a site as text, in two stages: readInputs gathers the figures
 * into a TableData, then Table1 and table2 lay them out without reading further files. The
 * adjustment kind decides which result files are read and which headings and columns are printed.
 * accuracyTables returns the finished bytes of both tables, so a failure while reading or laying
 * out leaves the files on disk untouched. writeAccuracyTables passes errors on to its caller,
 * while WriteAccuracyTables shows them in a box and sets AbortFlag.
 */
#include "bas_T_SeidoKanri.h"

#include "calc/fun_Dbl_Format.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/CountLimits.h"
#include "control/files/EccentricFiles.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteResultFiles.h"
#include "control/observations/bas_T_Syubo.h"
#include "site/bas_GenbaKanri.h"
#include "site/bas_Seido_TitlePrint.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/sub_PagePrint.h"
#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace zv::cpsuite::bas_T_SeidoKanri {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;

// The ruled lines of table その１, each 201 display columns.
constexpr const char* kHead1_1 =
    "   ┏━━━━┯━━━━━━━━━━┯━━━┯━━━┯━━━┯━━━━━━━━━━━━━━━━━━━━━━━┯━━━━━┯━━━━━┯━━━━━━━━━━━━━━━┯━━━━━━━━━━━━━━━━━┓";
constexpr const char* kHead1_2 =
    "   ┃        │                    │      │      │      │             点    検    計    算             │          │          │     厳 密 網 平 均 計 算     │                                  ┃";
constexpr const char* kHead1_3 =
    "   ┃点検    │                    │      │      │      ├───────┬───────┬───────┤　　　　　│          ├───┬───┬───┬───┤                                  ┃";
constexpr const char* kHead1_4 =
    "   ┃路線番号│      測点番号      │路線長│測角数│辺  数│   方 向 角   │ 水 平 位 置  │  標      高  │  偏  心  │  再測数  │単位重│      │高低角│      │         摘            要　    　 ┃";
constexpr const char* kHead1_5 =
    "   ┃        │自                  │      │      │      ├───┬───┼───┬───┼───┬───┤          │          │量の標│許  容│の標準│許  容│                                  ┃";
constexpr const char* kHead1_6 =
    "   ┃        │                  至│      │      │      │閉合差│制　限│閉合差│制　限│閉合差│制　限│          │          │準偏差│範  囲│  偏差│範  囲│                                  ┃";
constexpr const char* kHead1_7 =
    "   ┠────┼──────────┼───┼───┼───┼───┼───┼───┼───┼───┼───┼─────┼─────┼───┼───┼───┼───┼─────────────────┨";
constexpr const char* kHead2_2 =
    "   ┃        │                    │      │      │      │             点    検    計    算             │          │　　　　　│     簡 易 網 平 均 計 算     │                                  ┃";
constexpr const char* kHead2_3 =
    "   ┃点検    │                    │      │      │      ├───────┬───────┬───────┤          │          ├───────────────┤                                  ┃";
constexpr const char* kHead2_4 =
    "   ┃路線番号│      測点番号      │路線長│測角数│辺  数│   方 向 角   │ 水 平 位 置  │  標      高  │  偏  心  │　再測数　│  単 位 重 量 の 標 準 偏 差  │         摘            要         ┃";
constexpr const char* kHead2_5 =
    "   ┃        │自                  │      │      │      ├───┬───┼───┬───┼───┬───┤          │          ├───┬───┬───┬───┤                                  ┃";
constexpr const char* kHead2_6 =
    "   ┃        │                  至│      │      │      │閉合差│制　限│閉合差│制  限│閉合差│制  限│          │          │方向角│Ｘ座標│Ｙ座標│標  高│                                  ┃";
// For the rigorous adjustment (kind 1), whose four last cells are all in seconds. kUnit2 has
// seconds once and then metres, for the simplified adjustment.
constexpr const char* kUnit1 =
    "   ┃        │                    │  km  │      │      │    ″│    ″│  m   │  m   │  m   │  m   │      m   │ H = 0    │   ″ │   ″ │   ″ │   ″ │                                  ┃";
// adjustmentlessUnitLine cuts this line after its \"H = 0\" cell, so that cell must keep its exact
// spacing.
constexpr const char* kUnit2 =
    "   ┃        │                    │  km  │      │      │    ″│    ″│  m   │  m   │  m   │  m   │      m   │ H = 0    │    ″│  m   │  m   │  m   │                                  ┃";
constexpr const char* kUnit1Remark =
    "   ┃        │                    │  km  │      │      │    ″│    ″│  m   │  m   │  m   │  m   │      m   │ H = 0    │   ″ │   ″ │   ″ │   ″ │「参考」方向角の制限は、旧作業規程┃";
constexpr const char* kUnit2Remark =
    "   ┃        │                    │  km  │      │      │    ″│    ″│  m   │  m   │  m   │  m   │      m   │ H = 0    │    ″│  m   │  m   │  m   │「参考」方向角の制限は、旧作業規程┃";
constexpr const char* kRoutePageClose =
    "   ┗━━━━┷━━━━━━━━━━┷━━━┷━━━┷━━━┷━━━┷━━━┷━━━┷━━━┷━━━┷━━━┷━━━━━┷━━━━━┷━━━┷━━━┷━━━┷━━━┷━━━━━━━━━━━━━━━━━┛";
// Unit line of the following pages. The \"H = 0\" cell and the remark appear on the first page
// only.
constexpr const char* kContinuationUnit =
    "   ┃        │                    │  km  │      │      │    ″│    ″│  m   │  m   │  m   │  m   │          │          │    ″│    ″│    ″│    ″│                                  ┃";
constexpr const char* kRouteSeparator =
    "   ┠────┼──────────┼───┼───┼───┼───┼───┼───┼───┼───┼───┤          │          │      │      │      │      │                                  ┃";
constexpr const char* kClosing1 =
    "   ┠────┴──────────┴───┴───┴───┴───┴───┴───┴───┴───┴───┴─────┼─────┴───┼───┴───┴───┴─────────────────┨";
constexpr const char* kClosing2 =
    "   ┃                                                                                                                  │ 再測率      0 ％ │                                                          ┃";
constexpr const char* kClosing3 =
    "   ┗━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┷━━━━━━━━━┷━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┛";
constexpr const char* kCheck1 =
    "   ┏━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┓┏━━━━━━━━━━━━━━━━━━━━━━━━━┓";
constexpr const char* kCheck2 =
    "   ┃                                                   点          検          測          量                                                   ┃┃          主  要  機  器  名  称  番  号          ┃";
constexpr const char* kCheck3 =
    "   ┠─────────────┬──────────────────┬──────────────────┬──────────────────┨┠─────────────────────────┨";
constexpr const char* kCheck4 =
    "   ┃                          │           距          離           │          水     平     角          │          鉛     直     角          ┃┃";
constexpr const char* kCheck5 =
    "   ┃      測  点  番  号      ├──────┬──────┬────┼──────┬──────┬────┼──────┬──────┬────┨┃";
constexpr const char* kCheck6 =
    "   ┃                          │  点 検 値  │  採 用 値  │ 較  差 │  点 検 値  │  採 用 値  │ 較  差 │  点 検 値  │  採 用 値  │ 較  差 ┃┃";
constexpr const char* kCheck7 =
    "   ┠─────────────┼──────┼──────┼────┼──────┼──────┼────┼──────┼──────┼────┨┠─────────────────────────┨";
constexpr const char* kCheck8 =
    "   ┃                          │      m     │      m     │     mm │    ° ′ ″│    ° ′ ″│     ″ │    ° ′ ″│    ° ′ ″│     ″ ┃┃          永  久  標  識  の  種  別  等          ┃";
// Completes a row from checkRow with the right-hand panel. The row ends and separators up to
// kRow5End build that panel line by line, so each belongs to one fixed row.
constexpr const char* kRow1End =
    "   ┃┠─────────┬───┬───────────┨";
constexpr const char* kRow2Separator =
    "   ┠─────────────┼──────┼──────┼────┼──────┼──────┼────┼──────┼──────┼────┨┃     種    別     │ 数量 │     標 準 様 式      ┃";
constexpr const char* kRow2End =
    "   ┃┠─────────┼───┼───────────┨";
constexpr const char* kRow3Separator =
    "   ┠─────────────┼──────┼──────┼────┼──────┼──────┼────┼──────┼──────┼────┨┃                  │      │                      ┃";
constexpr const char* kRow3End =
    "   ┃┃                  │      │                      ┃";
constexpr const char* kRow4End =
    "   ┃┠─────────┴───┴───────────┨";
constexpr const char* kRow5Separator =
    "   ┠─────────────┼──────┼──────┼────┼──────┼──────┼────┼──────┼──────┼────┨┃            特      記      事      項            ┃";
constexpr const char* kRow5End =
    "   ┃┠─────────────────────────┨";
constexpr const char* kRowSeparator =
    "   ┠─────────────┼──────┼──────┼────┼──────┼──────┼────┼──────┼──────┼────┨┃                                                  ┃";
constexpr const char* kCheckClose =
    "   ┗━━━━━━━━━━━━━┷━━━━━━┷━━━━━━┷━━━━┷━━━━━━┷━━━━━━┷━━━━┷━━━━━━┷━━━━━━┷━━━━┛┗━━━━━━━━━━━━━━━━━━━━━━━━━┛";
constexpr const char* kCont1 =
    "   ┏━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━━┓┏━━━━━━━━━━━━━━━━━━━━━━━━━┓";
constexpr const char* kCont2 =
    "   ┃                                                   点          検          測          量                                                   ┃┃            特      記      事      項            ┃";
constexpr const char* kCont3 =
    "   ┠─────────────┬──────────────────┬──────────────────┬──────────────────┨┠─────────────────────────┨";
constexpr const char* kCont4 =
    "   ┃                          │           距          離           │          水     平     角          │          鉛     直     角          ┃┃                                                  ┃";
constexpr const char* kCont5 =
    "   ┃      測  点  番  号      ├──────┬──────┬────┼──────┬──────┬────┼──────┬──────┬────┨┃                                                  ┃";
constexpr const char* kCont6 =
    "   ┃                          │  点 検 値  │  採 用 値  │ 較  差 │  点 検 値  │  採 用 値  │ 較  差 │  点 検 値  │  採 用 値  │ 較  差 ┃┃                                                  ┃";
constexpr const char* kCont7 =
    "   ┠─────────────┼──────┼──────┼────┼──────┼──────┼────┼──────┼──────┼────┨┃                                                  ┃";
constexpr const char* kCont8 =
    "   ┃                          │      m     │       m    │     mm │    ° ′ ″│    ° ′ ″│     ″ │    ° ′ ″│    ° ′ ″│     ″ ┃┃                                                  ┃";
// Row end from the sixth row on, where the right-hand panel is just an empty space for remarks.
constexpr const char* kRowEnd =
    "   ┃┃                                                  ┃";

constexpr const char* kSheetTitle =
    "                                                                               基  準  点  測  量  精  度  管  理  表   その１";
// Stands for the separators and the four adjustment cells together, six columns each, when there
// are no figures to print.
constexpr const char* kEmptyAdjustCells = "│      │      │      │      ";
constexpr const char* kNoRemark = "                                  ┃";

constexpr int kMaxRoutes = 300;

// Code points of a UTF-8 text: the route table aligns names by characters, so that a
// double-width name widens its cell as the printed tables always did.
std::vector<std::string> characters(std::string_view s)
{
    // Steps by the length that the lead byte gives: \"点\" starts with 0xE7 and takes three bytes,
    // \"T\" takes one. The text must be valid UTF-8, because the bytes that follow are not
    // checked.
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.emplace_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Pads or cuts to `n` characters, not columns: \"点1\" in 5 becomes two characters and three
// spaces, six columns wide. Text that is too long loses its end in either alignment. Cutting first
// also keeps the pad length from falling below zero.
std::string alignChars(std::string_view s, int n, bool right)
{
    auto chars = characters(s);
    if (static_cast<int>(chars.size()) > n)
        chars.resize(static_cast<size_t>(n));
    std::string body;
    for (const auto& c : chars)
        body += c;
    const std::string pad(static_cast<size_t>(n) - chars.size(), ' ');
    return right ? pad + body : body + pad;
}
std::string rightIn(std::string_view s, int n) { return alignChars(s, n, true); }
std::string leftIn(std::string_view s, int n) { return alignChars(s, n, false); }
std::string intText(long v) { return std::to_string(v); }

// Text for the work amount in the title block. The known codes give ten columns; any other code
// gives two spaces instead of an error.
std::string gradeLabel(int code)
{
    switch (code) {
    case 1: return "１級基準点";
    case 2: return "２級基準点";
    case 3: return "３級基準点";
    case 4: return "４級基準点";
    case 5: return "  級基準点";
    case 20: return "図根三角点";
    case 21: return "甲１多角点";
    case 22: return "甲２多角点";
    case 23: return "甲３多角点";
    case 24: return "乙１多角点";
    case 25: return "乙２多角点";
    case 26: return "乙３多角点";
    default: return "  ";
    }
}

// Stops readInputs with an error that names the file, before its reader is called.
void requireFile(const std::filesystem::path& folder, const char* name)
{
    if (!text::findFile(folder, name))
        throw text::fileNotFound(name);
}

// Everything the two tables print, read before either is written.
struct TableData {
    // Kind 1 fills `rigorous`; any other kind fills `routeDeviations` and `routeCount` instead.
    // The rest is filled for every kind.
    int kind = 0, grade = 0;
    bool oldRegulation = false;
    std::string A1, A2, A3, A4;       // the adjustment summary cells of the first route
    int newPoints = 0;
    control::RigorousDeviations rigorous;
    std::vector<control::RouteDeviationRecord> routeDeviations;
    int routeCount = 0;
    std::vector<control::SeidoKanriRecord> routes;
    std::vector<control::EccentricDistance> eccentric;
    std::vector<control::InstrumentPair> instruments;
    std::vector<control::bas_T_Syubo::CheckComparison> checks;
};

// Reads the kind and the grade first, since they decide which result files must exist. A file that
// cannot be used ends the whole run by an exception, so the tables never see partly filled data.
TableData readInputs(const std::filesystem::path& folder)
{
    TableData d;
    requireFile(folder, control::kOldRegulationFile);
    const int oldFlag = control::readOldRegulationFlag(folder);
    const auto kind = control::readAdjustmentKind(folder);
    if (!kind)
        throw text::fileNotFound(control::kAdjustmentKindFile);
    d.kind = kind->kind;
    d.grade = kind->grade;
    auto& g = site::gs();
    // The shared state takes the kind and the grade at once, so both stay set even when a later
    // file stops the reading.
    g.AdjustKind = static_cast<int16_t>(d.kind);
    g.GradeCode = static_cast<int16_t>(d.grade);
    // The remark on the old regulation is limited to grade codes up to 5: flag 1 with grade 3
    // prints it, flag 1 with grade 21 does not.
    d.oldRegulation = oldFlag == 1 && d.grade <= 5;

    if (d.kind == 1) {
        d.rigorous = control::readRigorousDeviations(folder);
        const auto& h = d.rigorous.header;
        // A1 is one column narrower than A2 to A4, because routeRows puts a space after it; all
        // four then fill cells of six columns.
        d.A1 = Dbl_Format(h.HorizontalM0, 5, 1);
        d.A2 = Dbl_Format(h.HorizontalM0Limit, 5, 1) + " ";
        // A limit of practically zero means there is no height figure, and both height cells stay
        // blank at their full width.
        if (h.HeightM0Limit > 0.0001) {
            d.A3 = Dbl_Format(h.HeightM0, 5, 1) + " ";
            d.A4 = Dbl_Format(h.HeightM0Limit, 5, 1) + " ";
        } else {
            d.A3 = d.A4 = std::string(6, ' ');
        }
        d.newPoints = static_cast<int>(d.rigorous.records.size());
    } else {
        requireFile(folder, control::kRouteDeviationFile);
        d.routeDeviations = control::readRouteDeviations(folder);
        // Record 1 holds the number of routes and record 2 the summary figures; the routes follow
        // from record 3. A file with one record is reported at record 2, the first one not there.
        if (d.routeDeviations.size() < 2)
            throw text::badRecord(control::kRouteDeviationFile, d.routeDeviations.size() + 1,
                                  "（路線の記録の前でファイルが終わっています）");
        d.routeCount = d.routeDeviations[0].Item1;
        const auto& u = d.routeDeviations[1];
        // A zero prints as a blank cell. The other three cells do the same for values below
        // 0.0001.
        d.A1 = u.Item1 == 0 ? std::string(5, ' ') : rightIn(intText(u.Item1) + " ", 5);
        d.A2 = u.Item2 >= 0.0001 ? Dbl_Format(u.Item2, 6, 3) : std::string(6, ' ');
        d.A3 = u.Item3 >= 0.0001 ? Dbl_Format(u.Item3, 6, 3) : std::string(6, ' ');
        d.A4 = u.Item4 > 0.0001 ? Dbl_Format(u.Item4, 6, 3) : std::string(6, ' ');
        // Counts new points as the distinct names on the routes less the known points. Routes
        // A-T1-T2-B and T1-T3-C with A, B and C known give six names, less three, so 3. A set is
        // needed because a junction such as T1 lies on several routes, and trimming makes padded
        // names equal.
        std::set<std::string> names;
        for (const auto& route : control::readRouteCoordinates(folder).routes)
            for (const auto& p : route.points)
                names.insert(text::trimmed(p.name));
        for (const auto& k : control::readKnownPointRows(folder))
            names.erase(text::trimmed(k.name));
        d.newPoints = static_cast<int>(names.size());
    }

    d.routes = control::readAccuracyRecords(folder);
    // More than 300 routes are refused here, before any layout is done. The eccentric distances
    // have the same limit, as they pair with the routes by position.
    control::requireCount(d.routes.size(), kMaxRoutes, std::string(control::kAccuracyRecordFile) + " の路線", "路線");
    requireFile(folder, control::kEccentricDistanceFile);
    d.eccentric = control::readEccentricDistances(folder);
    control::requireCount(d.eccentric.size(), kMaxRoutes, control::eccentricDistances(), "行");
    d.instruments = control::bas_T_Syubo::readInstrumentList(folder);
    d.checks = control::bas_T_Syubo::readCheckComparisons(folder);
    return d;
}

class Table1 {
public:
    // Keeps only a reference to `d`, so the data must outlive the object. accuracyTables holds it
    // in a local until both tables are made.
    Table1(const std::filesystem::path& file, const TableData& d, std::string workAmount)
        : out_(file), d_(d), workAmount_(std::move(workAmount))
    {
    }

    // The table's bytes; the file is left to the caller.
    std::string write()
    {
        // The sheet is written strictly from top to bottom, and counter_ follows the lines used
        // since the last title. The steps must keep this order, because the page breaks depend on
        // that count.
        out_.line();
        PrintTitle();
        titleBlock();
        PrintRouteTableHead();
        if (d_.kind == 1)
            out_.line(d_.oldRegulation ? kUnit1Remark : kUnit1);
        else if (d_.kind == 2)
            out_.line(d_.oldRegulation ? kUnit2Remark : kUnit2);
        else
            out_.line(adjustmentlessUnitLine());
        ++counter_;
        routeRows();
        out_.line(kClosing1);
        out_.line(kClosing2);
        out_.line(kClosing3);
        counter_ += 3;
        // Decides whether the check survey block still fits below the routes. Two printed routes
        // give 8 + 2 + 1 + 2 + 3 = 16 and the block follows on the same page; a third route gives
        // 19 and moves it to a new one.
        if (counter_ > 17) {
            out_.line("\f");
            PrintTitle();
            titleBlock();
        }
        PrintCheckSurveyBlock();
        return out_.release();
    }

private:
    void PrintTitle()
    {
        out_.line();
        out_.line();
        out_.line(kSheetTitle);
        out_.line();
        // Every page starts its count here. The lines of titleBlock are not counted, so the limits
        // 17, 30 and 35 allow for them.
        counter_ = 0;
    }
    void titleBlock() { site::bas_Seido_TitlePrint::Seido_TitlePrint(out_, "目　的", "目　的", workAmount_); }

    void PrintRouteTableHead()
    {
        out_.line(kHead1_1);
        // Only kind 1 gets the heading of the rigorous adjustment; the simplified one also serves
        // the kinds without an adjustment.
        if (d_.kind == 1) {
            for (const char* l : {kHead1_2, kHead1_3, kHead1_4, kHead1_5, kHead1_6})
                out_.line(l);
        } else {
            for (const char* l : {kHead2_2, kHead2_3, kHead2_4, kHead2_5, kHead2_6})
                out_.line(l);
        }
        out_.line(kHead1_7);
        // One top rule, five heading lines and one closing rule.
        counter_ += 7;
    }

    // After the checks only or a traverse no adjustment figures exist: the unit line
    // keeps its re-measurement cell and leaves the adjustment cells empty.
    std::string adjustmentlessUnitLine() const
    {
        const std::string unit = kUnit2;
        const std::string cut = "│ H = 0    │";
        // Keeps kUnit2 up to and including the separator after the \"H = 0\" cell, so four empty
        // cells can follow directly.
        const std::string head = unit.substr(0, unit.find(cut) + cut.size());
        return head + "      │      │      │      │" +
               (d_.oldRegulation ? "「参考」方向角の制限は、旧作業規程┃" : kNoRemark);
    }

    // The limit is 9.9995 and not 10 because of rounding: 9.9994 prints as 9.999, while 9.9995
    // would become 10.000 and need six columns. The sign is ignored in the test.
    std::string routeLength(double km) const
    {
        // A length of 10 km or more does not fit its five columns: asterisks, not a cut number.
        if (std::abs(km) >= 9.9995)
            return "*****";
        return Dbl_Format(km, 5, 3);
    }

    // Prints two lines for a route, the start name on the left of the first and the end name on
    // the right of the second, as the heading shows them. The separator or page break comes after
    // a route and not before it, so the last record leaves the closing rule to write().
    void routeRows()
    {
        // Counts printed routes apart from `i`, since records of type 0 are passed over. The
        // special texts go by this count, the pairing with the eccentric distances by `i`.
        int printed = 0;
        const int last = static_cast<int>(d_.routes.size());
        for (int i = 1; i <= last; ++i) {
            const auto& r = d_.routes[static_cast<size_t>(i - 1)];
            if (r.RouteType == 0)
                continue;
            ++printed;
            // Types 3 and 4 have no direction closure, so both direction cells show dashes.
            const bool noDirection = r.RouteType == 3 || r.RouteType == 4;
            // The count is lowered by one for type 3 and by two for type 4: a stored 6 prints as 5
            // or 4.
            const int angles = r.AngleCount - (r.RouteType == 3 ? 1 : r.RouteType == 4 ? 2 : 0);
            std::string eccName = std::string(10, ' ');
            std::string eccDist = std::string(10, ' ');
            // Row `i` of the eccentric file belongs to record `i` of the routes, by position and
            // not by route number. A shorter file leaves the remaining cells blank, and so does a
            // row without an observation name.
            if (i <= static_cast<int>(d_.eccentric.size())) {
                const auto& e = d_.eccentric[static_cast<size_t>(i - 1)];
                eccName = leftIn(text::trimmed(e.observation), 10);
                if (!text::trimmed(e.observation).empty())
                    eccDist = Dbl_Format(e.e, 10, 3);
            }
            // The limit decides, not the closure, so a route with heights and a closure of 0 still
            // prints its figure.
            const bool heights = r.HeightTolerance > 0.0001;

            std::string l1 = std::string("   ┃  ") + rightIn(intText(r.RouteNo), 4) + "  │" + leftIn(text::trimmed(r.StartName), 20) +
                 "│      │      │      │      │      │      │      │      │      │" + eccName;
            // The adjustment figures hold for the whole network, so they stand on the first
            // printed route only. Kinds other than 1 and 2 get empty cells there.
            if (printed == 1) {
                if (d_.kind == 1 || d_.kind == 2)
                    l1 += "│ V = 0    │" + d_.A1 + " │" + d_.A2 + "│" + d_.A3 + "│" + d_.A4;
                else
                    l1 += std::string("│ V = 0    ") + kEmptyAdjustCells;
                // The old regulation remark is one sentence spread over three lines: it begins on
                // the unit line, goes on here and ends on the second line of this route.
                l1 += d_.oldRegulation ? "│       （平成８年４月１日以前）に ┃" : "│                                  ┃";
            } else {
                l1 += "│          │      │      │      │      │                                  ┃";
            }
            out_.line(l1);

            std::string l2 = std::string("   ┃        │") + rightIn(text::trimmed(r.EndName), 20) + "│ " +
                             routeLength(r.LengthKm) + "│" + rightIn(intText(angles), 5) + " │" +
                             rightIn(intText(r.SideCount), 5) + " │" +
                             (noDirection ? std::string("  ---") : rightIn(intText(r.DirClosure), 5)) + " │" +
                             (noDirection ? std::string("  ---") : rightIn(intText(r.DirTolerance), 5)) + " │" +
                             Dbl_Format(r.PosClosure, 6, 3) + "│" + Dbl_Format(r.PosTolerance, 6, 3) + "│" +
                             (heights ? Dbl_Format(r.HeightClosure, 6, 3) : std::string(6, ' ')) + "│" +
                             (heights ? Dbl_Format(r.HeightTolerance, 6, 3) : std::string(6, ' ')) + "│" + eccDist;
            // The second printed route carries a note across the adjustment cells that points to
            // the separate sheet, which is made by table2. A network of a single route has no line
            // for that note.
            if (printed == 1)
                l2 += d_.oldRegulation ? "│ S = 0    │      │      │      │      │        よる。                    ┃"
                                       : "│ S = 0    │      │      │      │      │                                  ┃";
            else if (printed == 2 && d_.kind == 1)
                l2 += "│          │  新点位置の標準偏差は、別紙  │                                  ┃";
            else if (printed == 2 && d_.kind == 2)
                l2 += "│          │    各路線の偏差は、別紙      │                                  ┃";
            else
                l2 += "│          │      │      │      │      │                                  ┃";
            out_.line(l2);
            counter_ += 2;

            if (i == last)
                break;
            // A page holds eight routes: the heading and the unit line count 8, and each route
            // adds two lines and a separator, which makes 31 after the eighth. The page is then
            // closed and a full title and heading open the next one.
            if (counter_ > 30) {
                out_.line(kRoutePageClose);
                out_.line("\f");
                PrintTitle();
                titleBlock();
                PrintRouteTableHead();
                out_.line(kContinuationUnit);
                ++counter_;
            } else {
                out_.line(kRouteSeparator);
                ++counter_;
            }
        }
    }

    std::string instrumentLine(int k) const
    {
        auto part = [this](int n) {
            const bool have = n < static_cast<int>(d_.instruments.size());
            const auto& i = have ? d_.instruments[static_cast<size_t>(n)] : control::InstrumentPair{};
            return text::fun_Str_Format::Str_Format(have ? i.name : "", 10, 0) + " " + text::fun_Str_Format::Str_Format(have ? i.number : "", 10, 0);
        };
        return part(k) + "   " + part(k + 3);
    }

    // `k` counts from 1. Beyond the last comparison a default record is used, which gives an empty
    // row with its rules intact. The right-hand panel is left open for the caller to complete.
    std::string checkRow(int k) const
    {
        control::bas_T_Syubo::CheckComparison c;
        if (k <= static_cast<int>(d_.checks.size()))
            c = d_.checks[static_cast<size_t>(k - 1)];
        return std::string("   ┃ ") + text::fun_Str_Format::Str_Format(c.station, 10, 0) + " ～ " + text::fun_Str_Format::Str_Format(c.target, 10, 0) + " │ " +
               leftIn(c.distanceCheck, 9) + "  │ " + leftIn(c.distanceAdopted, 9) + "  │  " +
               leftIn(c.distanceDifference, 4) + "  │" + leftIn(c.horizontalCheck, 10) + "  │" +
               leftIn(c.horizontalAdopted, 10) + "  │ " + leftIn(c.horizontalDifference, 4) + "   │ " +
               leftIn(c.verticalCheck, 9) + "  │ " + leftIn(c.verticalAdopted, 9) + "  │ " +
               leftIn(c.verticalDifference, 4);
    }

    void PrintCheckSurveyBlock()
    {
        // At least six rows are drawn, empty ones included, because the fixed lines of the
        // right-hand panel run along the first five.
        const int rows = std::max(6, static_cast<int>(d_.checks.size()));
        out_.line(kCheck1);
        out_.line(kCheck2);
        out_.line(kCheck3);
        out_.line(std::string(kCheck4) + instrumentLine(0) + "     ┃");
        out_.line(std::string(kCheck5) + instrumentLine(1) + "     ┃");
        out_.line(std::string(kCheck6) + instrumentLine(2) + "     ┃");
        out_.line(kCheck7);
        out_.line(kCheck8);
        out_.line(checkRow(1) + kRow1End);
        out_.line(kRow2Separator);
        out_.line(checkRow(2) + kRow2End);
        out_.line(kRow3Separator);
        out_.line(checkRow(3) + kRow3End);
        out_.line(kRow3Separator);
        out_.line(checkRow(4) + kRow4End);
        out_.line(kRow5Separator);
        out_.line(checkRow(5) + kRow5End);
        // Eight heading lines, five rows and the four separators between them.
        counter_ += 17;
        for (int k = 6; k <= rows; ++k) {
            // On a page of its own the block starts this loop at 17 and adds two for each row, so
            // rows 6 to 14 still fit and row 15 opens a new page. Below two routes the count is
            // already 33, and only row 6 fits.
            if (counter_ < 35) {
                out_.line(kRowSeparator);
            } else {
                out_.line(kCheckClose);
                out_.line("\f");
                PrintTitle();
                titleBlock();
                // The continuation heading ends with its unit line and takes the place of the
                // separator, so the row follows it directly.
                for (const char* l : {kCont1, kCont2, kCont3, kCont4, kCont5, kCont6, kCont7, kCont8})
                    out_.line(l);
                counter_ += 7;
            }
            out_.line(checkRow(k) + kRowEnd);
            counter_ += 2;
        }
        out_.line(kCheckClose);
    }

    text::TextWriter out_;
    const TableData& d_;
    std::string workAmount_;
    int counter_ = 0;
};

// Used for the first page and again after each form feed. Kind 1 gets the columns for new points,
// any other kind those for routes, so the test must match the one that builds the rows in table2.
void PrintDeviationPageHead(text::TextWriter& out, int kind)
{
    site::sub_PagePrint::PagePrint(out);
    if (kind == 1) {
        out.line("                                                  新点位置 の 標準偏差");
        out.line();
        out.line();
        out.line("                             測  点       水平位置    制  限      標  高    制  限");
        out.line("                                             m         m           m         m");
    } else {
        out.line("                                                 各　路　線　の　偏　差");
        out.line();
        out.line();
        out.line("                  路線番号     方向角    制  限      座標差    制  限      標  高    制  限");
        out.line("                                  ″        ″         m         m           m         m");
    }
}

// Prints one line for each new point (kind 1) or for each route (other kinds), with the verdict at
// the end. It throws on a route record that is missing or out of range; since nothing is written
// to disk yet, no half table is left.
std::string table2(const std::filesystem::path& file, const TableData& d)
{
    // Set back to 1 before the first page head, so that the numbering does not go on from an
    // earlier print.
    site::gs().PageNo = 1;
    text::TextWriter out(file);
    out.line();
    PrintDeviationPageHead(out, d.kind);
    // For kind 1 the count is the number of records itself. For the others it is the number the
    // file states about itself, so each record has to be checked for existence below.
    const int rows = d.kind == 1 ? d.newPoints : d.routeCount;
    const int directionLimit = d.grade == 3 ? 50 : d.grade == 4 ? 120 : 0;
    int counter = 1;
    for (int l = 1; l <= rows; ++l) {
        // Counting starts at 1, so a page takes 45 rows and row 46 opens the next one with a new
        // heading.
        if (counter > 45) {
            out.line("\f");
            PrintDeviationPageHead(out, d.kind);
            counter = 1;
        }
        std::string row;
        if (d.kind == 1) {
            const auto& p = d.rigorous.records.at(static_cast<size_t>(l - 1));
            // Without a height limit both height cells become 22 spaces, the width of 12 and 10
            // they replace, so the verdict stays in its column.
            const bool heights = p.HeightSigmaLimit > 0.0001;
            row = std::string(29, ' ') + leftIn(p.PointName, 10) + Dbl_Format(p.HorizontalSigma, 10, 3) +
                  Dbl_Format(p.HorizontalSigmaLimit, 10, 3) +
                  (heights ? Dbl_Format(p.HeightSigma, 12, 3) + Dbl_Format(p.HeightSigmaLimit, 10, 3)
                           : std::string(22, ' '));
            // A value equal to its limit is still OK; only a larger one prints OVER.
            const bool over = p.HorizontalSigma > p.HorizontalSigmaLimit || p.HeightSigma > p.HeightSigmaLimit;
            row += over ? "       OVER" : "       OK";
        } else {
            // Route `l` lies at index l + 1, after the count and the summary. A file that states 5
            // routes but has 6 records fails at l = 5, where index 6 is past the end, and is
            // reported at record 7.
            if (static_cast<size_t>(l + 1) >= d.routeDeviations.size())
                throw text::badRecord(control::kRouteDeviationFile, d.routeDeviations.size() + 1,
                                      "（路線が " + std::to_string(d.routeCount) + " 本のはずがファイルが " +
                                          std::to_string(d.routeDeviations.size()) + " 番目のレコードで終わっています）");
            const auto& r = d.routeDeviations[static_cast<size_t>(l + 1)];
            // The deviation prints in whole seconds: one beyond the integer range is no
            // deviation of a route, refused at its record rather than with the bare overflow.
            int direction = 0;
            try {
                direction = text::CInt(r.Item2);
            } catch (const text::RuntimeError&) {
                // The record number counts from 1, so route `l` is record l + 2: the first route
                // is record 3.
                throw text::badRecord(control::kRouteDeviationFile, static_cast<size_t>(l) + 2,
                                      "（方向角の偏差が整数の範囲を超えています）");
            }
            // Here the height deviation itself decides, as the record brings no limit with it:
            // practically zero leaves both height cells blank.
            const bool heights = std::abs(r.Item4) > 1e-10;
            row = std::string(18, ' ') + rightIn(intText(r.Item1), 5) + std::string(7, ' ') +
                  rightIn(intText(direction), 5) + std::string(5, ' ') + rightIn(intText(directionLimit), 5) +
                  std::string(4, ' ') + Dbl_Format(r.Item3, 10, 3) + Dbl_Format(0.3, 10, 3) +
                  (heights ? Dbl_Format(r.Item4, 12, 3) + Dbl_Format(0.3, 10, 3) : std::string(22, ' '));
            // The rounded direction is judged, the same number that is printed. Grade 3 has the
            // limit 50, so 50 is OK and 51 is OVER. Coordinates and height share the limit of 0.3
            // m.
            const bool over = directionLimit < direction || r.Item3 > 0.3 || r.Item4 > 0.3;
            row += over ? "       OVER" : "       OK";
        }
        out.line(row);
        ++counter;
    }
    return out.release();
}

}  // namespace

std::vector<text::FileBytes> accuracyTables(const std::filesystem::path& siteFolder)
{
    const TableData d = readInputs(siteFolder);
    // The work amount for the title block, such as \" ２級基準点    7 点 \" for grade 2 and seven new
    // points.
    const std::string workAmount = " " + gradeLabel(d.grade) + rightIn(intText(d.newPoints), 5) + " 点 ";
    std::vector<text::FileBytes> tables;
    // Both tables are finished in memory from the same data before the caller writes either, so an
    // error in the second also holds back the first.
    tables.push_back({siteFolder / kTable1, Table1(siteFolder / kTable1, d, workAmount).write()});
    tables.push_back({siteFolder / kTable2, table2(siteFolder / kTable2, d)});
    return tables;
}

// Shows no box and leaves AbortFlag alone; an error reaches the caller as an exception.
void writeAccuracyTables(const std::filesystem::path& siteFolder) { text::atomicWriteAll(accuracyTables(siteFolder)); }

// The version with message boxes. It returns nothing, so the outcome is in AbortFlag: 0 after
// success, 1 after any error caught here.
void WriteAccuracyTables()
{
    auto& g = site::gs();
    // Cleared first, so that a 1 left by an earlier step is not taken for a failure of this one.
    g.AbortFlag = 0;
    std::vector<text::FileBytes> tables;
    try {
        tables = accuracyTables(g.GenbaFolder);
    } catch (const site::MissingSettingFile& e) {
        // Handled ahead of the general RuntimeError, so that the user reads the description of the
        // setting file and not the advice to calculate again.
        ui::MsgBox(e.description(), ui::Icon::Critical, ui::Buttons::OK, "エラー");
        g.AbortFlag = 1;
        return;
    } catch (const text::RuntimeError&) {
        // One box serves every other error of reading and layout, a damaged record as well as an
        // absent file, because the remedy it gives is the same: run the calculations again.
        ui::MsgBox("* 点検計算結果のファイルがありません。\n\n* 平均計算結果のファイルがありません。\n\n* その他\n\n\n"
                   "[ 各種計算 ]、[ 平均計算 ] からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        g.AbortFlag = 1;
        return;
    }
    // The inputs were read whole: what fails now is the writing (a full disk, a folder
    // that may not be written), which its own box names, not a result file to make again.
    try {
        text::atomicWriteAll(tables);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
}

}  // namespace zv::cpsuite::bas_T_SeidoKanri
