/*
 * Adjusts the heights of a network of levelled routes by least squares and writes the printed
 * report, the route heights and the deviation records. The input's routes are first summed leg by
 * leg from assumed junction heights, which gives each a misclosure; the solver then turns the
 * misclosures into height corrections for the junctions and residuals for the routes. The report
 * stage applies those corrections and spreads each residual along its route in proportion to
 * distance. The stages share one object's state and must run in that order, because the solver's
 * residuals replace the misclosures and the route pages read heights that the junction pages have
 * already corrected.
 */
#include "control/adjust/bas_Kani_H.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Koudo.h"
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

#include <cmath>
#include <vector>

namespace zv::control::bas_Kani_H {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;

// An input distance below this, in metres, counts as not entered.
constexpr double kNoDistance = 0.000001;
// Dividing the sum of two end heights by twice the radius gives their mean height over the radius
// in one step.
constexpr double kMeanHeightDivisor = 12740000;   // twice the earth radius, m
// The limits are inclusive. 100 legs means a route of up to 101 stations, counting both its ends.
constexpr int kMaxKnown = 100, kMaxJunctions = 500, kMaxRoutes = 2000, kMaxLegs = 100;
constexpr const char* kTitle = "                                            簡  易  高　低  網  平  均  計  算";

std::string rset(long value, int width) { return text::padLeft(std::to_string(value), width); }
// The label of a route in the height file: 3 characters, cut or filled on the right.
std::string label3(const std::string& label) {
    std::string s = label.substr(0, 3);
    return s + text::Space(3 - static_cast<int>(s.size()));
}

// For a junction H is the assumed height until the junction table is printed and the adjusted
// height afterwards. The correction and sigma of a known point stay 0, since it is held fixed.
struct Point {
    std::string name;   // 10 characters
    double H = 0;
    double correction = 0, sigma = 0;
};

// The flag chooses between the junction list and the known-point list, and the index is a position
// in that list. A default EndRef, with index -1, means the name was in neither and must not be
// passed to point().
struct EndRef {
    bool junction = false;
    int index = -1;
    bool found() const { return index >= 0; }
};

// One route of the input paired with its coordinates by position in the two files. Both pointers
// look into the network and coordinate data held by the Adjustment, so those must not be reloaded
// or resized while routes exist.
struct Route {
    const NetworkRoute* data = nullptr;
    const RouteXY* xy = nullptr;
    std::string label;
    EndRef start, end;
    int legs = 0;
    double L = 0;
    double w = 0;   // misclosure, then residual
    // The amount to add to the observed rise so that the route closes: a route that arrives 0.012
    // m too high has w = 0.012 and d = -0.012.
    double d() const { return -w; }
};

// Good for one run only: the point and route lists are appended to and not cleared. Copying an
// object after its routes are built would leave the copy's routes pointing at the first object's
// data.
class Adjustment {
public:
    Adjustment(const std::filesystem::path& site, const std::string& workName, const Hooks& h)
        : site_(site), workName_(workName), hooks_(h) {}

    RunResult run() {
        site::gs().PageNo = 1;
        xy_ = readRouteCoordinates(site_);
        network_ = readNetworkData(site_);
        // The flag starts at 1 and becomes 0 only after the whole report is written, so every
        // early return counts as stopped. A stop with a message fills the box; a solver without a
        // result or a refusal by the user leaves it empty.
        RunResult result{1, std::nullopt, xy_.areaNo, xy_.gradeCode};
        if (auto stop = readPoints()) {
            result.box = stop;
            return result;
        }
        if (auto stop = misclosures()) {
            result.box = stop;
            return result;
        }
        // Without junctions there is nothing to solve: each route keeps its misclosure as its
        // deviation and the standard deviation stays 0.
        if (!junctions_.empty() && !solve()) return result;
        if (!report()) return result;
        result.abortFlag = 0;
        return result;
    }

private:
    void add(const std::string& line) {
        if (hooks_.addLine) hooks_.addLine(line);
    }

