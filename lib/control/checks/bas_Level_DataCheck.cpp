/*
 * Walks the levelling routes once, checking counts and point names while summing distance, height
 * difference and corrections of each route. A passed limit ends the walk with outcome 2. A data
 * error is recorded in Check and the remaining routes are still examined, but from then on none is
 * added to the summary. The summary is written after the walk, and finish adds the closing message
 * last because it depends on the final outcome.
 */
#include "control/checks/bas_Level_DataCheck.h"

#include "calc/sub_Deg_Rad.h"
#include "control/adjust/sub_date.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::control::bas_Level_DataCheck {
namespace {

struct Point {
    std::string name;  // 10 characters
    double height = 0;
    double latitude = 0;  // degrees
};

// Compares exactly, so the name must have been through levelName10 like those in the table.
// Returns null when there is none; the pointer refers into the table.
const Point* find(const std::vector<Point>& table, const std::string& name10)
{
    for (const auto& p : table)
        if (p.name == name10)
            return &p;
    return nullptr;
}

using Heading = std::vector<const char*>;
const Heading kUnknownPoint = {"", "下記の測点は、既知点・交点データのいずれに", "も該当しません。",
                               "又は、節点名が既知点名・交点名に使用されて", "います。", "", "  路線名  　　　 測点名"};
const Heading kRepeatedJunction = {"", "下記の交点は、交点データに重複しています。", "", "  交点名"};
const Heading kUnfinishedRoute = {"", "下記の路線は、終点までの観測データがありません。", "", "  路線名"};

// Appends to the same Result that CheckData fills, so errors stand among the route messages in the
// order they were found. Once flag_ is 1 it stays so.
class Check {
public:
    explicit Check(Result& r) : r_(r) {}

    void listError(const std::string& routeName, const std::string& name)
    {
        list(kUnknownPoint, "  " + routeName + "         " + name);
    }
    void listRepeatedJunction(const std::string& name) { list(kRepeatedJunction, "  " + name); }
    void listUnfinishedRoute(const std::string& routeName) { list(kUnfinishedRoute, "  " + routeName); }
    int flag_ = 0;

private:
    // Each kind of error under its heading, the list's title once above them all.
    void list(const Heading& heading, const std::string& line)
    {
        if (flag_ == 0)
            r_.lines.insert(r_.lines.end(), {"", "        **  データエラーリスト  **"});
        // Headings are told apart by address, so each kind needs its own constant. Two unknown
        // points, an unfinished route and another unknown point print three headings: the first
        // again after the second.
        if (heading_ != &heading)
            r_.lines.insert(r_.lines.end(), heading.begin(), heading.end());
        heading_ = &heading;
        r_.lines.push_back(line);
        flag_ = 1;
    }
    Result& r_;
    const Heading* heading_ = nullptr;
};

void finish(Result& r)
{
    // Indexed by the outcome, which must be settled and lie between 0 and 2 before this is called.
    static const char* const kOutcome[] = {" 観測データのチェックが正常終了しました。", " 観測データを再チェックしてください。",
                                           " プログラム開発管理者と相談してください。"};
    r.lines.insert(r.lines.end(), {"", kOutcome[r.outcome], ""});
}

}  // namespace

