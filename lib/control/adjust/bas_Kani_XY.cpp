/*
 * Adjusts a network of angle and distance routes in two stages: first the directions at the
 * junctions, then their coordinates. The routes are read, each is carried from its start to give a
 * closure against its end, and least squares turns the closures into junction corrections. What is
 * left of a closure is then spread along its route while the report and result files are written.
 * The stages share the route and junction lists and must run in order, because each overwrites the
 * closures and junction values the next one reads. A refused question or an empty solve ends the
 * run early.
 */
#include "control/adjust/bas_Kani_XY.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Hms.h"
#include "control/books/BookTitle.h"
#include "control/files/PointNames.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace zv::control::bas_Kani_XY {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;

constexpr double kObserved = 0.000001;   // a smaller angle counts as not observed
// Upper limits checked before any solving. The point limit is compared with the stations less one,
// so a route may hold 101 stations with its start counted.
constexpr int kMaxKnown = 100, kMaxJunctions = 500, kMaxRoutes = 2000, kMaxPoints = 100;
constexpr const char* kTitle = "                                            簡  易  水  平  網  平  均  計  算";

// Brings an angle into 0 up to but not including 360. It shifts by one turn at most, so the
// argument must lie from -360 to below 720: -30 gives 330 and 360 gives 0.
double normalized(double t) {
    if (t < 0) t += 360;
    if (t >= 360) t -= 360;
    return t;
}
double rad(double degrees) { return calc::sub_Deg_Rad::Deg_Rad(degrees); }
double degreesOf(double packed) { return calc::sub_Hr::Hr(packed).degrees; }
// Works on the packed value, before conversion to degrees. Zero and negative input both count as
// not observed, so a measured angle of exactly zero cannot be told from a missing one.
bool observed(double packed) { return packed >= kObserved; }

std::string angleText(double degrees) { return calc::sub_Str_Hms::Str_Hms(degrees); }
std::string rset(long value, int width) { return text::padLeft(std::to_string(value), width); }
// Whole seconds, halves up; one beyond the 32-bit range raises Overflow, never converts.
long wholeSeconds(double seconds) { return calc::intToInt32(seconds + 0.5); }

// A direction: a known point or junction and its sight point.
struct Direction {
    std::string name, sight;   // 10 characters
    // T is in decimal degrees, unpacked on reading. For a junction T, X and Y begin as the assumed
    // values and are replaced by the adjusted ones during the run.
    double T = 0, X = 0, Y = 0;
    // Standard deviations, sigmaT in seconds and the others in metres. They are filled for
    // junctions alone and stay 0 for known points.
    double sigmaT = 0, sigmaX = 0, sigmaY = 0;
};

// Names an entry by list and position: `junction` selects the junction list over the known one,
// and -1 means no match. For a junction the index is also its column in the coefficient matrix.
struct DirectionRef {
    bool junction = false;
    int index = -1;
    bool found() const { return index >= 0; }
};

struct Route {
    // Not owned: points into the network data held by the same Adjustment, which must not be
    // reloaded or reordered while routes exist.
    const NetworkRoute* data = nullptr;
    std::string label;
    DirectionRef start, end;
    // The number of observed angles, over which the direction closure is shared. It is kept above
    // zero because later steps divide by it.
    int n = 0;
    // Sum of the station distances in metres. It sets the route's weight in the coordinate solve
    // and the share of the closure each leg takes.
    double L = 0;
    bool bothKnown = false;
    double closureT = 0, closureX = 0, closureY = 0;   // closures, then residuals
};

// Holds the state of a single run. The lists are only appended to and the abort flag is never
// cleared, so a second run needs a new object.
class Adjustment {
public:
    Adjustment(const std::filesystem::path& site, const Settings& s, const Hooks& h)
        : site_(site), settings_(s), hooks_(h), tolerance_(directionTolerance(s.gradeCode)) {}

    // Runs the stages in their required order. Data faults come back with a box to show, while a
    // refused question or an empty solve gives abort flag 1 and no box. Exceptions pass through to
    // the caller.
    RunResult run() {
        auto& g = site::gs();
        g.PageNo = 1;
        network_ = readNetworkData(site_);
        if (auto stop = readDirections()) return stopped(*stop);
        if (auto stop = directionClosures()) return stopped(*stop);
        // Looked at only after every route and junction has been checked, so the list shows all
        // name faults together instead of stopping at the first.
        if (abort_) {
            add("");
            add(" データを再チェックしてください。");
            return stopped(Stop{"簡易網 データエラー", "「計算過程表示」を参照してください。"});
        }
        // Without junctions there are no directions to solve for. The direction closures then stay
        // whole and are spread over the angles as they are. The coordinate stage still has to run,
        // since it computes the coordinate closures.
        if (!junctions_.empty() && !junctionDirections()) return {1, std::nullopt};
        if (!junctionCoordinates()) return {1, std::nullopt};
        if (!report()) return {1, std::nullopt};
        return {0, std::nullopt};
    }

private:
    static RunResult stopped(const Stop& s) { return {1, s}; }
    void add(const std::string& line) {
        if (hooks_.addLine) hooks_.addLine(line);
    }
    // With no hook set the answer counts as yes, so a run without a window goes through to the
    // end.
    bool ask(const std::string& prompt, const std::string& title) { return !hooks_.ask || hooks_.ask(prompt, title); }

