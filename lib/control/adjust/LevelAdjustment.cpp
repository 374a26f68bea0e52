/*
 * Adjusts a levelling network by least squares: routes run between known points and junctions, and
 * the unknowns are corrections to the assumed heights of the junctions. Run holds the state of one
 * calculation, and its steps build on each other in a fixed order. The first pass checks the data
 * and forms each route's misclosure, the solution turns these into height corrections, and the
 * second pass reduces the routes again and spreads what remains along them for the book and the
 * result lines. A step ends the run by throwing Stop, which AdjustNetwork turns into a stopped
 * result. The result files are written after the last step only.
 */
#include "control/adjust/LevelAdjustment.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Matrix.h"
#include "control/adjust/sub_date.h"
#include "control/books/LevelCalculationBook.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>
#include <optional>

namespace zv::control::level_adjustment {
namespace {

using level_book::Part;
using RouteStats = adjust::LevelRunTally;

// ---- Texts of the result list ----------------------------------------------------------

std::string F2(double v, int w, int d) { return calc::fun_Dbl_Format2::Dbl_Format2(v, w, d); }
std::string nm(std::string_view name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }
std::string N(long long v, int w)
{
    std::string s = std::to_string(v);
    return s.size() >= static_cast<size_t>(w) ? s : text::Space(w - static_cast<int>(s.size())) + s;
}

// ---- The network -----------------------------------------------------------------------

struct PointRec {
    std::string name10;
    double height = 0;     // known: H; junction: assumed H0
    double latitude = 0;   // degrees
};

// point stays null when the name is neither a known point nor a junction. It points into known_ or
// junctions_, so neither vector may grow while a Found is in use; both are filled in readPoints
// and not extended later.
struct Found {
    int junction = -1;  // index among the junctions, -1 for a known point
    const PointRec* point = nullptr;
};

struct RouteRec {
    std::string name6;
    std::string start, end;  // names as read
    // sumR is in mm; sumDh, sumE, sumC and the misclosure l are in metres.
    double sumS = 0, sumDh = 0, sumR = 0, sumE = 0, sumC = 0;
    double l = 0;
    int startJ = -1, endJ = -1;
};

// The differences between the two runs of a section are summed in mm. sections is counted in both
// passes and set back to 0 between them; the other totals are gathered in the second pass only.
struct ObserverStats {
    std::string name10;
    double distance = 0;
    int sections = 0, positive = 0, negative = 0, zero = 0;
    double positiveSum = 0, negativeSum = 0, uu = 0;
};

// The most sections one observer's accuracy record holds (a 16-bit count).
constexpr int kMaxObserverSections = 32767;

// Thrown to end the run after its box has been shown.
struct Stop {};

class Run {
public:
    Run(const std::filesystem::path& site, const Settings& s, const Hooks& h, RunResult& r)
        : site_(site), s_(s), h_(h), r_(r), dec_(s.decimals == 3 ? 3 : 4)
    {
    }

    void run();

private:
    // Widths and spacings that differ between 3 and 4 decimals.
    int w(int w3, int w4) const { return dec_ == 3 ? w3 : w4; }

