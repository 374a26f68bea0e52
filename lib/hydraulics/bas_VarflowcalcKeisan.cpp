/*
 * Computes a river's water surface station by station upstream from a given level, and writes two
 * paged books and a result file. VarflowcalcKeisan drives one Run: compute() pairs each station of
 * the section data with a discharge row, section() tries levels for it, at() gives the flow
 * quantities at a trial level, and accept() prints the row and stores what the next station's
 * energy balance needs. The order of the stations therefore matters. The output stays in the
 * writers until close() replaces the three files together or discard() drops it, and AbortFlag
 * decides between the two.
 */
#include "hydraulics/bas_VarflowcalcKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "hydraulics/VarflowcalcQFile.h"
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

#include <array>
#include <cmath>
#include <vector>

namespace zv::hydraulics::bas_VarflowcalcKeisan {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using text::Space;

// Elevation of the walls that close the working section at either end.
constexpr double kWall = 10000;

const std::string kRule(42, '=');

// A stop on the data: its lines are in the list already.
struct Stopped {};

// Quantities at one trial level.
struct Hydraulics {
    double A = 0, B = 0, S = 0, R = 0, D = 0;
    double V = 0, Fr = 0, hv = 0, Sf = 0;
};

// Serves one calculation: compute() restarts the page numbers but not the values carried between
// sections, which count on their initializers. The conditions and callbacks are held by reference,
// so both must outlive the object.
class Run {
public:
    Run(const std::filesystem::path& folder, Conditions& c, const Progress& p) : folder_(folder), c_(c), p_(p) {}

    std::optional<Message> compute()
    {
        auto& gs = site::gs();
        gs.AbortFlag = 0;
        gs.PageNo = 1;
        yokoPage_ = 1;
        if (!text::findFile(folder_, river::kSectionResultFile)) {
            add("");
            add(" エラー  断面データが見つかりません !!");
            stop();
        }
        river::SectionResultReader sections(folder_);
        if (!text::findFile(folder_, VarflowcalcQFile::kFileName)) {
            add("");
            add(" エラー  流量データが見つかりません !!");
            stop();
        }
        VarflowcalcQFile::Reader discharge(folder_);
        const int nQ = discharge.countRows();

        // The writers are created only once both input files are found, so a stop before this
        // point leaves them empty and discard() has nothing to drop.
        yoko_.emplace(folder_ / kYokoFile);
        tate_.emplace(folder_ / kTateFile);
        kekka_.emplace(folder_ / kResultFile);
        tate_->line();
        if (nQ > 1) {
            barShown_ = true;
            if (p_.showBar)
                p_.showBar(1, nQ);
        }
        river_ = sections.riverName();

        // The search works on a copy, so a run that ends early leaves the caller's start level in
        // c_.H; the copy is written back only after the last station.
        double H = c_.H;
        for (int k = 1;; ++k) {
            const std::optional<river::SectionStationHeader> head = sections.nextHeader();
            if (!head || text::trimmed(head->name).empty())
                break;
            // One discharge row is taken for each station header, so both files must list the
            // stations in the same order. The names must be identical, while the added distances
            // may differ by up to 0.0001, as 120.00005 and 120 do.
            const VarflowcalcQFile::Row q = discharge.next();
            if (q.station != head->name || std::fabs(q.TD - head->addedDistance) > 0.0001) {
                add("");
                add(" 断面データの測点 [ " + head->name + " ] と");
                add(" 流量データの測点 [ " + q.station + " ] が");
                add(Space(28) + "対応しません!!");
                stop();
            }
            // Kept for the message of a run-time fault; while it is still empty, VarflowcalcKeisan
            // adds no station to the description.
            station_ = head->name;
            const std::string sta = text::fun_Str_Format::Str_Format(head->name, 10, 0);
            // The first station counts as its own predecessor: dx is 0 and so is L, which keeps
            // the still unset bedPrev_ and Sf2Prev_ out of its head loss.
            if (k == 1)
                TDprev_ = q.TD;
            const double dx = q.TD - TDprev_;
            if (nQ > 1 && p_.setBar)
                p_.setBar(k);

            const river::bas_K_DataRead::StationPoints st = river::bas_K_DataRead::K_DataRead(head->name, sections);
            const std::string hata = river::bas_K_Hata::K_Hata(head->name, st.nHata1, st.nHata2);
            if (!hata.empty()) {
                gs.AbortFlag = 1;
                return Message{river::bas_K_Hata::kTitle, hata};
            }
            if (st.nTen > kMaxPoints)
                throw text::RuntimeError(text::err::Subscript, "測点 [ " + head->name + " ] の点が " + std::to_string(kMaxPoints) +
                                                       " 点を超えています。");
            // The points between two walls, so that the range points keep their water in.
            std::vector<std::array<double, 2>> work;
            work.reserve(st.dXY.size() + 2);
            work.push_back({st.dXY.front()[0], kWall});
            work.insert(work.end(), st.dXY.begin(), st.dXY.end());
            work.push_back({st.dXY.back()[0], kWall});
            // The wall put in front moves each point up by one, so range point 3 of the station is
            // point 4 of the working section.
            const int f1 = st.nHata1 + 1;
            const int f2 = st.nHata2 + 1;
            const double bed = st.dsaisin;
            // The length follows the slope of the bed: 40 m along the river with beds 9 m apart
            // gives 41 m. For a dx under 0.0001, negative ones included, L is 0 and friction drops
            // out of the balance.
            const double L = dx < 0.0001 ? 0.0 : std::sqrt((bedPrev_ - bed) * (bedPrev_ - bed) + dx * dx);

            section(k, sta, dx, q, work, f1, f2, bed, L, H);
        }
        c_.H = H;
        return std::nullopt;
    }

