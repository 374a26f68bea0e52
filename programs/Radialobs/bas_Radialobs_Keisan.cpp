/*
 * Computes the coordinates of points sighted radially from known stations and writes three print
 * books and two result files. RadialCalculation() loads the registered points into a table, then
 * takes the stations of the data file in order. Each computed point joins the table, so a later
 * station can stand on it. Books holds the texts and page counters. Nothing replaces the files on
 * disk until finish() runs with a complete result.
 */
#include "bas_Radialobs_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "fieldbook/RadialobsData.h"
#include "fieldbook/RadialobsResults.h"
#include "site/Globals.h"
#include "site/PageHeader.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace zv::radialobs::bas_Radialobs_Keisan {

namespace {

namespace fs = std::filesystem;
using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;

// The names in the table and in the observations go through this padding, which is why the
// duplicate search can compare them with a plain ==.
std::string name10(const std::string& name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }
std::string angle(double degrees) { return calc::sub_Str_Hms::Str_Hms(degrees); }
// Adding 0.0 turns a negative zero into a plain zero, so a value like -0.0002 cannot reach a book
// with a minus sign before zeros.
double round3(double v) { return calc::sub_Marume::Marume(v, 3) + 0.0; }
// Right-aligned: 7 in width 3 gives "  7". A value wider than the field is not cut.
std::string rightIn(int value, int width)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%*d", width, value);
    return buf;
}

struct TableEntry {
    std::string name;   // 10 display columns
    double X = 0, Y = 0, H = 0;
};

// Everything a run writes, and its counters.
class Books {
public:
    // Result mode 2 is the run without heights. All three books begin with an empty line, ahead of
    // the first page head.
    Books(const fs::path& folder, int areaNo, int resultMode)
        : folder_(folder), areaNo_(areaNo), noHeights_(resultMode == 2),
          check_(std::make_unique<text::TextWriter>(folder / kCheckBookFile)),
          calc_(std::make_unique<text::TextWriter>(folder / kCalculationBookFile)),
          dist_(std::make_unique<text::TextWriter>(folder / kDistanceBookFile))
    {
        check_->line();
        calc_->line();
        dist_->line();
    }

    text::TextWriter& check() { return *check_; }
    text::TextWriter& calc() { return *calc_; }
    text::TextWriter& dist() { return *dist_; }
    bool noHeights() const { return noHeights_; }
    int lines = 0;          // calculation and distance books since the last title line
    int checkEntries = 0;   // entries on the check page
    // The check book counts its own pages from 1. The other two books share g.PageNo, which starts
    // at the page set for the run.
    int checkPage = 1;

    // Blanks of the same width keep the columns to the right in place.
    std::string height(double H, int width) const { return noHeights_ ? text::Space(width) : Dbl_Format2(H, width, 3); }

    // The calculation and distance books advance together through this call, so one `lines`
    // counter can decide the page breaks of both.
    void both(const std::string& calcLine, const std::string& distLine)
    {
        calc_->line(calcLine);
        dist_->line(distLine);
    }

    // Starts a check page and sets its entry count back to 0. With area number 0 the datum and the
    // mean geoid height are left blank.
    void PrintCheckPageHead(double Ng)
    {
        text::TextWriter& c = *check_;
        c.line(site::pageNumberLine(static_cast<int16_t>(checkPage)));
        c.line(areaNo_ != 0 ? text::Space(98) + "世界測地系" : std::string());
        c.line(text::Space(48) + "既　知　点　点　検　計　算");
        c.line(text::Space(106) + "m");
        c.line(text::Space(10) + "座標系= " + rightIn(areaNo_, 2) + text::Space(65) + "平均ジオイド高= " +
               (areaNo_ != 0 ? Dbl_Format(Ng, 7, 1) : std::string()));
        c.line();
        c.line(text::Space(10) + "器械点          Ｘ座標        Ｙ座標      標  高    器械高     高低角     目標高   斜距離");
        c.line(text::Space(10) +
               "視準点                                            計算辺長   点検辺長   点検標高   辺長差   標高差");
        c.line(text::Space(29) + "m             m          m         m        ° ′ ″     m        m        m");
        checkEntries = 0;
        ++checkPage;
    }