    std::optional<Stop> readPoints() {
        if (static_cast<int>(network_.knownPoints.size()) > kMaxKnown)
            return Stop{"エラー", "既知点データ Over Flow  Max= 100点"};
        if (static_cast<int>(network_.junctions.size()) > kMaxJunctions)
            return Stop{"エラー", "交点データ Over Flow  Max= 500点"};
        for (const NetworkPoint& p : network_.knownPoints) known_.push_back({routeName10(p.name), p.H});
        for (const NetworkPoint& p : network_.junctions) junctions_.push_back({routeName10(p.name), p.H});
        return std::nullopt;
    }

    // Known points are searched first, so a name in both lists is taken as fixed, and the first of
    // two equal names in a list wins. Names are compared in the routeName10 form, the same form in
    // which the lists were filled.
    EndRef find(const std::string& name) const {
        const std::string n = routeName10(name);
        for (size_t i = 0; i < known_.size(); ++i)
            if (known_[i].name == n) return {false, static_cast<int>(i)};
        for (size_t i = 0; i < junctions_.size(); ++i)
            if (junctions_[i].name == n) return {true, static_cast<int>(i)};
        return {};
    }
    Point& point(const EndRef& r) { return r.junction ? junctions_[r.index] : known_[r.index]; }

    // A route end that is neither a known point nor a junction has no height to start or
    // close on: every such end is listed and the run stops before any result.
    void listDataError(const std::string& label, const std::string& name) {
        // Only the first bad end clears the list and writes the heading, which also removes the
        // misclosure lines already shown there; later ones add just their own line.
        if (!dataError_) {
            if (hooks_.clearList) hooks_.clearList();
            for (const char* l : {"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点 , 交点データのいずれにも",
                                  "該当しません。", "", "   路線     測 点"})
                add(l);
        }
        dataError_ = true;
        add("   " + label + "      " + routeName10(name));
    }

    // The leg distance: the input's ellipsoid distance, else S of the matching point of
    // "Kani_XY.sav".
    double legDistance(const Route& r, size_t i) const {
        // Station i holds the leg from i to i + 1, so the coordinate point used instead has the
        // same index. Its absence is an error only when the input gives no distance of its own.
        const RouteStation& s = r.data->stations[i];
        if (s.ellipsoidDistance >= kNoDistance) return s.ellipsoidDistance;
        if (i >= r.xy->points.size())
            throw routeCoordinatesShort(xy_, static_cast<size_t>(r.xy - xy_.routes.data()), kSimpleNetworkFile);
        return r.xy->points[i].S;
    }

    // The height difference of leg i from a station of height H.
    double legRise(const Route& r, size_t i, double H) const {
        const RouteStation& s = r.data->stations[i];
        const double D = legDistance(r, i);
        double dh = D * std::tan(calc::sub_Deg_Rad::Deg_Rad(calc::sub_Hr::Hr(s.verticalAngle).degrees));
        // With a plane system set, the rise is enlarged for the leg's mean height. From H = 500 to
        // a provisional next height of 540 with equal instrument and target heights, the factor is
        // 1040 / 12740000 + 1, so a rise of 40 m becomes about 40.0033 m. Only the D tan part is
        // scaled, not the instrument and target heights.
        if (xy_.areaNo != 0) {
            const double next = H + dh + s.instrumentHeight - s.targetHeight;
            dh *= (H + next) / kMeanHeightDivisor + 1;
        }
        return dh + s.instrumentHeight - s.targetHeight;
    }

