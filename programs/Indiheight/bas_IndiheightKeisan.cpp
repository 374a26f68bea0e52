/*
 * Computes indirect levelling from the observation file, route by route, in three passes. The
 * first reduces pairs of sightings to distances and height differences and checks that the set-ups
 * connect; the second spreads each run's closure and carries heights forward; the third compares
 * forward and return heights. They hand results on through two work files whose lines also stay in
 * memory, so their order is fixed. A data error, a refusal by the user or a RuntimeError leaves
 * the passes as an exception, which ComputeLevelling turns into the outcome.
 */
#include "bas_IndiheightKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "IndiheightDataFile.h"
#include "IndiheightKititenFile.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <memory>
#include <optional>

namespace zv::indiheight::bas_IndiheightKeisan {

// Works on one target sighted in both faces. Hv is the target point's height relative to the
// instrument's axis, and X and Y its position relative to the instrument. The instrument height is
// not needed: firstPass uses differences between two sights of one set-up, in which it cancels.
Reduction reducePair(double H1, double V1, double f1, double D1, double H2, double V2, double D2)
{
    using calc::sub_Deg_Rad::Deg_Rad;
    using calc::sub_Hr::Hr;
    Reduction r;
    // The mean of both faces removes the index error of the vertical circle.
    double Z = Hr(V1).degrees - Hr(V2).degrees;
    // Readings of 85° and 275° give -190, then 170 with the full circle added; half of that is the
    // zenith angle 85°, so alpha is 5°. Without this step the result would be -95°.
    if (Z < 0)
        Z += 360;
    Z /= 2;
    const auto whole = calc::sub_Hms::Hms(Z);
    r.Z = Hr(whole.Dr + whole.Mr * 0.01 + whole.Sr * 0.0001).degrees;
    r.alpha = 90 - r.Z;
    r.Dm = calc::sub_Marume::Marume((D1 + D2) / 2, 3);
    r.c = text::checked(r.Dm * r.Dm * (1 - kRefraction) / 2 / kEarthRadius);
    const double a = Deg_Rad(r.alpha);
    r.Hv = text::checked(r.Dm * std::sin(a) - f1 + r.c);
    const double h1 = Deg_Rad(Hr(H1).degrees);
    // The second face points the opposite way, and 180° turns it back. Cosines and sines are
    // averaged below, not the angles: 359° and 1° average to 180° as numbers, while their mean
    // cosine and sine still point to 0°.
    const double h2 = Deg_Rad(Hr(H2).degrees + 180);
    r.X = text::checked((r.Dm * std::cos(a) * std::cos(h2) + r.Dm * std::cos(a) * std::cos(h1)) / 2);
    r.Y = text::checked((r.Dm * std::cos(a) * std::sin(h2) + r.Dm * std::cos(a) * std::sin(h1)) / 2);
    return r;
}

// Cuts towards zero for both signs: 0.0057 gives 5 and -0.0057 gives -5. The 1e-9 keeps a whole
// count from losing one to binary rounding: 1.005 * 1000 comes out just under 1005 and would be
// cut to 1004.
long closureMm(double w)
{
    const double mm = std::floor(std::fabs(w) * 1000 + 1e-9);
    if (!(mm < 2147483648.0))
        throw text::RuntimeError::of(text::err::Overflow);
    return (w < 0 ? -1 : 1) * static_cast<long>(mm);
}

// Shares the closure in whole millimetres as differences of the rounded running total, so the
// shares add up to exactly -wmm. For 5 mm over 3 sides the totals 1.67, 3.33 and 5 round to 2, 3
// and 5, giving -2, -1 and -2; rounding each share alone would give -6 in all. With fewer than one
// side the list is empty.
std::vector<long> closureCorrections(long wmm, int sides)
{
    std::vector<long> corr;
    if (sides < 1)
        return corr;
    const double per = -static_cast<double>(wmm) / sides;
    const double size = std::fabs(per);
    const long sign = per < 0 ? -1 : (per > 0 ? 1 : 0);
    for (int i = 1; i <= sides; ++i)
        corr.push_back(sign * static_cast<long>(std::floor(size * i + 0.5) - std::floor(size * (i - 1) + 0.5)));
    return corr;
}

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

// A data error ended the calculation; its lines are in the list.
struct DataStop {};
// The user declined at the closure question.
struct Declined {};

const char* const kStopLine = "間接水準計算を中止します。";

// One line of IndiheightKekka.txt as the second pass reads it.
struct RunLine {
    std::string name;  // blank on a turning-point line
    double S = 0, dH = 0;
    // Kept apart from height so that a known point at height 0 still counts as one.
    bool hasHeight = false;
    double height = 0;
};

RunLine parseRunLine(const std::string& line)
{
    auto items = text::lineItems(line);
    items.resize(std::max<size_t>(items.size(), 4));
    RunLine r;
    r.name = text::trimmed(items[0]);
    r.S = text::Val(items[1]);
    r.dH = text::Val(items[2]);
    const std::string h = text::trimmed(items[3]);
    r.hasHeight = !h.empty();
    r.height = text::Val(h);
    return r;
}

// One point line of IndiheightKekka2.txt.
struct PointLine {
    int code = 0;
    std::string name;
    double distance = 0, height = 0;
};

PointLine parsePointLine(const std::string& line)
{
    auto items = text::lineItems(line);
    items.resize(std::max<size_t>(items.size(), 4));
    return {static_cast<int>(text::Val(items[0])), text::trimmed(items[1]), text::Val(items[2]), text::Val(items[3])};
}

// A temporary file of the route: written as the Kekka files were, its lines kept for
// the pass that reads them.
class TempFile {
public:
    void create(const std::filesystem::path& file)
    {
        lines_.clear();
        writer_ = std::make_unique<text::TextWriter>(file);
    }
    void line(const std::string& s)
    {
        writer_->line(s);
        lines_.push_back(s);
    }
    void close()
    {
        if (writer_) {
            // The writer leaves the member before it is closed, so a close that throws is not
            // tried a second time by closeAll.
            auto w = std::move(writer_);
            w->close();
        }
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::unique_ptr<text::TextWriter> writer_;
    std::vector<std::string> lines_;
};

class Calculation {
public:
    Calculation(const std::filesystem::path& site, int toleranceMm, const Hooks& hooks, Outcome& out)
        : site_(site), tolerance_(toleranceMm), hooks_(hooks), out_(out)
    {
    }