    // Drops every file's new text (the books of the run before stay) and hides the bar.
    void discard()
    {
        if (barShown_ && p_.hideBar)
            p_.hideBar();
        barShown_ = false;
        for (auto* w : {&yoko_, &tate_, &kekka_}) {
            if (*w)
                (*w)->discard();
            w->reset();
        }
    }

    // Hides the bar and replaces the three files together: the books and the results
    // of one run belong together, so a full disk at any of them leaves all three of the
    // run before (atomicWriteAll); a failure is thrown on.
    void close()
    {
        if (barShown_ && p_.hideBar)
            p_.hideBar();
        barShown_ = false;
        std::vector<text::FileBytes> files;
        for (auto* w : {&yoko_, &tate_, &kekka_}) {
            if (!*w)
                continue;
            // The address of the member tells which file name belongs to the text. The text must
            // be released before reset() destroys the writer.
            files.push_back({folder_ / (w == &yoko_ ? kYokoFile : w == &tate_ ? kTateFile : kResultFile), (*w)->release()});
            w->reset();
        }
        if (!files.empty())
            text::atomicWriteAll(files);
    }

    const std::string& station() const { return station_; }

    void stop()
    {
        add("");
        add("");
        add(" 計算を中止します。");
        add("");
        // Must be set before the throw: VarflowcalcKeisan swallows Stopped and chooses discard()
        // by this flag alone.
        site::gs().AbortFlag = 1;
        throw Stopped{};
    }

private:
    // A caller may leave callbacks unset; calling an empty std::function would throw
    // std::bad_function_call, hence the test here and before the other callbacks.
    void add(const std::string& line)
    {
        if (p_.addLine)
            p_.addLine(line);
    }

    // Two depths are kept apart: R = A / S feeds the friction slope, D = A / B the Froude number.
    // With A 20, S 25, B 20, Q 30, g 9.8 and alpha 1, R is 0.8, D is 1, V is 1.5, Fr about 0.48
    // and hv about 0.115. A zero area ends in a RuntimeError from the checked divisions.
    Hydraulics at(const std::vector<std::array<double, 2>>& work, int f1, int f2, double H, double bed, double Q,
                  double n) const
    {
        const river::sub_K_Area::WettedSection w = river::sub_K_Area::K_Area(work, f1, f2, H, bed);
        Hydraulics h;
        h.A = w.A;
        h.B = w.B;
        h.S = w.S;
        h.R = text::checkedDiv(w.A, w.S);
        h.D = text::checkedDiv(w.A, w.B);
        h.V = text::checkedDiv(Q, h.A);
        h.Fr = text::checkedDiv(h.V, text::checkedSqrt(h.D * c_.g));
        h.hv = text::checkedDiv(c_.alpha * h.V * h.V, 2 * c_.g);
        h.Sf = text::checkedDiv(n * n * h.V * h.V, text::checked(std::pow(h.R, 4.0 / 3.0)));
        return h;
    }

