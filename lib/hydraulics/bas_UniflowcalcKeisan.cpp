/*
 * Turns one set of flow conditions into a printed report of levels with their section quantities,
 * velocity and discharge. UniformFlow resets the shared page number and abort flag, builds a Run
 * that holds the open report, lets it compute by section kind, then closes or discards the report.
 * Tables and searches alike work through a function from level to Flow, so every printed row comes
 * from the same geometry and the same Manning step. Searches that do not settle end as a message,
 * run-time faults as an exception, and both set the abort flag.
 */
#include "hydraulics/bas_UniflowcalcKeisan.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_ArcCos.h"
#include "calc/sub_Marume.h"
#include "river/bas_K_DataRead.h"
#include "river/bas_K_Hata.h"
#include "river/RivsectionKekkaFile.h"
#include "river/sub_K_Area.h"
#include "site/Globals.h"
#include "site/PageHeader.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zv::hydraulics::bas_UniflowcalcKeisan {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;

constexpr double kPi = 3.14159265358979;
constexpr double k2Pi = 6.28318530717958;
// The scan step of a pipe's level and of its required diameter, m.
constexpr double kScanStep = 0.0001;
// Bisections that narrow a stepped-over tolerance band; each halves the step.
constexpr int kMaxBisections = 200;

// n must not be negative: the cast to an unsigned size would turn it into an enormous length.
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

const char* const kTitlesA = "水 位      断面積    水面巾    潤 辺     径 深    流 速     流 量    水 深";
const char* const kTitlesB = "(H)        (A)       (B)       (S)      (A/S)     (V)      (Q)      (dH)";

// One row of quantities at a level.
struct Flow {
    // For a pipe this is the level after PipeSection has lowered it, so it can be less than the
    // one asked for.
    double level = 0;
    double A = 0, B = 0, S = 0, R = 0, V = 0, Q = 0;
};

// Manning's formula in its order of operations: R^(2/3), times 1/n, times √I.
double velocity(double R, double n, double I)
{
    // With R = 1, n = 0.02 and I = 0.0001 this is 1 × 50 × 0.01 = 0.5 m/s. Regrouping the factors
    // can change the last bits of the result.
    return text::checked(std::pow(R, 2.0 / 3.0) * text::checkedDiv(1.0, n) * text::checkedSqrt(I));
}

// Expects A and R to be set already and fills in V and Q on its own copy.
Flow manning(Flow f, const Conditions& c)
{
    f.V = velocity(f.R, c.n, c.I);
    f.Q = text::checked(f.V * f.A);
    return f;
}

// The wetted perimeter is the floor and two walls, without the water surface: W = 2 and level 1
// give S = 4, A = 2, R = 0.5. The height H is not looked at, so a level above it is computed as if
// the walls went on.
Flow rectangle(double level, const Conditions& c)
{
    Flow f;
    f.level = level;
    f.B = c.W;
    f.S = 2 * level + c.W;
    f.A = c.W * level;
    f.R = text::checkedDiv(f.A, f.S);
    return manning(f, c);
}

Flow pipe(double level, double D, const Conditions& c)
{
    Flow f;
    // PipeSection may lower the local level to D, so it has to run before the level is copied into
    // the result.
    const PipeWetted w = PipeSection(level, D);
    f.level = level;
    f.A = w.A;
    f.B = w.B;
    f.S = w.S;
    f.R = text::checkedDiv(f.A, f.S);
    return manning(f, c);
}

// Needs no angles, since the section is full: D = 2 gives A = π, S = 2π and R = 0.5. B stays 0
// because a full pipe has no free surface.
Flow fullPipe(double D, const Conditions& c)
{
    Flow f;
    f.level = D;
    f.A = (D * 0.5) * (D * 0.5) * kPi;
    f.S = D * 0.5 * k2Pi;
    f.R = text::checkedDiv(f.A, f.S);
    return manning(f, c);
}