    std::optional<Stop> readDirections() {
        // Names are brought to the same ten-character form that the lookup uses, so plain string
        // comparison is enough later. The standard deviations are left at 0.
        auto take = [](const std::vector<NetworkPoint>& in, std::vector<Direction>& out) {
            for (const NetworkPoint& p : in)
                out.push_back({routeName10(p.name), routeName10(p.reference), degreesOf(p.T), p.X, p.Y});
        };
        if (static_cast<int>(network_.knownPoints.size()) > kMaxKnown)
            return Stop{"エラー", "既知点データ Over Flow  Max= 100点"};
        if (static_cast<int>(network_.junctions.size()) > kMaxJunctions)
            return Stop{"エラー", "交点データ Over Flow  Max= 500点"};
        take(network_.knownPoints, known_);
        take(network_.junctions, junctions_);
        return std::nullopt;
    }

    // Name and sight point must both match, as one point may be listed with several directions.
    // Known points are searched before junctions and the first match wins, so a known direction
    // takes precedence over a junction entry with the same pair.
    DirectionRef find(const std::string& name, const std::string& sight) const {
        const std::string n = routeName10(name), s = routeName10(sight);
        for (size_t i = 0; i < known_.size(); ++i)
            if (known_[i].name == n && known_[i].sight == s) return {false, static_cast<int>(i)};
        for (size_t i = 0; i < junctions_.size(); ++i)
            if (junctions_[i].name == n && junctions_[i].sight == s) return {true, static_cast<int>(i)};
        return {};
    }
    // Call only with a reference that was found, since the index is used unchecked. It returns the
    // stored entry itself, so a route carried after a solve starts from and closes on the updated
    // junction.
    Direction& dir(const DirectionRef& r) { return r.junction ? junctions_[r.index] : known_[r.index]; }

    // The first fault clears the list and prints the heading; later ones only add their row.
    // Setting the flag also stops the closure computation for the routes that follow.
    void listDataError(const std::string& label, const std::string& name, const std::string& sight) {
        if (!abort_) {
            if (hooks_.clearList) hooks_.clearList();
            for (const char* l : {"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点 , 新点データのいずれにも",
                                  "該当しません。", "", "   路線     基 点       視 点"})
                add(l);
        }
        abort_ = true;
        add("   " + label + "      " + routeName10(name) + "  " + routeName10(sight));
    }

    // The row of the coefficients of route r: +1 for a junction at the start, −1 for
    // one at the end; a route from a junction back to the same one has 0.
    void coefficients(Eigen::MatrixXd& A, int r, const Route& route) const {
        // The signs follow from the closure being the carried value minus the end's value: raising
        // the start by 1 raises it by 1, raising the end lowers it by 1. Adding rather than
        // assigning lets both cancel when start and end are the same junction.
        if (route.start.junction) A(r, route.start.index) += 1;
        if (route.end.junction) A(r, route.end.index) -= 1;
    }