    // The page number is printed before advancePage() moves it on. `lines` restarts after the
    // title, so the head itself does not count towards the 50 lines of a page.
    void PrintBookPageHeads(const std::string& title)
    {
        auto& g = site::gs();
        const std::string page = site::pageNumberLine(g.PageNo);
        const std::string datum = areaNo_ != 0 ? text::Space(98) + "世界測地系" : std::string();
        both(page, page);
        both(datum, datum);
        site::advancePage();
        both(centredTitle(title + "  計  算  簿"), centredTitle(title + "  距  離  計  算  簿"));
        lines = 0;
    }

    void PrintSystemLine(double Ng)
    {
        const std::string area = "座標系= " + rightIn(areaNo_, 2);
        both(text::Space(10) + area + text::Space(64) + "平均ジオイド高= " + Dbl_Format(Ng, 6, 1) + " m",
             text::Space(17) + area + text::Space(50) + "平均ジオイド高= " + Dbl_Format(Ng, 6, 1) + " m");
        lines += 1;
    }

    // Href includes the geoid height, which is taken off again for printing. For a station at 50
    // with an instrument height of 1.5 the books show 51.5, whatever Ng is.
    void PrintStationHead(const std::string& station, double i, double T, double Href, double Ng, double s)
    {
        both(text::Space(37) + "m                     ° ′ ″                  m", text::Space(44) + "m                                 m");
        both(text::Space(10) + "器械点 " + station + " 器械高=" + Dbl_Format(i, 6, 3) + "   後視方向角=" + angle(T) +
                 "     基準標高= " + Dbl_Format(Href - Ng, 7, 1) + "   縮尺係数= " + Dbl_Format(s, 8, 6),
             text::Space(17) + "器械点 " + station + " 器械高=" + Dbl_Format(i, 6, 3) + "               基準標高= " +
                 Dbl_Format(Href - Ng, 7, 1) + "   縮尺係数= " + Dbl_Format(s, 8, 6));
        lines += 2;
    }

    // Repeats just the station name when a page ends among its sights. The orientation and scale
    // are not printed again.
    void PrintStationContinued(const std::string& station)
    {
        both(text::Space(10) + "器械点 " + station, text::Space(10) + "器械点 " + station);
        both("", "");
        lines += 2;
    }

    void PrintSightHeadings()
    {
        both(text::Space(10) +
                 "視準点      水 平 角  高 低 角 目標高  斜距離 平面距離      Ｘ          Ｙ       Ｈ     測点名",
             text::Space(17) + "視準点      高 低 角   目標高    斜距離      高低差  球面距離  平面距離    視準点");
        both(text::Space(24) + "° ′ ″  ° ′ ″ m       m       m           m           m        m",
             text::Space(31) + "° ′ ″   m         m           m         m         m");
        lines += 2;
    }

    // Writes the form feed alone. The caller has to print the page heads next, since they are what
    // resets `lines`.
    void pageBreak()
    {
        both("\f", "\f");
    }

    // The three books' texts, for the replacement together with the result files.
    std::vector<text::FileBytes> release()
    {
        return {{folder_ / kCheckBookFile, check_->release()},
                {folder_ / kCalculationBookFile, calc_->release()},
                {folder_ / kDistanceBookFile, dist_->release()}};
    }
    // Drops the books' new texts: the books of the run before stay.
    void discard()
    {
        check_->discard();
        calc_->discard();
        dist_->discard();
    }

private:
    fs::path folder_;
    int areaNo_;
    bool noHeights_;
    std::unique_ptr<text::TextWriter> check_, calc_, dist_;
};

// Returns the first match, and registered points are loaded before computed ones, so a registered
// point wins over a computed one of the same name. The pointer goes into the vector and is good
// only until the next push_back.
const TableEntry* lookUp(const std::vector<TableEntry>& table, const std::string& name)
{
    const std::string wanted = text::trimmed(name);
    for (const auto& e : table)
        if (text::trimmed(e.name) == wanted)
            return &e;
    return nullptr;
}

