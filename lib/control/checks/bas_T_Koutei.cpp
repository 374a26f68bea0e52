/*
 * Carries heights along check routes and judges how well each one closes. A run reads the route
 * file, then the observations, and for each route first computes its sides, then judges and prints
 * it into a vertical and a horizontal report book. Routes are handled in file order and share the
 * observation records in memory, so a height given to a point by one route is a start or end
 * height for the routes after it. Reports, accuracy records and new heights are held back until
 * the end of the run, where they are written together or dropped together. Tolerances come from a
 * table by grade code and are compared in whole millimetres.
 */
#include "control/checks/bas_T_Koutei.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/CountLimits.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteFiles.h"
#include "control/files/StepFlags.h"
#include "control/observations/EarthConstants.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace zv::control::bas_T_Koutei {

namespace {

constexpr int kMaxRecords = 29999;
constexpr int kMaxNewPoints = 30000;

// Each row ends with the constant term C, the variable term c and the limit between a side's two
// heights, all in millimetres. The code is more than a key: toleranceOf, title and the summary
// layout branch on codes up to 4 against higher ones, so a new row needs a code on the side whose
// formula it uses.
const Grade kGrades[] = {
    {1, " １級基準点測量", "１", 200, 50, 300},        {2, " ２級基準点測量", "２", 200, 100, 200},
    {3, " ３級基準点測量", "３", 200, 150, 150},       {4, " ４級基準点測量", "４", 200, 300, 100},
    {20, " 地籍図根三角測量", "地籍", 200, 50, 100},   {21, " 甲１地籍図根多角測量", "甲１", 200, 50, 100},
    {22, " 甲２地籍図根多角測量", "甲２", 200, 50, 100}, {23, " 甲３地籍図根多角測量", "甲３", 200, 50, 100},
    {24, " 乙１地籍図根多角測量", "乙１", 250, 50, 100}, {25, " 乙２地籍図根多角測量", "乙２", 250, 50, 100},
    {26, " 乙３地籍図根多角測量", "乙３", 250, 50, 100},
};

std::string F(double v, int w) { return calc::fun_Dbl_Format::Dbl_Format(v, w, 3); }
std::string F2(double v, int w) { return calc::fun_Dbl_Format2::Dbl_Format2(v, w, 3); }
std::string angle9(double degrees) { return calc::sub_Str_Koudo::Str_Koudo(degrees); }
std::string r3(int n) { return text::padLeft(std::to_string(n), 3); }
// Whole millimetres of a difference, for comparing with a tolerance: one beyond what the
// count holds (a known height far beyond any survey's) counts as the largest, so that it
// fails its tolerance instead of converting to any number at all.
long long mm(double metres)
{
    // The sign is dropped and the rest rounded to the nearest millimetre: a difference of -0.1004
    // m counts as 100 and passes a limit of 100, while 0.1006 m counts as 101 and fails.
    const double v = std::fabs(metres) * 1000.0;
    // The bound lies below the largest long long, so llround stays in range; a NaN also fails this
    // comparison and takes the largest value.
    return v < 9.0e18 ? std::llround(v) : std::numeric_limits<long long>::max();
}

// One side from P to Q, seen from both ends. Names ending in F belong to the sight P to Q, those
// ending in B to the sight Q to P; both H2 values are heights of Q, and Hm is their mean, which
// becomes H1 of the next side.
struct Side {
    std::string P, Q;
    double a1 = 0, a2 = 0;  // decimal degrees
    double D = 0, H1 = 0, hF = 0, hB = 0, K = 0, i = 0, f = 0;  // f with its sign reversed
    double H2F = 0, H2B = 0, Hm = 0;
    std::string meanText;
};

// The type comes from the route file, and judge sets it anew: 0 is open, 1 ends on another point,
// 2 returns to its first point. sumD is in metres. limitExceeded is set by one bad side and stays
// set for the route.
struct Route {
    int number = 0;
    std::string numberText;  // 4 columns
    int type = 0;
    std::string first, last;
    std::vector<Side> sides;
    double sumD = 0;
    bool limitExceeded = false;
};

// A data error: the lines for the list and the box text.
struct DataError {
    std::vector<std::string> lines;
    std::string box;
    std::vector<std::string> after;  // lines listed after the box
};

// One object serves one run: the fields gather state from route to route and are not reset, so a
// second run needs a new object. The caller's list is held by reference and must outlive it.
class Check {
public:
    Check(const std::filesystem::path& site, std::vector<std::string>& list, bool freshAccuracyRecords)
        : site_(site), list_(list), freshAccuracyRecords_(freshAccuracyRecords) {}