// The level or diameter x in (lo, hi) where |flow(x) - Q| falls within `tol`, the
// discharge at lo and hi lying on either side of the band.
template <class F>
double bisect(double lo, double hi, double Q, double tol, F flow)
{
    // The side of Q on which lo lies is noted once, so the halving works for a rising and for a
    // falling discharge. On a falling stretch a midpoint below Q is already past the crossing, and
    // hi moves instead of lo.
    const bool risingAtLo = flow(lo) < Q;
    double mid = (lo + hi) / 2;
    for (int k = 0; k < kMaxBisections; ++k) {
        mid = (lo + hi) / 2;
        const double d = flow(mid) - Q;
        if (std::fabs(d) < tol)
            break;
        if ((d < 0) == risingAtLo)
            lo = mid;
        else
            hi = mid;
    }
    return mid;
}

// The stop of a given-discharge search that does not settle.
struct Unsettled {
    // Thrown by the rectangle and pipe searches, whose functions return no message, and turned
    // back into an ordinary stop in UniformFlow. The irregular kind returns its Message directly.
    Message message;
};

// Keeps a reference to the caller's conditions, which must outlive it and whose D it may change.
// After compute() the owner calls either close() or discard().
class Run {
public:
    Run(const std::filesystem::path& siteFolder, Conditions& c) : folder_(siteFolder), c_(c), out_(siteFolder / kReportFile)
    {
        out_.line();
    }

    std::optional<Message> compute()
    {
        switch (c_.SectionKind) {
        case Irregular:
            return irregular();
        case Rectangle:
            rectangleKind();
            break;
        case Pipe:
            pipeKind();
            break;
        // An unknown kind adds nothing to the report and returns no message, so it counts as a run
        // that ended well.
        default:
            break;
        }
        return std::nullopt;
    }

    void close() { out_.close(); }
    void discard() { out_.discard(); }

    // The station being computed ("" outside the irregular kind).
    const std::string& station() const { return station_; }

private:
    // ---- report lines -------------------------------------------------------------------

    void PrintPageTitle()
    {
        // The number is printed before the counter advances, so the first page shows the 1 set by
        // UniformFlow. The title lines are left out of LineCount_, which starts again at 0 for the
        // header and rows.
        out_.line(site::pageNumberLine(site::gs().PageNo, site::PageCounter::NeverWraps));
        out_.line();
        site::advancePage(site::PageCounter::NeverWraps);
        out_.line(sp(49) + "等　　　流　　　計　　　算");
        LineCount_ = 0;
    }

    void PrintSectionHeader()
    {
        // Both branches write four lines before the two title lines, to match the 6 added to
        // LineCount_. This is why the rectangle branch writes empty lines where it has nothing to
        // show.
        if (c_.SectionKind == Irregular) {
            out_.line(sp(18) + "河川名：" + RiverName_);
            out_.line(sp(87) + "粗度係数 =" + Dbl_Format2(c_.n, 9, 6));
            out_.line(sp(18) + "測 点 [ " + StationName_ + " ]" + sp(49) + "水面勾配 =" + Dbl_Format2(c_.I, 9, 6));
            out_.line(sp(85) + "最低河床高 =" + Dbl_Format2(LowestBed_, 8, 2));
        } else {
            out_.line();
            out_.line(sp(18) + "矩形断面  W =" + Dbl_Format2(c_.W, 7, 3) + sp(49) + "粗度係数 =" + Dbl_Format2(c_.n, 9, 6));
            out_.line(sp(18) + "　　　　  H =" + Dbl_Format2(c_.H, 7, 3) + sp(49) + "水面勾配 =" + Dbl_Format2(c_.I, 9, 6));
            out_.line(c_.Method == GivenDischarge ? sp(87) + "指定流量 =" + Dbl_Format2(c_.Q, 9, 3) : std::string());
        }
        out_.line(sp(19) + kTitlesA);
        out_.line(sp(20) + kTitlesB);
        LineCount_ += 6;
    }

    // Heads one table shared by all stations, so it shows no station name or lowest bed; each row
    // carries its own name.
    void PrintDischargeHeader()
    {
        out_.line();
        out_.line(sp(87) + "粗度係数 =" + Dbl_Format2(c_.n, 9, 6));
        out_.line(sp(87) + "水面勾配 =" + Dbl_Format2(c_.I, 9, 6));
        out_.line(sp(87) + "指定流量 =" + Dbl_Format2(c_.Q, 9, 3));
        out_.line(sp(11) + "測 点        " + kTitlesA);
        out_.line(sp(25) + kTitlesB);
        LineCount_ += 6;
    }

