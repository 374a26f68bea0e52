/*
 * Walks a road centreline from BP to EP and turns the IP data into point records, a coordinate
 * book, element tables and a band file. ipElements first solves the curve at each IP; Run::go then
 * goes row by row, with tangent up to the curve start and circle or clothoid through the curve. In
 * those loops nextTD picks the next chainage, the geometry sets the current point, output writes
 * it and mainPoint renames it. These steps share the running state in Run, so their order matters.
 * closeFiles writes the results after a full walk and discards them otherwise.
 */
#include "route/bas_AxialineKeisan.h"

#include "calc/bas_RD_Attt.h"
#include "calc/bas_RD_Curve.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/Numeric.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Hms.h"
#include "route/AxialineResults.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

namespace zv::route::bas_AxialineKeisan {

namespace {

using calc::bas_RD_Attt::RD_Attt;
using calc::bas_RD_Curve::ArcPoint;
using calc::bas_RD_Curve::ClothoidPoint;
using calc::bas_RD_Curve::ClothoidXY;
using route::AxialineIp;
using route::AxialineRecord;

constexpr double Pi = 3.14159265358979;
constexpr double HalfPi = 1.5707963267949;
// Metres within which a stake and another point of the walk are one point: the half
// millimetre that the chainages of the route results are rounded to.
constexpr double kTwinTolerance = route::kAxialineTwinTolerance;

std::string F(double v, int w, int d) { return calc::fun_Dbl_Format::Dbl_Format(v, w, d); }
std::string F2(double v, int w, int d) { return calc::fun_Dbl_Format2::Dbl_Format2(v, w, d); }
// Left-aligned in at least `w` columns: a longer number is kept whole.
std::string atLeast(const std::string& s, int w) { return s + text::Space(w - static_cast<int>(s.size())); }
// Right-aligned in `w` columns. The width is counted in bytes, so the padding fits ASCII digits
// but not Japanese text.
std::string rightIn(const std::string& s, int w) { return text::Space(w - static_cast<int>(s.size())) + s; }
std::string num(int n) { return std::to_string(n); }

// "IA=5- 3- 7": whole degrees, minutes and seconds rounded and carried.
std::string bandAngle(double deg)
{
    const auto h = calc::sub_Hms::Hms(deg);
    return "IA=" + num(h.Dr) + "-" + rightIn(num(h.Mr), 2) + "-" + rightIn(num(h.Sr), 2);
}

// Same rounding as bandAngle, but the degrees are padded to three columns to keep the table cell
// at a fixed width: 5, 3, 7 gives "  5° 3′ 7″".
std::string kroAngle(double deg)
{
    const auto h = calc::sub_Hms::Hms(deg);
    return rightIn(num(h.Dr), 3) + "°" + rightIn(num(h.Mr), 2) + "′" + rightIn(num(h.Sr), 2) + "″";
}

// Run::go catches this and reports it through its Outcome; a direct caller of ipElements gets the
// exception itself.
[[noreturn]] void dataError(int ipNo, const std::string& why)
{
    throw DataError{"IP." + num(ipNo) + " の曲線データが正しくありません。\n\n" + why};
}

void needPositive(double v, const char* name, int ipNo)
{
    // Written as a negated comparison so that a NaN is refused as well as a zero. The callers pass
    // absolute values, so a minus sign in the data does not end up here.
    if (!(v >= 1e-6))
        dataError(ipNo, std::string(name) + " が 0 です。");
}

// Shift of the circle from the tangent and the abscissa of its centre for a spiral end.
void shiftOf(double R, double tau, double x, double y, double& dR, double& Xm)
{
    dR = R * std::cos(tau) + y - R;
    Xm = x - R * std::sin(tau);
}

}  // namespace

// Directions are compared round the full circle: 350 to 10 gives d = -340, carried to 20, so side
// 2; 10 to 350 gives 340, so side 1. At exactly 180 `side` is left untouched and keeps what the
// caller passed in.
void TurnSide(double T1deg, double T2deg, int& side)
{
    double d = T2deg - T1deg;
    if (d < 0)
        d += 360;
    if (d < 180)
        side = 2;
    else if (d > 180)
        side = 1;
}

std::string FormatDms(int degrees, int minutes, double seconds)
{
    // Seconds that round up to 60.00 are carried, so that a direction a hair below
    // 15 degrees prints as 15- 0- 0.00 and never as 14-59-60.00.
    if (calc::sub_Marume::Marume(seconds, 2) >= 60) {
        seconds = 0;
        if (++minutes >= 60) {
            minutes = 0;
            // A direction just below a full circle wraps: 359-59-59.999 prints as 0- 0- 0.00, not
            // as 360.
            if (++degrees >= 360)
                degrees = 0;
        }
    }
    return rightIn(num(degrees), 3) + "-" + rightIn(num(minutes), 2) + "-" + F(seconds, 5, 2);
}

// Solves one IP from its two neighbours: directions, intersection angle, then the curve lengths of
// its type. `side` is both read and written, because TurnSide may leave it alone; Run::go passes
// the same variable from IP to IP. Throws DataError when the type or a curve value does not fit.
Elements ipElements(const AxialineIp& before, const AxialineIp& ip, const AxialineIp& after, int ipNo, int& side)
{
    Elements e;
    const auto in = RD_Attt(ip.X - before.X, ip.Y - before.Y);
    e.T1 = in.T, e.S1 = in.S, e.T1deg = in.Tdeg, e.D1 = in.D, e.M1 = in.M, e.Sec1 = in.Sec;
    const auto out = RD_Attt(after.X - ip.X, after.Y - ip.Y);
    e.T2 = out.T, e.S2 = out.S, e.T2deg = out.Tdeg, e.D2 = out.D, e.M2 = out.M, e.Sec2 = out.Sec;
    TurnSide(e.T1deg, e.T2deg, side);
    e.sideRaw = side;
    // `s` puts the sign on the radii that are written out: negative for side 1, positive for side
    // 2. The point geometry uses `g` instead, taken from the coordinates below.
    e.s = side == 1 ? -1 : (side == 2 ? 1 : 0);

    const double dX2 = after.X - ip.X, dY2 = after.Y - ip.Y;
    // The outgoing leg is turned into the frame of the incoming one: `a` runs along it, `p` across
    // it. With T1 = 0 and an outgoing leg of (3, -3), a = 3 and p = -3, so IA is 45 degrees and g
    // is negative. Taking |p| keeps IA between 0 and 180 degrees, with the side held apart in `g`.
    const double a = dX2 * std::cos(e.T1) + dY2 * std::sin(e.T1);
    const double p = dY2 * std::cos(e.T1) - dX2 * std::sin(e.T1);
    const auto ia = RD_Attt(a, std::fabs(p));
    e.IA = ia.T, e.IAdeg = ia.Tdeg, e.IAd = ia.D, e.IAm = ia.M, e.IAs = ia.Sec;
    e.g = calc::signOf(p);

    e.A1 = std::fabs(ip.A1);
    e.R = std::fabs(ip.R);
    e.A2 = std::fabs(ip.A2);
    const double t = std::tan(e.IA / 2);

    auto entry = [&] {
        // The spiral length follows from A² = R·L: A1 = 100 and R = 200 give L1 = 50 and a tangent
        // angle of 0.125 rad. R must be set before this runs; type 4, which derives R itself, does
        // not use this helper.
        e.L1 = text::checkedDiv(e.A1 * e.A1, e.R);
        const auto c = ClothoidXY(e.A1, e.L1);
        e.x1 = c.x, e.y1 = c.y, e.tau1 = c.tau, e.S01 = c.c;
        shiftOf(e.R, e.tau1, e.x1, e.y1, e.dR1, e.Xm1);
    };
    auto exitLikeEntry = [&] {
        // Makes the curve symmetric, and so replaces any A2 read from the data by A1. It has to
        // run after the entry values are complete, since it copies them.
        e.L2 = e.L1, e.dR2 = e.dR1, e.Xm2 = e.Xm1, e.x2 = e.x1, e.y2 = e.y1, e.S02 = e.S01, e.A2 = e.A1;
        e.tau2 = e.tau1;
    };
    auto exitOf = [&] {
        e.L2 = text::checkedDiv(e.A2 * e.A2, e.R);
        const auto c = ClothoidXY(e.A2, e.L2);
        e.x2 = c.x, e.y2 = c.y, e.tau2 = c.tau, e.S02 = c.c;
        shiftOf(e.R, e.tau2, e.x2, e.y2, e.dR2, e.Xm2);
    };
    // A spiral may turn the route by no more than the intersection angle.
    constexpr double AngleTolerance = 1e-12;
    const std::string overTurn = "クロソイドの接線角が交角 IA を越えています。";

    switch (ip.curveType) {
    case 1:
        needPositive(e.R, "R", ipNo);
        // Plain circle. R = 100 with IA = 90 degrees gives TL = 100, Lc = 157.08 and SL = 41.42,
        // the last being the distance from the IP to the middle of the arc.
        e.TL1 = e.TL2 = text::checked(e.R * t);
        e.Lc = e.R * e.IA;
        e.SL = text::checked((text::checkedDiv(1, std::cos(e.IA / 2)) - 1) * e.R);
        break;
    case 2:
        needPositive(e.A1, "A1", ipNo);
        needPositive(e.R, "R", ipNo);
        entry();
        // Equality is allowed and leaves an arc of length zero between the spirals; the tolerance
        // absorbs rounding of angles that should be equal.
        if (2 * e.tau1 > e.IA + AngleTolerance)
            dataError(ipNo, overTurn);
        e.W = text::checked((e.R + e.dR1) * t);
        // The two spirals each take tau1 out of IA and the arc turns the rest. With IA = 0.5 rad,
        // R = 200 and tau1 = 0.125, Lc = 0.25 · 200 = 50, and with L1 = L2 = 50 the whole curve is
        // 150 long.
        e.Lc = (e.IA - 2 * e.tau1) * e.R;
        e.TL1 = e.TL2 = e.W + e.Xm1;
        exitLikeEntry();
        break;
    case 3: {
        needPositive(e.A1, "A1", ipNo);
        needPositive(e.R, "R", ipNo);
        needPositive(e.A2, "A2", ipNo);
        entry();
        exitOf();
        if (e.tau1 + e.tau2 > e.IA + AngleTolerance)
            dataError(ipNo, overTurn);
        e.W = text::checked((e.R + e.dR2) * t);
        // Unequal spirals shift the circle by different amounts from the two tangents, so its
        // centre is off the bisector. `q` moves the tangent lengths to match: TL1 loses q·cos(IA)
        // and TL2 gains q. With dR1 = dR2, q is 0 and the formulas become those of type 2.
        const double q = text::checkedDiv(e.dR1 - e.dR2, std::sin(e.IA));
        e.TL1 = e.W + e.Xm1 - q * std::cos(e.IA);
        e.TL2 = e.W + e.Xm2 + q;
        e.Lc = (e.IA - e.tau1 - e.tau2) * e.R;
        break;
    }
    case 4:
        needPositive(e.A1, "A1", ipNo);
        // A zero angle would give L1 = 0, and the division for R just below would have no meaning.
        if (e.IA < 1e-10)
            dataError(ipNo, "交角 IA が 0 です。");
        // Two equal spirals meeting without an arc, so each turns half of IA. A spiral turns
        // L²/(2A²), hence L = A·√IA, and R is a result here rather than an input: IA = 0.25 and A1
        // = 100 give L1 = 50 and R = 200.
        e.L1 = std::sqrt(e.IA) * e.A1;
        e.R = text::checkedDiv(e.A1 * e.A1, e.L1);
        {
            const auto c = ClothoidXY(e.A1, e.L1);
            e.x1 = c.x, e.y1 = c.y, e.tau1 = c.tau, e.S01 = c.c;
            shiftOf(e.R, e.tau1, e.x1, e.y1, e.dR1, e.Xm1);
        }
        exitLikeEntry();
        e.W = text::checked((e.R + e.dR1) * t);
        e.TL1 = e.TL2 = e.W + e.Xm1;
        e.Lc = 0;
        break;
    case 5: {
        needPositive(e.A1, "A1", ipNo);
        needPositive(e.R, "R", ipNo);
        entry();
        // Stricter than in types 2 and 3: some angle must remain for the second spiral, because
        // tau2 = 0 would put a zero under the sine and tangent divisions further down.
        if (e.tau1 >= e.IA - AngleTolerance)
            dataError(ipNo, overTurn);
        // The exit spiral turns what the entry leaves, and its parameter follows from the shared
        // radius; the A2 of the data is overwritten. With IA = 0.5, tau1 = 0.125 and R = 200: tau2
        // = 0.375, A2 = 173.2 and L2 = 150.
        e.tau2 = e.IA - e.tau1;
        e.A2 = e.R * std::sqrt(2 * e.tau2);
        e.L2 = text::checkedDiv(e.A2 * e.A2, e.R);
        const auto c = ClothoidXY(e.A2, e.L2);
        e.x2 = c.x, e.y2 = c.y, e.S02 = c.c;
        shiftOf(e.R, e.tau2, e.x2, e.y2, e.dR2, e.Xm2);
        // TK is the stretch of the main tangent from the spiral's start to where the tangent at
        // its end crosses it; TS is the stretch from that crossing to the spiral's end. The
        // spirals meet with a common tangent, so TS1 + TS2 is one side of a triangle with its
        // corner at the IP. The sine rule then gives the other two sides, and adding TK gives the
        // tangent lengths.
        const double TK1 = e.x1 - text::checkedDiv(e.y1, std::tan(e.tau1));
        const double TK2 = e.x2 - text::checkedDiv(e.y2, std::tan(e.tau2));
        const double TS1 = text::checkedDiv(e.y1, std::sin(e.tau1));
        const double TS2 = text::checkedDiv(e.y2, std::sin(e.tau2));
        const double u = text::checkedDiv(TS2 + TS1, std::sin(e.IA));
        e.TL1 = u * std::sin(e.tau2) + TK1;
        e.TL2 = u * std::sin(e.tau1) + TK2;
        e.Lc = 0;
        e.W = 0;
        break;
    }
    case 6:
        // An angle point has no curve, so its tangent and curve lengths stay as Elements starts
        // them.
        break;
    default:
        dataError(ipNo, "曲線の型は 1 から 6 の番号で指定してください。");
    }
    // Types without spirals set neither L1 nor L2, so this sum relies on the starting values in
    // Elements.
    e.CL = e.L2 + e.L1 + e.Lc;
    return e;
}

namespace {

// The state of one pass over the route. Counters, records and stake pointer build up during go and
// are not reset, so an object serves for a single call of go.
class Run {
public:
    // Settings, question and progress are held by reference and must outlive the object. The site
    // folder is read here once, so a later change of the global does not move the output of this
    // run.
    Run(const Settings& st, const OverlapQuestion& ask, const Progress& progress)
        : st_(st), ask_(ask), progress_(progress), folder_(site::gs().GenbaFolder)
    {
    }
    // The recomputation at the given chainages, in their order, in place of the stakes.
    Run(const Settings& st, const std::vector<double>& chainages)
        : st_(st), ask_(noQuestion_), progress_(noProgress_), folder_(site::gs().GenbaFolder), recalc_(true),
          chainages_(chainages)
    {
    }