    std::optional<Stop> misclosures() {
        for (const char* l : {"", "", " [4].仮定標高に対する標高の閉合差", "", "    路線      閉 合 差"}) add(l);
        add(text::Space(17) + "m");
        if (static_cast<int>(network_.routes.size()) > kMaxRoutes) return Stop{"エラー", "路線数 Over Flow  Max= 2000路線"};
        // Checked before the loop, which takes the address of the coordinate route with the same
        // index as each network route.
        if (xy_.routes.size() < network_.routes.size())
            throw routeCoordinatesShort(xy_, xy_.routes.size(), kSimpleNetworkFile);
        std::vector<RouteWorkLine> work;
        for (size_t k = 0; k < network_.routes.size(); ++k) {
            const NetworkRoute& nr = network_.routes[k];
            if (static_cast<int>(nr.stations.size()) - 1 > kMaxLegs) return Stop{"エラー", "１路線の測点数 Over Flow Max=100点"};
            Route r;
            r.data = &nr;
            r.xy = &xy_.routes[k];
            r.label = routeLabel(std::to_string(nr.number));
            const RouteStation& first = nr.stations.front();
            const RouteStation& last = nr.stations.back();
            r.start = find(first.name);
            r.end = find(last.name);
            if (!r.start.found()) listDataError(r.label, first.name);
            if (!r.end.found()) listDataError(r.label, last.name);
            // A route with a single station still counts as one leg in the tables.
            r.legs = std::max(1, static_cast<int>(nr.stations.size()) - 1);
            // After the first unknown end no more heights are summed, because point() needs a
            // found index. The loop still goes on, so that one run lists every bad end.
            if (!dataError_) {
                double H = point(r.start).H;
                for (size_t i = 0; i + 1 < nr.stations.size(); ++i) {
                    r.L += legDistance(r, i);
                    // H is carried from leg to leg because legRise needs the height of the station
                    // it starts from.
                    H += legRise(r, i, H);
                }
                // Start height plus observed rises minus end height; positive when the route
                // arrives too high. Junction heights are still the assumed ones here.
                r.w = H - point(r.end).H;
                add("    " + r.label + Dbl_Format(r.w, 14, 3));
                // The length is a divisor later, both in the weight of the route and in the
                // spreading of its deviation.
                if (r.L <= 0) throw text::RuntimeError::of(text::err::DivisionByZero);
            }
            // Marks a route that runs between two fixed points and so has no unknown height at
            // either end.
            const bool bothKnown = r.start.found() && r.end.found() && !r.start.junction && !r.end.junction;
            work.push_back({r.label, first.name, last.name, r.legs, bothKnown ? 1 : 0, r.L});
            routes_.push_back(r);
        }
        // Written even when ends were not found; from the first such route on, the lengths in it
        // are 0.
        writeRouteWork(site_, work);
        if (dataError_) {
            add("");
            add(" データを再チェックしてください。");
            return Stop{"簡易網 データエラー", "「計算過程表示」を参照してください。"};
        }
        return std::nullopt;
    }

    // Routes are the observations and junctions the unknowns: 7 routes and 4 junctions leave 3.
    int freedom() const { return static_cast<int>(routes_.size()) - static_cast<int>(junctions_.size()); }

    bool solve() {
        const int n = static_cast<int>(routes_.size()), u = static_cast<int>(junctions_.size());
        Eigen::VectorXd P(n), W(n);
        Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n, u);
        for (int r = 0; r < n; ++r) {
            const Route& route = routes_[r];
            // The misclosure grows with the start height and falls with the end height, hence +1
            // and -1. Adding to the cell instead of assigning lets a route that returns to its own
            // junction cancel to 0. A route between known points has a row of zeros but still
            // counts as an observation.
            if (route.start.junction) A(r, route.start.index) += 1;
            if (route.end.junction) A(r, route.end.index) -= 1;
            W(r) = route.w;
            // The weight is the inverse of the length in kilometres: 2500 m gives 0.4.
            P(r) = 1.0 / (route.L / 1000);
        }
        std::optional<calc::sub_Matrix::Result> solved;
        if (hooks_.solve)
            solved = hooks_.solve(P, W, A);
        else
            solved = calc::sub_Matrix::Matrix(P, W, A);
        if (!solved) return false;
        const int f = freedom();
        if (f < 0) throw text::RuntimeError::of(text::err::DivisionByZero);
        // With no redundancy there is no estimate, and 0 stands in its place; fewer routes than
        // junctions has already thrown.
        m0_ = f == 0 ? 0 : std::sqrt(solved->pvv / f);
        // From here w is the residual, so d() gives the adjusted deviation. The misclosures
        // survive only in the list and the work file.
        for (int r = 0; r < n; ++r) routes_[r].w = solved->V(r);
        for (int j = 0; j < u; ++j) {
            junctions_[j].correction = solved->X(j);
            junctions_[j].sigma = m0_ * solved->sqrtQ(j);
        }
        add("");
        add(text::Space(36) + "m");
        add(" 標高の単位重量の標準偏差 mh = ±" + Dbl_Format(m0_, 7, 3));
        // Without an ask hook the run simply goes on.
        return !hooks_.ask ||
               hooks_.ask("標高の単位重量の標準偏差 mh = ± " + Dbl_Format(m0_, 7, 3) + "   計算を続ける ？", "簡易高低網平均計算");
    }