    // Carries each route's direction through its angles and compares it with the end's direction.
    // With a start direction of 100°, a first angle of 90° gives 190°; a next angle of 170° gives
    // 190 + 170 - 180 = 180°. Against an end direction of 179.99° the closure is +0.01°, stored as
    // 36″.
    std::optional<Stop> directionClosures() {
        for (const char* l : {"", " [1].仮定方向角に対する方向角の閉合差", "", "    路線      閉 合 差", "               ゜ ′ ″"})
            add(l);
        if (static_cast<int>(network_.routes.size()) > kMaxRoutes) return Stop{"エラー", "路線数 Over Flow  Max= 2000路線"};
        std::vector<RouteWorkLine> work;
        for (const NetworkRoute& nr : network_.routes) {
            // The start station is not counted towards the limit, hence the subtraction.
            if (static_cast<int>(nr.stations.size()) - 1 > kMaxPoints)
                return Stop{"エラー", "１路線の測点数 Over Flow Max=100点"};
            Route r;
            r.data = &nr;
            r.label = routeLabel(std::to_string(nr.number));
            const RouteStation& first = nr.stations.front();
            const RouteStation& last = nr.stations.back();
            // The first angle counts only if observed. A route may start without a back-sight
            // angle, its first leg then running along the start's own direction.
            r.n = observed(first.angle) ? 1 : 0;
            r.L = first.distance;
            r.start = find(first.name, nr.backReference);
            r.end = find(last.name, nr.foreReference);
            double T = 0;
            if (r.start.found()) T = normalized(dir(r.start).T + degreesOf(first.angle));
            for (size_t i = 1; i < nr.stations.size(); ++i) {
                // The 180° turns the direction of arrival into the direction back to the previous
                // station, from which the angle is measured.
                T = normalized(T + degreesOf(nr.stations[i].angle) - 180);
                ++r.n;
                r.L += nr.stations[i].distance;
            }
            // The loop counted the last station's angle unseen, so it is taken off again when
            // missing. With one station the loop did not run and the first-angle test has already
            // decided the count.
            if (nr.stations.size() > 1 && !observed(last.angle)) --r.n;
            // The two ends are tested separately, so a route with both names wrong gives two rows.
            if (!r.start.found()) listDataError(r.label, first.name, nr.backReference);
            if (!r.end.found()) listDataError(r.label, last.name, nr.foreReference);
            r.bothKnown = r.start.found() && r.end.found() && !r.start.junction && !r.end.junction;
            // The end's entry may be read only when it was found. After the first fault no later
            // route gets a closure either, as the run will stop anyway.
            if (!abort_) {
                double w = T - dir(r.end).T;
                // Takes the shorter way round the circle, into -180 up to but not including 180. A
                // carried 0.01° against an end of 359.99° differs by -359.98°, which becomes
                // +0.02°, or 72″.
                if (w < -180) w += 360;
                if (w >= 180) w -= 360;
                add("    " + r.label + (w >= 0 ? "   +" : "   -") + angleText(std::fabs(w)));
                r.closureT = 3600 * w;
                // Stops a route with no observed angle here, before its count is used as a divisor
                // for the weight and for the correction per angle.
                if (r.n == 0) throw text::RuntimeError::of(text::err::DivisionByZero);
            }
            // Stored even after a fault, so that the junction check below sees the whole network.
            routes_.push_back(r);
            work.push_back({r.label, first.name, last.name, r.n, r.bothKnown ? 1 : 0, r.L});
        }
        listUnreachedJunctions();
        writeRouteWork(site_, work);
        return std::nullopt;
    }

    // A junction that no route starts or ends at (a route from it back to itself does not
    // count) has no equation: named as a data error instead of a division by zero.
    void listUnreachedJunctions() {
        bool headed = false;
        for (size_t j = 0; j < junctions_.size(); ++j) {
            const int k = static_cast<int>(j);
            // True when exactly one end of the route is this junction, which is when its
            // coefficient is not zero. An end that was not found does not count, so a mistyped
            // sight name can bring its junction into this list as well.
            const bool reached = std::any_of(routes_.begin(), routes_.end(), [k](const Route& r) {
                return (r.start.junction && r.start.index == k) != (r.end.junction && r.end.index == k);
            });
            if (reached) continue;
            if (!headed) {
                // Cleared only if no name fault was listed before; otherwise this list is added
                // below the earlier one.
                if (!abort_) {
                    if (hooks_.clearList) hooks_.clearList();
                    add("");
                    add("        **  データエラーリスト  **");
                }
                for (const char* l : {"", " 下記の交点は、どの路線にも結ばれていないため", "方向角・座標が定まりません。", ""})
                    add(l);
                headed = abort_ = true;
            }
            add("        交点データ " + junctions_[j].name);
        }
    }

    // A solver supplied through the hooks takes the place of the built-in one. It must keep the
    // same conventions: X is added to the assumed values and V is the closure left afterwards. An
    // empty result ends the run.
    std::optional<calc::sub_Matrix::Result> solve(const Eigen::VectorXd& P, const Eigen::VectorXd& W,
                                                  const Eigen::MatrixXd& A) {
        if (hooks_.solve) return hooks_.solve(P, W, A);
        return calc::sub_Matrix::Matrix(P, W, A);
    }

    // Redundancy of one solve: one equation per route less one unknown per junction. Directions, X
    // and Y are solved separately, so the same figure serves all three.
    int freedom() const { return static_cast<int>(routes_.size()) - static_cast<int>(junctions_.size()); }
    // Standard deviation of unit weight. Five routes and three junctions leave 2 degrees of
    // freedom, so a weighted square sum of 18 gives √(18/2) = 3. With none left it returns 0
    // instead of dividing; fewer routes than junctions raises an error.
    double unitWeight(double pvv) const {
        const int f = freedom();
        if (f < 0) throw text::RuntimeError::of(text::err::DivisionByZero);
        return f == 0 ? 0 : std::sqrt(pvv / f);
    }