    std::optional<std::string> run();

private:
    void load();
    int findStation(const std::string& name) const;
    int findSight(const std::string& from, const std::string& to) const;
    void storeApproximateHeight(const std::string& name, double h);
    std::optional<DataError> computeRoute(const std::vector<std::string>& points, Route& route);
    void judge(Route& route);
    void printRoute(const Route& route, const std::optional<std::string>& hend, const std::string& closure,
                    const std::string& tolerance, const std::string& formula, bool summary);
    std::string meanText(const std::string& name, double hm);
    std::string title() const;
    std::string routeLine(const Route& r, bool firstPage, int gap) const;
    void verticalHeader(const Route& r, int& routePage);
    void horizontalHeader(const Route& r, const std::string& rowName, const std::string& rowHeight, int& routePage);
    void finish();

    std::filesystem::path site_;
    std::vector<std::string>& list_;
    // Points into the static grade table, and stays null for an unknown code; run stops such a
    // route file before anything reads through it.
    const Grade* grade_ = nullptr;
    int gradeCode_ = 0;
    bool routesRead_ = false;  // the route file was read: its grade is the run's
    std::vector<ReducedObservation> records_;
    // Parallel to records_: the same index means the same observation in all three vectors, so
    // none may be sorted or shortened alone.
    std::vector<std::string> stations_, sights_;  // 10-column names
    std::vector<std::string> newPoints_;           // 10-column names, used ones asterisked
    double ng_ = 0;
    // The horizontal book counts its pages here, on through all routes, apart from the global
    // PageNo that run sets to 1.
    int yokoPage_ = 1;
    // Sides printed on the current horizontal page; every page header sets it back to 0.
    int sideCounter_ = 0;
    std::unique_ptr<text::TextWriter> vertical_, horizontal_;
    // What the run writes besides its reports, held until it went through: the
    // accuracy-control records and the observation records given a height.
    bool freshAccuracyRecords_ = false;
    std::string accuracyBytes_;
    bool accuracyStored_ = false;
    // Indices into records_ of the observations whose station height was filled in during this
    // run.
    std::vector<size_t> heightened_;
};

const Grade kNoGrade{0, "", "", 200, 50, 100};

void Check::load() {
    // A missing observation file is not an error here: the records stay empty, and the first route
    // then stops with a data error because its first point is not found.
    if (text::findFile(site_, kReducedObservationFile)) records_ = readReducedObservations(site_);
    requireCount(records_.size(), kMaxRecords, reducedRecords(), "件");
    for (const auto& r : records_) {
        stations_.push_back(Name10(r.StationName));
        sights_.push_back(Name10(r.SightedName));
    }
    for (const std::string& name : readNewPointList(site_)) {
        // Tested before the name is added, so 30000 points are accepted and the 30001st throws.
        if (static_cast<int>(newPoints_.size()) >= kMaxNewPoints) throw countLimit(newPoints(), kMaxNewPoints, "点");
        newPoints_.push_back(Name10(name));
    }
    ng_ = ReadKnownPointGeoid(text::sitePath(site_, kMeanGeoidFile));
}

int Check::findStation(const std::string& name) const {
    const std::string n = Name10(name);
    // The first record of the station answers for all of them, which matters because callers read
    // the station height from it. Both sides are brought to the Name10 form before comparing.
    for (size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i] == n) return static_cast<int>(i);
    return -1;
}

// The direction counts: the sight from A to B and the sight from B to A are different records, and
// computeRoute asks for both.
int Check::findSight(const std::string& from, const std::string& to) const {
    const std::string a = Name10(from), b = Name10(to);
    for (size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i] == a && sights_[i] == b) return static_cast<int>(i);
    return -1;
}

void Check::storeApproximateHeight(const std::string& name, double h) {
    const std::string n = Name10(name);
    for (size_t i = 0; i < records_.size(); ++i) {
        // A height within 0.1 mm of zero stands for no height yet. Other heights, whether given or
        // stored by an earlier route, are left alone, so the first route to reach a new point
        // decides its height.
        if (stations_[i] != n || std::fabs(records_[i].StationH) >= 0.0001) continue;
        records_[i].StationH = h;
        heightened_.push_back(i);
    }
}

std::string Check::meanText(const std::string& name, double hm) {
    const std::string t = F2(hm, 8);
    const std::string n = Name10(name);
    for (auto& p : newPoints_)
        if (p == n) {
            // Striking the name out makes the brackets appear just at the first printing of a new
            // point; later sides ending there get plain blanks of the same width. The call
            // therefore changes state and must be made once per side, in printing order.
            p = std::string(10, '*');
            return "(" + t + ")";
        }
    return " " + t + " ";
}