// Fills in the message and the summary but does not end the run. The caller still has to call
// finish() and return.
void unregisteredName(RunResult& result, const std::string& name)
{
    result.stop = Stop{"放射観測点の計算", "測点名 ： " + text::trimmed(name) + "  データエラー 計算結果を参照してください。"};
    for (const std::string& line :
         {std::string(), std::string("  ** データエラー **"), std::string(), " 測点名 [ " + name10(name) + " ] は座標 File に登録",
          text::Space(36) + "されていません。", std::string(), std::string(), std::string(" 1.基準点の計算 は ？"),
          std::string(" 2.データファイルの作成 は ？"), std::string(" 3.データファイル 点名の再確認"),
          std::string(" 4.その他"), std::string(), std::string()})
        result.summary.push_back(line);
}

// A sight whose values go beyond what the books and the result files hold (an angle no
// circle reads, a distance no instrument measures, a point registered far off) is said
// naming the station and the sighted point, never with the bare overflow.
text::RuntimeError namingTheSight(const text::RuntimeError& e, const std::string& station, const std::string& sight)
{
    // Keeps the error number, so callers can still recognise the overflow. `sight` is empty when
    // the fault came before the backsight was known, and then only the station is named.
    return text::RuntimeError(e.number(), e.description() + "\n器械点 [ " + text::trimmed(station) +
                                              (sight.empty() ? std::string() : " ] 視準点 [ " + text::trimmed(sight)) +
                                              " ] の値が大きすぎます。観測値と既知点の座標を確かめてください。");
}

Stop tooMany(const char* what, int limit)
{
    return Stop{"データエラー", std::string(what) + "の数が多すぎます。 Max = " + std::to_string(limit) +
                                    "点\nプログラム開発管理者と相談してください。\n\n計算を中止します。"};
}

}  // namespace

std::string centredTitle(const std::string& title)
{
    const int w = text::fun_Str_Length::Str_Length(title);
    // 60 - w/2 to the nearest integer, halves to the even neighbour.
    const int c = static_cast<int>(std::nearbyint(60.0 - w / 2.0));
    return text::Space(c) + title;
}

