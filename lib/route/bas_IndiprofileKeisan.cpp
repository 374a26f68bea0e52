/*
 * Computes point heights along each route from slope distances and angles, on the way out and
 * again on the way back, and writes the books and result files. For a route, run() reduces both
 * runs from one shared row position, adjusts each to its known heights, asks whether to go on,
 * then pairs the runs by point name and writes the means. Known points are read first, because
 * they open and close every run. A failed check leaves by an exception, either ProfileStop after
 * the outcome is filled or a runtime error.
 */
#include "route/bas_IndiprofileKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Hms.h"
#include "route/bas_RD_Kigou.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>
#include <cstdio>

namespace zv::route::bas_IndiprofileKeisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using text::Space;

// These values index files_, so their order must match the list of file names given to files_ in
// the constructor.
enum File { Syubo, Keisan, Seika, Kekka, Jyudan };

// A reduced point of one run, as the work list keeps it: a setup separator, a back sight
// or a fore sight.
struct Reduced {
    // A separator has no name or values. A back sight has neither distance nor height difference,
    // which the sums and heights then take as 0.
    bool separator = false;
    std::string name, addedText, remark;
    std::optional<double> distance, dh;
    std::optional<double> known;   // the known height of the run's first and closing point
};

// An adjusted point of one run.
struct Adjusted {
    // The kind decides in resultRow which columns are filled: 9 keeps only the mean height, and 0
    // loses its name when there is no mean.
    int kind = 0;   // PointKindCode: 1 stake, 9 known point, 0 other
    std::string name;
    double added = 0, ground = 0, height = 0;
    std::string remark;
};

struct RunSummary {
    double closure = 0;   // metres (whole millimetres)
};

class Computation {
public:
    Computation(const std::filesystem::path& site, int16_t tolerance, const ProfileConfirm& confirm,
                ProfileOutcome& out)
        : site_(site), tolerance_(tolerance), confirm_(confirm), out_(out),
          files_(site, {kSyuboFile, kKeisanFile, kSeikaFile, kIndiprofileKekkaFile, kJyudanKekkaFile})
    {
    }

    void run();
    void close() { files_.close(); }
    void discard() { files_.discard(); }

private:
    void reduceRun(const IndiRoute& route, int run, size_t& pos, std::vector<Reduced>& work);
    void syuboTitle();
    void runHeader(const IndiRoute& route, int run);
    void syuboRow(const IndiObservation& o, std::optional<double> distance, std::optional<double> dh);
    RunSummary adjustRun(const IndiRoute& route, int run, const std::vector<Reduced>& work, std::vector<Adjusted>& adjusted);
    void keisanHeader(const IndiRoute& route, int run, const std::string& start, const std::string& end);
    void keisanRow(int run, int rowKind, const Reduced& p, double added, int correction, double height,
                   std::vector<Adjusted>& adjusted, int pointKind);
    void seikaHeader(const std::string& route);
    void resultRow(const Adjusted& f, double back, double mean);
    const KnownPoint* known(const std::string& name) const;
    void stop(const std::string& route, const std::vector<std::string>& lines);

    std::filesystem::path site_;
    int16_t tolerance_;
    // Both this and out_ are references, so the caller's callback and outcome must outlive the
    // computation.
    const ProfileConfirm& confirm_;
    ProfileOutcome& out_;
    ProfileWriters files_;
    std::vector<KnownPoint> knownPoints_;
    // Three books share this count. Each page heading sets it afresh, which works only because a
    // run's pages in one book are finished before another book is begun.
    int lines_ = 0;          // of the book being written
    int keisanPage_ = 1, seikaPage_ = 1;
    // Held so that resultRow can repeat the route in the heading when the results table breaks
    // onto a new page.
    std::string currentRoute;
};