    // Known points are searched first: a name given both as a known point and as a junction counts
    // as known, and its height stays fixed.
    Found lookup(const std::string& name10) const
    {
        for (const auto& p : known_)
            if (p.name10 == name10)
                return {-1, &p};
        for (size_t j = 0; j < junctions_.size(); ++j)
            if (junctions_[j].name10 == name10)
                return {static_cast<int>(j), &junctions_[j]};
        return {};
    }
    double adjusted(const Found& f) const
    {
        return f.junction < 0 ? f.point->height : f.point->height + sol_.x(f.junction);
    }
    void overflow(const std::string& text)
    {
        message("エラー", text, BoxIcon::Critical);
        throw Stop{};
    }
    void message(const std::string& title, const std::string& text, BoxIcon icon)
    {
        if (h_.message)
            h_.message(title, text, icon);
    }
    void listDataError(const std::string& name)
    {
        list({"", "下記の測点は、既知点・交点データのいずれに", "も該当しません。", "又は、節点名が既知点名・交点名に使用されて",
              "います。", "", "  路線名  　　　 測点名"},
             "  " + routeName_ + "         " + name);
    }
    // Errors of other kinds than an unknown name, each under its own heading: the list's
    // title is shown once above them all.
    void list(const std::vector<const char*>& heading, const std::string& line)
    {
        if (!dataError_)
            r_.list.insert(r_.list.end(), {"", "        **  データエラーリスト  **"});
        // The second heading line tells the kinds of error apart, since the first is empty in the
        // headings passed here. Errors of one kind in a row share a heading; a change of kind and
        // back prints it again.
        if (heading_ != heading.at(1)) {
            r_.list.insert(r_.list.end(), heading.begin(), heading.end());
            heading_ = heading.at(1);
        }
        r_.list.push_back(line);
        // From here on the first pass goes through the remaining routes to collect further errors,
        // but lists no more misclosures, and it stops the run at its end.
        dataError_ = true;
    }
    int observerIndex(const std::string& name)
    {
        const std::string n10 = levelName10(name);
        for (size_t i = 0; i < observers_.size(); ++i)
            if (observers_[i].name10 == n10)
                return static_cast<int>(i);
        return -1;
    }
    // Carries the height difference from the observation date to the reference date at the rate of
    // change since the old survey. With dh = 1.010, oldDh = 1.000, d1 = 1000 days and d2 = 100
    // days the correction is 0.010 * 100 / 1000 = 0.001 m. Outside mode 3 it is 0.
    double referenceCorrection(const LevelSection& row, double dh) const
    {
        if (mode_ != 3)
            return 0;
        // Without an old date no rate can be formed; the oldDh field is then itself the
        // correction.
        if (row.oldDate < 0.000001)
            return row.oldDh;
        const double d1 = control::sub_date::DaysBetween(row.oldDate, row.obsDate);
        const double d2 = control::sub_date::DaysBetween(row.obsDate, data_.referenceDate);
        return text::checkedDiv((dh - row.oldDh) * d2, d1);
    }
    // Ellipsoidal correction in metres for one stretch of a route, from the latitudes of its two
    // ends. The mean height takes in the start point as well: H0 = 10 followed by 12 and 14 gives
    // (10 + 26) / 3 = 12. Equal latitudes give 0, and so do two ends without a latitude, which
    // both hold 0.
    static double stretchCorrection(double H0, double heightSum, int count, double phi0, double phi)
    {
        const double Hm = (H0 + heightSum) / (count + 1);
        return Hm * 0.00528 * std::sin(calc::sub_Deg_Rad::Deg_Rad(phi0 + phi)) *
               calc::sub_Deg_Rad::Deg_Rad(phi0 - phi);
    }

    void readPoints();
    void firstPass();
    void solve();
    void cover();
    void secondPass();

    // The steps of the second pass. A route's sections reduced (the mean of the double
    // run, the rod, ellipsoidal and reference-date corrections) and its running heights:
    using Section = adjust::LevelReducedSection;
    // The route's sums of the double-run detail (mm, the corrected height differences in m).
    struct RouteSums {
        double u = 0, r = 0, e = 0, c = 0, d = 0;
    };
    std::vector<Section> reduceRoute(const std::vector<LevelSection>& rows, const Found& start, const Found& endPoint,
                                     double& routeS);
    // Book part B for one route (its double runs and their standard deviation); keeps the
    // route's statistics.
    RouteSums routeDetail(Part& b, const std::vector<LevelSection>& rows, const Found& start,
                          std::vector<Section>& secs);
    // The route's line of the all-route table (part C).
    void allRouteLine(level_book::AllRouteTable& table, const std::vector<LevelSection>& rows);
    // Book part D and the result lines: the misclosure spread along the route by distance.
    void routeHeights(Part& d, const LevelRoute& route, const std::vector<Section>& secs, double Hs, double He,
                      double sumD, double routeS);
    // The tables of the whole network in part C; the standard deviation of all routes.
    double allRouteTotals(level_book::AllRouteTable& table);
    void observerTable(Part& c, std::vector<LevelHensaRecord>& records, LevelHensaRecord& buffer);
    void junctionTable(Part& c);
    // The route results after the adjustment; their total distance.
    double routeResults(Part& c);
    void tables();
    void variation();
    void endPage();

    const std::filesystem::path& site_;
    const Settings& s_;
    const Hooks& h_;
    RunResult& r_;
    int dec_;
    int pageNo_ = 1;

    LevelData data_;
    // 1 takes the plain mean of the double run, 2 adds the rod correction, 3 also reduces to the
    // reference date. readPoints sets it, and the reductions in both passes depend on it.
    int mode_ = 1;
    // junctions_ keeps the order of data_.junctions, and its index is also the column in A and the
    // element of sol_.x and sol_.q.
    std::vector<PointRec> known_, junctions_;
    std::vector<ObserverStats> observers_;
    // Same order as data_.routes, which the second pass relies on: a route left out in the first
    // pass sets dataError_, and that ends the run before the second pass.
    std::vector<RouteRec> routes_;
    std::string routeName_;
    bool dataError_ = false;
    std::string heading_;   // of the data errors listed last
    Solution sol_;