    // Finds the level of one station in up to two phases, first by the energy balance and then,
    // once critical is set, by the Froude number; there is no way back to the first. H enters as
    // the level accepted downstream (or the start level) and leaves as this station's level. The
    // iteration limit covers both phases together.
    void section(int k, const std::string& sta, double dx, const VarflowcalcQFile::Row& q,
                 const std::vector<std::array<double, 2>>& work, int f1, int f2, double bed, double L, double& H)
    {
        bool critical = false;
        double step = 1.0;
        int keptSign = 1;
        for (int iter = 1;; ++iter) {
            if (iter > kMaxIterations) {
                add(" 計算が収束しません。");
                stop();
            }
            // A level at or below the bed is raised 1 m above it; the step is then measured
            // from the raised level, since a level left below the bed would otherwise pass
            // as converged with the quantities of the raised one.
            if (bed + 0.0001 > H) {
                H = bed + 1.0;
                Hlast_ = H;
            }
            const Hydraulics h = at(work, f1, f2, H, bed, q.Q, q.n);
            int16_t regime = 0;
            if (!critical) {
                // The given level is accepted whatever its Froude number, changed only if it had
                // to be raised above the bed. The page headers must be printed before accept()
                // writes the first row, since PrintResultRow starts a page only when one is full.
                if (k == 1) {
                    PrintTateHeader(c_.title, c_.alpha, c_.g);
                    PrintYokoHeader(c_.title, c_.alpha, c_.g);
                    if (p_.clearList)
                        p_.clearList();
                    add(" 不等流計算 途中経過");
                    add("");
                    add(" 測 点        水 位  水位差 ﾌﾙｰﾄﾞ数");
                    add(kRule);
                    add(AddProgressLine(sta, H, 0, h.Fr, regime));
                    accept(sta, dx, q, bed, L, H, h);
                    return;
                }
                // With slopes 0.002 and 0.001 over 100 m, friction gives 0.15; velocity heads of
                // 0.30 downstream and 0.25 here add 0.05. dE is then 0.20, and a level of 10.00
                // downstream leads to 10.20.
                const double dE = (h.Sf + SfPrev_) * L / 2 + (hvPrev_ - h.hv);
                const double Hn = Hprev_ + dE;
                H = Hn;
                const double dd = Hn - Hlast_;
                const double change = std::fabs(dd);
                // Taking dE off again returns to the level downstream. At the second station
                // addPrev_ is still 0, so a first trial of 10.20 from 10.00 goes back to 10.00;
                // the next trial repeats the change of 0.20, which is no longer larger, and 10.20
                // stands.
                if (change > addPrev_)
                    H = Hn - dE;
                addPrev_ = change;
                regime = 1;
                if (iter >= 2)
                    add(AddProgressLine(sta, H, dd, h.Fr, regime));
                // The tolerance must be above 0, because the comparison is strict here and in the
                // critical search: with 0 the second station would use up its trials and stop the
                // run.
                if (change < c_.tol) {
                    if (h.Fr < 1) {
                        accept(sta, dx, q, bed, L, H, h);
                        return;
                    }
                    H = Hprev_;
                    critical = true;
                    continue;
                }
                Hlast_ = H;
                if (H < bed)
                    ++cntA_;
                else
                    ++cntB_;
                if (H >= Hcap_) {
                    H = Hcap_;
                    ++cntA_;
                }
                if (cntB_ > 10)
                    ++cntA_;
                // Both counters start at 1. Nine trials below the bed or at the cap bring cntA_ to
                // 10. Trials within the bounds count too: from the tenth on, cntB_ is above 10 and
                // raises cntA_, so the eighteenth ends the energy balance.
                if (cntA_ >= 10) {
                    H = Hprev_;
                    critical = true;
                }
                continue;
            }
            // Critical search: the level where the Froude number is 1.
            const double d = h.Fr - 1;
            regime = 2;
            add(AddProgressLine(sta, H, std::fabs(d), h.Fr, regime));
            // The same tolerance, a length in metres for the energy balance, is applied here to
            // the dimensionless Froude number.
            if (std::fabs(d) < c_.tol) {
                accept(sta, dx, q, bed, L, H, h);
                return;
            }
            // A Froude number above 1 raises the level, one below 1 lowers it. Starting at 10 with
            // Fr 1.3 the next level is 11; if Fr is 0.8 there, the sign turns, the step becomes
            // 0.5 and 10.5 follows. As keptSign starts at 1, a search that begins below 1 takes
            // 0.5 as its first step.
            const int s = d > 0 ? 1 : (d < 0 ? -1 : 0);
            if (s * keptSign < 0)
                step /= 2;
            keptSign = s;
            H += s * step;
        }
    }