// A point distance or height difference as the work file holds it: 9 columns, 3 decimals.
// The adjustment, the added distances and the book's sums all work from these millimetre
// values, so that the book's columns add up to its summary lines. A value whose text is
// wider would be cut there and the heights worked from other digits: refused naming the
// sight's line of the observation file.
double asWritten(double v, const IndiObservation& o, std::string_view what)
{
    // The value is first formatted 20 columns wide to see its full length. 12345.678 has 9
    // characters and passes; -12345.678 has 10 and is refused.
    const std::string whole = text::trimmed(Dbl_Format2(v, 20, 3));
    if (whole.size() > 9 || whole.find('*') != std::string::npos)
        throw text::badLine(kIndiprofileDataFile, std::max<size_t>(1, o.line),
                            "（視準点 [ " + o.target + " ] の" + std::string(what) + " " + whole + " が 9 桁に収まりません）");
    return text::Val(Dbl_Format2(v, 9, 3));
}

// Both names are compared through name10, and the first match wins. The pointer refers into
// knownPoints_, so that list must not change while a run holds it; run() fills it once at the
// start.
const KnownPoint* Computation::known(const std::string& name) const
{
    for (const auto& k : knownPoints_)
        if (name10(k.name) == name10(name))
            return &k;
    return nullptr;
}

// Does not return: the throw at the end lets reduceRun use the known point right after its null
// check. The list and notice are filled before the throw, since nothing here runs after it.
void Computation::stop(const std::string& route, const std::vector<std::string>& lines)
{
    out_.list.push_back("路線名 [ " + route + " ]");
    for (const auto& l : lines)
        out_.list.push_back(l);
    out_.list.push_back("");
    out_.list.push_back("間接縦断計算を中止します。");
    out_.notice = ProfileNotice{"エラー", "「計算過程表示」を参照してください。"};
    throw ProfileStop{};
}

void Computation::syuboTitle()
{
    site::sub_PagePrint::PagePrint(files_[Syubo]);
    files_[Syubo].line("                                        　間  接  縦  断  測  量  観  測  手  簿");
    lines_ = 0;
}

void Computation::runHeader(const IndiRoute& route, int run)
{
    auto& f = files_[Syubo];
    f.line();
    f.line("        路線名 " + text::fun_Str_Format::Str_Format(route.name, 10, 0) + "                                                                        " +
           (run == 1 ? "[ 往 路 ]" : "[ 復 路 ]"));
    f.line();
    f.line("        器械点     測   点     追加距離    水平角     鉛直角   目標高   斜距離  点間距離  高低差  備  考");
    f.line("                                   m        ° ′ ″   ° ′ ″  m        m        m        m");
    // Counts the five lines just written, two of them blank, so that the page-break test in
    // reduceRun sees the true depth of the page.
    lines_ += 5;
}

// Distance and height difference arrive unrounded and are cut to 3 decimals only in print; the
// work list gets its own millimetre values from asWritten. A missing or near-zero value leaves its
// columns blank, so the row keeps its width.
void Computation::syuboRow(const IndiObservation& o, std::optional<double> distance, std::optional<double> dh)
{
    const std::string added = o.addedText.empty() ? Space(10) : Dbl_Format2(text::Val(o.addedText), 10, 3);
    files_[Syubo].line(Space(8) + text::fun_Str_Format::Str_Format(o.station, 11, 0) + text::fun_Str_Format::Str_Format(o.target, 10, 0) + added + " " +
                       calc::sub_Str_Hms::Str_Hms(calc::sub_Hr::Hr(o.horizontal).degrees) + " " +
                       calc::sub_Str_Hms::Str_Hms(calc::sub_Hr::Hr(o.zenith).degrees) + Dbl_Format2(o.targetHeight, 8, 3) +
                       Dbl_Format2(o.slope, 9, 3) +
                       (distance && *distance >= 0.0001 ? Dbl_Format2(*distance, 9, 3) : Space(9)) +
                       (dh && present(*dh) ? Dbl_Format2(*dh, 9, 3) : Space(9)) + Space(2) + text::fun_Str_Format::Str_Format(o.remark, 10, 0));
    ++lines_;
}