    // ---- The report ----

    static void title(text::TextWriter& out) {
        out.line(kTitle);
        out.line();
    }
    void pageHead(text::TextWriter& out) const {
        site::sub_PageSokutiPrint::PageSokutiPrint(out, xy_.areaNo);
        title(out);
    }
    static void formFeed(text::TextWriter& out) { out.line("\f"); }
    static void emptyLines(text::TextWriter& out, int n) {
        for (int i = 0; i < n; ++i) out.line();
    }

    bool cover(text::TextWriter& out) {
        emptyLines(out, 4);
        title(out);
        out.line(text::Space(52) + "( 観 測 方 程 式 )");
        emptyLines(out, 2);
        // An empty line is printed in place of the text, so the rest of the cover keeps its
        // position. The standard deviation below is handled the same way.
        out.line(xy_.areaNo != 0 ? text::Space(56) + "世界測地系" : "");
        emptyLines(out, 4);
        out.line(centredTitle(workName_));
        emptyLines(out, 3);
        out.line(text::Space(31) + "路線の等級 [  " + std::to_string(xy_.gradeCode) + " ]     許容範囲  路線高低差の偏差 =  30 cm");
        emptyLines(out, 7);
        out.line(junctions_.empty() ? "" : text::Space(46) + "単位重量の標準偏差 = " + Dbl_Format(m0_, 7, 3) + " m");
        emptyLines(out, 7);
        out.line(text::Space(48) + "計算年月日" + text::Space(6) + rset(xy_.year, 4) + "." + rset(xy_.month, 2) + "." + rset(xy_.day, 2));
        emptyLines(out, 8);
        std::string organisation, administrator;
        // Asked when the upper part of the cover is already written, so a refusal leaves a partial
        // report. Without the hook both names are printed empty.
        if (hooks_.administrator && !hooks_.administrator(organisation, administrator)) return false;
        out.line(centredTitle(organisation));
        out.line(centredTitle(administrator));
        formFeed(out);
        return true;
    }

    // Rows of a table with `perPage` rows a page, each followed by an empty line.
    template <typename Row>
    static void table(text::TextWriter& out, int count, int perPage, const std::function<void()>& head, Row row) {
        // The head is printed even for a table without rows. With 22 rows a page, row 23 starts
        // the second page. No form feed follows the last row, so that the caller can add lines
        // beneath the table before ending the page.
        head();
        for (int k = 0, counter = 1; k < count; ++k, ++counter) {
            if (counter > perPage) {
                formFeed(out);
                head();
                counter = 1;
            }
            out.line(row(k));
            out.line();
        }
    }

    void tableHead(text::TextWriter& out, const std::string& caption, const std::string& columns, const std::string& units) {
        pageHead(out);
        out.line(caption);
        emptyLines(out, 2);
        out.line(columns);
        out.line(units);
    }

    void knownPointPages(text::TextWriter& out) {
        table(
            out, static_cast<int>(known_.size()), 22,
            [&] {
                tableHead(out, text::Space(50) + "[ 既 知 点 デ ー タ ]", text::Space(47) + "測  点                標  高", text::Space(72) + "m");
            },
            [&](int k) { return text::Space(45) + "( " + Name10(known_[k].name) + " )" + text::Space(3) + Dbl_Format(known_[k].H, 14, 3); });
        formFeed(out);
    }