// Walks the points pairwise: A, B, C gives the sides A-B and B-C, each starting from the mean
// height of the side before. Fills the route and returns nothing on success; a data error comes
// back as text for run to list, with the route left partly filled.
std::optional<DataError> Check::computeRoute(const std::vector<std::string>& points, Route& route) {
    size_t next = 0;
    // Reading past the end yields an empty name, so a blank row and the end of the list finish the
    // route in the same way.
    auto pointRow = [&] { return next < points.size() ? points[next++] : std::string(); };
    const std::string number = std::to_string(route.number);
    auto recordMissing = [&](const std::string& P, const std::string& Q) {
        return DataError{{"", "  ** データエラー **", "", " 点検路線 " + number + " の測点名[ " + P + " ]",
                          "                    視準点名[ " + Q + " ]", " は、観測データに有りません。"},
                         "点検路線  " + number + "  データエラー  計算結果を参照してください。",
                         {"", " [点検計算データ]を再チェックしてください。"}};
    };
    std::string P = pointRow();
    route.first = P;
    const int firstRecord = findStation(P);
    if (firstRecord < 0)
        return DataError{{"", "  ** データエラー **", "", " 点検路線 " + number + " の測点名[ " + P + " ]",
                          "               は、観測データに有りません。"},
                         "点検路線  " + number + "  データエラー  計算結果を参照してください。",
                         {"", " [点検計算データ]を再チェックしてください。"}};
    // The starting height is the station height in memory, which may have been stored by an
    // earlier route of this run.
    double H1 = records_[static_cast<size_t>(firstRecord)].StationH;
    std::string Q = pointRow();
    for (int sideNo = 1;; ++sideNo) {
        // Side 100 is still computed; the stop comes when a 101st begins.
        if (sideNo > kMaxSides) return DataError{{}, "点検路線 " + number + "DATA OVER FLOW  路線の辺数 Max = 100辺", {}};
        Side s;
        s.P = P;
        s.Q = Q;
        s.H1 = H1;
        // The values of a side come from its own records only, never from the side before.
        bool haveDistance = false;
        const int fwd = findSight(P, Q);
        if (fwd < 0) return recordMissing(P, Q);
        const ReducedObservation& rf = records_[static_cast<size_t>(fwd)];
        // The distance of the forward sight is preferred. With it come the instrument height at P
        // and the target height at Q, which belong to that same measurement.
        if (rf.SlopeDistance > 0.0001) {
            s.i = rf.InstrumentHeight;
            s.D = rf.SlopeDistance;
            s.f = rf.TargetHeight;
            haveDistance = true;
        }
        // The backward record is required even when the forward one holds the distance, because
        // its vertical angle gives the second height.
        const int bwd = findSight(Q, P);
        if (bwd < 0) return recordMissing(P, Q);
        const ReducedObservation& rb = records_[static_cast<size_t>(bwd)];
        if (rb.SlopeDistance > 0.0001 && rf.SlopeDistance < 0.0001) {
            // The backward instrument stood at Q and its target at P, so the two heights change
            // places: i remains the height above P and f the height above Q.
            s.i = rb.TargetHeight;
            s.D = rb.SlopeDistance;
            s.f = rb.InstrumentHeight;
            haveDistance = true;
        }
        if (!haveDistance)
            return DataError{{"", "  ** データエラー **", "", " 点検路線 " + number + " の測点名 " + P,
                              "                      視準点名 " + Q, " は、観測距離が有りません。"},
                             "点検路線  " + number + "  データエラー  計算結果を参照してください。",
                             {"", " [点検計算データ]を再チェックしてください。"}};
        // A side whose heights go beyond what the rounding holds (a distance, angle or
        // height far beyond any survey's) is said naming the route and its two points,
        // never with the bare overflow.
        try {
            s.a1 = calc::sub_Hr::Hr(rf.HeightVerticalAngle).degrees;
            s.a2 = calc::sub_Hr::Hr(rb.HeightVerticalAngle).degrees;
            // Earth curvature less refraction, in metres. It grows with the square of the
            // distance, so doubling D makes it four times as large.
            s.K = s.D * s.D * (1 - kRefraction) / 2 / kEarthRadius;
            s.hF = s.D * std::sin(s.a1 * std::numbers::pi / 180.0);
            // The backward angle is measured from Q down or up to P, so its sine is reversed to
            // give the rise from P to Q: with D = 100 m, angles of +1° and -1° both give +1.745 m.
            s.hB = -s.D * std::sin(s.a2 * std::numbers::pi / 180.0);
            // Reversed once here so that the height sums and both reports can simply add f; the
            // lines below rely on it.
            s.f = -s.f;
            // With H1 = 100, i = 1.5, f = -1.4, hF = 2.000, hB = 2.004 and K = 0.001, the forward
            // height is 102.101 and the backward one 102.103. K enters with opposite signs because
            // the sights run in opposite directions, so it cancels in the mean, 102.102.
            s.H2F = calc::sub_Marume::Marume(s.H1 + s.i + s.hF + s.f + s.K, 3);
            s.H2B = calc::sub_Marume::Marume(s.H1 + s.i + s.hB + s.f - s.K, 3);
            // The tiny addend lifts a mean lying on half a millimetre, such as 10.0015 from 10.001
            // and 10.002, clear of floating-point noise that could leave it just below the half.
            s.Hm = calc::sub_Marume::Marume((s.H2F + s.H2B) * 0.5 + 0.0000000001, 3);
        } catch (const text::RuntimeError& e) {
            // The route and its points are added to an overflow alone; other faults pass through
            // with their own text.
            if (e.number() != text::err::Overflow)
                throw;
            throw text::RuntimeError(e.number(), e.description() + "\n点検路線 " + number + " の測点名 " + text::trimmed(P) +
                                                     " 視準点名 " + text::trimmed(Q) +
                                                     " の値が大きすぎます。観測値と既知点の標高を確かめてください。");
        }
        // Compares the two rounded heights; a difference equal to the limit still passes. The
        // route is carried on to its end, and the verdict falls in judge.
        if (mm(s.H2F - s.H2B) > grade_->limitMm) route.limitExceeded = true;
        route.sides.push_back(s);
        route.sumD += s.D;
        const std::string R = pointRow();
        if (R.empty()) break;
        // Comes after the end test so that the last point is not given its height here. Otherwise
        // judge would find the computed height as the end height of a new point and close the
        // route against itself with 0.
        storeApproximateHeight(Q, s.Hm);
        P = Q;
        Q = R;
        H1 = s.Hm;
    }
    route.last = Q;
    return std::nullopt;
}