    // Also printed a second time after an overflow, when c_.D already holds the required diameter.
    void PrintPipeHeader()
    {
        out_.line();
        out_.line(sp(87) + "粗度係数 =" + Dbl_Format2(c_.n, 9, 6));
        out_.line(sp(19) + "管渠 φ =" + Dbl_Format2(c_.D, 6, 3) + " m" + sp(51) + "水面勾配 =" + Dbl_Format2(c_.I, 9, 6));
        out_.line(c_.Method == GivenDischarge ? sp(87) + "指定流量 =" + Dbl_Format2(c_.Q, 9, 3) : std::string());
        out_.line(sp(19) + kTitlesA);
        out_.line(sp(20) + "(H)        (A)       (B)       (S)      (A/S)     (V)      (Q)      (H)");
        LineCount_ += 6;
    }

    // A new page with its header when the page is full.
    template <class Header>
    void breakPage(Header header)
    {
        // Tested before a row is written, so a full page breaks only when another row follows. The
        // header counts 6, 42 rows bring the count to 48, and the 43rd row opens a new page with
        // the header its row writer passed in.
        if (LineCount_ < kPageLines)
            return;
        out_.line("\f");
        PrintPageTitle();
        (this->*header)();
    }

    static std::string numbers(const Flow& f)
    {
        // The order of the values must stay that of the column titles.
        return Dbl_Format2(f.level, 9, 3) + Dbl_Format2(f.A, 11, 3) + Dbl_Format2(f.B, 10, 3) + Dbl_Format2(f.S, 10, 3) +
               Dbl_Format2(f.R, 9, 3) + Dbl_Format2(f.V, 9, 3) + Dbl_Format2(f.Q, 10, 3);
    }

    static std::string mark(double level, double limit)
    {
        // The 0.0001 keeps a level that reaches the limit through summed pitches from being marked
        // by rounding alone.
        return level > limit + 0.0001 ? "  ｵｰﾊﾞｰﾌﾛｰ" : sp(10);
    }

    void PrintLevelRow(const Flow& f, double dH, double limit)
    {
        breakPage(&Run::PrintSectionHeader);
        out_.line(sp(16) + numbers(f) + Dbl_Format2(dH, 9, 3) + mark(f.level, limit));
        ++LineCount_;
    }

    void PrintStationRow(const Flow& f, double dH, double limit)
    {
        breakPage(&Run::PrintDischargeHeader);
        out_.line(sp(11) + StationName_ + numbers(f) + Dbl_Format2(dH, 9, 3) + mark(f.level, limit));
        ++LineCount_;
    }

    void PrintPipeRow(const Flow& f)
    {
        breakPage(&Run::PrintPipeHeader);
        out_.line(sp(16) + numbers(f) + Dbl_Format2(f.level, 9, 3));
        ++LineCount_;
    }

    // ---- irregular sections -------------------------------------------------------------