    void deviationPages(text::TextWriter& out) {
        table(
            out, static_cast<int>(routes_.size()), 21,
            [&] {
                tableHead(out, text::Space(50) + "[ 各 路 線 の 偏 差 ]",
                          text::Space(29) + "路線番号   出発点       閉塞点      辺数     路線長        偏 差", text::Space(76) + "km           m");
            },
            [&](int k) {
                const Route& r = routes_[k];
                return text::Space(32) + r.label + text::Space(5) + Name10(point(r.start).name) + text::Space(3) + Name10(point(r.end).name) +
                       text::Space(2) + rset(r.legs, 3) + text::Space(2) + Dbl_Format(r.L * 0.001, 10, 3) + text::Space(7) + Dbl_Format(r.d(), 6, 3);
            });
        if (!junctions_.empty()) {
            out.line();
            out.line(text::Space(62) + "単位重量の標準偏差" + text::Space(6) + Dbl_Format(m0_, 7, 3));
        }
        formFeed(out);
    }

    // Prints the junction results; each junction takes its adjusted height.
    void junctionPages(text::TextWriter& out) {
        // With as many routes as junctions the standard deviations carry no information, and their
        // column is left blank.
        const bool free = freedom() > 0;
        table(
            out, static_cast<int>(junctions_.size()), 22,
            [&] {
                tableHead(out, text::Space(49) + "[ 交 点 の 平 均 結 果 ]",
                          text::Space(29) + "交点名          仮定標高     補正量      平均標高      標準偏差",
                          text::Space(49) + "m          m             m            m");
            },
            [&](int k) {
                Point& j = junctions_[k];
                const std::string row = text::Space(29) + Name10(j.name) + Dbl_Format(j.H, 14, 3) + " " + Dbl_Format(j.correction, 10, 3) +
                                        Dbl_Format(j.H + j.correction, 14, 3) + text::Space(3) +
                                        (free ? Dbl_Format(j.sigma, 10, 3) : text::Space(10));
                // The row is built first, since it shows the assumed height. This changes the
                // stored height, so the table must be printed exactly once, and before the route
                // pages that start from it.
                j.H += j.correction;
                return row;
            });
        formFeed(out);
    }

    void stationRow(text::TextWriter& out, const RouteStation& s, double D, double H) {
        out.line(text::Space(18) + Name10(s.name) + text::Space(3) +
                 calc::sub_Str_Koudo::Str_Koudo(calc::sub_Hr::Hr(s.verticalAngle).degrees) + " " + text::Space(3) +
                 Dbl_Format(D, 10, 3) + text::Space(5) + Dbl_Format(s.instrumentHeight, 10, 3) + text::Space(5) +
                 Dbl_Format(s.targetHeight, 10, 3) + text::Space(4) + Dbl_Format(H, 14, 3));
        out.line();
    }

    // Spreads route r's deviation along it, prints its page(s) and gives its heights.
    void routePages(text::TextWriter& out, const Route& r, RouteH& heights) {
        const NetworkRoute& nr = *r.data;
        const std::string startName = Name10(point(r.start).name), endName = Name10(point(r.end).name);
        auto head = [&] {
            pageHead(out);
            out.line(text::Space(18) + "路線番号" + text::Space(3) + r.label + text::Space(5) + "( " + startName + " ) ――→ ( " + endName + " )");
            emptyLines(out, 2);
            out.line(text::Space(18) + "測点名        高 低 角        距  離          器械高         目標高           標  高");
            out.line(text::Space(34) + "° ′ ″        m              m              m                 m");
        };
        // Deviation per metre of route. With d = 0.012 over 1200 m it is 0.00001, so a leg of 300
        // m takes 0.003 m. The legs' distances add up to L, so together they take the whole
        // deviation.
        const double c = r.d() / r.L;
        double H = point(r.start).H;
        head();
        int counter = 1;
        for (size_t i = 0; i + 1 < nr.stations.size(); ++i) {
            // Only starting stations are counted. The closing station and the totals follow the
            // last of them on the same page without a test.
            if (counter > 18) {
                formFeed(out);
                head();
                counter = 1;
            }
            const double D = legDistance(r, i);
            stationRow(out, nr.stations[i], D, H);
            ++counter;
            // Stored before H moves on, so each height belongs to the station just printed; the
            // closing station is added after the loop.
            heights.points.push_back({nr.stations[i].name, H});
            // The rise is computed again from the adjusted running height, so its height scaling
            // can differ very slightly from that of the misclosure stage.
            H += legRise(r, i, H) + D * c;
        }
        out.line(text::Space(18) + Name10(nr.stations.back().name) + text::Space(60) + Dbl_Format(H, 14, 3));
        out.line();
        heights.points.push_back({nr.stations.back().name, H});
        out.line(text::Space(46) + "距離合計" + text::Space(38) + "高低差の偏差");
        out.line(text::Space(50) + "m" + text::Space(47) + "m");
        out.line(text::Space(44) + Dbl_Format(r.L, 10, 3) + text::Space(29) + "観測値 ---" + text::Space(3) + Dbl_Format(r.d(), 6, 3));
        out.line(text::Space(83) + "許容値 ---  ( " + Dbl_Format(kHeightTolerance, 5, 3) + " )");
    }

