/*
 * Adjusts a levelling network of vertical angles by least squares, for stations whose plane
 * positions an earlier horizontal run has left in the site folder. The input rows become
 * directions, opposed directions are paired into one observation equation each, and the solver's
 * height corrections are fed back until they are small enough. Only then is the user asked whether
 * to go on, the report written, and the adjusted points and deviation file updated, in that order.
 * Faults in the data are collected in the result list while the equations are formed, and stop the
 * run before anything is solved. A run object holds the tables that these steps share, and the
 * directions, equations and residuals refer to each other by index.
 */
#include "control/adjust/bas_Komou_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Koudo.h"
#include "control/books/BookTitle.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteResultFiles.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

namespace zv::control::bas_Komou_Keisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;

// Arc seconds in one radian; it turns the derivative of an angle into seconds per metre of height.
constexpr double kRho = 206264.80624709628;
constexpr double kDegree = 3.14159265358979323846 / 180;
constexpr int kMaxKnown = 100, kMaxNew = 600, kMaxDirections = 3000;
constexpr const char* kTitle = "高   低   網   平   均   計   算";

// The state of a direction while equations are formed: Unused can still be taken as a partner,
// Forward has looked for its own partner, and Reverse has been used up by a Forward one.
enum class Pair { Unused, Forward, Reverse };

// A name as the run holds it: trimmed and cut to 10 characters (compared without the
// filling blanks).
std::string key(std::string_view name) { return text::trimmed(routeName10(text::trimmed(name))); }
// The trimmed name right-aligned in 10 characters.
std::string right10(const std::string& name) {
    const std::string padded = routeName10(name);
    const std::string t = text::trimmed(padded);
    return text::Space(static_cast<int>(padded.size() - t.size())) + t;
}
std::string left10(const std::string& text) { return text::fun_Str_Format::Str_Format(text, 10, 0); }
// Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so the degree
// sign or a full-width character counts as one column position.
std::string rightChars(const std::string& text, int width) {
    int count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return text::Space(width - count) + text;
}
double rad(double degrees) { return degrees * kDegree; }
double deg(double radians) { return radians / kDegree; }

// A known height; `used` is set when an equation looks the station up, and the report lists just
// those that were.
struct KnownHeight {
    std::string name, second;
    double H = 0;
    bool used = false;
};
// A new point keeps its typed height apart from the height being iterated. H0 stays fixed for the
// report, H moves with each solution, and `correction` is the total from H0.
struct NewHeight {
    std::string name, second;
    double H0 = 0;             // as typed
    double H = 0;              // the height the equations are formed about
    double correction = 0, sigma = 0;   // from H0
    double step = 0;                     // the correction of the last solution, from H
};
// One sighted row. `target` is the target height at the `to` station and `instrument` the
// instrument height at the `from` station; `inputDistance` keeps what was typed, `distance` is
// what the equations use.
struct Direction {
    std::string from, to;
    double angle = 0;   // decimal degrees
    double target = 0, instrument = 0;
    double inputDistance = 0, distance = 0;
    bool hasDistance = false;
    Pair pair = Pair::Unused;
    int equation = -1;   // the equation it is the forward direction of
    // A row with neither an instrument height nor an angle counts as not observed. It opens no
    // equation of its own but can still serve as the reverse partner of an observed row.
    bool observed() const { return std::fabs(instrument) + std::fabs(angle) >= 1e-6; }
};
// One equation for a pair of directions: weight, constant term in seconds (computed minus
// observed) and up to two coefficients in seconds per metre. P is the station of the forward
// direction, Q the one it sights.
struct Equation {
    double p = 0, l = 0;
    int P = -1, Q = -1;        // unknown columns, -1 for a known station
    double aP = 0, aQ = 0;
    std::string from, to;
};
// A station looked up in the height tables: its height and its unknown (-1 when known).
struct Station {
    bool found = false;
    double H = 0;
    int unknown = -1;
};

// One object carries one run: the tables are filled by appending and the error flags are not
// reset, so run() is to be called once per object.
class Adjustment {
public:
    Adjustment(const std::filesystem::path& site, const Settings& settings, const Hooks& hooks)
        : site_(site), settings_(settings), hooks_(hooks), limits_(limitsOf(settings.gradeCode)) {}