// Reads rows from `pos` until a fore sight hits a known point, leaving `pos` just behind it so
// that the return run starts there. The work list it fills begins with the known starting point
// and ends with the closing one, with a separator between setups; adjustRun depends on that shape.
void Computation::reduceRun(const IndiRoute& route, int run, size_t& pos, std::vector<Reduced>& work)
{
    syuboTitle();
    if (run == 1) {
        auto& f = files_[Syubo];
        f.line();
        f.line("          年月日 " + text::fun_Str_Format::Str_Format(route.date, 10, 0) + " 器械名 " + text::fun_Str_Format::Str_Format(route.model, 10, 0) +
               " 器械番号 " + text::fun_Str_Format::Str_Format(route.number, 10, 0) + " 観 測 者   " + text::fun_Str_Format::Str_Format(route.observer, 10, 0) +
               "  天  候 " + text::fun_Str_Format::Str_Format(route.weather, 10, 0));
        f.line("          風  力 " + text::fun_Str_Format::Str_Format(route.wind, 10, 0) + " 温  度 " + text::fun_Str_Format::Str_Format(route.temperature, 10, 0) +
               " 気  圧   " + text::fun_Str_Format::Str_Format(route.pressure, 10, 0) + " 気象補正値 " + text::fun_Str_Format::Str_Format(route.ppm, 10, 0) + " ppm");
        lines_ += 3;
    }
    runHeader(route, run);
    int setupCounter = run == 1 ? 0 : -1;
    int observations = 0;
    std::string previousLast;
    // A continuation page repeats the title and column headings but not the date and instrument
    // block, which is printed once at the head of the outward run.
    auto newPage = [&] {
        files_[Syubo].formFeed();
        syuboTitle();
        runHeader(route, run);
    };
    for (;;) {
        int inSetup = 0;
        // The last sight is forgotten at each setup, because heights and coordinates are measured
        // from the instrument and cannot be subtracted across two positions of it.
        double lastDh = 0, lastX = 0, lastY = 0;
        std::string last;
        for (;;) {
            // The run never reached its known point: the closing benchmark missing from
            // the known points, its name mistyped, or a route cut short. Said at the
            // route's last line with the run, so that the surveyor finds the route.
            if (pos >= route.rows.size())
                throw text::badLine(kIndiprofileDataFile, route.lastLine,
                                    "（路線名 [ " + route.name + " ] " + (run == 1 ? "往路" : "復路") +
                                        "の観測が既知点に届く前に終わっています。終点の既知点が " + kKnownPointFile +
                                        " にあるか確かめてください）");
            const IndiObservation& o = route.rows[pos];
            // The end row is tested before the count, so a setup of exactly 100 sights closes on
            // its own end row. At the limit below, `pos` is not advanced: the 101st row is read
            // again as a back sight and must name the same point as the 100th.
            if (o.endsSetup()) {
                ++pos;
                break;
            }
            if (inSetup == 100)
                break;  // the 101st record opens a new setup
            ++pos;
            ++inSetup;
            if (lines_ > 46)
                newPage();
            const double z = calc::sub_Deg_Rad::Deg_Rad(calc::sub_Hr::Hr(o.zenith).degrees);
            const double h = calc::sub_Deg_Rad::Deg_Rad(calc::sub_Hr::Hr(o.horizontal).degrees);
            const double dh = heightDifference(o.slope, o.zenith, o.targetHeight);
            // Plane coordinates with the instrument as origin, the horizontal distance being slope
            // times sin z. Level sights of 50 m at 0 degrees and 30 m at 180 degrees give x = 50
            // and x = -30, so the two points lie 80 m apart.
            const double x = text::checked(o.slope * std::sin(z) * std::cos(h));
            const double y = text::checked(o.slope * std::sin(z) * std::sin(h));
            // The first sight of a setup is the back sight. In the first setup it must be a known
            // point, which supplies the starting height and the name as spelt in the known-point
            // data; in later setups it must be the last point of the setup before, or the heights
            // would not connect.
            if (inSetup == 1) {
                Reduced r{false, o.target, o.addedText, o.remark, std::nullopt, std::nullopt, std::nullopt};
                if (observations == 0) {
                    const KnownPoint* k = known(o.target);
                    if (!k)
                        stop(route.name, {"後視点 [ " + o.target + " ] は既知点データにありません。"});
                    r.name = k->name;
                    r.known = k->height;
                } else if (name10(o.target) != name10(previousLast)) {
                    stop(route.name, {"後視点 [ " + o.target + " ] は、前視点 [ " + previousLast + " ] と",
                                      "異なります。  路線がつながりません。"});
                }
                syuboRow(o, std::nullopt, std::nullopt);
                work.push_back(r);
            } else {
                // Both heights are relative to the same instrument, so its unknown height cancels.
                // Values of 0.850 and then 1.100 give a rise of 0.250 from the earlier point to
                // this one.
                const double d = dh - lastDh;
                const double s = calc::sub_Gyaku::Gyaku(x - lastX, y - lastY).S;
                syuboRow(o, s, d);
                Reduced r{false, o.target, o.addedText, o.remark, asWritten(s, o, "点間距離"), asWritten(d, o, "高低差"), std::nullopt};
                // The first known point met after the back sight closes the run, even if it is the
                // starting point again. Only the first and the closing entries carry `known`,
                // which is how adjustRun finds its two ends.
                if (const KnownPoint* k = known(o.target)) {
                    r.known = k->height;
                    work.push_back(r);
                    files_[Syubo].formFeed();
                    return;  // the run is closed on its known point
                }
                work.push_back(r);
            }
            ++observations;
            lastDh = dh;
            lastX = x;
            lastY = y;
            last = o.target;
        }
        previousLast = last;
        ++setupCounter;
        // An end row standing before the run's first sight, such as the one left behind by the
        // outward run's closing point, makes no separator; it would otherwise count as an extra
        // setup in the adjustment.
        if (observations > 0) {
            files_[Syubo].line("      tp");
            work.push_back(Reduced{true, {}, {}, {}, std::nullopt, std::nullopt, std::nullopt});
            ++lines_;
            if (lines_ > 40)
                newPage();
        }
    }
}