    Outcome go();

private:
    // --- files ---------------------------------------------------------------
    void openFiles();
    void closeFiles();
    // A book of the run; the recomputation for the point-coordinate program keeps none,
    // and its lines then go nowhere.
    struct Book {
        // Null in the recomputation. Code that uses the writer directly must test it first; `line`
        // already does.
        std::unique_ptr<text::TextWriter> w;
        std::filesystem::path file;
        void line(std::string_view s = {})
        {
            if (w)
                w->line(s);
        }
    };
    Book cent_, tan_, kro_, band_;
    // Set once the data file has been read, in the recomputation too. closeFiles uses it to tell
    // "nothing to do" from "discard or write".
    bool opened_ = false;

    // --- book ----------------------------------------------------------------
    void bookHeader();
    void pageBreak();
    void swapNote();
    // `counts` adds the line to the page count. output and widthStakes raise lines_ themselves,
    // while labels, page heads and the swap note stay out of it.
    void centLine(const std::string& s = {}, bool counts = false)
    {
        cent_.line(s);
        if (counts)
            ++lines_;
    }
    void label(const std::string& name) { cent_.line("(" + atLeast(name, 7) + ")"); }
    std::string dirText() const { return FormatDms(D_, M_, Sec_); }
    std::string valueColumns() const
    {
        return F2(Dist_, 9, 4) + F2(TD_, 14, 4) + F2(X_, 16, 4) + F2(Y_, 16, 4) + text::Space(5) + dirText();
    }
    void elementRow(int kind, int ipNo, double td, const Elements* e, double X, double Y);
    void tanRow(const std::string& no, const std::string& ia, const std::string& r, const std::string& tl,
                const std::string& cl, const std::string& sl, double X, double Y);
    void elementBlock(int ipNo, int type, const Elements& e, const AxialineIp& ip);
    void clothoidBlock(int ipNo, const Elements& e, const AxialineIp& ip, double tdMid);