    RunResult run() {
        site::gs().PageNo = 1;
        RunResult result;
        // The flag starts as stopped, so each early return below reports a stopped run without
        // setting it. It is cleared in two places: when there is nothing to adjust, and after the
        // results are stored.
        result.abortFlag = 1;
        // The positions come from the last horizontal run; without them there is nothing
        // to adjust, and the file is not made up here.
        if (!text::findFile(site_, kAdjustedPointFile)) {
            result.box = Stop{"高低網平均計算", "ＸＹ網平均計算の結果ファイル（XYmou_Kekka.sav）がありません。\n\n[ ＸＹ網平均計算 ] からやり直してください。"};
            return result;
        }
        // Must precede readDirections, which needs both the zone number and the positions to work
        // out distances that were not typed.
        adjusted_ = readAdjustedPoints(site_);
        areaNo_ = adjusted_.header.zone();
        result.areaNo = areaNo_;
        data_ = bas_T_GenmituData::readRigorousData(site_);
        if (auto stop = readPoints()) {
            result.box = stop;
            return result;
        }
        for (const char* l : {"", "", "[2].高低網平均計算結果", ""}) add(l);
        if (auto stop = readDirections()) {
            result.box = stop;
            return result;
        }
        formEquations();
        // Listed errors stop the run, also when they left no equation to solve.
        if (dataError_ || pairError_) {
            add("");
            add(" データを再チェックしてください。");
            result.box = Stop{"高低網 データエラー", "「計算過程表示」を参照してください。"};
            return result;
        }
        // A network without equations is a normal end, not a stop: the flag is cleared, but
        // `written` is not set here since no file was touched.
        if (equations_.empty()) {
            for (const char* l : {"", "", "     高低網は計算されませんでした。", ""}) add(l);
            result.abortFlag = 0;
            return result;
        }
        if (!solve()) {
            if (notConverging_)
                result.box = Stop{"高低網 データエラー", "高低網平均計算が " + std::to_string(kMaxSolutions) +
                                                          " 回の計算で収束しません。観測値と新点の標高近似値を確かめてください。"};
            return result;
        }
        // A false return here means the cover's administrator lines could not be had; the adjusted
        // points and the deviation file have not been written yet.
        if (!report()) return result;
        storeResults();
        result.written = true;
        result.abortFlag = 0;
        return result;
    }

private:
    void add(const std::string& line) {
        if (hooks_.addLine) hooks_.addLine(line);
    }

    std::optional<Stop> readPoints() {
        for (const auto& row : data_.known) {
            // A height below 0.1 mm counts as no height given. The row is dropped before the limit
            // is tested, so it takes none of the 100 places, and its station is then not found
            // among the known heights.
            if (std::fabs(row.H) < 0.0001) continue;
            if (static_cast<int>(known_.size()) == kMaxKnown) return Stop{"エラー", "既知点データ Over Flow  Max= 100点"};
            known_.push_back({key(row.name), key(row.secondName.empty() ? row.name : row.secondName), row.H});
        }
        for (const auto& row : data_.fresh) {
            if (static_cast<int>(fresh_.size()) == kMaxNew) return Stop{"エラー", "新点データ Over Flow  Max= 600点"};
            // The last two values are H0 and H: the iteration starts from the typed approximate
            // height.
            fresh_.push_back({key(row.name), key(row.secondName.empty() ? row.name : row.secondName), row.H, row.H});
        }
        return std::nullopt;
    }

    // The record of a station in the adjusted points, known points first; the names are
    // made keys once, not again for every direction.
    const AdjustedPointRecord* position(const std::string& name) const {
        if (!positionsMade_) {
            // emplace keeps the first entry of a key, so a known point wins over a new point of
            // the same name. The stored pointers lead into adjusted_, whose lists must not grow or
            // be replaced after this.
            for (const auto* group : {&adjusted_.known, &adjusted_.fresh})
                for (const AdjustedPointRecord& p : *group) positions_.emplace(key(p.PointName), &p);
            positionsMade_ = true;
        }
        const auto found = positions_.find(name);
        return found == positions_.end() ? nullptr : found->second;
    }

    // A station of the height section that is neither a known nor a new point.
    void listUnknownStation(int kind, const std::string& name) {
        // The heading is written once, before the first error; dataError_ serves as the marker and
        // later stops the run.
        if (!dataError_)
            for (const char* l : {"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点・新点データのいずれにも", " 該当しません。", ""})
                add(l);
        add((kind == 1 ? "        高低データ 基点 " : "        高低データ 視点 ") + routeName10(name));
        dataError_ = true;
    }

    // Kinds: 1 no reverse direction found, 2 both ends known, 3 typed distances of the two
    // directions differ. Like the station errors these are collected, so one run lists them all.
    void listPairError(int kind, const std::string& from, const std::string& to) {
        if (!pairError_) {
            add("");
            add("        **  データエラーリスト  **");
        }
        add("");
        add(kind == 1 ? " 反方向のデータがみつかりません" : kind == 2 ? " 既知点から既知点の 観測データがあります" : " 反方向との入力距離が違います");
        add("   基点 " + routeName10(from) + "  視点 " + routeName10(to));
        pairError_ = true;
    }