    void accept(const std::string& sta, double dx, const VarflowcalcQFile::Row& q, double bed, double L, double H,
                const Hydraulics& h)
    {
        // The printed loss uses the depth D, unlike Sf of the energy balance, which uses R; hence
        // the separate Sf2Prev_. It must be read for hf before it is overwritten below.
        const double Sf2 = text::checkedDiv(q.n * q.n * h.V * h.V, text::checked(std::pow(h.D, 4.0 / 3.0)));
        const double hf = (Sf2 + Sf2Prev_) / 2 * L;
        PrintResultRow(sta, dx, q.TD, q.Q, q.n, H, h, hf);
        add(kRule);
        Hcap_ = H + 50;
        Hprev_ = H;
        Hlast_ = H;
        hvPrev_ = h.hv;
        SfPrev_ = h.Sf;
        Sf2Prev_ = Sf2;
        TDprev_ = q.TD;
        bedPrev_ = bed;
        cntA_ = 1;
        cntB_ = 1;
    }

    // Page numbers come from the shared PageNo, which is moved on here, whereas the landscape book
    // counts its own pages in yokoPage_. Resetting the row count here is what starts a new page in
    // PrintResultRow.
    void PrintTateHeader(const std::string& title, double alpha, double g)
    {
        using calc::fun_Dbl_Format::Dbl_Format;
        tate_->line(site::pageNumberLine(site::gs().PageNo));
        tate_->line();
        site::advancePage();
        tate_->line(Space(44) + "水 面 形 追 跡 計 算  [ 不 等 流 ]");
        tate_->line();
        tate_->line(Space(8) + text::fun_Str_Format::Str_Format(title, 41, 0) + Space(31) + "エネルギー補正係数 =" + Dbl_Format(alpha, 8, 5));
        tate_->line(Space(88) + "重力加速度 =" + Dbl_Format(g, 8, 5));
        tate_->line(Space(8) + "河川名：" + river_);
        tate_->line(Space(8) + "測 点    点間距離   追加距離   流 量  粗度係数   水 位    河  積    水面幅   流 速  "
                               "ﾌﾙｰﾄﾞ数 摩擦損失");
        tate_->line(Space(21) + "m         m        (Q)     (n)      (H)        (A)      (B)      (V)              m");
        tateRows_ = 0;
    }

    void PrintYokoHeader(const std::string& title, double alpha, double g)
    {
        using calc::fun_Dbl_Format::Dbl_Format;
        yoko_->line();
        yoko_->line();
        yoko_->line();
        const std::string page = std::to_string(yokoPage_);
        yoko_->line(Space(148) + "Page" + Space(4 - static_cast<int>(page.size())) + page);
        yoko_->line(Space(51) + "─────   水 面 形 追 跡 計 算  [ 不 等 流 ]   ─────");
        yoko_->line();
        yoko_->line(Space(12) + text::fun_Str_Format::Str_Format(title, 41, 0) + Space(69) + "エネルギー補正係数 =" + Dbl_Format(alpha, 8, 5));
        yoko_->line(Space(130) + "重力加速度 =" + Dbl_Format(g, 8, 5));
        yoko_->line(Space(12) + "河川名：" + river_);
        yoko_->line(Space(12) + "測  点      点間距離   追加距離    流  量  粗度係数   水  位    河  積     水面幅    "
                                "潤  辺   径  深  平均河床高  流  速 ﾌﾙｰﾄﾞ数  摩擦損失");
        yoko_->line(Space(28) + "m          m        (Q)     (n)        (H)        (A)       (B)       (S)      (A/B)    "
                                "(H-A/B)     (V)              m");
        yokoRows_ = 0;
        ++yokoPage_;
    }