std::string Check::title() const {
    // Code 20 has its own wording because it is a triangulation, while the other codes above 4
    // share the traverse wording and differ by label.
    if (gradeCode_ == 20) return text::Space(45) + "地籍" + "図根三角測量 標高の点検計算";
    if (gradeCode_ > 4) return text::Space(43) + grade_->label + "地籍図根多角測量 標高の点検計算";
    return text::Space(46) + grade_->label + "級基準点測量 標高の点検計算";
}

std::string Check::routeLine(const Route& r, bool firstPage, int gap) const {
    std::string line = text::Space(12) + "点検路線" + r.numberText + "   ( " + Name10(r.first) + " ) ――→ ( " + Name10(r.last) + " )";
    // The label is printed in any case, the value only when a coordinate system is set.
    if (firstPage) line += text::Space(gap) + "平均ｼﾞｵｲﾄﾞ高 =" + (site::gs().AreaNo != 0 ? F(ng_, 7) : std::string());
    return line;
}

void Check::verticalHeader(const Route& r, int& routePage) {
    site::sub_PageSokutiPrint::PageSokutiPrint(*vertical_);
    vertical_->line(title());
    vertical_->line();
    // Both branches print two lines, so the body starts at the same height on first and following
    // pages of a route.
    if (routePage == 0) {
        vertical_->line(text::Space(102) + "m");
        vertical_->line(routeLine(r, true, 22));
    } else {
        vertical_->line();
        vertical_->line(routeLine(r, false, 0));
    }
    ++routePage;
}

// rowName and rowHeight form the opening row of the page: the route's first point at the start,
// and after a page break the point last reached, repeated so that the next side has its starting
// height in view.
void Check::horizontalHeader(const Route& r, const std::string& rowName, const std::string& rowHeight, int& routePage) {
    horizontal_->line(text::Space(100) + "Page" + text::padLeft(std::to_string(yokoPage_), 4));
    horizontal_->line(site::gs().AreaNo != 0 ? text::Space(98) + "世界測地系" : std::string());
    ++yokoPage_;
    horizontal_->line(title());
    horizontal_->line();
    if (routePage == 0) {
        horizontal_->line(text::Space(103) + "m");
        horizontal_->line(routeLine(r, true, 23));
    } else {
        horizontal_->line();
        horizontal_->line(routeLine(r, false, 0));
    }
    ++routePage;
    horizontal_->line();
    horizontal_->line("            測  点       高低角    距  離   高低差   両  差   器械高   目標高  較  差     標  高     中  数");
    horizontal_->line("                         ° ′ ″    m        m        m        m        m       m          m          m");
    horizontal_->line(text::Space(12) + Name10(rowName) + text::Space(76) + rowHeight);
    sideCounter_ = 0;
}