void Computation::keisanHeader(const IndiRoute& route, int run, const std::string& start, const std::string& end)
{
    auto& f = files_[Keisan];
    f.line(nextPageLine(keisanPage_));
    f.line();
    f.line("                                          　間  接  縦  断  測  量  計  算  簿");
    f.line();
    f.line("                   路線名 : " + text::fun_Str_Format::Str_Format(route.name, 10, 0) + "  [ " + start + " ] ―→ [ " + end +
           (run == 1 ? " ]                 [ 往 路 ]" : " ]                 [ 復 路 ]"));
    f.line();
    f.line("                     測   点       点間距離    追加距離        高低差   補正量   決定標高   備  考");
    f.line("                                       m           m             m         mm        m");
    lines_ = 1;
}

// Prints one row and, where it is a point of its own, adds it to `adjusted`. The row kind blanks
// columns: 1 starting point, 2 last sight of a setup, 3 separator, 4 back sight of a later setup,
// 5 point between, 6 closing point. Only kinds 2 and 6 show a correction.
void Computation::keisanRow(int run, int rowKind, const Reduced& p, double added, int correction, double height,
                            std::vector<Adjusted>& adjusted, int pointKind)
{
    std::string marker = Space(16);
    std::string dist = p.distance ? Dbl_Format2(*p.distance, 7, 3) : Dbl_Format2(0, 7, 3);
    std::string addedText = Dbl_Format2(added, 12, 3);
    std::string dhText = p.dh ? Dbl_Format2(*p.dh, 12, 3) : Dbl_Format2(0, 12, 3);
    std::string corrText = rightNumber(correction, 7);
    std::string heightText = Dbl_Format2(height, 11, 3);
    std::string label = bas_RD_Kigou::CodeLabel(p.remark);
    double ground = 0;
    switch (rowKind) {
    case 1:
        dist = Space(7), addedText = Space(12), dhText = Space(12), corrText = Space(7), label.clear();
        break;
    case 3:
        marker = "             tp ";
        dist = Space(7), addedText = Space(12), dhText = Space(12), corrText = Space(7), heightText = Space(11);
        label.clear();
        break;
    case 4:
        dist = Space(7), dhText = Space(12), corrText = Space(7);
        break;
    case 5:
        corrText = Space(7);
        // A point between turning points takes its computed height as ground height, unless the
        // remark below gives a height to take off.
        ground = height;
        break;
    case 6:
        addedText = Space(12);
        label.clear();
        break;
    default:
        break;
    }
    // The return run prints no added distances, though `added` itself still goes into the adjusted
    // list.
    if (run == 2)
        addedText = Space(12);
    auto& f = files_[Keisan];
    f.line(Space(5) + marker + text::fun_Str_Format::Str_Format(p.name, 15, 0) + dist + addedText + Space(2) + dhText + corrText + Space(2) +
           heightText + Space(3) + label);
    ++lines_;
    // A remark with a value above 0.0001 is a height above the ground and gets a second row. With
    // height 12.345 and remark 0.450 the ground is 11.895.
    const double kh = text::Val(p.remark);
    if (kh > 0.0001) {
        ground = height - kh;
        f.line(Space(5) + marker + text::fun_Str_Format::Str_Format(p.name, 15, 0) + Space(7) + addedText + Space(2) + Space(12) + Space(7) +
               Space(2) + Dbl_Format2(ground, 11, 3) + "   KH= " + p.remark);
        ++lines_;
    }
    // Kind 4 is the turning point already listed as the last sight of the setup before, and would
    // otherwise appear twice. Separators drop out by their empty name.
    if (rowKind != 4 && !text::trimmed(p.name).empty())
        adjusted.push_back({pointKind, p.name, added, ground, height, p.remark});
}