    // Solves the corrections to the assumed junction directions, in seconds. Afterwards each
    // route's closure is replaced by what remains of it, which is what the coordinate stage
    // spreads over the angles.
    bool junctionDirections() {
        const int n = static_cast<int>(routes_.size()), u = static_cast<int>(junctions_.size());
        Eigen::VectorXd P(n), W(n);
        Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n, u);
        for (int r = 0; r < n; ++r) {
            coefficients(A, r, routes_[r]);
            W(r) = routes_[r].closureT;
            // A route's direction error grows with its number of angles, so the weight is the
            // inverse: 5 angles weigh 0.2.
            P(r) = 1.0 / routes_[r].n;
        }
        const auto solved = solve(P, W, A);
        if (!solved) return false;
        const auto& x = *solved;
        m0T_ = unitWeight(x.pvv);
        for (int r = 0; r < n; ++r) routes_[r].closureT = x.V(r);
        const std::string mt = text::plainNumber(calc::sub_Marume::Marume(m0T_, 2));
        add("");
        add("");
        add(" 方向角の単位重量の標準偏差 mt = ± " + mt + "″");
        if (!ask("方向角の単位重量の標準偏差 mt = ± " + mt + "″  計算を続ける ？", "簡易水平網平均計算")) return false;
        for (int j = 0; j < u; ++j) {
            // The correction is in seconds, the direction in degrees. It may cross north:
            // 359.9999° plus 1.8″ (0.0005°) becomes 0.0004°.
            junctions_[j].T = normalized(junctions_[j].T + x.X(j) / 3600);
            junctions_[j].sigmaT = m0T_ * x.sqrtQ(j);
        }
        return true;
    }

    // Carries route r from its start with the direction correction, without spreading the
    // coordinate closure: the closures dX, dY against the end's coordinates and the length.
    void carry(Route& r) {
        const NetworkRoute& nr = *r.data;
        // The same share goes to each angle with the opposite sign: 30″ left over 5 angles gives
        // -6″ per angle. The division by 3600 turns it into degrees.
        const double dT = -r.closureT / r.n / 3600;
        const Direction& s = dir(r.start);
        const RouteStation& first = nr.stations.front();
        // An unobserved first angle gets no correction, in keeping with its absence from the angle
        // count.
        double T = normalized(s.T + (observed(first.angle) ? degreesOf(first.angle) + dT : 0));
        double X = s.X + first.distance * std::cos(rad(T)), Y = s.Y + first.distance * std::sin(rad(T));
        for (size_t i = 1; i < nr.stations.size(); ++i) {
            const RouteStation& p = nr.stations[i];
            T = normalized(T + degreesOf(p.angle) + dT - 180);
            X += p.distance * std::cos(rad(T));
            Y += p.distance * std::sin(rad(T));
        }
        // Taken against the end as it stands now, so carrying again after a junction has moved
        // gives the closure that is left.
        r.closureX = X - dir(r.end).X;
        r.closureY = Y - dir(r.end).Y;
    }

    // Solves X in the first pass and Y in the second, with the same coefficients and weights.
    // Routes are carried again in the second pass; moving the junctions in X changes no direction,
    // so the recomputed X closure is the one left by the first solve and the Y closure is still
    // untouched.
    bool junctionCoordinates() {
        for (const char* l : {"", "", " [2].仮定座標に対する座標の閉合差", "", "    路線             閉 合 差",
                              "                 dX            dY", "                 m             m"})
            add(l);
        const int n = static_cast<int>(routes_.size()), u = static_cast<int>(junctions_.size());
        for (int pass = 0; pass < 2; ++pass) {
            Eigen::VectorXd P(n), W(n);
            Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n, u);
            for (int r = 0; r < n; ++r) {
                Route& route = routes_[r];
                carry(route);
                // Listed in the first pass only, while both closures still refer to the assumed
                // coordinates.
                if (pass == 0) add("    " + route.label + Dbl_Format(route.closureX, 14, 3) + Dbl_Format(route.closureY, 14, 3));
                coefficients(A, r, route);
                W(r) = pass == 0 ? route.closureX : route.closureY;
                // One over the length in kilometres: a route of 2500 m weighs 0.4.
                P(r) = text::checkedDiv(1000.0, route.L);
            }
            // Returns after the whole route loop, so both closures are already set for each route.
            // No question is asked, and the standard deviations stay 0.
            if (u == 0) return true;   // nothing to solve: the closures are spread as they are
            const auto solved = solve(P, W, A);
            if (!solved) return false;
            const auto& x = *solved;
            const double m0 = unitWeight(x.pvv);
            for (int r = 0; r < n; ++r) (pass == 0 ? routes_[r].closureX : routes_[r].closureY) = x.V(r);
            for (int j = 0; j < u; ++j) {
                if (pass == 0) {
                    junctions_[j].X += x.X(j);
                    junctions_[j].sigmaX = m0 * x.sqrtQ(j);
                } else {
                    junctions_[j].Y += x.X(j);
                    junctions_[j].sigmaY = m0 * x.sqrtQ(j);
                }
            }
            (pass == 0 ? m0X_ : m0Y_) = m0;
        }
        add("");
        add(text::Space(36) + "m");
        add(" 座標の単位重量の標準偏差 mx = ±" + Dbl_Format(m0X_, 7, 3));
        std::string ideographic;
        // Twelve full-width spaces match the twelve characters of the label above, which puts my
        // under mx.
        for (int i = 0; i < 12; ++i) ideographic += "　";
        add(" " + ideographic + " my = ±" + Dbl_Format(m0Y_, 7, 3));
        return ask("座標の単位重量の標準偏差 mx = ± " + Dbl_Format(m0X_, 7, 3) + " , my = ± " + Dbl_Format(m0Y_, 7, 3) +
                       "   計算を続ける ？",
                   "簡易水平網 計算結果");
    }

    // ---- The report and the result files ----

    void pageHead(text::TextWriter& out) {
        site::sub_PageSokutiPrint::PageSokutiPrint(out, settings_.areaNo);
        title(out);
    }
    // Kept apart from the page head because the cover carries the title without it.
    static void title(text::TextWriter& out) {
        out.line(kTitle);
        out.line();
    }
    static void formFeed(text::TextWriter& out) { out.line("\f"); }

    std::string toleranceText() const { return rset(tolerance_, 3); }

    // Returns false when the administrator hook declines, which abandons the report. With no hook
    // both name lines are printed from empty strings.
    bool cover(text::TextWriter& out) {
        for (int i = 0; i < 4; ++i) out.line();
        title(out);
        out.line(text::Space(52) + "( 観 測 方 程 式 )");
        out.line();
        out.line();
        // An area number of 0 prints an empty line instead, so the rest of the cover keeps its
        // position.
        out.line(settings_.areaNo != 0 ? text::Space(56) + "世界測地系" : "");
        for (int i = 0; i < 4; ++i) out.line();
        out.line(centredTitle(settings_.workName));
        for (int i = 0; i < 3; ++i) out.line();
        out.line(text::Space(32) + "路線の等級 [  " + std::to_string(settings_.gradeCode) + " ]     許容範囲  路線方向角の偏差 = " +
                 toleranceText() + " 秒");
        out.line();
        out.line(text::Space(64) + "路線座標差の偏差 =  30 cm");
        out.line();
        out.line(text::Space(32) + "座標系番号 [ " + rset(settings_.areaNo, 2) + " ]");
        for (int i = 0; i < 3; ++i) out.line();
        if (!junctions_.empty()) {
            out.line(text::Space(38) + "単位重量の標準偏差         方向角 = " + rset(wholeSeconds(m0T_), 3) + " 秒");
            out.line(text::Space(65) + "Ｘ座標 = " + Dbl_Format(m0X_, 7, 3) + " m");
            out.line(text::Space(65) + "Ｙ座標 = " + Dbl_Format(m0Y_, 7, 3) + " m");
        } else {
            // Three blank lines stand in for the three standard deviations, keeping the lines
            // below at the same height.
            for (int i = 0; i < 3; ++i) out.line();
        }
        for (int i = 0; i < 5; ++i) out.line();
        const auto date = calc::sub_Hr::Hr(settings_.calcDate);
        out.line(text::Space(48) + "計算年月日      " + rset(date.D, 4) + "." + rset(date.M, 2) + "." + rset(date.Sr, 2));
        for (int i = 0; i < 9; ++i) out.line();
        std::string organisation, administrator;
        if (hooks_.administrator && !hooks_.administrator(organisation, administrator)) return false;
        out.line(centredTitle(organisation));
        out.line(centredTitle(administrator));
        formFeed(out);
        return true;
    }

    void knownPointPages(text::TextWriter& out) {
        auto head = [&] {
            pageHead(out);
            out.line(text::Space(50) + "[ 既 知 点 デ ー タ ]");
            out.line();
            out.line();
            out.line(text::Space(24) + "測  点           視準点           方 向 角        Ｘ座標          Ｙ座標");
            out.line(text::Space(60) + "° ′ ″          m               m");
        };
        head();
        int counter = 1;
        for (const Direction& d : known_) {
            // Tested before a row is printed, not after, so a list that exactly fills a page is
            // not followed by an empty one.
            if (counter > 22) {
                formFeed(out);
                head();
                counter = 1;
            }
            out.line(text::Space(22) + "( " + Name10(d.name) + " )   ( " + Name10(d.sight) + " )   " + angleText(d.T) + "  " +
                     Dbl_Format(d.X, 14, 3) + "  " + Dbl_Format(d.Y, 14, 3));
            out.line();
            ++counter;
        }
        formFeed(out);
    }

    void deviationPages(text::TextWriter& out) {
        auto head = [&] {
            pageHead(out);
            out.line(text::Space(50) + "[ 各 路 線 の 偏 差 ]");
            out.line();
            out.line();
            out.line(text::Space(17) + "路線番号   出発点       閉塞点      測角数   路線長     方向角     Ｘ座標     Ｙ座標");
            out.line(text::Space(64) + "km           ″      m          m");
        };
        head();
        int counter = 1;
        for (const Route& r : routes_) {
            if (counter > 21) {
                formFeed(out);
                head();
                counter = 1;
            }
            const RouteVerdict v = judgeRoute(r.closureT, r.closureX, r.closureY, settings_.gradeCode);
            // By now the closures are what remained after the solves. They are printed with the
            // sign reversed, as corrections, and the length in kilometres.
            out.line(text::Space(20) + r.label + text::Space(5) + Name10(dir(r.start).name) + text::Space(3) + Name10(dir(r.end).name) +
                     text::Space(3) + rset(r.n, 3) + " " + Dbl_Format(r.L * 0.001, 10, 3) + text::Space(3) + rset(v.dT, 6) + text::Space(6) +
                     Dbl_Format(v.dX, 6, 3) + text::Space(5) + Dbl_Format(v.dY, 6, 3));
            out.line();
            ++counter;
        }
        if (!junctions_.empty()) {
            out.line();
            out.line(text::Space(50) + "単位重量の標準偏差" + text::Space(6) + rset(wholeSeconds(m0T_), 3) + text::Space(5) +
                     Dbl_Format(m0X_, 7, 3) + text::Space(4) + Dbl_Format(m0Y_, 7, 3));
        }
        formFeed(out);
    }

    void junctionPages(text::TextWriter& out) {
        auto head = [&] {
            pageHead(out);
            out.line(text::Space(49) + "[ 交 点 の 平 均 結 果 ]");
            out.line();
            out.line();
            out.line(text::Space(46) + "平均     標準       平均      標準         平均      標準");
            out.line(text::Space(18) + "交点名       視準点名       方向角    偏差      Ｘ座標     偏差        Ｙ座標     偏差");
            out.line(text::Space(47) + "° ′ ″   ″          m      m               m      m");
        };
        // With no redundancy the standard deviations are 0 by rule rather than by measurement, so
        // their columns are left blank.
        const bool free = freedom() > 0;
        head();
        int counter = 1;
        for (const Direction& d : junctions_) {
            if (counter > 22) {
                formFeed(out);
                head();
                counter = 1;
            }
            out.line(text::Space(18) + Name10(d.name) + text::Space(3) + Name10(d.sight) + text::Space(2) + angleText(d.T) + text::Space(2) +
                     (free ? rset(wholeSeconds(d.sigmaT), 3) : text::Space(3)) + text::Space(2) + Dbl_Format(d.X, 14, 3) + " " +
                     (free ? Dbl_Format(d.sigmaX, 6, 3) : text::Space(6)) + text::Space(2) + Dbl_Format(d.Y, 14, 3) + " " +
                     (free ? Dbl_Format(d.sigmaY, 6, 3) : text::Space(6)));
            out.line();
            ++counter;
        }
        formFeed(out);
    }

    // Spreads what remains of route r's closures along it, prints its pages and gives its
    // points to the result files.
    void routePages(text::TextWriter& out, const Route& r, RouteXY& xy) {
        const NetworkRoute& nr = *r.data;
        const Direction& s = dir(r.start);
        const std::string startName = Name10(dir(r.start).name), endName = Name10(dir(r.end).name);
        auto head = [&] {
            pageHead(out);
            out.line(text::Space(18) + "路線番号   " + r.label + "     ( " + startName + " ) ――→ ( " + endName + " )");
            out.line();
            out.line();
            out.line(text::Space(18) + "測点名        夾    角       方 向 角      平面距離          Ｘ座標           Ｙ座標");
            out.line(text::Space(34) + "° ′ ″       ° ′ ″        m                m                m");
        };
        // Must equal the correction used when the route was carried; the coordinate closures were
        // computed with it, and another value would leave the route not closing on its end.
        const double dT = -r.closureT / r.n / 3600;
        // Correction per metre of route. A closure of 0.05 m over 500 m gives -0.0001, so a 100 m
        // leg is moved by -0.01 m and the legs together take up the whole closure.
        const double dX = -text::checkedDiv(r.closureX, r.L), dY = -text::checkedDiv(r.closureY, r.L);
        head();
        int counter = 1;
        const RouteStation& first = nr.stations.front();
        const bool firstObserved = observed(first.angle);
        if (firstObserved) {
            out.line(text::Space(20) + Name10(nr.backReference) + text::Space(15) + angleText(s.T));
            out.line();
        }
        ++counter;
        double T = normalized(s.T + (firstObserved ? degreesOf(first.angle) + dT : 0));
        double X = s.X, Y = s.Y;
        struct Point {
            std::string name;
            double X, Y;
        };
        std::vector<Point> points;
        // Leaves out the last station, which is printed separately below. Each row shows the
        // point's coordinates before its own leg is added, next to the direction and distance
        // leading on from it.
        for (size_t i = 0; i + 1 < nr.stations.size(); ++i) {
            const RouteStation& p = nr.stations[i];
            if (i > 0) {
                T = normalized(T + degreesOf(p.angle) + dT - 180);
                if (counter > 18) {
                    formFeed(out);
                    head();
                    counter = 1;
                }
            }
            const std::string angle =
                i == 0 && !firstObserved ? text::Space(17) : text::Space(2) + angleText(degreesOf(p.angle)) + text::Space(5);
            out.line(text::Space(18) + Name10(p.name) + angle + angleText(T) + text::Space(4) + Dbl_Format(p.distance, 10, 3) +
                     text::Space(3) + Dbl_Format(X, 14, 3) + text::Space(3) + Dbl_Format(Y, 14, 3));
            out.line();
            ++counter;
            // Kept unrounded; only the printed text is cut to millimetres.
            points.push_back({p.name, X, Y});
            X += p.distance * std::cos(rad(T)) + p.distance * dX;
            Y += p.distance * std::sin(rad(T)) + p.distance * dY;
        }
        const RouteStation& last = nr.stations.back();
        if (nr.stations.size() == 1) {
            // Start and end in one point: its angle closes on the fore-sight.
            X = s.X;
            Y = s.Y;
        }
        if (observed(last.angle)) {
            // With a single station T already contains its one angle, so adding it again would
            // count it twice.
            const double closing =
                nr.stations.size() == 1 ? T : normalized(T + degreesOf(last.angle) + dT - 180);
            out.line(text::Space(18) + Name10(last.name) + text::Space(2) + angleText(degreesOf(last.angle)) + text::Space(5) +
                     angleText(closing) + text::Space(17) + Dbl_Format(X, 14, 3) + text::Space(3) + Dbl_Format(Y, 14, 3));
            out.line();
            out.line(text::Space(18) + Name10(nr.foreReference));
        } else {
            out.line(text::Space(18) + Name10(last.name) + text::Space(44) + Dbl_Format(X, 14, 3) + text::Space(3) + Dbl_Format(Y, 14, 3));
        }
        out.line();
        points.push_back({last.name, X, Y});

        for (size_t i = 0; i < points.size(); ++i) {
            RoutePointXY p{text::trimmed(points[i].name), points[i].X, points[i].Y, 0, 0};
            // Length and direction of each leg are worked out anew from the adjusted coordinates,
            // not taken from the observations. The last point has no onward leg and keeps zeros.
            if (i + 1 < points.size()) {
                const LegST leg = routeLegST(settings_.areaNo, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y);
                p.S = leg.S;
                p.T = leg.T;
            }
            xy.points.push_back(std::move(p));
        }

        const RouteVerdict v = judgeRoute(r.closureT, r.closureX, r.closureY, settings_.gradeCode);
        out.line(text::Space(44) + "方向角の偏差     距離合計         Ｘの偏差         Ｙの偏差");
        out.line(text::Space(55) + "″        m                m                m");
        out.line(text::Space(33) + "観測値 ---" + text::Space(6) + rset(v.dT, 6) + text::Space(4) + Dbl_Format(r.L, 10, 3) + text::Space(11) +
                 Dbl_Format(v.dX, 6, 3) + text::Space(11) + Dbl_Format(v.dY, 6, 3));
        out.line(text::Space(78) + "座標差の偏差 = " + Dbl_Format(v.dS, 10, 3));
        out.line(text::Space(33) + "許容値 ---       ( " + toleranceText() + " )" + text::Space(39) + "( " +
                 Dbl_Format(kCoordinateTolerance, 5, 3) + " )");
        // Puts asterisks below the column that exceeds its tolerance, or below both.
        if (!v.directionOk && !v.coordinatesOk)
            out.line(text::Space(52) + "***" + text::Space(43) + "*****");
        else if (!v.directionOk)
            out.line(text::Space(52) + "***");
        else if (!v.coordinatesOk)
            out.line(text::Space(98) + "*****");
    }

    bool report() {
        // The deviation file holds the direction's deviation in 16 bits: one beyond them comes
        // of directions far from closing (a wrong angle or known direction), said as such
        // rather than stored cut to other digits.
        const long m0T = wholeSeconds(m0T_);
        // Stands before the report is opened and the deviation records are written, so this error
        // comes ahead of any output of the report stage.
        if (m0T > 32767 || m0T < -32768)
            throw text::RuntimeError(text::err::Overflow,
                                     text::RuntimeError::describe(text::err::Overflow) + "\n方向角の単位重量の標準偏差 " +
                                         std::to_string(m0T) +
                                         "″ が大きすぎます。各路線の方向角の閉合差と観測値を確かめてください。");
        text::TextWriter out(text::sitePath(site_, kReportFile));
        // Record 1 holds the number of routes, record 2 the standard deviations, and the routes
        // follow from record 3. The count fits 16 bits because at most 2000 routes are accepted.
        writeRouteDeviation(site_, 1, {static_cast<int16_t>(routes_.size()), 0, 0, 0});
        writeRouteDeviation(site_, 2, {static_cast<int16_t>(m0T), m0X_, m0Y_, 0});
        if (!cover(out)) {
            out.close();
            return false;
        }
        // Known points and junction results are printed only for a network with junctions; the
        // deviations and route pages are always printed.
        if (!junctions_.empty()) knownPointPages(out);
        deviationPages(out);
        if (!junctions_.empty()) junctionPages(out);

        for (const char* l : {"", "", " [3].各路線 の 計算結果", "", "    路線    dT      dX        dY    判定",
                              "              ″    m         m"})
            add(l);
        const auto date = calc::sub_Hr::Hr(settings_.calcDate);
        RouteCoordinates xy{settings_.areaNo, settings_.gradeCode, date.D, date.M, date.Sr, {}};
        int k = 0;
        for (const Route& r : routes_) {
            // The entry is added first and then filled in place. The reference to it is used only
            // within this call, as the next addition may move the list.
            xy.routes.push_back({r.label, {}});
            routePages(out, r, xy.routes.back());
            const RouteVerdict v = judgeRoute(r.closureT, r.closureX, r.closureY, settings_.gradeCode);
            writeRouteDeviation(site_, 3 + k++,
                                {text::CInt(r.data->number), static_cast<double>(v.dT), v.dS, 0});
            add("    " + r.label + " " + rset(v.dT, 6) + "    " + Dbl_Format(v.dX, 6, 3) + "    " + Dbl_Format(v.dY, 6, 3) +
                (v.passes() ? "   ○" : "   ×"));
            formFeed(out);
        }
        pageHead(out);
        for (int i = 0; i < 6; ++i) out.line();
        out.line(centredTitle(settings_.workName));
        for (int i = 0; i < 3; ++i) out.line();
        out.line(text::Space(85) + "***  END  ***");
        out.close();
        // Written after the report is complete and closed, so an error while printing the routes
        // leaves these two calls unreached. Both use the same collected routes.
        writeRouteCoordinates(site_, xy);
        writeRouteHeights(site_, heightsNotComputed(xy));
        return true;
    }

    std::filesystem::path site_;
    Settings settings_;
    Hooks hooks_;
    int tolerance_;
    SimpleNetworkData network_;
    std::vector<Direction> known_, junctions_;
    std::vector<Route> routes_;
    // Set by the two fault lists and read between the closure stage and the solves.
    bool abort_ = false;
    // In seconds for the direction and metres for X and Y; they remain 0 when there are no
    // junctions.
    double m0T_ = 0, m0X_ = 0, m0Y_ = 0;
};

}  // namespace