    void run();
    // Closes every file, keeping what it holds; a failure here is passed over, since a
    // stop is already being reported.
    void closeAll() noexcept;

private:
    struct Point {
        std::string name;
        double height = 0;
    };

    void firstPass(int r);
    void secondPass();
    void thirdPass();
    void dataError(std::vector<std::string> lines);
    void fitsWorkColumn(double value, std::string_view what, const std::string& target) const;
    long runClosureMm(double w, int r, const std::string& startName, const std::string& closingName) const;
    const KnownPoint* known(const std::string& name) const { return findKnownPoint(knownPoints_, name); }

    std::filesystem::path site_;
    int tolerance_;
    const Hooks& hooks_;
    Outcome& out_;
    std::vector<KnownPoint> knownPoints_;
    std::unique_ptr<DataReader> data_;
    std::unique_ptr<Books> books_;
    TempFile kekka_, kekka2_;
    RouteHeader header_;
    Weather weather_;
    double forwardClosure_ = 0, returnClosure_ = 0;
};

void Calculation::dataError(std::vector<std::string> lines)
{
    out_.list.push_back("路線名 [ " + header_.route + " ]");
    for (auto& l : lines)
        out_.list.push_back(std::move(l));
    out_.list.push_back("");
    out_.list.push_back(kStopLine);
    throw DataStop{};
}

void Calculation::fitsWorkColumn(double value, std::string_view what, const std::string& target) const
{
    // Formatting in 20 columns first shows the true length: 99999.999 and -9999.999 just fill the
    // 9 columns, while 100000.000 takes 10 and is refused.
    const std::string whole = text::trimmed(Dbl_Format2(value, 20, 3));
    if (whole.size() > 9 || whole.find('*') != std::string::npos)
        throw text::badLine(kDataFile, data_->lineNumber(),
                            "（視準点 [ " + target + " ] の" + std::string(what) + " " + whole + " が 9 桁に収まりません）");
}

// The run's closure in millimetres. One beyond what the count holds comes of known
// heights or observations far outside any survey's range, and is said naming the route
// and the run's two points instead of the bare overflow.
long Calculation::runClosureMm(double w, int r, const std::string& startName, const std::string& closingName) const
{
    if (!(std::fabs(w) * 1000 < 2147483647.0))
        throw text::RuntimeError(text::err::Overflow, text::RuntimeError::describe(text::err::Overflow) + "\n路線名 [ " +
                                                          header_.route + " ] " + (r == 1 ? "往路" : "復路") + " [ " +
                                                          startName + " ] ―→ [ " + closingName +
                                                          " ] の閉合差が大きすぎます。既知点の標高と観測値を確かめてください。");
    return closureMm(w);
}

void Calculation::run()
{
    auto& g = site::gs();
    knownPoints_ = readKititenFile(text::sitePath(site_, kKititenFile));
    data_ = std::make_unique<DataReader>(text::sitePath(site_, kDataFile));
    books_ = std::make_unique<Books>(site_);
    data_->line();
    g.WorkName = workNameOf(data_->line());
    data_->line();
    out_.list.push_back(" 間接水準測量 計算結果");
    out_.list.push_back("");
    for (;;) {
        // Only a file read to its end leaves by this branch, which removes the work files and
        // lists the completion line. secondPass has closed both files by then.
        if (data_->atEnd()) {
            text::removeFile(site_ / kKekkaTxt);
            text::removeFile(site_ / kKekka2Txt);
            out_.list.push_back("間接水準計算が正常終了しました。");
            out_.list.push_back("");
            closeAll();
            return;
        }
        header_ = data_->header();
        // A header without a route name also ends the loop, but the work files stay and no
        // completion line is listed.
        if (header_.route.empty()) {
            closeAll();
            return;
        }
        weather_ = data_->weather();
        data_->line();
        kekka_.create(site_ / kKekkaTxt);
        kekka_.line(header_.route);
        firstPass(1);
        firstPass(2);
        // Passing over the two lines after the return run's closing pair puts the reader at the
        // next route's header or at the end of the file, which the loop tests first.
        data_->line();
        data_->line();
        secondPass();
        thirdPass();
    }
}

// Reads one run, forward for r = 1 and return for r = 2. The outer loop takes a set-up, the inner
// one a pair of rows for one target. Distance and height difference run from the target before it
// in the same set-up, and each target adds one line to the work file. The normal way out is the
// return at the closing known point.
void Calculation::firstPass(int r)
{
    const std::string& route = header_.route;
    books_->PrintSyuboPageHeader();
    if (r == 1)
        books_->PrintSyuboConditions({header_.date, header_.model, header_.instrumentNo, header_.observer, weather_.weather,
                                      weather_.wind, weather_.temperature, weather_.pressure, weather_.ppm});
    books_->PrintSyuboRunHeader(route, r);
    // The blank row line after the forward run's closing pair is read as an empty first
    // set-up of the return run, hence -1.
    int setup = r == 1 ? 0 : -1;
    int runTargets = 0;
    std::optional<std::string> lastForesight;  // empty: the set-up before held no pair
    double prevHv = 0, prevX = 0, prevY = 0;
    for (;;) {
        std::vector<std::string> pairTargets;
        for (int h = 1; h <= 100; ++h) {
            const ObservationRow left = data_->observation();
            if (left.isBlankRow())
                break;
            const ObservationRow right = data_->observation();
            books_->syuboCheckBeforePair(route, r);
            pairTargets.push_back(left.target);
            ++runTargets;
            const KnownPoint* start = nullptr;
            if (runTargets == 1 && h == 1) {
                start = known(left.target);
                if (!start)
                    dataError({"後視点 [ " + left.target + " ] は既知点データにありません。"});
            }
            if (std::fabs(left.targetHeight - right.targetHeight) > 0.0001)
                dataError({"視準点 [ " + left.target + " ] 直・反の目標高が違います。"});
            const Reduction red = reducePair(left.horizontal, left.vertical, left.targetHeight, left.distance,
                                             right.horizontal, right.vertical, right.distance);
            // The prev values hold the target before. At the first pair of a set-up they belong to
            // another instrument position, so both results mean nothing there and are set to 0
            // below.
            double dH = text::checked(red.Hv - prevHv);
            double S = calc::sub_Gyaku::Gyaku(red.X - prevX, red.Y - prevY).S;
            if (h != 1) {
                // The work file holds both in 9 columns; a longer text would be cut there
                // and the heights computed from other digits.
                fitsWorkColumn(S, "点間距離", left.target);
                fitsWorkColumn(dH, "高低差", left.target);
            }
            TargetLines t{left.instrument, left.target, calc::sub_Hr::Hr(left.horizontal).degrees,
                          calc::sub_Hr::Hr(right.horizontal).degrees, calc::sub_Hr::Hr(left.vertical).degrees,
                          calc::sub_Hr::Hr(right.vertical).degrees, red.alpha, left.targetHeight, right.targetHeight,
                          left.distance, right.distance, red.Dm, 0, 0};
            if (h == 1) {
                // After the first set-up, the backsight must be the last target of the set-up
                // before. An empty set-up in between clears lastForesight and so breaks the route
                // as well.
                if (setup != 0 && (!lastForesight || field10(left.target) != field10(*lastForesight)))
                    dataError({"後視点 [ " + left.target + " ] は、前視点 [ " + lastForesight.value_or("") + " ] と",
                               "異なります。  路線がつながりません。"});
                S = 0;
                dH = 0;
                books_->PrintSyuboTarget(t);
                if (start)
                    kekka_.line(field10(left.target) + ",         ,         ," + text::plainNumber(start->height) + ",");
                else
                    kekka_.line(field10(left.target) + ",         ,         ,,");
            } else {
                t.station = text::Space(10);
                t.S = S;
                t.dH = dH;
                books_->PrintSyuboTarget(t);
                // The first known point sighted after a backsight closes the run, even if the
                // set-up has more pairs. Its height goes into the fourth item, by which secondPass
                // recognises the end of the run.
                if (const KnownPoint* closing = known(left.target)) {
                    kekka_.line(field10(left.target) + "," + Dbl_Format2(S, 9, 3) + "," + Dbl_Format2(dH, 9, 3) + "," +
                                text::plainNumber(closing->height) + ",");
                    books_->syuboPageFeed();
                    return;
                }
                kekka_.line(field10(left.target) + "," + Dbl_Format2(S, 9, 3) + "," + Dbl_Format2(dH, 9, 3) + ",,");
            }
            prevHv = red.Hv;
            prevX = red.X;
            prevY = red.Y;
        }
        // The set-up ended: by a blank row line, or after its 100th pair.
        if (pairTargets.empty())
            lastForesight.reset();
        else
            lastForesight = pairTargets.back();
        ++setup;
        // The line without a name marks a change of set-up, and secondPass counts such lines. None
        // is written while the run has no target, as after the empty first set-up of the return
        // run; it would add a side that does not exist.
        if (runTargets != 0) {
            books_->PrintTurningMark();
            kekka_.line(text::Space(10) + ",         ,         ,,");
        }
        books_->syuboCheckAfterSetup(route, r);
    }
}

// Turns both runs into heights. Each run is first read up to its second known height for the sums,
// the closure and the number of sides, and only then walked again line by line, because every
// correction depends on the whole run.
void Calculation::secondPass()
{
    const std::string& route = header_.route;
    kekka_.close();
    kekka2_.create(site_ / kKekka2Txt);
    kekka2_.line(text::writeItems({route}));
    books_->setPointLineSink([this](const std::string& line) { kekka2_.line(line); });
    const std::vector<std::string>& lines = kekka_.lines();
    size_t next = 1;  // line 0 is the route name
    std::string forward1, forward2;
    for (int r = 1; r <= 2; ++r) {
        books_->RunLineCount = 1;
        std::vector<RunLine> run;
        int heights = 0;
        int sides = 1;
        double sumS = 0, sumDH = 0, startHeight = 0, closingHeight = 0;
        std::string startName, closingName;
        while (heights < 2) {
            // The first pass ends each run on a known point, so the work file holds both
            // heights of each run; were one missing, it is refused naming the work file
            // rather than with the bare end of data.
            if (next >= lines.size())
                throw text::badLine(kKekkaTxt, std::max<size_t>(1, lines.size()), "（路線の途中でファイルが終わっています）");
            RunLine l = parseRunLine(lines[next++]);
            sumS += l.S;
            sumDH += l.dH;
            // A run of three set-ups has two nameless lines, so sides starts at 1 and ends at 3.
            if (l.name.empty())
                ++sides;
            if (l.hasHeight) {
                ++heights;
                (heights == 1 ? startName : closingName) = l.name;
                (heights == 1 ? startHeight : closingHeight) = l.height;
            }
            run.push_back(std::move(l));
        }
        if (r == 1) {
            forward1 = startName;
            forward2 = closingName;
        }
        const double Dh = closingHeight - startHeight;
        // Observed minus known: a sum of 1.237 m between points that differ by 1.232 m gives +5
        // mm, and the corrections then total -5 mm.
        const long wmm = runClosureMm(sumDH - Dh, r, startName, closingName);
        const std::vector<long> corr = closureCorrections(wmm, sides);
        if (r == 1)
            books_->PrintKeisanPageHeader(1, route, forward1, forward2);
        double H = startHeight;
        size_t s = 0;
        const size_t n = run.size();
        for (size_t b = 0; b < n; ++b) {
            books_->keisanCheckBeforeLine(r, route, forward1, forward2);
            const RunLine& l = run[b];
            int kind;
            long printed = 0;
            // The order of these tests matters. The last line is recognised before run[b + 1]
            // could be read past the end, and a target followed by a nameless line ends its set-up
            // whatever stands before it.
            if (b == 0) {
                kind = StartPoint;
            } else if (b + 1 == n || run[b + 1].name.empty()) {
                kind = b + 1 == n ? ClosingPoint : SetupEnd;
                if (s >= corr.size())
                    throw text::RuntimeError::of(text::err::Subscript);
                // A set-up's whole share is added at its last target; its intermediate points
                // carry only the shares of earlier set-ups. At the closing point H thus meets the
                // known height, apart from the fraction of a millimetre closureMm dropped.
                printed = corr[s++];
                H = text::checked(H + l.dH + printed / 1000.0);
            } else if (l.name.empty()) {
                kind = TurningPoint;
            } else if (run[b - 1].name.empty()) {
                kind = Backsight;
                H = text::checked(H + l.dH);
            } else {
                kind = Intermediate;
                H = text::checked(H + l.dH);
            }
            books_->PrintKeisanLine(kind, l.name, l.S, l.dH, printed, H);
        }
        books_->PrintKeisanClosing({sumS, sumDH, closingHeight, startHeight, Dh, wmm / 1000.0, sides});
        if (r == 1) {
            books_->keisanBetweenRuns(route, forward1, forward2);
            kekka2_.line(",,,");
            forwardClosure_ = wmm / 1000.0;
        } else {
            returnClosure_ = wmm / 1000.0;
        }
    }
    books_->keisanPageFeed();

    using calc::fun_Dbl_Format::Dbl_Format;
    const std::string question = "路線名 ： " + route + "\n\n[ 計算結果 ]    往路の閉合差 =" + Dbl_Format(forwardClosure_, 7, 3) +
                                 " m\n\n" + text::Space(20) + "復路の閉合差 =" + Dbl_Format(returnClosure_, 7, 3) +
                                 " m\n\n\n計算を続ける ？";
    // The sink is taken off before the file is closed, since a line sent to it later would find no
    // writer.
    books_->setPointLineSink(nullptr);
    kekka2_.close();
    // Without a hook to ask, the answer counts as no, and the route gets no third pass.
    if (!hooks_.askContinue || !hooks_.askContinue(question))
        throw Declined{};
}

// Splits the second work file into forward and return points, then matches each forward point with
// the first return point of the same ten-character name.
void Calculation::thirdPass()
{
    const std::string& route = header_.route;
    books_->PrintSeikaRouteHeader(route);
    out_.list.push_back("  路線名 : " + route);
    out_.list.push_back("  測 点       往復較差    判定");
    out_.list.push_back(text::Space(19) + "mm");
    const std::vector<std::string>& lines = kekka2_.lines();
    std::vector<PointLine> forward, back;
    size_t k = 1;
    // The forward list ends at the separator ",,,": the one line without a name (a
    // point's height and distance may well add up to zero).
    for (; k < lines.size(); ++k) {
        PointLine p = parsePointLine(lines[k]);
        if (p.name.empty()) {
            ++k;
            break;
        }
        forward.push_back(std::move(p));
    }
    for (; k < lines.size(); ++k)
        back.push_back(parsePointLine(lines[k]));
    for (const PointLine& f : forward) {
        double Hr = 0;
        const std::string key = field10(f.name);
        for (const PointLine& b : back)
            if (field10(b.name) == key) {
                Hr = b.height;
                break;
            }
        // Hr is still 0 when the return run has no such point, and this test then leaves the point
        // out of the results.
        if (std::fabs(f.height) > 0.0001 && std::fabs(Hr) > 0.0001) {
            // With code 9 the forward height is kept as it is; otherwise 12.344 and 12.348 give
            // the mean 12.346.
            const double mean = f.code == 9 ? f.height : calc::sub_Marume::Marume((Hr + f.height) / 2, 3);
            std::string line = books_->PrintSeikaPoint(route, f.code, f.name, f.distance, f.height, Hr, mean, tolerance_);
            if (!line.empty())
                out_.list.push_back(std::move(line));
        }
    }
    books_->seikaAfterRoute();
    out_.list.push_back("");
}

void Calculation::closeAll() noexcept
{
    try {
        if (books_)
            books_->setPointLineSink(nullptr);
        kekka_.close();
        kekka2_.close();
        if (books_)
            books_->close();
    } catch (const text::RuntimeError&) {
    }
}

}  // namespace

Outcome ComputeLevelling(const std::filesystem::path& siteFolder, int toleranceMm, const Hooks& hooks)
{
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    Outcome out;
    Calculation calc(siteFolder, toleranceMm, hooks, out);
    try {
        calc.run();
    } catch (const DataStop&) {
        // The list already holds the error's lines, so the hook gets no text. Unlike the two
        // handlers below, this one does not set stopped, so AbortFlag does not report a data
        // error.
        if (hooks.dataError)
            hooks.dataError();
        calc.closeAll();
    } catch (const Declined&) {
        out.stopped = true;
        calc.closeAll();
    } catch (const text::RuntimeError& e) {
        if (hooks.fault)
            hooks.fault(e);
        out.stopped = true;
        calc.closeAll();
    }
    g.AbortFlag = out.stopped ? 1 : 0;
    return out;
}

}  // namespace zv::indiheight::bas_IndiheightKeisan