// Compares the summed height differences with the difference of the two known heights, spreads the
// closure over the setups and carries the height from point to point. Returns the closure in
// metres for the question run() asks.
RunSummary Computation::adjustRun(const IndiRoute& route, int run, const std::vector<Reduced>& work,
                                  std::vector<Adjusted>& adjusted)
{
    double sumDistance = 0, sumDh = 0;
    int separators = 0;
    const Reduced* start = nullptr;
    const Reduced* end = nullptr;
    for (const auto& p : work) {
        sumDistance += p.distance.value_or(0);
        sumDh += p.dh.value_or(0);
        if (p.separator)
            ++separators;
        if (p.known) {
            if (!start)
                start = &p;
            else if (!end)
                end = &p;
        }
    }
    // Both ends must be there before anything is printed, as the heading and every height depend
    // on them.
    if (!start || !end)
        throw text::RuntimeError::of(text::err::InputPastEnd);
    const int setups = separators + 1;
    const double knownDifference = *end->known - *start->known;
    // A closure beyond what the millimetre count holds comes of known heights far outside
    // any survey's range: said naming the route and the run's two points.
    const double closure = sumDh - knownDifference;
    // Written as a negated "less than" so that a closure that is not a number is refused too,
    // before it is turned into an integer.
    if (!(std::fabs(closure) * 1000 < 2147483647.0))
        throw text::RuntimeError(text::err::Overflow,
                                 text::RuntimeError::describe(text::err::Overflow) + "\n路線名 [ " + route.name + " ] " +
                                     (run == 1 ? "往路" : "復路") + " [ " + text::trimmed(start->name) + " ] ―→ [ " +
                                     text::trimmed(end->name) + " ] の閉合差が大きすぎます。既知点の標高と観測値を確かめてください。");
    const int mm = closureMillimetres(closure);
    const std::vector<int> corrections = setupCorrections(mm, setups);

    keisanHeader(route, run, text::trimmed(start->name), text::trimmed(end->name));
    double height = *start->known;
    double added = 0;
    size_t setup = 0;
    const size_t n = work.size();
    for (size_t i = 0; i < n; ++i) {
        const Reduced& p = work[i];
        if (lines_ > 40) {
            files_[Keisan].formFeed();
            keisanHeader(route, run, text::trimmed(start->name), text::trimmed(end->name));
        }
        // A given added distance restarts the running sum, and later points count on from it:
        // given 20, the next point 15.250 further on gets 35.250. Separators and back sights add
        // nothing.
        added = p.addedText.empty() ? added + p.distance.value_or(0) : text::Val(p.addedText);
        const bool last = i + 1 == n;
        int rowKind = 5, correction = 0;
        // For a run A, P, T, separator, T, B the kinds are 1, 5, 2, 3, 4, 6. There are two setups:
        // T takes the first correction and B the second, while P gets none of its own.
        if (i == 0) {
            rowKind = 1;
        } else if (last || work[i + 1].separator) {
            rowKind = last ? 6 : 2;
            correction = setup < corrections.size() ? corrections[setup] : 0;
            // The correction is in millimetres. A height of 10.000 with a rise of 1.250 and a
            // correction of -2 becomes 11.248, and the points that follow inherit it because the
            // height runs on.
            height += p.dh.value_or(0) + correction / 1000.0;
            ++setup;
        } else if (p.separator) {
            rowKind = 3;
        } else {
            rowKind = work[i - 1].separator ? 4 : 5;
            height += p.dh.value_or(0);
        }
        // A remark value or a given added distance comes first, so a run's first or last point
        // that has either is treated as a stake, not as a known point.
        int pointKind = 0;
        if (text::Val(p.remark) > 0.0001 || !p.addedText.empty())
            pointKind = 1;
        else if (i == 0 || last)
            pointKind = 9;
        keisanRow(run, rowKind, p, added, correction, height, adjusted, pointKind);
    }
    auto& f = files_[Keisan];
    f.line("                   ------------------------------------------------------------------------");
    f.line("                      [点間距離] = " + Dbl_Format(sumDistance, 8, 3) + "       [高低差] = " + Dbl_Format(sumDh, 8, 3));
    f.line("                                                                         閉合点" + Dbl_Format2(*end->known, 10, 3));
    f.line("                                         [高低差]" + Dbl_Format(sumDh, 8, 3) + "      辺数" + rightNumber(setups, 4) +
           "  出発点" + Dbl_Format2(*start->known, 10, 3));
    f.line("                                           Dh   " + Dbl_Format(knownDifference, 9, 3) + "                 差 Dh " +
           Dbl_Format(knownDifference, 9, 3));
    // The closure is printed and returned from the whole millimetres that were distributed, so the
    // book, the corrections and the question agree.
    f.line("                                          閉合差" + Dbl_Format(mm / 1000.0, 9, 3));
    f.formFeed();
    return {mm / 1000.0};
}