// Ends in one of three ways: complete with all files replaced, stopped through finish() with the
// reason in the result where there is one, or by an exception. The last two leave the files
// untouched.
void RadialCalculation(const RunSettings& settings, const Callbacks& callbacks, RunResult& result)
{
    auto& g = site::gs();
    const fs::path folder = g.GenbaFolder;
    const int areaNo = g.AreaNo;
    const double R = EarthRadius;
    const double k = Refraction;
    result = RunResult{};
    // Without a coordinate system there is no geoid height. Further down, the height reduction is
    // switched off for area 0 as well.
    double Ng = areaNo == 0 ? 0 : settings.meanGeoid;
    result.meanGeoid = Ng;
    g.PageNo = static_cast<int16_t>(settings.startPage);

    int counter = 1;
    const bool progress = settings.lineCount > 1;
    // The observation file may have more lines than settings.lineCount says, so the reported step
    // is held at that maximum while the counter runs on.
    auto step = [&] {
        if (progress && callbacks.progressStep)
            callbacks.progressStep(std::min(counter, settings.lineCount));
        ++counter;
    };
    if (progress && callbacks.progressBegin)
        callbacks.progressBegin(settings.lineCount);

    Books books(folder, areaNo, settings.resultMode);
    std::vector<fieldbook::RadialPoint> computed, stationsUsed;
    // The books and both result files are replaced together, only by a run that went
    // through: a stop or a fault leaves all five of the run before, byte for byte.
    auto finish = [&] {
        // The bar is brought to its end first, on stopped runs too. result.complete has to be set
        // before this call, as it alone decides between replacing and discarding.
        if (progress && callbacks.progressStep)
            callbacks.progressStep(settings.lineCount);
        if (callbacks.progressEnd)
            callbacks.progressEnd();
        if (!result.complete) {
            books.discard();
            return;
        }
        std::vector<text::FileBytes> files = books.release();
        files.push_back(fieldbook::radialobsResultsFile(folder, computed));
        files.push_back(fieldbook::radialobsStationsFile(folder, stationsUsed));
        text::atomicWriteAll(files);
    };

    try {
        // The known points, in point-number order.
        std::vector<TableEntry> table;
        {
            // Record numbers start at 1, and empty records are passed over. The inner block ends
            // the reader's life before the calculation starts.
            site::TrvFile trv(site::trvFilePath(folder), g.Trvmax, false);
            g.TrvLastNo = trv.lastNo();
            for (int32_t n = 1; n <= g.TrvLastNo; ++n) {
                const site::TrvRecord r = trv.read(n);
                if (r.empty())
                    continue;
                // Tested before adding, so exactly KnownPointLimit points are still accepted.
                if (static_cast<int>(table.size()) >= KnownPointLimit) {
                    result.stop = tooMany("既知点", KnownPointLimit);
                    finish();
                    return;
                }
                // Rounded on loading, so the calculation uses the same three decimals that the
                // books print.
                table.push_back({name10(r.Name), round3(r.X), round3(r.Y), round3(r.H)});
            }
        }
        books.PrintCheckPageHead(Ng);
        books.PrintBookPageHeads(settings.title);
        books.PrintSystemLine(Ng);
        for (const char* line : {"", " 放射観測点の計算", "                  後 視 点", "   観測点         距離較差     計算点数"})
            result.summary.emplace_back(line);

        const fieldbook::RadialobsData data = fieldbook::readRadialobsData(folder);
        for (int n = 0; n < 4; ++n)
            step();
        // Turns false after the answer Ignore and stays so for the rest of the run. Duplicates are
        // counted all the same.
        bool asking = true;
        int total = 0;
        for (size_t b = 0; b < data.stations.size(); ++b) {
            const fieldbook::RadialStationBlock& block = data.stations[b];
            const std::string station = name10(block.name);
            const double i = block.i;
            // The sight being worked on, named with the station in an overflow.
            std::string at;
            try {
                if (b > 0) {
                    // Between two stations: two empty lines when the next one fits on the page.
                    if (books.lines + block.sightCount + 6 < 50) {
                        books.both("", "");
                        books.both("", "");
                        books.lines += 2;
                    } else {
                        books.pageBreak();
                        books.PrintBookPageHeads(settings.title);
                        books.PrintSystemLine(Ng);
                    }
                }
                step();   // station line
                step();   // column line
                const fieldbook::RadialSight& bs = block.backsight;
                step();
                const std::string backsight = name10(bs.name);
                at = backsight;
                // The circle reading towards the backsight. Each sight's reading is taken relative
                // to it.
                const double hb = calc::sub_Hr::Hr(bs.h).degrees;

                const TableEntry* st = lookUp(table, station);
                if (!st) {
                    unregisteredName(result, station);
                    finish();
                    return;
                }
                // Copied out of the table, because the points added below can move its storage and
                // leave `st` and `back` dangling.
                const double X0 = st->X, Y0 = st->Y, H0 = st->H;
                stationsUsed.push_back({station, X0, Y0, H0});
                const TableEntry* back = lookUp(table, backsight);
                if (!back) {
                    unregisteredName(result, backsight);
                    finish();
                    return;
                }
                const double X1 = back->X, Y1 = back->Y, H1 = back->H;

                const auto st_hosei = calc::sub_ST_Hosei::ST_Hosei(areaNo, X0, Y0, X1, Y1);
                const double tT1 = st_hosei.correction1;
                const double s = st_hosei.s;
                double Href = 0;
                if (areaNo != 0)
                    Href = std::abs(H0) < 0.0001 ? settings.meanHeight + Ng : H0 + i + Ng;
                const double Hi = H0 + i;
                // The direction and distance from station to backsight follow from their
                // coordinates. The direction less its correction orients the circle for this
                // station.
                const auto inv = calc::sub_Gyaku::Gyaku(X1 - X0, Y1 - Y0);
                const double T = calc::sub_HrCut::HrCut(inv.T - tT1, 0);
                // Coordinates give a distance on the projection plane. Dividing by the scale
                // factor makes it comparable with D below, which is reduced for height but not
                // scaled.
                const double checkDistance = round3(text::checkedDiv(inv.S, s));
                // Brings a distance measured at height Href down to the reference surface. At Href
                // 0 the factor is 1.
                const double reduction = areaNo != 0 ? text::checkedDiv(R, R + Href) : 1.0;

                books.PrintStationHead(station, i, T, Href, Ng, s);
                books.PrintSightHeadings();
                // The backsight line goes to the calculation book alone. It is counted in `lines`
                // all the same, since that book is the longer one and sets the page breaks.
                books.calc().line(text::Space(10) + backsight + angle(hb) + text::Space(34) + Dbl_Format2(X0, 11, 3) + " " +
                                  Dbl_Format2(Y0, 11, 3) + " " + books.height(H0, 8) + "  " + station);
                books.lines += 1;

                // Stays in the summary when the backsight has no measured distance and so nothing
                // to compare.
                std::string differenceText = "      -- ";
                if (bs.S > 0.0001) {
                    // A page takes 14 entries. The new head sets the count back to 0.
                    if (books.checkEntries >= 14) {
                        books.check().line("\f");
                        books.PrintCheckPageHead(Ng);
                    }
                    // The elevation angle is packed degrees-minutes-seconds like every angle of
                    // the file: unpacked before it is taken as an angle.
                    const double ab = calc::sub_Hr::Hr(bs.alpha).degrees;
                    const double abRad = calc::sub_Deg_Rad::Deg_Rad(ab);
                    const double D = round3(std::cos(abRad) * bs.S * reduction);
                    const double dD = D - checkDistance;
                    // The last term corrects for earth curvature less refraction. It grows with
                    // the square of the distance: twice as far, four times as much.
                    const double Hc = round3(std::sin(abRad) * bs.S + Hi - bs.f + D * D * (1 - k) / (2 * R));
                    const double dH = Hc - H1;
                    // Heights are left blank when both points have 0, which means none are known.
                    // A single height other than 0 is enough to have them printed.
                    const bool noCheckHeight = books.noHeights() || std::abs(H0) + std::abs(H1) < 0.0001;
                    auto h = [&](double v) { return noCheckHeight ? text::Space(9) : Dbl_Format(v, 9, 3); };
                    books.check().line(text::Space(10) + station + " " + Dbl_Format(X0, 12, 3) + "  " + Dbl_Format(Y0, 12, 3) +
                                       "  " + h(H0) + text::Space(4) + Dbl_Format(i, 6, 3) + " " + angle(ab) + text::Space(5) +
                                       Dbl_Format(bs.f, 6, 3) + Dbl_Format(bs.S, 9, 3));
                    books.check().line(text::Space(10) + backsight + " " + Dbl_Format(X1, 12, 3) + "  " + Dbl_Format(Y1, 12, 3) +
                                       "  " + h(H1) + " " + Dbl_Format(checkDistance, 9, 3) + "  " + Dbl_Format(D, 9, 3) +
                                       "  " + h(Hc) + Dbl_Format(dD, 9, 3) + h(dH));
                    books.check().line();
                    books.checkEntries += 1;
                    differenceText = Dbl_Format(dD, 9, 3);
                }

                int count = 0;
                for (const fieldbook::RadialSight& sight : block.sights) {
                    step();
                    const std::string name = name10(sight.name);
                    at = name;
                    ++count;
                    const double h = calc::sub_Hr::Hr(sight.h).degrees;
                    const double a = calc::sub_Hr::Hr(sight.alpha).degrees;
                    const double aRad = calc::sub_Deg_Rad::Deg_Rad(a);
                    // Dell is the horizontal distance reduced for height, and Dp the same brought
                    // onto the projection plane by the scale factor. The coordinates are computed
                    // from Dp.
                    const double Dell = std::cos(aRad) * sight.S * reduction;
                    const double Dp = round3(Dell * s);
                    // Backsight direction plus the angle turned from it. T 350, h 30 and hb 10
                    // give 370 and so 10; T 10, h 0 and hb 20 give -10 and so 350.
                    double dir = T + h - hb;
                    if (dir < 0)
                        dir += 360;
                    if (dir >= 360)
                        dir -= 360;
                    const double dirRad = calc::sub_Deg_Rad::Deg_Rad(dir);
                    const double dh = std::sin(aRad) * sight.S + i - sight.f + Dp * Dp * (1 - k) / (2 * R);
                    const double X = round3(text::checked(X0 + Dp * std::cos(dirRad)));
                    const double Y = round3(text::checked(Y0 + Dp * std::sin(dirRad)));
                    // Without a measured distance the point takes the station's height. H0 + dh
                    // would still add i - f, for example 0.3 with 1.5 and 1.2.
                    const double H = round3(text::checked(sight.S < 0.0001 ? H0 : H0 + dh));

                    // Tested before the row is printed. A continued page starts with 4 lines
                    // counted, so it has room for 46 sights.
                    if (books.lines >= 50) {
                        books.pageBreak();
                        books.PrintBookPageHeads(settings.title);
                        books.PrintStationContinued(station);
                        books.PrintSightHeadings();
                    }
                    books.both(text::Space(10) + name + angle(h) + angle(a) + " " + Dbl_Format(sight.f, 6, 3) +
                                   Dbl_Format2(sight.S, 8, 3) + Dbl_Format2(Dp, 8, 3) + " " + Dbl_Format2(X, 11, 3) + " " +
                                   Dbl_Format2(Y, 11, 3) + " " + books.height(H, 8) + "  " + name,
                               text::Space(17) + name + angle(a) + text::Space(3) + Dbl_Format(sight.f, 6, 3) + text::Space(2) +
                                   Dbl_Format2(sight.S, 8, 3) + text::Space(4) + books.height(dh, 8) + text::Space(2) +
                                   Dbl_Format2(Dell, 8, 3) + text::Space(2) + Dbl_Format2(Dp, 8, 3) + text::Space(4) + name);
                    books.lines += 1;

                    // Matches are counted, not names: an unregistered point sighted three times
                    // adds 0, then 1, then 2. The question likewise comes once per match until it
                    // is answered with Ignore.
                    for (const TableEntry& e : table) {
                        if (e.name != name)
                            continue;
                        if (asking) {
                            const std::string text = "基点「 " + text::trimmed(station) + " 」で計算された新点名「 " +
                                                     text::trimmed(name) +
                                                     " 」は既に登録済みか計算済みです。\n点名が重複しています。\n\n計算を続行しますか ？";
                            // Without a callback the run goes on as if Retry had been answered.
                            const DuplicateAnswer answer =
                                callbacks.askDuplicate ? callbacks.askDuplicate(text) : DuplicateAnswer::Retry;
                            if (answer == DuplicateAnswer::Abort) {
                                // This way out sets no result.stop, so the caller sees a run that
                                // is neither complete nor explained.
                                finish();
                                return;
                            }
                            if (answer == DuplicateAnswer::Ignore)
                                asking = false;
                        }
                        ++result.duplicates;
                    }
                    // Added after the search, so that the point cannot match itself and the loop's
                    // iterators stay valid.
                    table.push_back({name, X, Y, H});
                    // In mode 2 the result file gets the no-height mark, but the table keeps the
                    // real H for a later station standing on this point.
                    computed.push_back({name, X, Y, settings.resultMode == 2 ? fieldbook::kRadialobsNoHeight : H});
                    // Tested after adding, so exactly TableLimit entries are accepted. The known
                    // points count towards it too.
                    if (static_cast<int>(table.size()) > TableLimit) {
                        result.stop = tooMany("計算点", TableLimit);
                        finish();
                        return;
                    }
                }
                step();   // end line
                result.summary.push_back(" [ " + station + " ] " + differenceText + text::Space(7) + rightIn(count, 3) + "点");
                total += count;
                // Updated after each station, so a run that stops later still reports the points
                // of the stations finished before.
                result.computed = total;
            } catch (const text::RuntimeError& e) {
                // Only an overflow is retold with the names. Other errors pass on unchanged.
                if (e.number() != text::err::Overflow)
                    throw;
                throw namingTheSight(e, station, at);
            }
        }

        result.summary.emplace_back();
        result.summary.push_back(" 総計算点[ " + rightIn(total, 4) + "点 ]計算しました。");
        result.summary.push_back(result.duplicates > 0 ? " 重複点名[ " + rightIn(result.duplicates, 4) + "点 ]ありました。"
                                                       : std::string(" 重複点名はありませんでした"));
        result.summary.emplace_back();
        result.summary.emplace_back(" 座標計算が正常に終了しました。");
        result.summary.emplace_back();
        // Has to come before finish(), which would otherwise throw the books away.
        result.complete = true;
        finish();
    } catch (const text::RuntimeError&) {
        // A fault while finish() writes the files also ends here, so `complete` is taken back.
        // progressEnd has then been called once already and is called a second time.
        result.complete = false;
        books.discard();
        if (callbacks.progressEnd)
            callbacks.progressEnd();
        throw;
    }
}

}  // namespace zv::radialobs::bas_Radialobs_Keisan