// Prints one route into both books, in blocks of up to three sides. The route must have at least
// one side. Without summary it stops after the sides, and the closure texts are not used.
void Check::printRoute(const Route& r, const std::optional<std::string>& hend, const std::string& closure,
                       const std::string& tolerance, const std::string& formula, bool summary) {
    int vPage = 0, hPage = 0;
    verticalHeader(r, vPage);
    horizontalHeader(r, r.first, F2(r.sides.front().H1, 9), hPage);
    // A copy, because the printed mean of each side is filled in below while the route itself
    // stays unchanged.
    std::vector<Side> sides = r.sides;
    const size_t n = sides.size();
    int blocksOnPage = 0;
    for (size_t start = 0; start < n; start += 3) {
        const size_t count = std::min<size_t>(3, n - start);
        std::vector<Side*> b;
        for (size_t k = 0; k < count; ++k) {
            b.push_back(&sides[start + k]);
            // Made once per side before either book prints it, so that both show the same brackets
            // for a new point.
            b.back()->meanText = meanText(b.back()->Q, b.back()->Hm);
        }
        // Two blocks fill a vertical page, which makes six sides: a route of seven sides has
        // blocks of 3, 3 and 1, and the last one opens a second page.
        if (blocksOnPage == 2) {
            vertical_->line("\f");
            verticalHeader(r, vPage);
            blocksOnPage = 0;
        }
        if (blocksOnPage == 1) vertical_->line();
        ++blocksOnPage;
        auto row = [&](const std::string& start, const std::string& sep, auto piece) {
            std::string line = start;
            for (size_t k = 0; k < b.size(); ++k) line += (k ? sep : std::string()) + piece(*b[k]);
            vertical_->line(line);
        };
        auto kB = [](const Side& s) {
            const std::string t = F(-s.K, 9);
            // A correction that rounds to zero is still shown with its minus sign in the backward
            // column, in the same nine columns.
            return text::trimmed(t) == "0.000" ? std::string("   -0.000") : t;
        };
        // Taken from the printed figures, so the difference shown agrees with the two heights
        // shown above it.
        auto dh = [](const Side& s) { return F2(text::Val(F2(s.H2F, 9)) - text::Val(F2(s.H2B, 9)), 6); };
        const std::string lead = count == 3 ? text::Space(3) : text::Space(2);
        vertical_->line();
        row(text::Space(12) + "既知点  1：" + lead, text::Space(20), [](const Side& s) { return Name10(s.P); });
        vertical_->line();
        row(text::Space(12) + "求  点  2：" + lead, text::Space(20), [](const Side& s) { return Name10(s.Q); });
        vertical_->line();
        row(text::Space(28), text::Space(10), [](const Side&) { return std::string("° ′ ″    ° ′ ″"); });
        row("                  α1 =  ", text::Space(21), [](const Side& s) { return angle9(s.a1); });
        row("                  α2 =              ", text::Space(21), [](const Side& s) { return angle9(s.a2); });
        row(text::Space(30), text::Space(17), [](const Side&) { return std::string("m           m"); });
        row("            距  離  D =  ", text::Space(21), [](const Side& s) { return F2(s.D, 9); });
        row("            既知点 H1 =  ", text::Space(21), [](const Side& s) { return F2(s.H1, 9); });
        row("            高低差  h =  ", text::Space(9), [](const Side& s) { return F(s.hF, 9) + text::Space(3) + F(s.hB, 9); });
        row("            両  差  k =  ", text::Space(9), [&](const Side& s) { return F(s.K, 9) + text::Space(3) + kB(s); });
        // The backward column shows the same two terms in exchanged rows, since the instrument
        // then stood at the other end. Each column still adds up to its own H2.
        row("            器械高  i =  ", text::Space(9), [](const Side& s) { return F(s.i, 9) + text::Space(3) + F(s.f, 9); });
        row("            測標高  f =  ", text::Space(9), [](const Side& s) { return F(s.f, 9) + text::Space(3) + F(s.i, 9); });
        vertical_->line();
        row("            求  点 H2 =  ", text::Space(9), [](const Side& s) { return F2(s.H2F, 9) + text::Space(3) + F2(s.H2B, 9); });
        row("            較　差 dh =     ", text::Space(24), dh);
        row("            中  数  H =  ", text::Space(20), [](const Side& s) { return s.meanText; });

        for (Side* s : b) {
            horizontal_->line(text::Space(22) + angle9(s->a1) + text::Space(1) + F2(s->D, 9) + F(s->hF, 9) + F(s->K, 9) + F(s->i, 9) +
                              F(s->f, 9) + text::Space(10) + F2(s->H2F, 9));
            horizontal_->line(text::Space(22) + angle9(s->a2) + text::Space(10) + F(s->hB, 9) + kB(*s) + F(s->f, 9) + F(s->i, 9) + text::Space(2) +
                              dh(*s) + text::Space(2) + F2(s->H2B, 9));
            horizontal_->line(text::Space(12) + Name10(s->Q) + text::Space(76) + s->meanText);
            // The twelfth side counted on a page starts a new one. A block of a single side is not
            // counted; it is the last of its route, and the next route begins with a fresh header.
            if (count >= 2 && ++sideCounter_ > 11) {
                horizontal_->line("\f");
                horizontalHeader(r, s->Q, s->meanText, hPage);
            }
        }
    }
    // A route whose end has no height leaves here, with its sides printed but no closing lines.
    if (!summary) return;
    const std::string H = hend.value_or(text::Space(10));
    const std::string SD = F2(r.sumD, 9);
    const std::string limit = F(grade_->limitMm * 0.001, 5);
    const bool pub = gradeCode_ >= 1 && gradeCode_ <= 4;
    // Number of sides in the last block, 1 to 3: seven sides give 1, six give 3. It chooses the
    // layout that sets the closing lines beneath that block.
    const size_t last = n % 3 == 0 ? 3 : n % 3;
    if (last == 1) {
        vertical_->line(text::Space(55) + "m");
        vertical_->line(text::Space(13) + "既知標高 = " + H + text::Space(11) + "ΣD =" + SD);
        vertical_->line(text::Space(12) + std::string(23, '-'));
        vertical_->line(text::Space(15) + "閉合差 = " + closure);
        vertical_->line(pub ? text::Space(15) + "許容値 =     (" + tolerance + ")     正反較差 =   (" + limit + ")"
                            : text::Space(15) + "許容値 =     (" + tolerance + ")");
        vertical_->line(text::Space(21) + formula);
    } else if (last == 2) {
        vertical_->line(text::Space(85) + "m");
        vertical_->line(text::Space(44) + "既知標高 =" + H + text::Space(11) + "ΣD =" + SD);
        vertical_->line(text::Space(43) + std::string(22, '-'));
        vertical_->line(text::Space(46) + "閉合差 =" + closure);
        vertical_->line(pub ? text::Space(46) + "許容値 =    (" + tolerance + ")     正反較差 =   (" + limit + ")"
                            : text::Space(46) + "許容値 =    (" + tolerance + ")");
        vertical_->line(text::Space(51) + formula);
    } else {
        vertical_->line();
        vertical_->line(text::Space(50) + "ΣD =" + SD + text::Space(10) + "既知標高 =" + H);
        vertical_->line(text::Space(73) + std::string(22, '-'));
        vertical_->line(text::Space(76) + "閉合差 =" + closure);
        vertical_->line(pub ? text::Space(45) + "正反較差 =   (" + limit + ")           許容値 =    (" + tolerance + ")"
                            : text::Space(76) + "許容値 =    (" + tolerance + ")");
        vertical_->line(text::Space(81) + formula);
    }
    horizontal_->line();
    horizontal_->line(text::Space(27) + "ΣD =" + SD + text::Space(46) + "既知標高 =" + H);
    horizontal_->line(text::Space(86) + std::string(22, '-'));
    horizontal_->line(text::Space(89) + "閉合差 =" + closure);
    horizontal_->line(pub ? text::Space(67) + "正反較差 =  (" + limit + ")   許容値 =    (" + tolerance + ")"
                          : text::Space(89) + "許容値 =    (" + tolerance + ")");
    // Shortens the indent by the measured length of the formula, so that formulas of different
    // length end at the same column.
    horizontal_->line(text::Space(108 - text::fun_Str_Length::Str_Length(formula)) + formula);
}