    std::optional<Message> irregular()
    {
        // Checked before the reader is built, so that a missing file ends in this message.
        if (!text::findFile(folder_, river::kSectionResultFile))
            return Message{"エラー", "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。",
                           Message::Icon::Critical};
        river::SectionResultReader file(folder_);
        // The common header needs nothing from the file and can go out first. The pitch table's
        // header shows river, station and lowest bed, so it waits until those are read.
        if (c_.Method == GivenDischarge) {
            PrintPageTitle();
            PrintDischargeHeader();
        }
        RiverName_ = file.riverName();
        while (const std::optional<river::SectionStationHeader> h = file.nextHeader()) {
            if (h->name.empty())
                break;
            // Set before the section is read, so that a fault in reading or computing it is
            // reported with this station's name.
            station_ = h->name;
            StationName_ = text::fun_Str_Format::Str_Format(h->name, 10, 0);
            const auto st = river::bas_K_DataRead::K_DataRead(h->name, file);
            const std::string hata = river::bas_K_Hata::K_Hata(StationName_, st.nHata1, st.nHata2);
            // Must precede the limit below: the point numbers count from 1 and are used as indexes
            // after subtracting 1, so a number of 0 would index far outside the points.
            if (!hata.empty())
                return Message{river::bas_K_Hata::kTitle, hata, Message::Icon::Critical};
            LowestBed_ = st.dsaisin;
            // The lower of the two area-range points decides overflow: elevations 12.40 and 12.10
            // give 12.10.
            const double limit = std::min(st.dXY[static_cast<std::size_t>(st.nHata1 - 1)][1],
                                          st.dXY[static_cast<std::size_t>(st.nHata2 - 1)][1]);
            auto at = [&](double level) {
                const auto w = river::sub_K_Area::K_Area(st.dXY, st.nHata1, st.nHata2, level, LowestBed_);
                Flow f;
                f.level = level;
                f.A = w.A;
                f.B = w.B;
                f.S = w.S;
                f.R = w.R;
                return manning(f, c_);
            };
            if (c_.Method == PitchTable) {
                PrintPageTitle();
                PrintSectionHeader();
                // Levels are counted from the whole metre below the bed, so they fall on round
                // values. A bed at 12.34 with a pitch of 0.5 starts at 12.5, the first level
                // strictly above the bed. With the pitch held at 0.01 or more, 100 tries span at
                // least the one metre needed.
                const double base = std::floor(LowestBed_);
                double level = base + 100 * c_.Pitch;
                for (int i = 1; i <= 100; ++i) {
                    if (base + i * c_.Pitch > LowestBed_) {
                        level = base + i * c_.Pitch;
                        break;
                    }
                }
                // The table runs up to five pitches past the limit, and those rows carry the
                // overflow mark. A limit of 15 with a pitch of 0.5 ends near 17.5.
                while (level <= limit + 5 * c_.Pitch) {
                    PrintLevelRow(at(level), level - LowestBed_, limit);
                    level += c_.Pitch;
                }
                out_.line("\f");
            } else {
                const std::optional<double> level = settle(LowestBed_, 1.0, at);
                if (!level) {
                    out_.line(sp(11) + StationName_ + sp(3) + "計算が収束しませんでした。");
                    return Message{"等流計算", "測点 [ " + StationName_ + " ] 計算が収束しませんでした。\n\n計算を中止します。",
                                   Message::Icon::Exclamation};
                }
                // The quantities are computed again at the rounded level so that the printed row
                // agrees with itself; its discharge may therefore differ slightly from the given
                // one.
                const Flow f = at(Marume(*level, 3));
                PrintStationRow(f, f.level - LowestBed_, limit);
            }
        }
        // Cleared so that a later fault, such as one while closing the report, is not blamed on
        // the last station.
        station_.clear();
        return std::nullopt;
    }

    // The level that carries the given discharge, stepping from `level` by `step`, each
    // next step the discharge still missing over V and the surface width; nothing when
    // it has not settled within kMaxLevelSteps steps.
    template <class F>
    std::optional<double> settle(double level, double step, F at) const
    {
        for (int k = 0; k < kMaxLevelSteps; ++k) {
            // The step comes before the test, so the starting level, where the depth is zero, is
            // never evaluated.
            level += step;
            const Flow f = at(level);
            const double d = c_.Q - f.Q;
            if (std::fabs(d) <= 0.0001)
                return level;
            // With 4 m³/s missing, V = 2 and B = 4, the next step is 4 / 2 / 4 = 0.5 m; too much
            // discharge gives a negative step. The change of V with the level is left out, so a
            // step can overshoot and later ones correct it.
            step = text::checkedDiv(text::checkedDiv(d, f.V), f.B);
        }
        return std::nullopt;
    }

    // ---- rectangle ----------------------------------------------------------------------

    void rectangleKind()
    {
        PrintPageTitle();
        PrintSectionHeader();
        auto at = [&](double level) { return rectangle(level, c_); };
        if (c_.Method == PitchTable) {
            // The tolerance keeps the row at full height: three pitches of 0.1 sum to slightly
            // more than 0.3 and would otherwise miss H = 0.3.
            for (double level = c_.Pitch; level <= c_.H + 0.0001; level += c_.Pitch)
                PrintLevelRow(at(level), level, c_.H);
            out_.line("\f");
            return;
        }
        // H does not bound the search; a level found above it is printed with the overflow mark.
        const std::optional<double> level = settle(0.0, 0.001, at);
        if (!level) {
            out_.line(sp(16) + "計算が収束しませんでした。");
            throw Unsettled{{"等流計算", "計算が収束しませんでした。\n\n計算を中止します。", Message::Icon::Exclamation}};
        }
        const Flow f = at(Marume(*level, 3));
        PrintLevelRow(f, f.level, c_.H);
    }