    void PrintResultRow(const std::string& sta, double dx, double TD, double Q, double n, double H, const Hydraulics& h,
                        double hf)
    {
        // The test comes before the row is written, so row 43 opens the second portrait page, and
        // row 25 the second landscape page.
        if (tateRows_ >= kTateRows) {
            tate_->line("\f");
            PrintTateHeader(c_.title, c_.alpha, c_.g);
        }
        if (yokoRows_ >= kYokoRows) {
            yoko_->line("\f");
            PrintYokoHeader(c_.title, c_.alpha, c_.g);
        }
        tate_->line(Space(8) + sta + Dbl_Format2(dx, 7, 3) + Dbl_Format2(TD, 10, 3) + Dbl_Format2(Q, 10, 3) +
                    Dbl_Format2(n, 7, 3) + Dbl_Format2(H, 10, 3) + Dbl_Format2(h.A, 11, 3) + Dbl_Format2(h.B, 9, 3) +
                    Dbl_Format2(h.V, 8, 3) + Dbl_Format2(h.Fr, 8, 3) + Dbl_Format2(hf, 9, 3));
        yoko_->line(Space(12) + sta + Space(3) + Dbl_Format2(dx, 7, 3) + " " + Dbl_Format2(TD, 10, 3) +
                    Dbl_Format2(Q, 10, 3) + " " + Dbl_Format2(n, 7, 3) + " " + Dbl_Format2(H, 10, 3) +
                    Dbl_Format2(h.A, 11, 3) + " " + Dbl_Format2(h.B, 9, 3) + " " + Dbl_Format2(h.S, 9, 3) + " " +
                    Dbl_Format2(h.D, 8, 3) + " " + Dbl_Format2(H - h.D, 10, 3) + " " + Dbl_Format2(h.V, 8, 3) +
                    Dbl_Format2(h.Fr, 8, 3) + Dbl_Format2(hf, 9, 3));
        // The level passes through Marume for this file only; accept() carries the unrounded H to
        // the next station.
        kekka_->line(text::writeItems({sta, calc::sub_Marume::Marume(H, 3), Q, n}));
        ++tateRows_;
        ++yokoRows_;
    }

    std::filesystem::path folder_;
    Conditions& c_;
    const Progress& p_;
    std::optional<text::TextWriter> yoko_, tate_, kekka_;
    bool barShown_ = false;
    std::string river_;
    std::string station_;
    int tateRows_ = 0;
    int yokoRows_ = 0;
    int yokoPage_ = 1;
    // Carried from one accepted section to the next.
    double Hprev_ = 0, Hlast_ = 0, hvPrev_ = 0, SfPrev_ = 0, Sf2Prev_ = 0, TDprev_ = 0, bedPrev_ = 0, Hcap_ = 0;
    // Not reset by accept(), so the first trial of a station is compared with the last change of
    // the station before.
    double addPrev_ = 0;
    int cntA_ = 1, cntB_ = 1;
};

}  // namespace

// On entry regime tells which search reports: 0 for the given level, 1 for the energy balance, 2
// for the critical search. Any other value outside 0 to 3 prints no label instead of indexing past
// the table.
std::string AddProgressLine(const std::string& station, double H, double X, double Fr, int16_t& regime)
{
    if (std::fabs(Fr - 1) < 0.001)
        regime = 3;
    static const char* const kRegimes[] = {"", "  常流", "  射流", "  限界流"};
    return " " + text::fun_Str_Format::Str_Format(station, 10, 0) + Dbl_Format2(H, 8, 3) + Dbl_Format2(X, 8, 3) + Dbl_Format2(Fr, 7, 3) +
           (regime >= 0 && regime <= 3 ? kRegimes[regime] : "");
}

std::optional<Message> VarflowcalcKeisan(const std::filesystem::path& siteFolder, Conditions& c, const Progress& progress)
{
    Run run(siteFolder, c, progress);
    // The inner try ends a stop quietly, its lines being in the list already. The outer one also
    // covers close(), so a failed write sets AbortFlag as a calculation fault does.
    try {
        std::optional<Message> box;
        try {
            box = run.compute();
        } catch (const Stopped&) {
        }
        // A run that stopped replaces none of the books: those of the run before stay.
        if (site::gs().AbortFlag != 0)
            run.discard();
        else
            run.close();
        return box;
    } catch (const text::RuntimeError& e) {
        site::gs().AbortFlag = 1;
        std::string description = e.description();
        if (!run.station().empty())
            description = "測点 [ " + run.station() + " ] の計算中に\n" + description;
        // A fault keeps none of this run's rows. After a failure inside close(), writers already
        // released are empty and are skipped here.
        run.discard();
        throw text::RuntimeError(e.number(), description);
    }
}

}  // namespace zv::hydraulics::bas_VarflowcalcKeisan