    // Second pass.
    std::vector<RouteStats> routeStats_;
    std::vector<std::string> seika_;
    std::vector<LevelHensaRecord> hensa_;
    std::vector<std::string> observerList_;
};

void Run::readPoints()
{
    data_ = readLevelData(site_);
    for (const auto& p : data_.knownPoints) {
        if (known_.size() == 100)
            overflow("既知点データ Over Flow  Max= 100点");
        known_.push_back({levelName10(p.name), p.height, levelLatitudeDegrees(p.latitude)});
    }
    // Only the latitude of the first known point decides on mode 2; a reference date, tested after
    // it, overrides the choice.
    if (!known_.empty() && known_.front().latitude > 0.000001)
        mode_ = 2;
    for (const auto& p : data_.junctions) {
        if (junctions_.size() == 500)
            overflow("交点データ Over Flow  Max= 500点");
        junctions_.push_back({levelName10(p.name), p.height, levelLatitudeDegrees(p.latitude)});
    }
    if (data_.referenceDate > 0.000001)
        mode_ = 3;
}

// Forms the misclosures from the known and assumed heights before any equation is set up. Row k of
// a route holds the section from its own point to the point of row k + 1, and a row with distance
// 0 closes the route, so the loop looks one row ahead.
void Run::firstPass()
{
    Part b{r_.partB, pageNo_};
    level_book::InputPages input(b, mode_, data_.referenceDate);
    r_.list.insert(r_.list.end(), {"", " 仮定標高に対する各路線の閉合差", "", "     路線名      閉合差", "                  m"});
    // A junction given twice would leave the second one out of every equation.
    for (const auto& name : repeatedLevelJunctions(data_))
        list({"", "下記の交点は、交点データに重複しています。", "", "  交点名"}, "  " + name);
    for (const auto& route : data_.routes) {
        if (routes_.size() == 2000)
            overflow("観測データ Over Flow  Max= 2000路線");
        routeName_ = text::fun_Str_Format::Str_Format(route.name, 6, 0);
        if (!levelRouteComplete(route)) {
            list({"", "下記の路線は、終点までの観測データがありません。", "", "  路線名"}, "  " + routeName_);
            continue;
        }
        input.routeTitle(routeName_);
        const auto& rows = route.sections;
        RouteRec rec;
        rec.name6 = routeName_;
        rec.start = rows.front().pointName;
        rec.end = rows.back().pointName;
        double Hs = 0, He = 0, phi0 = 0;
        const Found start = lookup(levelName10(rec.start));
        if (start.point) {
            Hs = start.point->height;
            phi0 = start.point->latitude;
            rec.startJ = start.junction;
        } else {
            listDataError(rec.start);
        }
        input.startPoint(rec.start, phi0);
        double running = Hs, H0 = Hs, stretchSum = 0;
        int stretchCount = 0;
        for (size_t k = 0; k + 1 < rows.size(); ++k) {
            if (k == 200)
                overflow(routeName_ + " 路線　観測データ鎖部数 Over Flow  Max= 200鎖部");
            const auto& row = rows[k];
            // The rod correction takes the sign of dh1: dh1 = -1.2340, dh2 = -1.2350 and rodCorr =
            // 0.05 mm give r = -0.05 and, outside mode 1, dh = -1.2345 - 0.00005 = -1.23455 m.
            // reduceRoute applies the same rule; if the two differed, the heights there would no
            // longer fit the misclosures solved from here.
            const double r = row.dh1 >= 0.000001 ? row.rodCorr : -row.rodCorr;
            const double dh = (row.dh1 + row.dh2) / 2 + (mode_ == 1 ? 0.0 : r * 0.001);
            rec.sumS += row.distance;
            rec.sumDh += dh;
            rec.sumR += r;
            running += dh;
            stretchSum += running;
            ++stretchCount;
            int oi = observerIndex(row.observer);
            if (oi < 0) {
                if (observers_.size() == 50)
                    overflow("観測者数 Over Flow  Max= 50名");
                observers_.push_back({levelName10(row.observer)});
                oi = static_cast<int>(observers_.size()) - 1;
            }
            // The accuracy records hold an observer's sections (and their positive, negative
            // and zero counts) in 16 bits: an observer past that is refused here, before
            // the question and before any book page or file.
            if (++observers_[static_cast<size_t>(oi)].sections > kMaxObserverSections)
                overflow(text::trimmed(observers_[static_cast<size_t>(oi)].name10) +
                         " 観測者　観測データ鎖部数 Over Flow  Max= 32767鎖部");
            input.section(row);
            rec.sumC += referenceCorrection(row, dh);
            const auto& next = rows[k + 1];
            const std::string next10 = levelName10(next.pointName);
            const bool end = next.distance < 0.000001;
            double phi = 0;
            if (!end) {
                // A known point or junction inside a route would stay out of the equations, which
                // take in only the two ends of a route, so it is listed as an error.
                if (lookup(next10).point)
                    listDataError(next.pointName);
                phi = levelLatitudeDegrees(next.latitude);
            } else {
                const Found f = lookup(next10);
                if (f.point) {
                    He = f.point->height;
                    phi = f.point->latitude;
                    rec.endJ = f.junction;
                } else {
                    listDataError(next.pointName);
                }
            }
            // A stretch closes at a point with a latitude and at the end of the route, and the
            // next one starts from there. Points without a latitude only add their height to the
            // mean.
            if (end || phi >= 0.000001) {
                rec.sumE += stretchCorrection(H0, stretchSum, stretchCount, phi0, phi);
                H0 = running;
                phi0 = phi;
                stretchSum = 0;
                stretchCount = 0;
            }
            input.point(next.pointName, end || phi >= 0.000001, phi);
            if (end)
                break;
        }
        if (!dataError_) {
            input.routeEnd();
            // sumR is left out because dh already holds the rod correction where it applies. Hs =
            // 10.000, He = 12.000 and sumDh = 1.996 without other corrections give l = 0.004 m.
            rec.l = He - Hs - rec.sumDh - rec.sumE - rec.sumC;
            r_.list.push_back("     " + routeName_ + F2(rec.l, w(11, 12), dec_));
            routes_.push_back(std::move(rec));
        }
    }
    input.dataEnd();
    // The second pass counts the sections again with their signs.
    for (auto& o : observers_)
        o.sections = 0;
    if (dataError_) {
        r_.list.insert(r_.list.end(), {"", " データを再チェックしてください。", ""});
        message("水準網 データエラー", "「計算過程表示」を参照してください。", BoxIcon::Critical);
        throw Stop{};
    }
}

// Sets up one equation per route, weighted by the inverse of its distance: a distance of 2 weighs
// 0.5. Raising the start junction lowers the misclosure by the same amount and raising the end
// junction increases it, hence -1 and 1; an end at a known point adds no coefficient.
void Run::solve()
{
    const Eigen::Index n = static_cast<Eigen::Index>(routes_.size());
    const Eigen::Index u = static_cast<Eigen::Index>(junctions_.size());
    Eigen::VectorXd P(n), l(n);
    Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n, u);
    for (Eigen::Index i = 0; i < n; ++i) {
        const auto& r = routes_[static_cast<size_t>(i)];
        P(i) = text::checkedDiv(1.0, r.sumS);
        l(i) = r.l;
        // A route from a junction back to itself leaves that junction's height out of its
        // equation: its misclosure still counts, its coefficient is 0.
        if (r.startJ >= 0 && r.startJ != r.endJ)
            A(i, r.startJ) = -1;
        // With the same junction at both ends the two assignments would meet in one cell, and
        // without the second condition it would keep 1.
        if (r.endJ >= 0 && r.startJ != r.endJ)
            A(i, r.endJ) = 1;
    }
    sol_ = solveJunctions(P, l, A);
    const std::string m0 = m0Text(sol_.m0);
    const std::string mark = judgement(sol_.m0, s_.grade);
    r_.list.insert(r_.list.end(),
                   {"", " 単位重量の標準偏差(m0)=±" + m0 + " mm", "                                  判定：" + mark, ""});
    // Without the question hook the run goes on; only an answer of no stops it here.
    const bool go = h_.askContinue ? h_.askContinue("単位重量の標準偏差(m0)=±" + m0 + " mm 判定：" + mark + "   計算を続ける ？")
                                   : true;
    if (!go)
        throw Stop{};
}

void Run::cover()
{
    adjust::LevelCover cover;
    cover.workName = s_.workName;
    cover.knownPoints = static_cast<int>(known_.size());
    cover.junctions = static_cast<int>(junctions_.size());
    cover.routes = static_cast<int>(routes_.size());
    cover.m0 = sol_.m0;
    cover.calcDate = s_.calcDate;
    // Unlike the question in solve, this hook is required: it is handed the organisation and
    // administrator of the cover, and the run stops when it is not set or returns false.
    if (!h_.administrator || !h_.administrator(cover.organisation, cover.administrator))
        throw Stop{};
    for (const auto& p : data_.knownPoints)
        cover.known.push_back({p.name, p.height});
    Part a{r_.partA, pageNo_};
    level_book::coverPages(a, cover);
}

// Repeats the reduction of the first pass, then fits each route between its adjusted end heights.
// The points looked up are not tested for null because the first pass has ended the run on unknown
// names. The order within a route matters: reduceRoute makes the sections, routeDetail completes
// them and stores the statistics that allRouteLine takes from the back of the list, and
// routeHeights needs the sum of the corrected differences.
void Run::secondPass()
{
    Part b{r_.partB, pageNo_};
    Part c{r_.partC, pageNo_};
    Part d{r_.partD, pageNo_};
    seika_ = {s_.workName, levelResultHeaderLine(dec_, data_.referenceDate)};
    level_book::AllRouteTable allRoutes(c);
    for (size_t ri = 0; ri < data_.routes.size(); ++ri) {
        const auto& rows = data_.routes[ri].sections;
        routeName_ = routes_[ri].name6;
        const Found start = lookup(levelName10(rows.front().pointName));
        const Found endPoint = lookup(levelName10(rows.back().pointName));
        double routeS = 0;
        std::vector<Section> secs = reduceRoute(rows, start, endPoint, routeS);
        const RouteSums sums = routeDetail(b, rows, start, secs);
        allRouteLine(allRoutes, rows);
        routeHeights(d, data_.routes[ri], secs, adjusted(start), adjusted(endPoint), sums.d, routeS);
    }
    const double totalSigma = allRouteTotals(allRoutes);
    std::vector<LevelHensaRecord>& records = hensa_;
    records.clear();
    LevelHensaRecord buffer;
    observerTable(c, records, buffer);
    junctionTable(c);
    const double totalS = routeResults(c);

    // The last record carries the totals of the network; as buffer is reused, it still holds the
    // fields of the last observer too.
    buffer.totalDistance = totalS;
    buffer.totalSigma = totalSigma;
    buffer.m0 = sol_.m0;
    records.push_back(buffer);
}

// Reduces the sections as firstPass does, from the unadjusted start height, and gathers the totals
// per observer on the way. routeS is added to, not set, so the caller passes it in as 0. The E of
// a section is filled in only when its stretch closes.
std::vector<Run::Section> Run::reduceRoute(const std::vector<LevelSection>& rows, const Found& start,
                                           const Found& endPoint, double& routeS)
{
    std::vector<Section> secs;
    double running = start.point->height, H0 = running, stretchSum = 0, phi0 = start.point->latitude;
    int stretchCount = 0;
    size_t stretchStart = 0;
    for (size_t k = 0; k + 1 < rows.size(); ++k) {
        const auto& row = rows[k];
        Section s;
        s.S = row.distance;
        s.dh1 = row.dh1;
        s.dh2 = row.dh2;
        s.r = row.dh1 < 0.000001 ? -row.rodCorr : row.rodCorr;
        s.dh = (row.dh1 + row.dh2) / 2 + (mode_ == 1 ? 0.0 : s.r * 0.001);
        routeS += s.S;
        running += s.dh;
        stretchSum += running;
        ++stretchCount;
        // Difference of the two runs in mm: 1.2345 m and 1.2340 m give 0.5 mm. Its square over the
        // distance feeds the standard deviations of route, observer and network.
        s.U = (row.dh1 - row.dh2) * 1000;
        const int oi = observerIndex(row.observer);
        if (oi >= 0) {
            auto& o = observers_[static_cast<size_t>(oi)];
            o.distance += s.S;
            o.sections += 1;
            if (s.U < 0) {
                ++o.negative;
                o.negativeSum += s.U;
            } else if (s.U == 0) {
                ++o.zero;
            } else {
                ++o.positive;
                o.positiveSum += s.U;
            }
            o.uu += text::checkedDiv(s.U * s.U, s.S);
        }
        s.C = referenceCorrection(row, s.dh);
        s.H = running;
        const auto& next = rows[k + 1];
        const bool end = next.distance < 0.000001;
        s.name = next.pointName;
        s.phi = end ? endPoint.point->latitude : levelLatitudeDegrees(next.latitude);
        secs.push_back(s);
        if (end || s.phi >= 0.000001) {
            const double E = stretchCorrection(H0, stretchSum, stretchCount, phi0, s.phi);
            double total = 0;
            for (size_t i = stretchStart; i < secs.size(); ++i)
                total += secs[i].S;
            // Spreads E over the stretch by distance. Taking differences of the running share
            // makes the parts add up to E: 0.0006 m over distances 1 and 2 gives upTo = 0.0002 and
            // then 0.0006, so the sections get 0.0002 and 0.0004.
            double D = 0, before = 0;
            for (size_t i = stretchStart; i < secs.size(); ++i) {
                D += secs[i].S;
                const double upTo = text::checkedDiv(E * D, total);
                secs[i].E = upTo - before;
                before = upTo;
            }
            stretchStart = secs.size();
            H0 = running;
            phi0 = s.phi;
            stretchSum = 0;
            stretchCount = 0;
        }
        if (end)
            break;
    }
    return secs;
}

Run::RouteSums Run::routeDetail(Part& b, const std::vector<LevelSection>& rows, const Found& start,
                                std::vector<Section>& secs)
{
    // Per-route detail of the double runs.
    RouteStats st;
    double sumU = 0, sumR = 0, sumE = 0, sumC = 0, sumD = 0, posSum = 0, negSum = 0;
    for (auto& s : secs) {
        // Has to be set before routeHeights reads it. It is in metres, while the sums of E and C
        // below are turned into mm.
        s.d = s.E + s.dh + s.C;
        st.sumS += s.S;
        st.n += 1;
        sumU += s.U;
        sumR += s.r;
        sumE += s.E * 1000;
        sumC += s.C * 1000;
        sumD += s.d;
        st.uu += text::checkedDiv(s.U * s.U, s.S);
        if (s.U < 0) {
            ++st.negative;
            negSum += s.U;
        } else if (s.U == 0) {
            ++st.zero;
        } else {
            ++st.positive;
            posSum += s.U;
        }
    }
    // Half the root mean square of the weighted differences, because the height difference used is
    // the mean of two runs. Four sections with uu = 16 give sqrt(16 / 4 / 4) = 1 mm.
    const double sigma = text::checkedSqrt(text::checkedDiv(st.uu, st.n) / 4);
    routeStats_.push_back(st);
    adjust::LevelRouteDetail detail{routeName_, rows.front().pointName, start.point->height, start.point->latitude, st,
                                    sumU, sumR, sumE, sumC, sumD, posSum, negSum, sigma};
    level_book::routeDetailPages(b, detail, secs, mode_, dec_);
    return {sumU, sumR, sumE, sumC, sumD};
}

void Run::allRouteLine(level_book::AllRouteTable& table, const std::vector<LevelSection>& rows)
{
    table.route({routeName_, rows.front().pointName, rows.back().pointName, routeStats_.back()});
}

// With Hs = 10, He = 12, sumD = 1.997 and routeS = 3, c1 is 0.001 per unit of distance. A first
// section with S = 1 and d = 0.800 gets K = 0.001 and H = 10.801; at the end K = 0.003 and H =
// 12.000, so the route meets the adjusted height of its end point up to rounding.
void Run::routeHeights(Part& d, const LevelRoute& route, const std::vector<Section>& secs, double Hs, double He,
                       double sumD, double routeS)
{
    const auto& rows = route.sections;
    // Heights along the route: the misclosure spread by distance.
    const double c1 = text::checkedDiv(He - Hs - sumD, routeS);
    adjust::LevelRouteHeights heights{routeName_, rows.front().pointName, rows.back().pointName, Hs, {}, routeS, sumD, 0};
    // The order of route line, start point, then distance and point for each section is what
    // variation compares with the old file.
    seika_.push_back(levelResultRouteLine(route.name));
    seika_.push_back(levelResultPointLine(rows.front().pointName, Hs, dec_));
    double D = 0, Kprev = 0, cumD = 0;
    for (const auto& s : secs) {
        D += s.S;
        cumD += s.d;
        const double K = c1 * D;
        const double correction = K - Kprev;
        Kprev = K;
        const double H = Hs + cumD + K;
        heights.points.push_back({s.name, s.S, s.d, correction, H});
        seika_.push_back(levelResultDistanceLine(s.S));
        seika_.push_back(levelResultPointLine(s.name, H, dec_));
    }
    heights.totalCorrection = Kprev;
    level_book::routeHeightPages(d, heights, dec_);
}

// Pools the sums of all routes instead of averaging their standard deviations, so a route counts
// by its number of sections.
double Run::allRouteTotals(level_book::AllRouteTable& table)
{
    RouteStats total;
    for (const auto& st : routeStats_) {
        total.n += st.n;
        total.positive += st.positive;
        total.negative += st.negative;
        total.zero += st.zero;
        total.sumS += st.sumS;
        total.uu += st.uu;
    }
    const double totalSigma = total.n == 0 ? 0.0 : text::checkedSqrt(total.uu / total.n / 4);
    table.totals(total, totalSigma);
    return totalSigma;
}

// Writes a leading record with the observer count, then one record per observer, refilling the
// same buffer. secondPass completes the closing record from that buffer.
void Run::observerTable(Part& c, std::vector<LevelHensaRecord>& records, LevelHensaRecord& buffer)
{
    // Observers: the list, the records and the book's table.
    r_.list.insert(r_.list.end(), {"", " 観測者ごとの１km当たりの標準偏差", "", "   氏  名       距 離   鎖部数   標準偏差",
                                   "                 km                 mm"});
    buffer.observerCount = static_cast<int16_t>(observers_.size());
    records.push_back(buffer);
    std::vector<adjust::LevelObserverLine> lines;
    for (const auto& o : observers_) {
        const double sigma = text::checkedSqrt(text::checkedDiv(o.uu, o.sections) / 4);
        lines.push_back({o.name10, o.distance, o.sections, sigma, o.positive, o.negative, o.zero, o.positiveSum,
                         o.negativeSum});
        r_.list.push_back("   " + nm(o.name10) + " " + F2(o.distance, 7, 3) + "    " + N(o.sections, 3) + "   " +
                          F2(sigma, 8, 2));
        buffer.observer = o.name10;
        buffer.distance = o.distance;
        // The first pass refused more than 32767 sections for an observer, so this cast and those
        // of the sign counts keep their values.
        buffer.sections = static_cast<int16_t>(o.sections);
        buffer.sigma = sigma;
        buffer.positive = static_cast<int16_t>(o.positive);
        buffer.negative = static_cast<int16_t>(o.negative);
        buffer.zero = static_cast<int16_t>(o.zero);
        buffer.positiveSum = o.positiveSum;
        buffer.negativeSum = o.negativeSum;
        records.push_back(buffer);
    }
    level_book::observerPages(c, lines, dec_);
}

void Run::junctionTable(Part& c)
{
    std::vector<adjust::LevelJunctionLine> lines;
    for (size_t j = 0; j < junctions_.size(); ++j) {
        const auto k = static_cast<Eigen::Index>(j);
        // m0 is in mm, so the standard deviation of the height needs the factor 0.001 to be in
        // metres: m0 = 2.0 and q = 1.5 give 0.003 m.
        lines.push_back({data_.junctions[j].name, junctions_[j].height, sol_.x(k), sol_.m0 * sol_.q(k) * 0.001});
    }
    level_book::junctionPages(c, lines, dec_);
}

double Run::routeResults(Part& c)
{
    r_.list.insert(r_.list.end(),
                   {"", "", " 平均計算後の各路線の閉合差", "", "     路線       距 離     閉合差", "                 m           mm"});
    std::vector<adjust::LevelRouteResultLine> lines;
    double totalS = 0;
    for (size_t i = 0; i < routes_.size(); ++i) {
        const auto& r = routes_[i];
        const double vmm = sol_.v(static_cast<Eigen::Index>(i)) * 1000;
        totalS += r.sumS;
        lines.push_back({r.name6, r.start, r.end, r.sumS, r.sumDh + r.sumE + r.sumC, vmm, text::checkedDiv(vmm * vmm, r.sumS)});
        r_.list.push_back("     " + r.name6 + "   " + F2(r.sumS, 7, 3) + "  " + F2(vmm, w(7, 8), dec_ == 3 ? 0 : 1));
    }
    level_book::routeResultPages(c, lines, totalS, sol_.m0, dec_);
    return totalS;
}

// Compares the new result lines with the old file position by position, so both have to list the
// same routes and points in the same order. An absent old file only skips the comparison;
// differing names or an old file that ends too early stop the run, and the result files are then
// not written.
void Run::variation()
{
    if (mode_ != 3)
        return;
    if (!text::findFile(site_, kLevelOldResultFile)) {
        message("水準網平均計算",
                "観測の基準日を指定しましたが\n変動比較計算をする旧成果表（Level_Seika_Old.dat）がありません。\n\n変動計算を中止します。",
                BoxIcon::Exclamation);
        return;
    }
    const auto oldFile = readLevelResults(site_ / kLevelOldResultFile);
    // Parsed from the lines in memory, because the new result file is not written until the whole
    // run has gone through.
    const auto newFile = readLevelResults(seika_, kLevelResultFile);
    std::vector<adjust::LevelVariationLine> lines;
    using Kind = adjust::LevelVariationLine::Kind;
    std::string oldName = levelName10(""), newName = levelName10(""), route;
    for (size_t i = 0; i < newFile.lines.size(); ++i) {
        if (i >= oldFile.lines.size()) {
            // The old results end before the new ones: name the old file's last line and
            // the new line it has nothing to compare with.
            const std::size_t last = oldFile.lines.empty() ? 2 : oldFile.lines.back().line;
            throw text::badLine(kLevelOldResultFile, last,
                                "（新成果表 " + std::string(kLevelResultFile) + " の " +
                                    std::to_string(newFile.lines[i].line) + " 行目に対応する行の前でファイルが終わっています）");
        }
        const auto& o = oldFile.lines[i];
        const auto& n = newFile.lines[i];
        if (o.kind == 1 && n.kind == 1 && o.item1 != n.item1) {
            message("データエラー",
                    "変動計算の路線名が対応しない !!\n\n   旧路線名 ： " + o.item1 + "\n   新路線名 ： " + n.item1 +
                        "\n\n変動計算を中止します。",
                    BoxIcon::Critical);
            throw Stop{};
        }
        double oldH = 0, newH = 0, S = 0;
        if (n.kind == 1) {
            route = n.item1;
        } else if (n.kind == 2) {
            oldName = levelName10(o.item1);
            newName = levelName10(n.item1);
            oldH = o.height();
            newH = n.height();
        } else if (n.kind == 3) {
            S = n.distance();
        }
        if (oldName != newName) {
            message("データエラー",
                    "変動計算の測点名が対応しない !!  \n\n" + route + " ： 路線\n                  旧測点名 = " + o.item1 +
                        "\n                  新測点名 = " + n.item1 + "\n\n変動計算を中止します。",
                    BoxIcon::Critical);
            throw Stop{};
        }
        adjust::LevelVariationLine line;
        if (n.kind == 1) {
            line.kind = Kind::Route;
            line.name = route;
            lines.push_back(line);
        } else if (n.kind == 2) {
            auto& p = line;
            p.kind = Kind::Point;
            p.name = n.item1;
            p.height = calc::sub_Marume::Marume(newH, dec_);
            p.oldHeight = calc::sub_Marume::Marume(oldH, dec_);
            p.hasOld = std::abs(oldH) > 0.000001;
            // Formed from the rounded heights so that it agrees with the two heights beside it:
            // with 4 decimals 10.12346 and 10.12254 become 10.1235 and 10.1225, a change of 1.0 mm
            // instead of 0.92.
            p.change = (p.height - p.oldHeight) * 1000;
            lines.push_back(p);
        } else if (n.kind == 3) {
            line.kind = Kind::Distance;
            line.S = S;
            lines.push_back(line);
        }
    }
    Part d{r_.partD, pageNo_};
    level_book::variationPages(d, data_.referenceDate, lines, dec_);
}

void Run::endPage()
{
    Part d{r_.partD, pageNo_};
    level_book::endPage(d, s_.workName);
}

void Run::run()
{
    readPoints();
    firstPass();
    solve();
    cover();
    secondPass();
    variation();
    endPage();
    // The results and the accuracy records are those of a run that went through, the
    // variation included: they are written together at its end, never before a stop.
    std::string hensa;
    for (const auto& r : hensa_)
        hensa += encodeLevelHensaRecord(r);
    text::atomicWriteAll({{site_ / kLevelResultFile, text::linesBytes(seika_)}, {site_ / kLevelHensaFile, hensa}});
    r_.list.insert(r_.list.end(), {"", " 平均計算が正常終了しました。", ""});
}

}  // namespace