    // The second name of a station, left-aligned in 10 columns; blanks for none.
    std::string secondNameOf(const std::string& name) const {
        if (secondNames_.empty()) {
            for (const KnownHeight& k : known_) secondNames_.emplace(k.name, left10(k.second));
            for (const NewHeight& p : fresh_) secondNames_.emplace(p.name, left10(p.second));
        }
        const auto found = secondNames_.find(name);
        return found == secondNames_.end() ? text::Space(10) : found->second;
    }

    // The directions of the height section in blocks: a block opens with its station,
    // continuation rows give further sighted points, a row without a sighted point closes
    // it. A block that opens without a station ends the section.
    std::optional<Stop> readDirections() {
        // `started` turns true with the first stored direction, so blank rows ahead of the data
        // are skipped while a blank opening row after it ends the section. Rows (A,B), (-,C),
        // (-,-), (D,A) give A to B, A to C and D to A.
        bool inBlock = false, started = false;
        std::string from;
        for (const auto& row : data_.heights) {
            if (!inBlock) {
                if (row.station.empty()) {
                    if (started) break;
                    continue;
                }
                // Read just when a block opens. A station name on a later row of the same block is
                // ignored, so a row without a sighted point has to come between two stations.
                from = row.station;
                inBlock = true;
            }
            if (row.sighted.empty()) {
                inBlock = false;
                continue;
            }
            if (static_cast<int>(directions_.size()) == kMaxDirections) return Stop{"エラー", "高低データ Over Flow  Max= 3000方向"};
            started = true;
            Direction d;
            d.from = key(from);
            d.to = key(row.sighted);
            d.angle = calc::sub_Hr::Hr(row.verticalAngle).degrees;
            d.target = row.targetHeight;
            d.instrument = row.instrumentHeight;
            d.inputDistance = row.distance;
            // A typed distance is taken as it is and the positions are not consulted; whether the
            // stations exist is then checked in formEquations against the height tables.
            if (d.inputDistance >= 1e-6) {
                d.distance = d.inputDistance;
                d.hasDistance = true;
            } else {
                const AdjustedPointRecord* a = position(d.from);
                const AdjustedPointRecord* b = position(d.to);
                if (!a) listUnknownStation(1, d.from);
                if (!b) listUnknownStation(2, d.to);
                if (a && b) {
                    // The plane distance from the adjusted coordinates is divided by the scale
                    // factor between the two points to leave the projection: 1000 m at a scale of
                    // 0.9999 becomes 1000.100 m.
                    const double s = calc::sub_Gyaku::Gyaku(b->X - a->X, b->Y - a->Y).S;
                    const double m = calc::sub_ST_Hosei::ST_Hosei(areaNo_, a->X, a->Y, b->X, b->Y).s;
                    d.distance = text::checkedDiv(s, m);
                    d.hasDistance = true;
                }
            }
            // Stored even when a station was not found. Without a distance formEquations passes
            // over it, and the error already listed stops the run.
            directions_.push_back(d);
        }
        return std::nullopt;
    }

    // Known points are searched first, so a name in both tables is held fixed. For a new point the
    // index in fresh_ is also its column in the design matrix.
    Station lookUp(const std::string& name) {
        for (KnownHeight& k : known_)
            if (k.name == name) {
                k.used = true;
                return {true, k.H, -1};
            }
        for (size_t j = 0; j < fresh_.size(); ++j)
            if (fresh_[j].name == name) return {true, fresh_[j].H, static_cast<int>(j)};
        return {};
    }

    // The reduction of a sight of vertical angle `a` (degrees) for the height offset d
    // between instrument and target over the distance S, in degrees.
    static double reduction(double a, double d, double S) {
        // With a = 0, d = 0.1 m and S = 1000 m this is atan(0.0001), about 20.6 seconds; an
        // instrument higher than the target makes the angle between the ground marks larger than
        // the one read.
        const double c = std::cos(rad(a));
        return deg(std::atan(text::checkedDiv(d * c, d * std::sin(rad(a)) + text::checkedDiv(S, c))));
    }