// Decides the verdict of a computed route, prints it, adds its line to the result list and, for a
// route that closes, keeps an accuracy record in memory. Expects at least one side.
void Check::judge(Route& route) {
    // A type other than 0 is worked out again from the end points; a route entered as 0 stays open
    // even if its last point has a height.
    if (route.type != 0) route.type = route.last == route.first ? 2 : 1;
    const Side& lastSide = route.sides.back();
    const int endRecord = findStation(route.last);
    // May be a height stored by an earlier route of this run, in which case this route is judged
    // against that one. The order of routes in the file therefore affects the result.
    const double hend = endRecord >= 0 ? records_[static_cast<size_t>(endRecord)].StationH : 0;
    const std::string pair = route.limitExceeded ? " × " : " ◯ ";
    if (std::fabs(hend) < 0.0001) {
        printRoute(route, std::nullopt, {}, {}, {}, false);
        list_.push_back("   " + route.numberText + "       Open              " + pair);
        route.type = 0;
        // Stored after the end height has been examined, so that the point serves later routes
        // without influencing this one.
        storeApproximateHeight(route.last, lastSide.Hm);
    } else {
        const int sides = static_cast<int>(route.sides.size());
        const double S = route.sumD * 0.001;
        const Tolerance t = toleranceOf(*grade_, route.type, sides, S);
        // A tolerance no millimetre count holds comes of a distance typed kilometres off:
        // said naming the check route, never judged against a count converted from it.
        if (t.millimetres == std::numeric_limits<int>::max())
            throw text::RuntimeError(text::err::Overflow, text::RuntimeError::describe(text::err::Overflow) + "\n点検路線 " +
                                                              text::trimmed(route.numberText) +
                                                              " の閉合差の許容値が大きすぎます。路線の距離を確かめてください。");
        const double T = t.millimetres * 0.001;
        // Carried height minus stored height: positive when the route arrives too high.
        const double closure = lastSide.Hm - hend;
        const bool open = route.type == 0;
        // An open route that reaches this point has a known end height, but it, the closure and
        // the tolerance are printed as blanks of the same widths.
        printRoute(route, open ? std::nullopt : std::optional(F2(hend, 10)), open ? text::Space(10) : F(closure, 10),
                   open ? text::Space(5) : F(T, 5), open ? std::string() : t.formula, true);
        // One side beyond its limit fails the route even when the closure is within tolerance. A
        // closure of 0.2504 m counts as 250 mm and passes a tolerance of 250.
        const bool pass = mm(closure) <= t.millimetres && !route.limitExceeded;
        list_.push_back("   " + route.numberText + "  " + (open ? text::Space(10) : F(closure, 10)) + "    " +
                        (open ? text::Space(5) : F(T, 5)) + "    " + pair + (pass ? "   ◯" : "   ×"));
        // Open routes leave no accuracy record.
        if (!open) {
            storeHeightResult(accuracyBytes_, route.number,
                              {static_cast<int16_t>(route.type), route.first, route.last, S,
                               static_cast<int16_t>(sides), closure, T});
            accuracyStored_ = true;
        }
    }
    vertical_->line("\f");
    horizontal_->line("\f");
}