void Computation::seikaHeader(const std::string& route)
{
    resultsTableHead(files_[Seika], seikaPage_, "                                        　  間  接  縦  断  測  量  成  果  表", route);
    lines_ = 1;
}

// Writes one point to the results table and both result files, then its outward and return
// comparison to the list. A height of 0 stands for no value here.
void Computation::resultRow(const Adjusted& r, double back, double mean)
{
    double forward = r.height, ground = r.ground;
    std::optional<double> added = r.added;
    std::string name = r.name;
    // A known point shows only its mean, which run() has set to its height; its added distance,
    // ground and two run heights are left out.
    if (r.kind == 9) {
        added.reset();
        ground = forward = back = 0;
    } else if (r.kind == 0 && !present(mean)) {
        name.clear();
        forward = back = mean = 0;
    }
    const std::string label = bas_RD_Kigou::CodeLabel(r.remark);
    if (lines_ > 42) {
        files_[Seika].formFeed();
        seikaHeader(currentRoute);
    }
    files_[Seika].line(Space(19) + text::fun_Str_Format::Str_Format(name, 15, 0) + (added ? Dbl_Format2(*added, 12, 3) : Space(12)) +
                       (present(ground) ? Dbl_Format2(ground, 11, 2) : Space(11)) + heightColumn(presentValue(forward)) +
                       heightColumn(presentValue(back)) + heightColumn(presentValue(mean)) + Space(3) + label);
    files_[Jyudan].line(jyudanRow(name, added, presentValue(ground), presentValue(mean), label));
    files_[Kekka].line(kekkaSavRow(name, added, presentValue(ground), chosenPile(forward, back, mean)));
    ++lines_;
    if (!text::trimmed(name).empty())
        out_.list.push_back(text::fun_Str_Format::Str_Format(name, 15, 0) + differenceText(forward, back, tolerance_));
}