    // Pairs the directions and forms one equation per pair about the present heights H. It runs
    // again for each iteration, so it relies on every direction being Unused and equations_ being
    // empty at the start; errors are listed and the loop goes on to the next direction.
    void formEquations() {
        const double R = kEarthRadius;
        for (size_t n = 0; n < directions_.size(); ++n) {
            Direction& dn = directions_[n];
            // An unobserved row is left Unused here, so that an observed row further down can
            // still find it as its partner.
            if (!dn.hasDistance || !dn.observed() || dn.pair == Pair::Reverse) continue;
            // Marked before the search for a partner, so the direction cannot be matched with
            // itself.
            dn.pair = Pair::Forward;
            const Station P = lookUp(dn.from);
            const Station Q = lookUp(dn.to);
            if (!P.found) listUnknownStation(1, dn.from);
            if (!Q.found) listUnknownStation(2, dn.to);
            if (!P.found || !Q.found) continue;
            const double S = dn.distance;
            const double rise = text::checkedDiv(Q.H - P.H, S);
            // The vertical angle that the present heights imply. When a zone is set, the height
            // difference is scaled by one minus the mean height over the earth radius, because S
            // lies on the reference surface and not at the height of the stations.
            const double a0 = deg(std::atan(areaNo_ != 0 ? (1 - (P.H + Q.H) / (2 * R)) * rise : rise));
            Direction* reverse = nullptr;
            // Takes the first free opposite direction. When a line was observed several times, the
            // pairs therefore form in input order: the first forward with the first reverse, the
            // second with the second.
            for (Direction& r : directions_)
                if (r.from == dn.to && r.to == dn.from && r.pair == Pair::Unused) {
                    reverse = &r;
                    break;
                }
            // A reverse row is required even for a one-way observation, where it may be empty of
            // readings.
            if (!reverse) {
                listPairError(1, dn.from, dn.to);
                continue;
            }
            reverse->pair = Pair::Reverse;
            // Both directions span the same line, and one S serves both reductions, so unequal
            // distances are refused.
            if (std::fabs(dn.distance - reverse->distance) > 1e-6) {
                listPairError(3, dn.from, dn.to);
                continue;
            }
            // Each offset compares instrument and target at the same station: d1 at `from`, where
            // the reverse sight was aimed, and d2 at `to`, where the forward sight was aimed.
            const double d1 = dn.instrument - reverse->target;
            const double d2 = reverse->instrument - dn.target;
            Equation e;
            if (std::fabs(reverse->angle) + std::fabs(dn.target) + std::fabs(reverse->instrument) >= 1e-6) {
                e.p = 1;
                // Half the difference of the two reduced angles cancels curvature and refraction,
                // which shift both sights the same way. With no offsets, a true angle of 1.000
                // degree read as 0.998 forward and -1.002 back gives (0.998 + 1.002) / 2 = 1.000.
                e.l = (a0 - (dn.angle + reduction(dn.angle, d1, S) - reverse->angle - reduction(reverse->angle, d2, S)) / 2) * 3600;
            } else {
                e.p = 0.5;
                // With no opposed angle to cancel it, the effect of curvature less refraction has
                // to be computed and added to the reading; the equation gets half the weight of a
                // two-way one.
                const double c = deg(std::atan((1 - kRefraction) * S / (2 * R)));
                e.l = (a0 - (dn.angle + reduction(dn.angle, d1, S) + c)) * 3600;
            }
            const double cosA = std::cos(rad(a0));
            // Seconds of angle per metre of height. For a nearly level sight over 1000 m it is
            // about 206, so 1 mm of height moves the angle by about 0.2 seconds.
            const double f = text::checkedDiv(kRho * cosA * cosA, S);
            // With both ends fixed the equation would have no unknown; such a pair is listed as an
            // error instead of being added.
            if (P.unknown < 0 && Q.unknown < 0) {
                listPairError(2, dn.from, dn.to);
                continue;
            }
            e.P = P.unknown;
            e.Q = Q.unknown;
            // These are the derivatives of the height-scaled a0. The product of mean-height factor
            // and height difference reduces to P.H / R - 1 for the near end and 1 - Q.H / R for
            // the far end, so a higher Q raises the angle and a higher P lowers it.
            e.aP = (P.H / R - 1) * f;
            e.aQ = (1 - Q.H / R) * f;
            e.from = dn.from;
            e.to = dn.to;
            // Set on the forward direction alone. The report uses this index to find the residual
            // of the pair, so it must equal the position at which the equation is appended.
            dn.equation = static_cast<int>(equations_.size());
            equations_.push_back(e);
        }
    }