// The end of every run, also of a stopped one: the closing lines and the adjustment-kind
// file written with the grade of the run (a route file that could not be read names no
// grade, and the grade of the run before stays). Only a run that went through replaces its
// reports, the accuracy-control records and the heights of the observation records, all
// together; a stopped one leaves those of the run before as they were.
void Check::finish() {
    auto& g = site::gs();
    if (g.AbortFlag == 0) list_.insert(list_.end(), {"", " 標高の点検計算が正常終了しました。"});
    if (gradeCode_ > 5)
        list_.insert(list_.end(), {"", " 地籍図根測量は、標高差の正反較差の制限が", " ありません。本ソフトでは、便宜上４級基準",
                                   " 点測量の正反較差(100㎜)を採用しています。", ""});
    std::optional<text::RuntimeError> failed;
    if (g.AbortFlag != 0 || !vertical_ || !horizontal_) {
        // A stop before the reports were opened leaves these pointers null, hence the test on
        // each.
        for (auto* w : {vertical_.get(), horizontal_.get()})
            if (w) w->discard();
    } else try {
        std::vector<text::FileBytes> news{{site_ / kVerticalReport, vertical_->release()},
                                          {site_ / kHorizontalReport, horizontal_->release()}};
        // Added only if some height was filled in; otherwise the observation file is not touched.
        if (!heightened_.empty()) news.push_back(withChangedRecords(site_, records_, heightened_));
        const auto accuracyFile = text::sitePath(site_, kAccuracyRecordFile);
        if (accuracyStored_) news.push_back({accuracyFile, accuracyBytes_});
        text::atomicWriteAll(news);
        // Records of an earlier run's routes go with the run that replaces them.
        if (freshAccuracyRecords_ && !accuracyStored_) text::removeFile(accuracyFile);
    } catch (const text::RuntimeError& e) {
        // Nothing was replaced: the run did not go through.
        g.AbortFlag = 1;
        failed = e;
    }
    if (routesRead_) writeAdjustmentKind(site_, {0, gradeCode_});
    // Held until here so that the adjustment kind is written even when the reports could not be
    // replaced.
    if (failed) throw *failed;
}