// Limit for m0 in mm. Grade 3 gives 10; a grade outside 1 to 5 gets the strictest limit, 2.
double tolerance(int grade)
{
    static constexpr double kTolerance[] = {2, 5, 10, 20, 40};
    return grade >= 1 && grade <= 5 ? kTolerance[grade - 1] : kTolerance[0];
}

// Judges the unrounded m0: for grade 3 a value of 10.004 is ×, although m0Text rounds it to 10.
std::string judgement(double m0, int grade) { return m0 <= tolerance(grade) ? "◯" : "×"; }

std::string m0Text(double m0) { return text::plainNumber(calc::sub_Marume::Marume(m0, 2)); }

Solution solveJunctions(const Eigen::VectorXd& P, const Eigen::VectorXd& l, const Eigen::MatrixXd& A)
{
    Solution s;
    const Eigen::Index n = l.size(), u = A.cols();
    // Without junctions there is nothing to solve: the residuals are the misclosures themselves,
    // and x and q stay empty.
    if (u == 0) {
        s.v = l;
        for (Eigen::Index i = 0; i < n; ++i)
            s.pvv += P(i) * l(i) * l(i);
    } else {
        const auto r = calc::sub_Matrix::Matrix(P, l, A);
        s.x = r.X;
        s.v = r.V;
        s.q = r.sqrtQ;
        s.pvv = r.pvv;
    }
    // Only the n - u surplus routes tell anything about the accuracy; with none, m0 is set to 0.
    // For n = 5, u = 3 and pvv = 0.000008, m0 is sqrt(0.000004) * 1000 = 2 mm.
    s.m0 = n == u ? 0.0 : text::checkedSqrt(text::checkedDiv(s.pvv, static_cast<double>(n - u))) * 1000;
    return s;
}

// Stop needs no further report here, while a RuntimeError from reading or calculating goes to the
// fault hook. Both empty the book parts but keep the list, since the data error box refers the
// user to it. Exceptions of other types pass on to the caller.
RunResult AdjustNetwork(const std::filesystem::path& siteFolder, const Settings& settings, const Hooks& hooks)
{
    RunResult result;
    Run run(siteFolder, settings, hooks, result);
    try {
        run.run();
    } catch (const Stop&) {
        result.stopped = true;
    } catch (const text::RuntimeError& e) {
        if (hooks.fault)
            hooks.fault(e);
        result.stopped = true;
    }
    if (result.stopped) {
        result.partA.clear();
        result.partB.clear();
        result.partC.clear();
        result.partD.clear();
    }
    return result;
}

}  // namespace zv::control::level_adjustment