    // The equations hold the heights in the vertical angle (its arc tangent) and in their
    // coefficients: a height correction beyond kConvergence forms them again about the
    // corrected heights and solves again, at most kMaxSolutions times; the question, the
    // report and the results come from the last solution.
    bool solve() {
        if (!solveOnce()) return false;
        // Checked after the first solution too, so that grossly wrong angles are named at once
        // instead of ending as a failure to converge.
        refuseUnroundableM0();
        // `solutions` counts the solves already done, the one above included, so the limit is
        // tested before another is started.
        for (int solutions = 1; !(largestCorrection() <= kConvergence); ++solutions) {
            if (solutions == kMaxSolutions) {
                notConverging_ = true;
                add("");
                add(" 高低網平均計算が収束しません。" + std::to_string(kMaxSolutions) + " 回計算しても標高の補正量が 0.1mm を超えます。");
                add(" 観測値と新点の標高近似値を確かめてください。");
                return false;
            }
            // The step is applied just when another solution follows. The last, small step stays
            // out of H and is added to the correction after the loop.
            for (NewHeight& p : fresh_) p.H += p.step;
            // The marks of the previous round must go first: with nothing Unused left,
            // formEquations would find no partners and list every pair as an error.
            for (Direction& d : directions_) {
                d.pair = Pair::Unused;
                d.equation = -1;
            }
            equations_.clear();
            // A checked division or similar fault inside the iteration is turned into the message
            // about convergence. The first forming and solving lie outside this block, so their
            // faults go on to the caller.
            try {
                formEquations();
                if (!solveOnce()) return false;
            } catch (const text::RuntimeError&) {
                notConverging_ = true;   // heights run off without end
                return false;
            }
        }
        // Totals the correction over the rounds: typed 100.000, steps 0.250 and then 0.00003 give
        // H = 100.250 and a correction of 0.25003. A point whose H never moved already holds its
        // last step as the correction.
        for (NewHeight& p : fresh_)
            if (p.H != p.H0) p.correction = (p.H - p.H0) + p.step;
        // Needed again, since m0_ now belongs to the last solution and the rounding below follows
        // directly.
        refuseUnroundableM0();
        const double m0r = calc::sub_Marume::Marume(m0_, 2);
        const std::string mark = m0_ <= limits_.m0 ? "◯" : "×";
        add(" 単位重量の標準偏差(m0)= ± " + text::plainNumber(m0r) + "″");
        add(text::Space(34) + "判定：" + mark);
        // Declining leaves every file as it was and counts as a stopped run.
        return !hooks_.ask ||
               hooks_.ask("単位重量の標準偏差(m0)= ± " + text::plainNumber(m0r) + "″ 判定：" + mark + "   計算を続ける ？", "高低網平均計算");
    }

    double largestCorrection() const {
        double largest = 0;
        for (const NewHeight& p : fresh_) largest = std::max(largest, std::fabs(p.step));
        return largest;
    }