    // --- points --------------------------------------------------------------
    double nextTD();
    // Takes an angle in radians that may lie outside one turn, such as T2 + 2π on the exit spiral.
    // Going through a long vector lets RD_Attt derive the angle, degrees, minutes and seconds
    // together, so the four cannot disagree.
    void setDirection(double T)
    {
        const auto d = RD_Attt(100000 * std::cos(T), 100000 * std::sin(T));
        T_ = d.T, D_ = d.D, M_ = d.M, Sec_ = d.Sec;
    }
    // For directions whose parts are already known, which keeps the printed seconds the same as
    // those computed for the leg.
    void setDirection(double T, int16_t D, int16_t M, double Sec) { T_ = T, D_ = D, M_ = M, Sec_ = Sec; }
    // `repeated` reprints the current point at the head of a new section without a second record
    // and without width stakes.
    void output(bool repeated);
    void widthStakes();
    // A point record more: the result file numbers its records with 16 bits, so a route
    // walked to more than 32 767 is refused naming the data row being walked.
    void addRecord(const AxialineRecord& rec);
    // The overflow of a 16-bit count (records, station numbers), naming the data file's
    // line of the IP the walk was heading for when it was passed.
    [[noreturn]] void beyondCount(const std::string& what) const;
    // Turns the last centreline record into a named main point. It adds no record, so output must
    // already have made the point.
    void mainPoint(const std::string& name, int16_t code, const std::function<void(AxialineRecord&)>& fields = {});
    bool tangent(int ipNo, double T1, int16_t D1, int16_t M1, double Sec1, double TDstart,
                 const AxialineIp& from);
    void circle(int ipNo, const Elements& e, double TDstart, double TDend);
    void clothoid(int ipNo, int type, const Elements& e, const AxialineIp& ip, double TDstart);
    bool isStake(double td) const;

    const Settings& st_;
    const OverlapQuestion noQuestion_;
    const Progress noProgress_;
    const OverlapQuestion& ask_;
    const Progress& progress_;
    std::filesystem::path folder_;
    bool recalc_ = false;
    bool complete_ = false;  // the run went through: only then are its files written
    // Taken in the order given; each chainage becomes one entry of the stake list.
    std::vector<double> chainages_;
    route::AxialineDataFile data_;
    std::vector<route::AxialineStake> stakes_;  // with the end sentinel
    std::vector<AxialineRecord> records_;
    std::string leftLabel_ = "(L)", leftLetter_ = "L", rightLabel_ = "(R)", rightLetter_ = "R";