// In seconds. Grade 4 has the wider limit; every other value, valid grade or not, gets 50.
int directionTolerance(int gradeCode) { return gradeCode == 4 ? 120 : 50; }

// Turns a route's remaining closures into printed deviations, which carry the opposite sign. The
// report pages, the list and the deviation file all use it, so they agree.
RouteVerdict judgeRoute(double v, double vX, double vY, int gradeCode) {
    RouteVerdict out;
    const long whole = wholeSeconds(std::fabs(v));
    // The size is rounded before the sign is applied, so both directions round alike: 2.5 gives -3
    // and -2.5 gives 3.
    out.dT = static_cast<int>(v > 0 ? -whole : v < 0 ? whole : 0);
    out.dX = -vX;
    out.dY = -vY;
    out.dS = std::sqrt(vX * vX + vY * vY);
    // Judged on whole seconds: under a limit of 50, a remainder of 50.4″ counts as 50 and passes,
    // while 50.5″ counts as 51 and fails.
    out.directionOk = std::abs(out.dT) <= directionTolerance(gradeCode);
    // A deviation that prints as the tolerance passes.
    out.coordinatesOk = out.dS <= kCoordinateTolerance + 1e-9;
    return out;
}

RunResult AdjustHorizontalNetwork(const std::filesystem::path& siteFolder, const Settings& settings, const Hooks& hooks) {
    // Declared ahead of the adjustment so that it is destroyed after the run has ended, whether by
    // return or by exception.
    RouteWorkRemoval removal{siteFolder};
    return Adjustment(siteFolder, settings, hooks).run();
}

}  // namespace zv::control::bas_Kani_XY