    // Record numbers start at 1, so record n is element n - 1. Only Item4 changes: the other
    // fields are carried over from the old record, or take their defaults when the file was
    // shorter.
    void setDeviation(const std::vector<RouteDeviationRecord>& old, int recordNo, double value) {
        RouteDeviationRecord record = recordNo <= static_cast<int>(old.size()) ? old[recordNo - 1] : RouteDeviationRecord{};
        record.Item4 = value;
        writeRouteDeviation(site_, recordNo, record);
    }

    bool report() {
        text::TextWriter out(text::sitePath(site_, kReportFile));
        // Read once before any record is written; every update below starts from this copy.
        const auto old = readRouteDeviations(site_);
        // Record 2 holds the standard deviation, and the routes follow from record 3, so the fifth
        // route goes to record 7. Record 2 is written before the cover can be refused and stays
        // changed after a refusal.
        setDeviation(old, 2, junctions_.empty() ? 0 : m0_);
        if (!cover(out)) {
            out.close();
            return false;
        }
        // In a network without junctions the known-point and junction tables are left out.
        if (!junctions_.empty()) knownPointPages(out);
        deviationPages(out);
        if (!junctions_.empty()) junctionPages(out);

        for (const char* l : {"", "", " [5].各路線 の 計算結果", "", "    路線       dH     判定"}) add(l);
        add(text::Space(15) + "m");
        std::vector<RouteH> heights;
        for (size_t k = 0; k < routes_.size(); ++k) {
            const Route& r = routes_[k];
            heights.push_back({label3(r.xy->label), {}});
            routePages(out, r, heights.back());
            setDeviation(old, 3 + static_cast<int>(k), r.d());
            // A route beyond the tolerance is only marked, on its page and in the list; the run
            // goes on and still succeeds.
            const bool passes = deviationPasses(r.d());
            if (!passes) out.line(text::Space(97) + "*****");
            add("    " + r.label + text::Space(6) + Dbl_Format(r.d(), 6, 3) + (passes ? "    ○" : "    ×"));
            formFeed(out);
        }
        pageHead(out);
        emptyLines(out, 6);
        out.line(centredTitle(workName_));
        emptyLines(out, 3);
        out.line(text::Space(85) + "***  END  ***");
        out.close();
        // Comes after the report is closed, so a refused cover or an exception on the way leaves
        // the route heights file unwritten.
        writeRouteHeights(site_, heights);
        return true;
    }

    std::filesystem::path site_;
    std::string workName_;
    Hooks hooks_;
    RouteCoordinates xy_;
    SimpleNetworkData network_;
    std::vector<Point> known_, junctions_;
    std::vector<Route> routes_;
    bool dataError_ = false;
    double m0_ = 0;
};

}  // namespace

// The small margin keeps a deviation equal to the tolerance from failing through floating-point
// rounding. The sign does not matter.
bool deviationPasses(double d) { return std::fabs(d) <= kHeightTolerance + 1e-9; }

RunResult AdjustHeightNetwork(const std::filesystem::path& siteFolder, const std::string& workName, const Hooks& hooks) {
    // A named local, so that it lives until the run has returned or thrown; an unnamed temporary
    // would be destroyed before the run begins.
    RouteWorkRemoval removal{siteFolder};
    return Adjustment(siteFolder, workName, hooks).run();
}

}  // namespace zv::control::bas_Kani_H