    // ---- pipe ---------------------------------------------------------------------------

    void pipeKind()
    {
        PrintPageTitle();
        PrintPipeHeader();
        if (c_.Method == PitchTable) {
            double level = 0;
            do {
                level += c_.Pitch;
                const Flow f = pipe(level, c_.D, c_);
                // Taking back the lowered level makes the last row the full pipe and ends the
                // loop: D = 1 with a pitch of 0.3 gives 0.3, 0.6, 0.9 and 1.0. The margin in the
                // loop condition prevents a second full row when the sum stops a hair short of D.
                level = f.level;
                PrintPipeRow(f);
            } while (level <= c_.D - 0.0001);
            out_.line("\f");
            return;
        }
        if (pipeLevels())
            return;
        // The discharge cannot pass the pipe: the full pipe, then the diameter it needs.
        PrintPipeRow(pipe(c_.D, c_.D, c_));
        out_.line();
        out_.line();
        out_.line();
        out_.line(sp(22) + "計算がオーバーフローしました。");
        out_.line(sp(22) + "指定流量を流すには、管渠の直径は以下のようになります。");
        out_.line();
        out_.line();
        const double diameter = requiredDiameter();
        const Flow f = fullPipe(Marume(diameter, 3), c_);
        // Must be set before the header, which prints D. As c_ is a reference, the caller also
        // receives the rounded diameter.
        c_.D = f.level;
        PrintPipeHeader();
        PrintPipeRow(f);
        out_.line("\f");
    }

    // Writes every level of the pipe that carries the given discharge within 0.0005,
    // each at least 0.001 above the last one written; false when none does. A band the
    // scan steps over (the discharge changing by more than the band within one step, as
    // in large pipes) is searched between the two levels around it.
    bool pipeLevels()
    {
        const double tol = 0.0005;
        auto qAt = [&](double h) { return pipe(h, c_.D, c_).Q; };
        double last = 0;
        bool any = false;
        double prevDiff = 0;
        // Levels are multiples of the step rather than running sums, so errors do not build up.
        // The scan stops one step below the crown; the full pipe is printed by pipeKind when no
        // level is found.
        for (int k = 1; k * kScanStep <= c_.D - 0.0001 + 1e-9; ++k) {
            const double h = k * kScanStep;
            const double diff = qAt(h) - c_.Q;
            // A level inside the band is taken as it is. Otherwise a change of sign since the
            // previous step means the band was jumped, unless that previous level was itself
            // inside it; the first step has no predecessor to compare with.
            std::optional<double> found;
            if (std::fabs(diff) < tol)
                found = h;
            else if (k > 1 && std::fabs(prevDiff) >= tol && (diff < 0) != (prevDiff < 0))
                found = bisect(h - kScanStep, h, c_.Q, tol, qAt);
            // Updated before the skip below, or the next step would compare against an older
            // level.
            prevDiff = diff;
            // Several neighbouring steps can lie in one band, and this keeps them from being
            // printed as separate answers. After 0.500 has been written, a find at 0.5003 is
            // dropped.
            if (!found || std::fabs(*found - last) < 0.001 - 1e-9)
                continue;
            const Flow f = pipe(Marume(*found, 3), c_.D, c_);
            PrintPipeRow(f);
            last = f.level;
            any = true;
        }
        return any;
    }