Result CheckData(const std::filesystem::path& siteFolder)
{
    Result r;
    LevelData data;
    try {
        data = readLevelData(siteFolder);
    } catch (const text::RuntimeError& e) {
        r.fault = e;
        r.outcome = 1;
        finish(r);
        return r;
    }
    r.workName = data.workName;
    r.lines.insert(r.lines.end(), {"", " " + data.workName, ""});

    // Mode 1 sums only the basic figures, mode 2 also counts the observers, and mode 3 adds the
    // variation to the reference date. The first known point's latitude alone decides for 2; a
    // reference date sets 3 in either case.
    int mode = 1;
    std::vector<Point> known, junctions;
    for (const auto& p : data.knownPoints) {
        // A hundred points are accepted. One more returns at once, before any summary is written;
        // the junctions below behave the same with 500.
        if (known.size() == 100) {
            r.lines.push_back(" 既知点データ Over Flow!!  Max= 100点");
            r.outcome = 2;
            finish(r);
            return r;
        }
        known.push_back({levelName10(p.name), p.height, levelLatitudeDegrees(p.latitude)});
    }
    if (!known.empty() && known.front().latitude > 0.000001)
        mode = 2;
    for (const auto& p : data.junctions) {
        if (junctions.size() == 500) {
            r.lines.push_back(" 交点データ Over Flow!!  Max= 500点");
            r.outcome = 2;
            finish(r);
            return r;
        }
        junctions.push_back({levelName10(p.name), p.height, levelLatitudeDegrees(p.latitude)});
    }
    if (data.referenceDate > 0.000001)
        mode = 3;

    std::vector<LevelRouteSummary> summaries;
    std::vector<std::string> observers;
    Check check(r);
    // A junction given twice would leave the second one out of every equation.
    for (const auto& name : repeatedLevelJunctions(data))
        check.listRepeatedJunction(name);
    try {
        size_t routeCount = 0;
        for (const auto& route : data.routes) {
            if (routeCount == 2000) {
                r.lines.push_back(" 観測データ Over Flow!! Max= 2000路線");
                r.outcome = 2;
                break;
            }
            ++routeCount;
            const std::string routeName = text::fun_Str_Format::Str_Format(route.name, 6, 0);
            const auto& rows = route.sections;
            if (!levelRouteComplete(route)) {
                check.listUnfinishedRoute(routeName);
                continue;
            }
            LevelRouteSummary s;
            s.route = routeName;
            s.start = levelName10(rows.front().pointName);
            s.end = levelName10(rows.back().pointName);
            // `running` is the height carried along the route. H0 and phi0 belong to the point
            // where the current ellipsoidal section began; S and n are the sum and number of the
            // heights reached since.
            double running = 0, H0 = 0, phi0 = 0, S = 0;
            int n = 0;
            // Known points take precedence over junctions. With an unknown start the walk goes on
            // from height 0 just to find further errors, as the route can no longer enter the
            // summary.
            if (const Point* p = find(known, s.start) ? find(known, s.start) : find(junctions, s.start)) {
                running = H0 = p->height;
                phi0 = p->latitude;
            } else {
                check.listError(routeName, rows.front().pointName);
            }
            bool overflow = false;
            // The last row supplies only the end point, so a route of n rows has n - 1 sections,
            // of which 200 are allowed.
            for (size_t k = 0; k + 1 < rows.size(); ++k) {
                if (k == 200) {
                    r.lines.push_back(" " + text::trimmed(routeName) + " 路線 観測データ鎖部数 Over Flow!!");
                    r.lines.push_back("                             Max= 200鎖部");
                    overflow = true;
                    break;
                }
                const auto& row = rows[k];
                // The rod correction takes the sign of the first height difference: 0.4 with dh1 =
                // -1.2 becomes -0.4 and adds -0.0004 to the sum. A dh1 of zero counts as negative.
                const double rod = row.dh1 >= 0.000001 ? row.rodCorr : -row.rodCorr;
                const double m = (row.dh1 + row.dh2) * 0.5;
                s.distance += row.distance;
                s.heightDifference += m;
                s.rodCorrection += rod * 0.001;
                running += m;
                S += running;
                n += 1;
                if (mode != 1) {
                    const std::string name = levelName10(row.observer);
                    bool seen = false;
                    for (const auto& o : observers)
                        seen = seen || o == name;
                    if (!seen) {
                        // Only distinct names count, so the 51st different observer is the one
                        // refused. The break leaves just the section loop; `overflow` then stops
                        // the routes.
                        if (observers.size() == 50) {
                            r.lines.push_back(" 観測者数 Over Flow!!  Max= 50名");
                            overflow = true;
                            break;
                        }
                        observers.push_back(name);
                    }
                }
                if (mode == 3) {
                    if (row.oldDate >= 0.000001) {
                        const double d1 = control::sub_date::DaysBetween(row.oldDate, row.obsDate);
                        const double d2 = control::sub_date::DaysBetween(row.obsDate, data.referenceDate);
                        // The change since the old levelling is carried on at the same rate: 0.002
                        // over d1 = 1000 days with d2 = 250 days to the reference date adds
                        // 0.0005. Equal dates make d1 zero and raise the fault caught below.
                        s.variation += text::checkedDiv((rod * 0.001 + m - row.oldDh) * d2, d1);
                    } else {
                        // Without an old date, oldDh is taken as the variation itself.
                        s.variation += row.oldDh;
                    }
                }
                const auto& next = rows[k + 1];
                const std::string nextName = levelName10(next.pointName);
                double phi = 0;
                // A next row without a distance is the end of the route. Any other point is
                // intermediate and may not bear the name of a known point or junction.
                const bool end = next.distance < 0.000001;
                if (!end) {
                    for (const auto& p : known)
                        if (p.name == nextName)
                            check.listError(routeName, next.pointName);
                    for (const auto& p : junctions)
                        if (p.name == nextName)
                            check.listError(routeName, next.pointName);
                    phi = levelLatitudeDegrees(next.latitude);
                    // Without a latitude no section can be closed here, so its height stays in S
                    // and n for the next point that has one.
                    if (phi < 0.000001)
                        continue;
                } else if (const Point* p = find(known, nextName) ? find(known, nextName) : find(junctions, nextName)) {
                    phi = p->latitude;
                } else {
                    check.listError(routeName, next.pointName);
                }
                // The divisor 57.29... turns the latitude difference into radians, and the last
                // factor is the mean height. From H0 = 100 over points at 102 and 104 it is (100 +
                // 206) / 3 = 102; with latitudes 35.00 and 35.01, e is about -0.00009.
                const double e = (phi0 - phi) * std::sin(calc::sub_Deg_Rad::Deg_Rad(phi + phi0)) * 0.00528 /
                                 57.2957795130823 * (H0 + S) / (n + 1);
                s.ellipsoidal += e;
                H0 = running;
                phi0 = phi;
                S = 0;
                n = 0;
            }
            if (overflow) {
                r.outcome = 2;
                break;
            }
            if (check.flag_ != 1) {
                summaries.push_back(s);
                r.lines.push_back(" " + routeName + " 路線 チェック終了");
            }
        }
        // Outcome 2 is kept when data errors were found as well.
        if (r.outcome == 0 && check.flag_ == 1)
            r.outcome = 1;
    } catch (const text::RuntimeError& e) {
        r.fault = e;
        r.outcome = 1;
    }
    // Runs after a fault or a passed limit too, with the routes gathered so far. A failure here
    // replaces an earlier fault.
    try {
        writeLevelSummary(siteFolder, summaries);
    } catch (const text::RuntimeError& e) {
        r.fault = e;
        r.outcome = 1;
        r.summaryFailed = true;
    }
    finish(r);
    return r;
}

}  // namespace zv::control::bas_Level_DataCheck