    // Grows without being reset in the recomputation, which has no book; the page breaks that
    // follow write nothing there.
    int lines_ = 0;  // book lines since the page head
    double TD0_ = 0;
    // The current point: chainage, coordinates and direction. Dist_ is the distance printed beside
    // it and prevTD_ the chainage that distance is measured from.
    double TD_ = 0, X_ = 0, Y_ = 0, T_ = 0, Sec_ = 0, Dist_ = 0, prevTD_ = 0;
    int16_t D_ = 0, M_ = 0;
    AxialineRecord fields_;  // the section fields A1, L1, R, A2, L2 of the next point
    int outputs_ = 0;
    long lastPoint_ = -1;    // index of the last centreline point record
    size_t stakePtr_ = 0;    // the next stake not yet reached
    // Index in stakes_ of the stake whose width stakes were made last, or -1 before the first.
    long widthsMadeFor_ = -1;
    // Chainage of the next main point, set by the section being walked. nextTD replaces it by the
    // end sentinel once it returns that stop, so the same main point is not offered twice.
    double sectionEnd_ = 0;
    // Set by the answer "ignore"; it then holds for the rest of the run, while a plain "continue"
    // covers just the one stop asked about.
    bool ignoreOverlaps_ = false;
    bool aborted_ = false;
    // Tells the next tangent to print 0 as the distance of its repeated first row.
    bool afterAnglePoint_ = false;
    double prevEnd_ = 0, prevTL2_ = 0;  // curve end and outgoing tangent length of the IP before
    int walkRow_ = 0;                   // the grid row (from 1) the walk is heading for
    std::string walkName_;              // its IP's name, or "EP"
};

void Run::openFiles()
{
    using text::TextWriter;
    auto open = [&](Book& b, const char* name) {
        b.file = text::sitePath(folder_, name);
        b.w = std::make_unique<TextWriter>(b.file);
    };
    // Set before the early return so that a recomputation, though it opens no books, still gets
    // its result file written by closeFiles.
    opened_ = true;
    if (recalc_)
        return;
    open(cent_, kCentBook);
    open(tan_, kTanTable);
    open(kro_, kKroTable);
    open(band_, kBandFile);
}

// May be called again after it has thrown: go clears complete_ first, and the second call then
// discards instead of writing.
void Run::closeFiles()
{
    if (!opened_)
        return;  // the data file could not be read: nothing was opened
    // The books, the band file and the result file are replaced together, only by a run
    // that went through: after a stop or a fault every program goes on reading the
    // centreline, and the books, of the run before (the recomputation keeps no books).
    if (!complete_) {
        for (auto* b : {&cent_, &tan_, &kro_, &band_})
            if (b->w)
                b->w->discard();
        return;
    }
    std::vector<text::FileBytes> files;
    for (auto* b : {&cent_, &tan_, &kro_, &band_})
        if (b->w)
            files.push_back({b->file, b->w->release()});
    // The result file joins the same list as the books, so one call replaces them together. In the
    // recomputation it is the one entry.
    files.push_back(route::axialineRecordsFile(folder_, records_));
    text::atomicWriteAll(files);
}

void Run::bookHeader()
{
    if (!cent_.w)
        return;
    // The page head is rebuilt on each new page, and resetting lines_ at its end starts the count
    // for the body below it.
    site::sub_PageSokutiPrint::PageSokutiPrint(*cent_.w);
    if (st_.CalcRange == 0)
        cent_.line(text::Space(44) + "　中  心  線  座  標  計  算  簿");
    else
        cent_.line(text::Space(42) + "中  心  線（ 幅 杭 ）座  標  計  算  簿");
    cent_.line();
    cent_.line(text::Space(11) + data_.routeLine);
    cent_.line();
    cent_.line("           測   点                 単距離      追加距離               座 標 値               接線方向角");
    cent_.line("           ( STA )                 ( L )        ( TD )         ( X )           ( Y )           ( A )");
    lines_ = 0;
}

void Run::swapNote()
{
    // The right-hand label doubles as the flag for swapped sides, so the labels must be set before
    // the first page ends.
    if (rightLabel_ == "(L)") {
        cent_.line();
        cent_.line(text::Space(46) + "* 幅杭は(L)(R)が入れ替えています。");
    }
}

void Run::pageBreak()
{
    swapNote();
    cent_.line("\f");
    bookHeader();
}

// Each row draws its own upper rule, so the table head needs no closing line and the bottom rule
// comes with the EP row.
void Run::tanRow(const std::string& no, const std::string& ia, const std::string& r, const std::string& tl,
                 const std::string& cl, const std::string& sl, double X, double Y)
{
    tan_.line("     ┠──┼──────┼────┼────┼────┼────┼───────┼───────┨");
    tan_.line("     ┃" + no + " │" + ia + "│" + r + "│ " + tl + "│ " + cl + "│ " + sl + "│ " + F(X, 13, 4) + "│ " +
               F(Y, 13, 4) + "┃");
}

// Kinds: 1 BP (with the table head), 2 circle, 3 angle point, 4 EP (with the bottom rule).
void Run::elementRow(int kind, int ipNo, double td, const Elements* e, double X, double Y)
{
    const std::string none7 = text::Space(7);
    switch (kind) {
    case 1:
        tan_.line(text::Space(5) + data_.routeLine);
        tan_.line(site::gs().AreaNo != 0 ? text::Space(88) + "世界測地系" : std::string());
        tan_.line("     ┏━━┯━━━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━━━━┯━━━━━━━┓");
        tan_.line("     ┃IPNo│     IA     │    R   │    TL  │    CL  │    SL  │    X 座標    │    Y 座標    ┃");
        tanRow(" BP", "TD=" + F2(td, 9, 4), text::Space(8), none7, none7, none7, X, Y);
        break;
    case 2:
        tanRow(rightIn(num(ipNo), 3), " " + calc::sub_Str_Hms::Str_Hms(e->IAdeg) + " ", F2(e->R, 8, 3),
               F(e->TL1, 7, 3), F(e->CL, 7, 3), F(e->SL, 7, 3), X, Y);
        // Here `td` is the chainage of the curve's middle, as passed by go, and the radius carries
        // the sign of the turn. The leading number tells the kinds of band line apart: 1 circle, 2
        // clothoid, 6 angle point.
        band_.line(text::writeItems({1, "IP." + num(ipNo), td, bandAngle(e->IAdeg), e->s * e->R, e->CL, e->TL1, e->SL}));
        break;
    case 3:
        tanRow(rightIn(num(ipNo), 3), " " + calc::sub_Str_Hms::Str_Hms(e->IAdeg) + " ", "  折れ点", none7, none7, none7,
               X, Y);
        band_.line(text::writeItems({6, "IP." + num(ipNo), td, bandAngle(e->IAdeg), 0}));
        break;
    case 4:
        tanRow(" EP", "TD=" + F2(td, 9, 4), text::Space(8), none7, none7, none7, X, Y);
        tan_.line("     ┗━━┷━━━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━━━┷━━━━━━━┛");
        break;
    }
}

// Writes the table block and the band line together. `tdMid` is the middle of the arc between the
// spirals; where there is no arc it is the point at which they meet.
void Run::clothoidBlock(int n, const Elements& e, const AxialineIp& ip, double tdMid)
{
    const std::string no = rightIn(num(n), 3);
    auto v = [](double x) { return F2(x, 8, 3); };
    kro_.line("     ┏━━┯━━━━━━━━━┳━━┯━━━━┯━━━━┓");
    kro_.line("     ┃IPNo│       " + no + "        ┃  y │" + v(e.y1) + "│" + v(e.y2) + "┃");
    kro_.line("     ┠──┼────┬────╂──┼────┴────┨");
    kro_.line("     ┃ KNo│ " + no + "-1" + "  │ " + no + "-2" + "  ┃ Lc │    " + v(e.Lc) + "      ┃");
    kro_.line("     ┠──┼────┴────╂──┼─────────┨");
    kro_.line("     ┃ IA │   " + kroAngle(e.IAdeg) + "  ┃ CL │    " + v(e.CL) + "      ┃");
    kro_.line("     ┠──┼─────────╂──┼────┬────┨");
    kro_.line("     ┃  R │     " + v(e.R) + "     ┃ Tc │" + v(e.TL1) + "│" + v(e.TL2) + "┃");
    kro_.line("     ┠──┼────┬────╂──┼────┼────┨");
    kro_.line("     ┃  L │" + v(e.L1) + "│" + v(e.L2) + "┃ S0 │" + v(e.S01) + "│" + v(e.S02) + "┃");
    kro_.line("     ┠──┼────┼────╂──┼────┴────┨");
    kro_.line("     ┃ dR │" + v(e.dR1) + "│" + v(e.dR2) + "┃  W │    " + v(e.W) + "      ┃");
    kro_.line("     ┠──┼────┼────╂──┼────┬────┨");
    kro_.line("     ┃ Xm │" + v(e.Xm1) + "│" + v(e.Xm2) + "┃  A │" + v(e.A1) + "│" + v(e.A2) + "┃");
    kro_.line("     ┠──┼────┼────╂──┼────┼────┨");
    kro_.line("     ┃  x │" + v(e.x1) + "│" + v(e.x2) + "┃    │        │        ┃");
    kro_.line("     ┠──┼────┴────╂──┼────┴────┨");
    kro_.line("     ┃ Ｘ │   " + F(ip.X, 12, 4) + "   ┃ Ｙ │   " + F(ip.Y, 12, 4) + "   ┃");
    kro_.line("     ┗━━┷━━━━━━━━━┻━━┷━━━━━━━━━┛");
    band_.line(text::writeItems({2, "IP." + num(n), tdMid, bandAngle(e.IAdeg), e.s * e.R, e.L1, e.L2, e.Lc, e.CL,
                                  e.A1, e.A2}));
}

// The block of an IP in the coordinate book, with an empty line before and after it.
void Run::elementBlock(int n, int type, const Elements& e, const AxialineIp& ip)
{
    // The block is five counted lines for a circle or an angle point and seven for a clothoid. go
    // starts a new page beforehand when the current one is too full to hold it.
    const std::string head = "           IP." + atLeast(num(n), 3) + "  IA= " + FormatDms(e.IAd, e.IAm, e.IAs);
    const std::string x = "                    X=", y = "                    Y=";
    centLine({}, true);
    if (type == 6) {
        centLine(head + "     折れ点", true);
        centLine(x + F2(ip.X, 13, 4), true);
        centLine(y + F2(ip.Y, 13, 4), true);
    } else if (type == 1) {
        auto v = [](double a) { return F2(a, 11, 4); };
        centLine(head, true);
        centLine(x + F2(ip.X, 13, 4) + "      R=" + v(e.R) + "     TL=" + v(e.TL1), true);
        centLine(y + F2(ip.Y, 13, 4) + "     CL=" + v(e.CL) + "     SL=" + v(e.SL), true);
    } else {
        auto v = [](double a) { return F2(a, 9, 4); };
        centLine(head + "     L1=" + v(e.L1) + "     L2=" + v(e.L2) + "     y1=" + v(e.y1) + "     y2=" + v(e.y2), true);
        centLine(x + F2(ip.X, 13, 4) + "    dR1=" + v(e.dR1) + "    dR2=" + v(e.dR2) + "    Tc1=" + v(e.TL1) +
                     "    Tc2=" + v(e.TL2),
                 true);
        centLine(y + F2(ip.Y, 13, 4) + "    Xm1=" + v(e.Xm1) + "    Xm2=" + v(e.Xm2) + "    S01=" + v(e.S01) +
                     "    S02=" + v(e.S02),
                 true);
        centLine(text::Space(40) + "x1=" + v(e.x1) + "     x2=" + v(e.x2) + "      W=" + v(e.W), true);
        centLine(text::Space(23) + "R=" + F2(e.R, 10, 4) + "     Lc=" + v(e.Lc) + "     CL=" + v(e.CL) + "     A1=" + v(e.A1) +
                     "     A2=" + v(e.A2),
                 true);
    }
    centLine({}, true);
}

// Picks the next stop: the nearest of the next pitch multiple, the next stake and the end of the
// section. It changes state, passing stakes and clearing sectionEnd_, so it must be called once
// per point. From 100 with a pitch of 20, an SP at 130 and no stakes, the stops are 120, then 130,
// then 140.
double Run::nextTD()
{
    const bool stakeLeft = stakePtr_ + 1 < stakes_.size();   // the last entry is the end sentinel
    // A stake within the printed rounding of the point just made is that point: one
    // record, with the stake's width stakes beside it (a plus stake given again, or the
    // rounded chainage of a point a hair before it).
    if (stakeLeft && outputs_ > 0 && std::fabs(stakes_[stakePtr_].TD - TD_) <= kTwinTolerance) {
        ++stakePtr_;
        if (st_.CalcRange == 1)
            widthStakes();
        return nextTD();
    }
    // The next multiple of the pitch after the point just made; a multiple that point lies
    // a rounding of the sums below (a BC summed to 99.99999999999993) is that point.
    const double b = (std::floor(text::checked((TD_ + 1e-6) / st_.CalcPitch)) + 1) * st_.CalcPitch;
    const double stakeTD = stakes_[stakePtr_].TD;
    // So is a stake within it of the next main point or multiple of the pitch, on
    // either side: the stop is that point, and the stake is passed.
    const double fixedStop = sectionEnd_ < b ? sectionEnd_ : b;
    if (stakeLeft && std::fabs(stakeTD - fixedStop) <= kTwinTolerance) {
        ++stakePtr_;
        // The stop may be a pitch multiple or the main point. Only in the second case is the
        // section end used up.
        if (std::fabs(fixedStop - sectionEnd_) < 1e-6)
            sectionEnd_ = route::kAxialineStakeEnd;
        return fixedStop;
    }
    // The end sentinel stands in for a missing stake, so this comparison needs no special case
    // once the stakes have run out.
    const double v = sectionEnd_ < stakeTD ? sectionEnd_ : stakeTD;
    if (b < v)
        return b;
    if (std::fabs(v - stakeTD) < 1e-6 && stakeLeft)
        ++stakePtr_;
    // A stake and a section end may fall on the same chainage; these two tests are separate so
    // that both are marked as passed.
    if (std::fabs(v - sectionEnd_) < 1e-6)
        sectionEnd_ = route::kAxialineStakeEnd;
    return v;
}

bool Run::isStake(double td) const
{
    // Stops before the last entry, which is the sentinel and not a stake.
    for (size_t k = 0; k + 1 < stakes_.size(); ++k)
        if (std::fabs(stakes_[k].TD - td) <= kTwinTolerance)
            return true;
    return false;
}

void Run::beyondCount(const std::string& what) const
{
    // Grid row k (the BP is row 1) stands on line 6 + k of the data file.
    throw text::RuntimeError(text::err::Overflow,
                             text::RuntimeError::describe(text::err::Overflow) + "\n" + route::kAxialineDataFile + " の " +
                                 std::to_string(6 + walkRow_) + " 行目（" + walkName_ + " まで）で" + what +
                                 "。計算間隔・測点間隔を広げるか、路線を分けてください。");
}

void Run::addRecord(const AxialineRecord& rec)
{
    // The IP records go into the same list ahead of the points, so they use up part of this limit.
    if (records_.size() >= 32767)
        beyondCount("中心線の点が " + std::string(route::kAxialineResultFile) + " に書ける 32767 点を超えます");
    records_.push_back(rec);
}

// Writes the current point to the book and, unless repeated, to the records. Callers set position,
// direction, distance and the section fields beforehand.
void Run::output(bool repeated)
{
    const double stations = text::checked(TD_ / st_.StationPitch);
    // Tested before the conversion to 16 bits below. The negated form also refuses a NaN.
    if (!(std::floor(stations) >= -32768 && std::floor(stations) <= 32767))
        beyondCount(stations > 0 ? "測点番号が 32767 を超えます" : "測点番号が -32768 を下回ります");
    const int16_t m = calc::intToInt16(stations);
    // The rest beyond the full station: with a station pitch of 20, chainage 123.4567 is station 6
    // plus 3.4567 and is recorded as "+3.4567", while 120 gets the prefix followed by 6.
    const double plus = TD_ - m * st_.StationPitch;
    ++outputs_;
    // Skips a second, unrepeated output that still lies on the starting chainage, since the BP has
    // its row and record already. The section fields are cleared and width stakes considered even
    // then.
    if (!(!repeated && outputs_ == 2 && std::fabs(TD_ - TD0_) < 1e-6)) {
        AxialineRecord rec = fields_;
        const std::string station = st_.StationPrefix + atLeast(num(m), 3);
        rec.Dist = Dist_, rec.TD = TD_, rec.X = X_, rec.Y = Y_;
        rec.DirD = D_, rec.DirM = M_, rec.DirS = Sec_;
        const bool isPlus = plus >= 1e-6;
        if (isPlus) {
            const double rounded = calc::sub_Marume::Marume(plus, 4);
            cent_.line(text::Space(14) + atLeast("+" + F(rounded, 7, 4), 8) + text::Space(10) + valueColumns());
            // Code 2 marks a plus point that was given as a stake, 4 one that the walk produced
            // itself, such as a pitch multiple off the full stations.
            rec.Code = isStake(TD_) ? 2 : 4;
            rec.STA = "+" + text::plainNumber(rounded);
        } else {
            cent_.line(text::Space(11) + atLeast(station, 21) + valueColumns());
            rec.Code = 1;
            rec.STA = station;
        }
        // The recomputation keeps the BP as the centreline program marks it: the SIMA export
        // and the route programs open the route there.
        if (outputs_ == 1) {
            label(isPlus ? "BP" : station);
            rec.Code = 5;
            if (isPlus)
                rec.STA = "BP";
        }
        // The BP is itself output as repeated, by the first tangent, but there is no record yet,
        // so it is recorded here all the same.
        if (!(repeated && lastPoint_ >= 0)) {
            addRecord(rec);
            lastPoint_ = static_cast<long>(records_.size()) - 1;
        }
        ++lines_;
    }
    // The section fields are good for one point. Each loop has to set them again before its next
    // output, or the record has zeros there.
    fields_ = AxialineRecord{};
    if (!repeated && st_.CalcRange == 1)
        widthStakes();
}

void Run::widthStakes()
{
    if (stakePtr_ == 0)
        return;
    // stakePtr_ points past the stake last reached, so the one before it is the candidate. The
    // distance test below rejects it when the current point is a later stop with no stake.
    const long k = static_cast<long>(stakePtr_) - 1;
    const route::AxialineStake& stake = stakes_[static_cast<size_t>(k)];
    // A stake's width stakes are made once, with the first output of its point.
    if (std::fabs(TD_ - stake.TD) > kTwinTolerance || widthsMadeFor_ == k)
        return;
    widthsMadeFor_ = k;
    // Negative offsets lie to the left of the direction of travel, and near-zero ones mean no
    // stake. Heading 0 with w = -3 gives a direction of -90 degrees, so X stays and Y falls by 3.
    // Swapped sides change the letters alone, never the coordinates.
    for (double w : stake.offset) {
        if (std::fabs(w) < 0.0001)
            continue;
        const double dir = T_ + calc::signOf(w) * HalfPi;
        const double Xw = X_ + std::fabs(w) * std::cos(dir), Yw = Y_ + std::fabs(w) * std::sin(dir);
        const bool left = w < 0;
        cent_.line(text::Space(45) + (left ? leftLabel_ : rightLabel_) + F2(std::fabs(w), 7, 4) + F2(Xw, 16, 4) +
                    F2(Yw, 16, 4));
        ++lines_;
        AxialineRecord rec;
        rec.Code = 3;
        rec.STA = (left ? leftLetter_ : rightLetter_) + text::plainNumber(std::fabs(w));
        rec.X = Xw, rec.Y = Yw;
        // lastPoint_ is not moved, so a main point named after this still lands on the centreline
        // record and not on a width stake.
        addRecord(rec);
        if (lines_ >= 44)
            pageBreak();
    }
}

void Run::mainPoint(const std::string& name, int16_t code, const std::function<void(AxialineRecord&)>& fields)
{
    label(name);
    // Indexed by lastPoint_ rather than taken from the end of the list, because width stakes may
    // have been added after the point. The reference is used before any further record is added,
    // which could move the list.
    AxialineRecord& rec = records_[static_cast<size_t>(lastPoint_)];
    rec.Code = code;
    rec.STA = name;
    if (fields)
        fields(rec);
}

// The tangent from the current point up to TDstart. False when the user aborted.
bool Run::tangent(int ipNo, double T1, int16_t D1, int16_t M1, double Sec1, double TDstart,
                  const AxialineIp& from)
{
    if (lines_ > 34)
        pageBreak();
    // With overlapping curves TDstart lies before the current point. nextTD then returns it at
    // once, and the distance below comes out negative.
    sectionEnd_ = TDstart;
    setDirection(T1, D1, M1, Sec1);
    if (afterAnglePoint_)
        Dist_ = 0;
    afterAnglePoint_ = false;
    // Reprints the last point under the new direction; for the first tangent this is what creates
    // the BP.
    output(true);
    while (std::fabs(TD_ - TDstart) >= 1e-6) {
        if (lines_ >= 44)
            pageBreak();
        const double td = nextTD();
        // Distance from the IP before, where this leg begins. The previous curve ended prevTL2_
        // beyond it: with that end at 150 and a tangent length of 60, chainage 170 lies 80 along
        // the leg. On the first leg the tangent length is 0 and the end is the BP.
        const double along = td - prevEnd_ + prevTL2_;
        const double dist = td - prevTD_;
        const double rounded = calc::sub_Marume::Marume(dist, 4);
        // Tested on the value rounded to four decimals, so rounding noise raises no question. The
        // recomputation never asks and walks on through an overlap.
        if (rounded < -0.00005 && !ignoreOverlaps_ && !recalc_) {
            const std::string q = "IP." + num(ipNo - 1) + " ～ IP." + num(ipNo) + "の直線区間は、 " + F(rounded, 7, 4) +
                                  "m 重複しています。\n\n計算を続行しますか ？";
            // Without a question function an overlap aborts. The current point has not been moved
            // yet, so nothing of the refused stop is written.
            const OverlapAnswer a = ask_ ? ask_(q) : OverlapAnswer::Abort;
            if (a == OverlapAnswer::Abort)
                return false;
            if (a == OverlapAnswer::Ignore)
                ignoreOverlaps_ = true;
        }
        TD_ = td;
        X_ = from.X + along * std::cos(T1);
        Y_ = from.Y + along * std::sin(T1);
        Dist_ = dist;
        prevTD_ = td;
        output(false);
    }
    return true;
}

void Run::circle(int n, const Elements& e, double TDstart, double TDend)
{
    // Copied before the loop because X_ and Y_ move with each point, while every arc point is
    // computed from the BC. Errors therefore do not add up from stop to stop.
    const double X0 = X_, Y0 = Y_;
    const double SP = TDstart + e.CL / 2;
    sectionEnd_ = SP;
    bool firstHalf = true;
    for (;;) {
        if (lines_ >= 44)
            pageBreak();
        const double td = nextTD();
        const auto a = ArcPoint(e.T1, e.g, e.R, X0, Y0, td - TDstart);
        Dist_ = td - prevTD_;
        TD_ = td, X_ = a.X, Y_ = a.Y;
        const auto d = RD_Attt(a.Tx, a.Ty);
        setDirection(d.T, d.D, d.M, d.Sec);
        fields_.R = e.s * e.R;
        output(false);
        prevTD_ = td;
        const auto signedR = [&](AxialineRecord& r) { r.R = e.s * e.R; };
        // The middle of the curve is treated as a section end of its own, so that SP gets a point
        // even off the pitch. Once it is named the end moves on to EC; the flag keeps the EC test
        // from being tried too early.
        if (firstHalf && std::fabs(TD_ - SP) <= 1e-6) {
            mainPoint("SP" + num(n), 12, signedR);
            sectionEnd_ = TDend;
            firstHalf = false;
        } else if (!firstHalf && std::fabs(TD_ - TDend) <= 1e-6) {
            mainPoint("EC" + num(n), 13, signedR);
            centLine({}, true);
            return;
        }
    }
}

void Run::clothoid(int n, int type, const Elements& e, const AxialineIp& ip, double TDstart)
{
    const double X0 = X_, Y0 = Y_;
    // Entry spiral from KA-1.
    const double KE1 = TDstart + e.L1;
    sectionEnd_ = KE1;
    for (;;) {
        if (lines_ >= 44)
            pageBreak();
        const double td = nextTD();
        const double l = td - TDstart;
        const auto c = ClothoidXY(e.A1, l);
        const auto p = ClothoidPoint(e.T1, e.g, X0, Y0, c.x, c.y, c.tau);
        Dist_ = td - prevTD_;
        TD_ = td, X_ = p.X, Y_ = p.Y;
        setDirection(p.T);
        fields_.A1 = e.A1;
        fields_.L1 = l;
        // The radius shrinks along the spiral as A²/l: with A1 = 100 it is 400 at 25 m and 200 at
        // 50 m. At the very start it would be infinite, and 0 is recorded in its place.
        fields_.R = std::fabs(l) > 1e-6 ? e.s * e.A1 * e.A1 / l : 0;
        output(false);
        prevTD_ = td;
        if (std::fabs(TD_ - KE1) < 1e-6)
            break;
    }
    if (type == 2 || type == 3) {
        mainPoint("KE" + num(n) + "-1", 15);
        // The arc between the spirals.
        const double sX = X_, sY = Y_, sT = T_, ke1TD = TD_;
        const double KE2 = TDstart + e.L1 + e.Lc;
        sectionEnd_ = KE2;
        // Runs at least once, so an arc of length zero still gives KE-2 a record of its own on the
        // chainage of KE-1.
        for (;;) {
            if (lines_ >= 44)
                pageBreak();
            const double td = nextTD();
            const auto a = ArcPoint(sT, e.g, e.R, sX, sY, td - ke1TD);
            Dist_ = td - prevTD_;
            TD_ = td, X_ = a.X, Y_ = a.Y;
            const auto d = RD_Attt(a.Tx, a.Ty);
            setDirection(d.T, d.D, d.M, d.Sec);
            fields_.R = e.s * e.R;
            output(false);
            prevTD_ = td;
            if (std::fabs(TD_ - KE2) <= 1e-6)
                break;
        }
        // From here on the recomputation puts the values of the exit spiral into the A1 and L1
        // fields, while the normal run uses A2 and L2. A reader of the records has to know which
        // run made them.
        mainPoint("KE" + num(n) + "-2", 16, [&](AxialineRecord& r) {
            (recalc_ ? r.A1 : r.A2) = e.A2;
            r.R = e.L2 > 1e-6 ? e.s * e.A2 * e.A2 / e.L2 : 0;
            (recalc_ ? r.L1 : r.L2) = e.L2;
        });
    } else {
        mainPoint("KEE" + num(n), 17, [&](AxialineRecord& r) {
            r.A1 = e.A1;
            r.R = e.L1 > 1e-6 ? e.s * e.A1 * e.A1 / e.L1 : 0;
            (recalc_ ? r.L1 : r.L2) = e.L1;
        });
    }
    // Exit spiral, placed back from KA-2 on the outgoing tangent.
    const double Xka2 = ip.X + e.TL2 * std::cos(e.T2), Yka2 = ip.Y + e.TL2 * std::sin(e.T2);
    // The chainage runs on from where the walk stands, but the coordinates are tied to the
    // outgoing tangent, so the curve ends exactly on the leg that the next tangent continues.
    const double ka2 = TD_ + e.L2;
    sectionEnd_ = ka2;
    for (;;) {
        if (lines_ >= 44)
            pageBreak();
        const double td = nextTD();
        // Length left to KA-2. It falls to 0 at the end, which is why the last point has a branch
        // of its own: the radius there would be a division by zero.
        const double l2 = ka2 - td;
        Dist_ = td - prevTD_;
        TD_ = td;
        if (std::fabs(l2) >= 1e-6) {
            const auto c = ClothoidXY(e.A2, l2);
            // The spiral is computed as if walked backwards from KA-2: heading T2 + π, and with
            // the turn reversed, since a right-hand curve bends left when driven the other way.
            // The direction is turned by π again to face forwards.
            const auto p = ClothoidPoint(e.T2 + Pi, -e.g, Xka2, Yka2, c.x, c.y, c.tau);
            X_ = p.X, Y_ = p.Y;
            setDirection(p.T + Pi);
            if (recalc_) {
                fields_.A1 = e.A2;
                fields_.L1 = l2;
            } else {
                fields_.A2 = e.A2;
                fields_.L2 = l2;
            }
            fields_.R = e.s * e.A2 * e.A2 / l2;
            output(false);
            prevTD_ = td;
        } else {
            // The end point takes the tangent's own coordinates and direction, so it agrees with
            // the leg that follows to the last printed second.
            X_ = Xka2, Y_ = Yka2;
            setDirection(e.T2, e.D2, e.M2, e.Sec2);
            output(false);
            prevTD_ = td;
            mainPoint("KA" + num(n) + "-2", 18, [&](AxialineRecord& r) { (recalc_ ? r.A1 : r.A2) = e.A2; });
            centLine({}, true);
            return;
        }
    }
}

Outcome Run::go()
{
    site::ProgramState& g = site::gs();
    g.AbortFlag = 0;
    Outcome out;
    // Stops before or without a full walk: sets the message and the global flag, but leaves
    // closing to the caller. complete_ is still false then, so closeFiles discards.
    auto stop = [&](const std::string& title, const std::string& text) {
        out.aborted = true;
        out.error = Message{title, text};
        g.AbortFlag = 1;
    };
    try {
        // The recomputation reads the stakes only for their width stakes.
        data_ = route::readAxialineDataFile(folder_, !recalc_ || st_.CalcRange == 1);
        // Opened after the data has been read, so a failed read leaves opened_ false and
        // closeFiles with nothing to do.
        openFiles();
        cent_.line();
        TD0_ = data_.startTD;
        const AxialineIp& bp = data_.rows.front();
        elementRow(1, 0, TD0_, nullptr, bp.X, bp.Y);

        // The IP records, one per IP in grid order.
        const int rowsRead = static_cast<int>(data_.rows.size());
        // Normally the first row is the BP and the last the EP, and neither is an IP. On overflow
        // the last row read is counted as an IP as well.
        const int ipCount = data_.ipOverflow ? rowsRead - 1 : rowsRead - 2;
        for (int k = 1; k <= ipCount; ++k) {
            const AxialineIp& ip = data_.rows[static_cast<size_t>(k)];
            AxialineRecord rec;
            rec.Code = 0;
            rec.STA = "IP." + num(data_.firstIpNo + k - 1);
            rec.X = ip.X, rec.Y = ip.Y;
            // The curve values stay on the IP records in the recomputation too: the alignment
            // export takes the radii and parameters from them.
            rec.A1 = std::fabs(ip.A1), rec.R = std::fabs(ip.R), rec.A2 = std::fabs(ip.A2);
            // These come before any point record, so the record of grid row i sits at index i - 2;
            // the loop below depends on that to fill in the solved curve values.
            records_.push_back(rec);
        }
        if (data_.ipOverflow) {
            stop("エラー", "ＩＰデータ Over Flow   MAX = 200 点");
            closeFiles();
            return out;
        }
        if (recalc_) {
            // A stake of the centreline data keeps its width-stake offsets at its chainage
            // (once: a chainage given twice makes the width stakes once).
            const std::vector<route::AxialineStake> original = data_.stakes;
            // Each original stake can lend its offsets once, so a chainage listed twice gets width
            // stakes at its first entry.
            std::vector<bool> taken(original.size(), false);
            data_.stakes.clear();
            for (double td : chainages_) {
                route::AxialineStake stake;
                stake.TD = td;
                for (size_t o = 0; o < original.size(); ++o)
                    if (!taken[o] && std::fabs(original[o].TD - td) <= 1e-6) {
                        std::copy(std::begin(original[o].offset), std::end(original[o].offset), std::begin(stake.offset));
                        taken[o] = true;
                        break;
                    }
                data_.stakes.push_back(stake);
            }
            // The overflow found while reading concerned the old stakes; it is judged anew for the
            // list that replaced them.
            data_.stakeOverflow = data_.stakes.size() > static_cast<size_t>(route::kAxialineMaxStakeRows);
        }
        if (data_.stakeOverflow) {
            stop("エラー", "プラス杭データ Over Flow   MAX = 3000 点");
            closeFiles();
            return out;
        }
        if (data_.swapped) {
            leftLabel_ = "(R)", leftLetter_ = "R", rightLabel_ = "(L)", rightLetter_ = "L";
        }
        stakes_ = data_.stakes;
        route::AxialineStake end;
        end.TD = route::kAxialineStakeEnd;
        stakes_.push_back(end);

        // Every curve is checked before a point is made.
        const int epRow = rowsRead;  // rows counted from 1
        // Indexed by grid row counted from 1, so the first two entries stay unused and so does the
        // one of the EP.
        std::vector<Elements> elements(static_cast<size_t>(epRow + 1));
        int side = 0;
        for (int i = 2; i < epRow; ++i) {
            const auto& rows = data_.rows;
            elements[static_cast<size_t>(i)] = ipElements(rows[static_cast<size_t>(i - 2)], rows[static_cast<size_t>(i - 1)],
                                                          rows[static_cast<size_t>(i)], data_.firstIpNo + i - 2, side);
        }

        if (progress_)
            progress_(1, epRow);
        bookHeader();
        // Before the first tangent the BP acts as the end of a previous curve with tangent length
        // 0, which lets the first leg use the same formulas as the others.
        TD_ = prevTD_ = prevEnd_ = TD0_;
        X_ = bp.X, Y_ = bp.Y;
        Dist_ = 0;
        for (int i = 2; i <= epRow && !aborted_; ++i) {
            const int n = data_.firstIpNo + i - 2;
            walkRow_ = i;
            walkName_ = i == epRow ? "EP" : "IP." + num(n);
            const AxialineIp& before = data_.rows[static_cast<size_t>(i - 2)];
            const AxialineIp& ip = data_.rows[static_cast<size_t>(i - 1)];
            if (i == epRow) {
                const auto last = RD_Attt(ip.X - before.X, ip.Y - before.Y);
                // The leg length less the tangent of the last curve. A curve ending at 270 with
                // TL2 = 80 and a leg of 300 put the EP at 490.
                const double TDstart = prevEnd_ + last.S - prevTL2_;
                if (!tangent(n, last.T, last.D, last.M, last.Sec, TDstart, before)) {
                    aborted_ = true;
                    break;
                }
                mainPoint("EP", 9);
                elementRow(4, n, TD_, nullptr, X_, Y_);
                if (progress_)
                    progress_(i, epRow);
                break;
            }
            const Elements& e = elements[static_cast<size_t>(i)];
            const int type = ip.curveType;
            // The curve begins where the leg, shortened by the tangent lengths at both ends, runs
            // out. From a BP at 0 with a leg of 200 and TL1 = 80 that is 120, and with CL = 150
            // the curve ends at 270.
            const double TDstart = prevEnd_ + e.S1 - prevTL2_ - e.TL1;
            const double TDend = TDstart + e.CL;
            if (!tangent(n, e.T1, e.D1, e.M1, e.Sec1, TDstart, before)) {
                aborted_ = true;
                break;
            }
            // The curve start: its element block, then the point once more with its label.
            if (lines_ >= 34)
                pageBreak();
            elementBlock(n, type, e, ip);
            if (type == 1) {
                elementRow(2, n, TDstart + e.CL / 2, &e, ip.X, ip.Y);
            } else if (type == 6) {
                elementRow(3, n, TDstart, &e, ip.X, ip.Y);
            } else {
                clothoidBlock(n, e, ip, TDstart + e.L1 + e.Lc / 2);
                // Replaces the values copied from the data by the solved ones, since types 4 and 5
                // derive some of them, and gives the radius its sign.
                AxialineRecord& rec = records_[static_cast<size_t>(i - 2)];
                rec.A1 = e.A1, rec.R = e.s * e.R, rec.A2 = e.A2;
            }
            if (lines_ > 34)
                pageBreak();
            if (type == 6) {
                // The point at a bend gets the bisecting direction, brought back into one turn:
                // 350 degrees with IA = 40 to the right gives 370, hence 10.
                double bis = e.sideRaw == 1 ? e.T1deg - e.IAdeg / 2 : e.T1deg + e.IAdeg / 2;
                if (bis < 0)
                    bis += 360;
                if (bis > 360)
                    bis -= 360;
                const auto h = calc::sub_Hms::Hms(bis);
                setDirection(bis / calc::Rho, h.D, h.M, h.S);
                output(true);
                // The repeated output wrote a row but no record, so the record still holds the
                // direction of the incoming leg and has to be overwritten here.
                mainPoint("IP." + num(n), 19, [&](AxialineRecord& r) {
                    r.DirD = h.D, r.DirM = h.M, r.DirS = h.S;
                    r.R = 0;
                });
                cent_.line();
                afterAnglePoint_ = true;
            } else {
                setDirection(e.T1, e.D1, e.M1, e.Sec1);
                // The tangent has already recorded this point. It is printed again below the
                // element block, and the record is then renamed as the curve start.
                output(true);
                if (type == 1)
                    mainPoint("BC" + num(n), 11, [&](AxialineRecord& r) { r.R = e.s * e.R; });
                else
                    mainPoint("KA" + num(n) + "-1", 14, [&](AxialineRecord& r) { r.A1 = e.A1; });
                if (type == 1)
                    circle(n, e, TDstart, TDend);
                else
                    clothoid(n, type, e, ip, TDstart);
            }
            // Handed to the next leg, whose start and point positions are measured from these two
            // values.
            prevEnd_ = TDend;
            prevTL2_ = e.TL2;
            if (progress_)
                progress_(i, epRow);
        }
        if (aborted_) {
            // A walk given up at the overlap question sets no error message, which tells it apart
            // from the data errors.
            out.aborted = true;
            g.AbortFlag = 1;
        }
        swapNote();
        cent_.line("*");
        complete_ = !aborted_;
        closeFiles();
        return out;
    } catch (const DataError& d) {
        stop("データエラー", d.text);
        closeFiles();
        return out;
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        // Writing the files may itself have failed after complete_ became true. Clearing it makes
        // the next call discard the books instead of trying to write again.
        complete_ = false;
        closeFiles();
        throw;
    }
}

}  // namespace

Outcome ComputeCentreline(const Settings& settings, const OverlapQuestion& ask, const Progress& progress)
{
    Run run(settings, ask, progress);
    return run.go();
}

// Runs without questions or progress, keeps no books and replaces the result file by the records
// at the given chainages. Pitch multiples and main points are still walked as usual.
Outcome AxialineRecalc(const Settings& settings, const std::vector<double>& chainages)
{
    Run run(settings, chainages);
    return run.go();
}

}  // namespace zv::route::bas_AxialineKeisan