    // The smallest diameter above the pipe's whose full pipe carries the discharge
    // within 0.0005, in steps of 0.0001 (a stepped-over band is searched between the
    // two diameters around it).
    double requiredDiameter()
    {
        const double tol = 0.0005;
        auto qAt = [&](double d) { return fullPipe(d, c_).Q; };
        double dia = c_.D;
        for (int k = 0; k < kMaxDiameterSteps; ++k) {
            const double below = dia;
            dia += kScanStep;
            const double diff = qAt(dia) - c_.Q;
            if (std::fabs(diff) <= tol)
                return dia;
            if (diff > 0) {
                // bisect needs the discharge at the smaller diameter to be no more than Q. If it
                // already exceeds Q there is no crossing between the two, and the search ends in
                // the stop below.
                if (qAt(below) - c_.Q > 0)
                    break;
                return bisect(below, dia, c_.Q, tol, qAt);
            }
        }
        out_.line(sp(22) + "指定流量を流す管渠の直径が求まりませんでした。");
        throw Unsettled{{"等流計算", "指定流量を流す管渠の直径が求まりませんでした。\n\n計算を中止します。",
                         Message::Icon::Exclamation}};
    }

    std::filesystem::path folder_;
    Conditions& c_;
    text::TextWriter out_;
    // The name as read, for error texts; StationName_ is the formatted one for the report.
    std::string station_;
    std::string RiverName_;
    std::string StationName_;
    double LowestBed_ = 0;
    // Header lines and rows on the current page, without the title.
    int LineCount_ = 0;
};

}  // namespace

// Up to half full, the wetted area is the circular sector less its triangle; above that, it is the
// whole circle less the dry segment at the top. Angles are in degrees.
PipeWetted PipeSection(double& level, double D)
{
    const double r = D / 2;
    const double Af = r * r * kPi;
    const double Sf = r * k2Pi;
    PipeWetted w;
    if (level >= D) {
        level = D;
    } else {
        const double h = level;
        if (h < r) {
            // For D = 2 and level 0.5 the cosine is 0.5 and theta 120, giving B = 1.732, A = 1.047
            // - 0.433 = 0.614 and S = 2.094.
            const double theta = 2 * calc::sub_ArcCos::ArcCos(text::checkedDiv(r - h, r)).degrees;
            // Rounding could make the difference slightly negative, so it is held at 0 before the
            // root.
            w.B = 2 * text::checkedSqrt(std::max(0.0, r * r - (r - h) * (r - h)));
            w.A = Af * theta / 360 - (r - h) * w.B / 2;
            w.S = kPi * r * theta / 180;
        }
        // A level of exactly r is not covered by the branch above and gets its values here;
        // without this it would return zeros.
        if (std::fabs(h - r) < 0.0001) {
            w.B = D;
            w.A = Af / 2;
            w.S = Sf / 2;
        }
        if (h <= r)
            return w;
    }
    const double h = level;
    // Here theta spans the dry arc. For D = 2 and level 1.5 it is 120 again, so A = 3.142 - 0.614
    // = 2.527 and S = 6.283 - 2.094 = 4.189. At level D it is 0, which leaves the whole circle and
    // B = 0.
    const double theta = 2 * calc::sub_ArcCos::ArcCos(text::checkedDiv(h - r, r)).degrees;
    w.B = 2 * text::checkedSqrt(std::max(0.0, r * r - (h - r) * (h - r)));
    w.A = Af - (Af * theta / 360 - (h - r) * w.B / 2);
    w.S = Sf - kPi * r * theta / 180;
    return w;
}

std::optional<Message> UniformFlow(const std::filesystem::path& siteFolder, Conditions& c)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    // Set before the run, because the first page title prints it.
    g.PageNo = 1;
    // The conditions window keeps the pitch at 0.01 or more; a table never steps by less.
    c.Pitch = std::max(c.Pitch, 0.01);
    Run run(siteFolder, c);
    try {
        std::optional<Message> stop;
        try {
            stop = run.compute();
        } catch (const Unsettled& u) {
            stop = u.message;
        }
        // A run that stops replaces no report: the one of the run before stays.
        if (stop) {
            run.discard();
            g.AbortFlag = 1;
        } else {
            // Closing stays inside the outer try, so a RuntimeError raised there also sets the
            // abort flag.
            run.close();
        }
        return stop;
    } catch (const text::RuntimeError& e) {
        g.AbortFlag = 1;
        std::string description = e.description();
        if (!run.station().empty())
            description = "測点 [ " + run.station() + " ] の計算中に\n" + description;
        run.discard();
        // The error number is kept; only the description gains the station.
        throw text::RuntimeError(e.number(), description);
    }
}

}  // namespace zv::hydraulics::bas_UniflowcalcKeisan