std::optional<std::string> Check::run() {
    auto& g = site::gs();
    g.AbortFlag = 0;
    g.PageNo = 1;
    std::optional<std::string> box;
    try {
        // Read before everything else because it supplies the grade; if this fails, routesRead_
        // stays false and finish writes no adjustment kind.
        const RouteFile routeFile = readRouteFile(text::sitePath(site_, kRouteDataFile), kMaxRoutes);
        gradeCode_ = routeFile.grade;
        routesRead_ = true;
        g.GradeCode = static_cast<int16_t>(gradeCode_);
        grade_ = gradeOf(gradeCode_);
        list_.push_back("");
        if (grade_) list_.push_back(grade_->title);
        load();
        if (!freshAccuracyRecords_) {
            // The earlier records are the starting content, so results of routes not in this run
            // survive. In a fresh run the buffer starts empty and holds this run's records alone.
            if (const auto file = text::findFile(site_, kAccuracyRecordFile)) accuracyBytes_ = text::readBytes(*file);
        }
        vertical_ = std::make_unique<text::TextWriter>(site_ / kVerticalReport);
        horizontal_ = std::make_unique<text::TextWriter>(site_ / kHorizontalReport);
        vertical_->line();
        horizontal_->line();
        list_.insert(list_.end(), {"", " 標高の点検計算 結果", "", " 点検路線    閉合差   許容値    較差  判定",
                                   "               m        m"});
        if (!grade_) {
            // No tolerance can be given to a route of a grade that is not known.
            list_.insert(list_.end(), {"", "  ** データエラー **", "", " 等級 " + std::to_string(gradeCode_) + " は、点検路線の等級にありません。"});
            box = "点検路線の等級  データエラー  計算結果を参照してください。";
        }
        // The test on box also keeps an unknown grade out of the loop, where computeRoute and
        // judge read the grade without a null test. The first data error ends the run, and later
        // routes are not computed.
        for (size_t k = 0; k < routeFile.routes.size() && !box; ++k) {
            const CheckRoute& entered = routeFile.routes[k];
            Route route;
            route.number = entered.number;
            route.type = entered.type;
            route.numberText = text::padLeft(std::to_string(route.number), 4);
            if (auto e = computeRoute(entered.points, route)) {
                list_.insert(list_.end(), e->lines.begin(), e->lines.end());
                list_.insert(list_.end(), e->after.begin(), e->after.end());
                box = e->box;
                break;
            }
            judge(route);
        }
        // The routes that were read are judged and listed first; the overflow then still stops the
        // run, so none of its reports or heights are kept.
        if (routeFile.overflow && !box) {
            box = "DATA OVER FLOW  路線数 Max = 2000 路線  データエラー 計算結果を参照してください。";
            list_.insert(list_.end(), {"", "  ** データエラー **", "", " DATA OVER FLOW  路線数  Max = 2000 路線", "",
                                       " プログラム開発管理者と相談してください。"});
        }
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        try {
            finish();
        } catch (const text::RuntimeError&) {
            // The first fault is the one the user is shown.
        }
        throw;
    }
    if (box) g.AbortFlag = 1;
    // Outside the try block, so that a fault thrown by finish goes straight to the caller instead
    // of making finish run a second time.
    finish();
    return box;
}

}  // namespace

const Grade* gradeOf(int code) {
    for (const auto& g : kGrades)
        if (g.code == code) return &g;
    return nullptr;
}

// Needs at least one side, since the first formula divides by the root of the count. Grade 1 with
// 2 km and 4 sides gives 50 * 2 / 2 = 50 mm closed and 250 mm tied. Code 24 with 9 sides gives 50
// * 3 = 150 mm closed and 400 mm tied, whatever the length.
Tolerance toleranceOf(const Grade& grade, int type, int sides, double lengthKm) {
    const bool closed = type == 2;
    const double rootN = std::sqrt(static_cast<double>(sides));
    double value;
    Tolerance t;
    if (grade.code <= 4) {
        value = grade.c * lengthKm / rootN;
        t.formula = closed ? "    (" + r3(grade.c) + "㎜*D/√N)" : "(" + r3(grade.C) + "㎜＋" + r3(grade.c) + "㎜*D/√N)";
    } else {
        value = grade.c * rootN;
        t.formula = closed ? "    (" + r3(grade.c) + "㎜√N)" : "(" + r3(grade.C) + "㎜＋" + r3(grade.c) + "㎜√N)";
    }
    // The constant term applies to routes between two points; one that returns to its start has
    // the variable term alone, as its formula text shows.
    if (!closed) value += grade.C;
    // Whole millimetres, cut down; the small allowance keeps an exact 230 from being read as
    // 229.999. One beyond the integers (a route of absurd length) is held at the largest,
    // which the check refuses.
    t.millimetres = value < 2147483647.0 ? static_cast<int>(std::floor(value + 1e-9)) : std::numeric_limits<int>::max();
    return t;
}

std::optional<std::string> ElevationCheck(const std::filesystem::path& siteFolder, std::vector<std::string>& list,
                                          bool freshAccuracyRecords) {
    return Check(siteFolder, list, freshAccuracyRecords).run();
}

}  // namespace zv::control::bas_T_Koutei