void Computation::run()
{
    knownPoints_ = readKnownPoints(site_);
    for (auto* f : {&files_[Syubo], &files_[Keisan], &files_[Seika]})
        f->line();
    const IndiprofileData data = readIndiprofileData(site_);
    files_[Kekka].line(data.workName);
    out_.list.push_back(" 間接縦断測量 計算結果");
    out_.list.push_back("");
    for (const IndiRoute& route : data.routes) {
        currentRoute = route.name;
        std::vector<Reduced> work[2];
        size_t pos = 0;
        // The same `pos` goes to both calls, so the outward run must be reduced first; the return
        // run's rows follow it in the route.
        reduceRun(route, 1, pos, work[0]);
        reduceRun(route, 2, pos, work[1]);
        std::vector<Adjusted> adjusted[2];
        const RunSummary forward = adjustRun(route, 1, work[0], adjusted[0]);
        const RunSummary back = adjustRun(route, 2, work[1], adjusted[1]);
        const std::string question = "路線名 ： " + route.name + "\n\n[ 計算結果 ]    往路の閉合差 =" +
                                     Dbl_Format(forward.closure, 7, 3) + " m\n\n                    復路の閉合差 =" +
                                     Dbl_Format(back.closure, 7, 3) + " m\n\n\n計算を続ける ？";
        // Asked once both closures are known and before this route reaches the results table. A
        // refusal ends the whole computation, not only this route.
        if (!confirm_("間接縦断計算", question)) {
            out_.abort = 1;
            return;
        }
        out_.list.push_back("路線名 : " + route.name);
        out_.list.push_back("測 点            往復較差    判定");
        out_.list.push_back("                     m");
        seikaHeader(route.name);
        files_[Jyudan].line("路線名 ： " + route.name);
        // The outward run decides which points appear and in what order; a point sighted only on
        // the way back is not listed. Where a name occurs twice on the way back, its first height
        // counts.
        for (const Adjusted& f : adjusted[0]) {
            double back = 0;
            for (const Adjusted& r : adjusted[1])
                if (name10(r.name) == name10(f.name)) {
                    back = r.height;
                    break;
                }
            // The mean needs both heights, otherwise it stays 0. Heights of 12.344 and 12.348 give
            // 12.346.
            double mean = present(f.height) && present(back) ? calc::sub_Marume::Marume((f.height + back) / 2, 3) : 0;
            Adjusted row = f;
            // Turning points come without a ground height. When both runs sighted them, the
            // outward height is used for it, not the mean.
            if (!present(row.ground) && present(mean))
                row.ground = f.height;
            // The first and last points already hold their known heights, so these replace any
            // average with the other run.
            if (f.kind == 9)
                mean = f.height;
            resultRow(row, back, mean);
        }
        files_[Seika].formFeed();
        files_[Jyudan].line(",,,,");
        out_.list.push_back("");
        out_.list.push_back("");
    }
    // A fault found while reading is raised only after the routes that were read have been worked
    // through, so their lines are already in the list. With a blank route the run ends without the
    // closing message.
    if (data.fault)
        throw *data.fault;
    if (data.blankRoute)
        return;
    out_.list.push_back("間接縦断計算が正常終了しました。");
    out_.list.push_back("");
}

}  // namespace

// Height of the sighted point relative to the instrument, whose own height is not included; only
// differences within one setup are meaningful. `c` corrects for earth curvature and refraction and
// grows with the square of the distance. A 100 m sight at a zenith angle of 60 degrees to a target
// 1.5 m high gives 50 - 1.5 = 48.5 m plus `c`.
double heightDifference(double slope, double zenithPacked, double targetHeight)
{
    const double z = calc::sub_Deg_Rad::Deg_Rad(calc::sub_Hr::Hr(zenithPacked).degrees);
    const double c = slope * slope * (1 - kRefraction) / (2 * kEarthRadius);
    return text::checked(slope * std::cos(z) - targetHeight + c);
}

ProfileOutcome ComputeProfile(const std::filesystem::path& siteFolder, int16_t tolerance, const ProfileConfirm& confirm)
{
    // The page number is program-wide state, so it is set back to 1 before the books are begun.
    site::gs().PageNo = 1;
    return runProfile<Computation>(siteFolder, tolerance, confirm);
}

}  // namespace zv::route::bas_IndiprofileKeisan