    // Solves the present equations once and replaces residuals, steps and standard deviations.
    // Each new point has a column, whether or not a direction reaches it, which lets
    // Station::unknown be used as the column number directly.
    bool solveOnce() {
        const int n = static_cast<int>(equations_.size()), m = static_cast<int>(fresh_.size());
        Eigen::VectorXd P(n), L(n);
        Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n, m);
        for (int i = 0; i < n; ++i) {
            const Equation& e = equations_[i];
            P(i) = e.p;
            L(i) = e.l;
            if (e.Q >= 0) A(i, e.Q) = e.aQ;
            if (e.P >= 0) A(i, e.P) = e.aP;
        }
        std::optional<calc::sub_Matrix::Result> solved;
        if (hooks_.solve)
            solved = hooks_.solve(P, L, A);
        else
            solved = calc::sub_Matrix::Matrix(P, L, A);
        // An empty result means the solver hook has failed; nothing of the previous solution has
        // been changed at this point.
        if (!solved) return false;
        // With as many equations as unknowns there is no redundancy: n - m would be a division by
        // zero, so m0 is set to 0 and the standard deviations are left blank in print.
        free_ = n != m;
        m0_ = free_ ? text::checkedSqrt(text::checkedDiv(solved->pvv, n - m)) : 0;
        residuals_.assign(solved->V.data(), solved->V.data() + n);
        for (int j = 0; j < m; ++j) {
            // In a first and only solution step and correction are the same; solve() replaces the
            // correction once H has moved away from H0.
            fresh_[j].step = fresh_[j].correction = solved->X(j);
            fresh_[j].sigma = m0_ * solved->sqrtQ(j);
        }
        return true;
    }

    // The unit-weight deviation is rounded for the question, the report and the deviation
    // file in 32 bits: one beyond them comes of vertical angles far from what the
    // approximate heights give (angles typed wrong), said naming the pair of directions
    // farthest from them (the largest weighted constant term: the adjustment spreads such
    // an error over the residuals of the equations around it) before any file is begun,
    // never the bare overflow.
    void refuseUnroundableM0() const {
        constexpr double kRoundable = 2147483648.0;
        if (m0_ < kRoundable) return;
        size_t worst = 0;
        // Starts below zero so that the first equation is taken even when its term is 0; run() has
        // made sure that there is at least one.
        double largest = -1;
        for (size_t i = 0; i < equations_.size(); ++i) {
            // The square root of the weight makes terms comparable: 100 seconds from a one-way
            // sight (weight 0.5) count as 70.7, less than 80 from a two-way pair.
            const double weighted = std::fabs(equations_[i].l) * std::sqrt(equations_[i].p);
            if (weighted > largest) {
                largest = weighted;
                worst = i;
            }
        }
        const Equation& e = equations_[worst];
        throw text::RuntimeError(text::err::Overflow, text::RuntimeError::describe(text::err::Overflow) +
                                                          "\n単位重量の標準偏差(m0)が大きすぎます。標高近似値から最も離れた観測は 高低データ " +
                                                          e.from + " - " + e.to + " です。観測値と新点の標高近似値を確かめてください。");
    }

    // ---- The report ----

    static void formFeed(text::TextWriter& out) { out.line("\f"); }
    static void emptyLines(text::TextWriter& out, int n) {
        for (int i = 0; i < n; ++i) out.line();
    }
    static void title(text::TextWriter& out) {
        out.line(text::Space(45) + kTitle);
        out.line();
    }
    void pageHead(text::TextWriter& out) const { site::sub_PageSokutiPrint::PageSokutiPrint(out, areaNo_); }

    // Writes the cover page; false when the administrator hook declines, in which case the lines
    // so far are already in the report file.
    bool cover(text::TextWriter& out) {
        emptyLines(out, 4);
        title(out);
        out.line(text::Space(52) + "( 観 測 方 程 式 )");
        emptyLines(out, 2);
        // Without a zone an empty line is written in its place, which keeps the lines below at the
        // same height on the page.
        out.line(areaNo_ != 0 ? text::Space(56) + "世界測地系" : "");
        emptyLines(out, 8);
        out.line(centredTitle(settings_.workName));
        emptyLines(out, 3);
        out.line(text::Space(30) + "　　　　　　　　" + text::Space(8) + "　　" + text::Space(17) + "　" + text::Space(2) + "″");
        out.line(text::Space(41) + "単位重量当たりの観測の標準偏差 " + Dbl_Format(m0_, 10, 2));
        emptyLines(out, 10);
        const auto date = calc::sub_Hr::Hr(settings_.calcDate);
        // The date is coded as year.mmdd, so the splitter for degrees, minutes and seconds yields
        // year, month and day: 2024.0315 gives 2024, 3 and 15.
        out.line(text::Space(48) + "計算年月日" + text::Space(6) + rightChars(std::to_string(date.D), 4) + "." +
                 rightChars(std::to_string(date.M), 2) + "." + rightChars(std::to_string(date.Sr), 2));
        emptyLines(out, 8);
        std::string organisation, administrator;
        if (hooks_.administrator && !hooks_.administrator(organisation, administrator)) return false;
        out.line(centredTitle(organisation));
        out.line(centredTitle(administrator));
        formFeed(out);
        return true;
    }

    void heightHead(text::TextWriter& out, int kind) const {
        pageHead(out);
        if (kind == 1) {
            out.line(text::Space(42) + "既 知 点 の 標 高  ( 入 力 デ ー タ )");
            emptyLines(out, 2);
            out.line(text::Space(48) + "測 点 名                標 　高");
        } else {
            out.line(text::Space(40) + "新 点 の 標 高 近 似 値 ( 入 力 デ ー タ )");
            emptyLines(out, 2);
            out.line(text::Space(48) + "測 点 名             標高近似値");
        }
        out.line(text::Space(75) + "m");
    }

    std::string pointLine(int lead, const std::string& name, double H) const {
        return text::Space(lead) + right10(name) + "  ( " + secondNameOf(name) + " )     " + Dbl_Format(H, 14, 3);
    }

    void knownHeights(text::TextWriter& out) {
        int count = 1;
        heightHead(out, 1);
        for (const KnownHeight& k : known_) {
            if (count > 22) {
                formFeed(out);
                heightHead(out, 1);
                count = 1;
            }
            if (!k.used) continue;
            out.line(pointLine(34, k.name, k.H));
            out.line();
            ++count;
        }
        formFeed(out);
    }

    // Prints H0, the height as typed, and not H, which the iteration may have moved.
    void approximateHeights(text::TextWriter& out) {
        int count = 1;
        heightHead(out, 2);
        for (const NewHeight& p : fresh_) {
            if (count > 22) {
                formFeed(out);
                heightHead(out, 2);
                count = 1;
            }
            out.line(pointLine(34, p.name, p.H0));
            out.line();
            ++count;
        }
        formFeed(out);
    }

    int inputHead(text::TextWriter& out) const {
        pageHead(out);
        out.line(text::Space(51) + "入  力  デ  ー  タ");
        emptyLines(out, 2);
        out.line(text::Space(25) + "測 点 名         高 低 角    偏差（残差）  目標高     器械高   基準面上の距離");
        emptyLines(out, 2);
        return 3;
    }

    std::string directionRow(const Direction& d, std::string& residual) const {
        std::string row = text::Space(11) + right10(d.to) + "  ( " + secondNameOf(d.to);
        const std::string angle = rightChars(text::trimmed(calc::sub_Str_Koudo::Str_Koudo(d.angle)), 10);
        const std::string target = Dbl_Format(d.target, 10, 3), instrument = Dbl_Format(d.instrument, 10, 3);
        const std::string distance = d.inputDistance >= 1e-6 ? " " + Dbl_Format(d.inputDistance, 14, 3) : "";
        // A pair has a single residual, and it is printed on the forward row. The reverse row, or
        // one without an equation, shows a slash in that column.
        const bool forward = d.equation >= 0;
        if (std::fabs(d.target) >= 1e-9) {
            if (!d.observed()) return row + " )" + text::Space(8) + "/" + text::Space(18) + target + text::Space(8) + "/";
            row += " )   " + angle;
            if (forward) row += text::Space(3) + residual + text::Space(4);
            else row += text::Space(9) + "/" + text::Space(4);
            return row + target + " " + instrument + distance;
        }
        row += " )   " + angle;
        if (forward) return row + text::Space(3) + residual + text::Space(11) + "/" + text::Space(3) + instrument + distance;
        return row + text::Space(9) + "/" + text::Space(15) + instrument + distance;
    }

    void inputData(text::TextWriter& out) {
        int count = 1;
        count = inputHead(out);
        bool open = false;
        for (size_t n = 0; n < directions_.size(); ++n) {
            const Direction& d = directions_[n];
            if (!open) {
                // The page is changed only where a station block opens, so the sights of one
                // station stay together under their heading.
                if (count > 40) {
                    formFeed(out);
                    inputHead(out);
                    count = 1;
                }
                out.line(text::Space(11) + right10(d.from) + "  ( " + secondNameOf(d.from) + " )");
                out.line(text::Space(44) + "° ′ ″        ″        m          m              m");
                count += 2;
                open = true;
            }
            std::string residual = text::Space(7);
            // residuals_ is in the order of equations_ and comes from the last solution, as do the
            // indices in the directions.
            if (d.equation >= 0) residual = rightChars(std::to_string(roundedResidual(residuals_[d.equation])), 7);
            out.line(directionRow(d, residual));
            ++count;
            // Blocks are told by a change of station name. Two input blocks of the same station
            // that follow each other are therefore printed as one.
            if (n + 1 == directions_.size() || directions_[n + 1].from != d.from) {
                emptyLines(out, 2);
                count += 2;
                open = false;
            }
        }
    }

    void newPointHead(text::TextWriter& out) const {
        pageHead(out);
        out.line(text::Space(51) + "新 点 の 計 算 結 果");
        emptyLines(out, 2);
        out.line(text::Space(28) + "測 点 名            標高近似値     標高最確値    偏差（残差）   標準偏差");
        out.line(text::Space(53) + "m             m             m     　　    m");
    }

    // Blank when the network had no redundancy, since a sigma computed from m0 = 0 would print as
    // a perfect 0.000.
    std::string sigmaText(double sigma) const { return free_ ? Dbl_Format(sigma, 8, 3) : text::Space(8); }

    void newPoints(text::TextWriter& out) {
        // inputData ends without a page break, unlike the height tables, so the new page is begun
        // here.
        formFeed(out);
        int count = 1;
        newPointHead(out);
        for (const NewHeight& p : fresh_) {
            if (count > 22) {
                formFeed(out);
                newPointHead(out);
                count = 1;
            }
            out.line(text::Space(14) + right10(p.name) + "  ( " + secondNameOf(p.name) + " )     " + Dbl_Format(p.H0, 12, 3) + "  " +
                     Dbl_Format(p.H0 + p.correction, 12, 3) + "  " + Dbl_Format(p.correction, 12, 3) + "      " + sigmaText(p.sigma));
            out.line();
            ++count;
        }
        formFeed(out);
    }

    void closingPage(text::TextWriter& out) const {
        pageHead(out);
        title(out);
        emptyLines(out, 6);
        out.line(centredTitle(settings_.workName));
        emptyLines(out, 3);
        out.line(text::Space(85) + "***  END  ***");
    }

    void listResults() {
        for (const char* l : {"", "", " 高低角の偏差               ″     判定"}) add(l);
        for (size_t i = 0; i < equations_.size(); ++i) {
            const long r = roundedResidual(residuals_[i]);
            // The verdict uses the rounded residual, the same whole number that is printed beside
            // it; a value equal to the limit passes.
            const char* mark = !limits_.judged() ? "       --" : std::labs(r) <= limits_.residual ? "       ◯" : "       ×";
            add(" " + left10(equations_[i].from) + " " + left10(equations_[i].to) + rightChars(std::to_string(r), 7) + mark);
        }
        for (const char* l : {"", "", " 新点標高の標準偏差        m       判定"}) add(l);
        for (const NewHeight& p : fresh_)
            add(text::Space(12) + left10(p.name) + " " + sigmaText(p.sigma) + (p.sigma <= kHeightSigmaLimit ? "     ◯" : "     ×"));
    }

    // The report file is opened before the cover asks for the administrator lines, so a refusal
    // there still leaves a begun report. The result list is filled after the file is closed.
    bool report() {
        text::TextWriter out(text::sitePath(site_, kReportFile));
        if (!cover(out)) {
            out.close();
            return false;
        }
        knownHeights(out);
        approximateHeights(out);
        inputData(out);
        newPoints(out);
        closingPage(out);
        out.close();
        listResults();
        return true;
    }

    // Known heights and adjusted heights into the adjusted points, m0 and the height
    // accuracies into the deviation file.
    void storeResults() {
        // The height of a name: its last new point, else its last known point.
        std::unordered_map<std::string, double> heights;
        for (const KnownHeight& k : known_) heights[k.name] = k.H;
        for (const NewHeight& f : fresh_) heights[f.name] = f.H0 + f.correction;
        // Records whose name is in neither height table keep the height they had.
        for (auto* group : {&adjusted_.known, &adjusted_.fresh})
            for (AdjustedPointRecord& p : *group)
                if (const auto h = heights.find(key(p.PointName)); h != heights.end()) p.Height = h->second;
        RigorousDeviations deviations;
        // An existing deviation file is read first so that its other values are written back
        // unchanged; just the height fields are set here. Without one, a default record set is
        // written.
        if (text::findFile(site_, kRigorousDeviationFile)) deviations = readRigorousDeviations(site_);
        deviations.header.HeightM0 = calc::sub_Marume::Marume(calc::sub_Marume::Marume(m0_, 2), 1);
        deviations.header.HeightM0Limit = limits_.m0;
        // Each new point's to the first record of its name.
        std::unordered_map<std::string, DeviationRecord*> records;
        for (DeviationRecord& r : deviations.records) records.emplace(key(r.PointName), &r);
        for (const NewHeight& f : fresh_)
            if (const auto r = records.find(f.name); r != records.end()) {
                r->second->HeightSigma = f.sigma;
                r->second->HeightSigmaLimit = kHeightSigmaLimit;
            }
        // Both files are written after all reading and computing is done, so a fault while the
        // deviation file is read leaves both as they were.
        writeAdjustedPoints(site_, adjusted_);
        writeRigorousDeviations(site_, deviations);
    }

    std::filesystem::path site_;
    Settings settings_;
    Hooks hooks_;
    // Taken once from the grade code in the constructor; the m0 limit decides the mark in the
    // question, the residual limit the marks in the result list.
    Limits limits_;
    AdjustedPoints adjusted_;
    // Made at their first use, from points that do not change afterwards.
    mutable std::unordered_map<std::string, const AdjustedPointRecord*> positions_;   // by key, the first of a name
    mutable bool positionsMade_ = false;
    // Filled at the first call of secondNameOf, so the name tables must be complete by then;
    // readPoints is the one place that fills them.
    mutable std::unordered_map<std::string, std::string> secondNames_;   // by name, known points first
    int areaNo_ = 0;
    bas_T_GenmituData::RigorousData data_;
    std::vector<KnownHeight> known_;
    std::vector<NewHeight> fresh_;
    std::vector<Direction> directions_;
    std::vector<Equation> equations_;
    std::vector<double> residuals_;
    bool dataError_ = false, pairError_ = false, free_ = true, notConverging_ = false;
    double m0_ = 0;
};

}  // namespace

// An unlisted grade code gives zero limits, so any m0 above 0 is marked ×. The run is not refused
// for it.
Limits limitsOf(int gradeCode) {
    switch (gradeCode) {
    case 1: return {12, 15};
    case 2: return {15, 20};
    case 3: return {20, 0};
    case 4: return {30, 0};
    case 5: return {12, 15};
    case 20: return {20, 0};
    case 21:
    case 22: return {30, 0};
    case 23:
    case 24: return {50, 0};
    case 25:
    case 26: return {70, 0};
    default: return {0, 0};
    }
}

// Halves go upward, not away from zero: 2.5 becomes 3, -2.5 becomes -2 and -2.6 becomes -3.
long roundedResidual(double seconds) { return static_cast<long>(std::floor(seconds + 0.5)); }

RunResult AdjustHeightNetwork(const std::filesystem::path& siteFolder, const Settings& settings, const Hooks& hooks) {
    return Adjustment(siteFolder, settings, hooks).run();
}

}  // namespace zv::control::bas_Komou_Keisan
