/*
 * Carries heights along the listed routes, stores them for stations that lack one, and prints a
 * table for a route it completes. ApproximateHeights reads the routes, resets the stored heights
 * through RestoreTidiedHeights, and only then loads the records into a Records object, which keeps
 * memory and file in step. Routes are worked in file order and share these records, so a height
 * stored by one route can start or check a later one. Data errors come back in the Result with
 * AbortFlag 1, while a RuntimeError sets the flag and passes on to the caller.
 */
#include "bas_I_Koutei.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "control/observations/ApproximateCoordinates.h"
#include "control/observations/EarthConstants.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "TraverseRouteFile.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace zv::polywalk::bas_I_Koutei {

namespace {

// Counts sides, not printed lines: PrintStationRow puts out two lines a side. The closing row of
// the last station and the closure lines are not counted.
constexpr int kRowsPerPage = 19;

std::string F(double v, int w) { return calc::fun_Dbl_Format::Dbl_Format(v, w, 3); }
// Key of a direction: a to b and b to a give different keys. Both names go through Name10 so that
// names from the route file and from the records meet in the same form.
std::string key(const std::string& a, const std::string& b) { return control::Name10(a) + '\n' + control::Name10(b); }

// One side as seen from its near station: the vertical angle in degrees, the slope distance, the
// instrument height there and the target height at the far end.
struct Side {
    double alpha = 0, S = 0, i = 0, f = 0;
};

// The records by name, and writing a height into the records of a station that have none.
class Records {
public:
    explicit Records(const std::filesystem::path& folder) : folder_(folder) {
        // Without a record file the object stays empty, and the first route then stops because its
        // start station has no record.
        if (text::findFile(folder, control::kReducedObservationFile)) records_ = control::readReducedObservations(folder);
        if (static_cast<int>(records_.size()) > control::kMaxReducedObservations)
            throw text::limitReached(std::string(control::kReducedObservationFile) + " の観測のレコードは " +
                                         std::to_string(control::kMaxReducedObservations) + " まで",
                                     std::to_string(records_.size()) + " レコードあります");
        for (size_t k = 0; k < records_.size(); ++k) {
            const auto& r = records_[k];
            byStation_[control::Name10(r.StationName)].push_back(k);
            // emplace does not replace an existing entry, so of a direction measured repeatedly
            // the first record counts. Records without a distance are left out, which lets the
            // caller fall back on the opposite direction.
            if (r.SlopeDistance > 0.0001) measured_.emplace(key(r.StationName, r.SightedName), k);
        }
    }
    // The stored height of the station's first record; none when it has no record.
    std::optional<double> height(const std::string& station) const {
        const auto it = byStation_.find(control::Name10(station));
        if (it == byStation_.end()) return std::nullopt;
        // A station with records but no height yet gives 0 here, not nullopt; nullopt means only
        // that the station has no record.
        return records_[it->second.front()].StationH;
    }
    // The first record from `a` to `b` with a measured distance.
    const control::ReducedObservation* measured(const std::string& a, const std::string& b) const {
        const auto it = measured_.find(key(a, b));
        // The pointer leads into records_, which is not resized after the constructor, so it stays
        // valid while the object lives.
        return it == measured_.end() ? nullptr : &records_[it->second];
    }
    // Fills only the records of the station whose height is still zero, so known heights and those
    // stored by earlier routes are kept. A station without records is passed over silently.
    void storeMissing(const std::string& station, double H) {
        const auto it = byStation_.find(control::Name10(station));
        if (it == byStation_.end()) return;
        for (size_t k : it->second) {
            if (std::fabs(records_[k].StationH) >= 0.0001) continue;
            records_[k].StationH = H;
            // Record numbers in the file start at 1, the vector's at 0. Writing at once means that
            // a stop further on leaves the heights stored so far in the file.
            control::writeReducedObservation(folder_, static_cast<int>(k) + 1, records_[k]);
        }
    }

private:
    std::filesystem::path folder_;
    std::vector<control::ReducedObservation> records_;
    std::unordered_map<std::string, std::vector<size_t>> byStation_;
    std::unordered_map<std::string, size_t> measured_;   // first measured record of a direction
};

void PrintRouteHeader(text::TextWriter& out, int routeNo, const std::string& start, const std::string& end) {
    site::sub_PageSokutiPrint::PageSokutiPrint(out);
    out.line(text::Space(46) + "トラバース測量 概算標高の計算");
    out.line();
    out.line(text::Space(20) + "路線番号" + text::padLeft(std::to_string(routeNo), 4) + "   ( " + control::Name10(start) + " ) ――→ ( " +
             control::Name10(end) + " )");
    out.line();
    out.line(text::Space(20) + "測\u3000点        高 低 角        斜距離        器械高        目標高          概算標高");
    out.line(text::Space(36) + "° ′ ″        m             m             m                 m");
}

void PrintStationRow(text::TextWriter& out, const std::string& name, const Side& s, double H) {
    out.line(text::Space(20) + control::Name10(name) + text::Space(3) + calc::sub_Str_Koudo::Str_Koudo(s.alpha) + text::Space(4) + F(s.S, 10) + text::Space(4) +
             F(s.i, 10) + text::Space(4) + F(s.f, 10) + text::Space(4) + F(H, 14));
    out.line();
}

std::vector<std::string> errorHead() { return {"", "  ** データエラー **", ""}; }

}  // namespace

double NextHeight(double H, double alphaDegrees, double S, double i, double f) {
    // The last term allows for earth curvature and refraction. From H = 100 with 1 degree, S =
    // 1000, i = 1.5 and f = 1.2: 100 + 17.452 + 1.5 - 1.2 + 0.068 = 117.820.
    return text::checked(H + S * std::sin(calc::sub_Deg_Rad::Deg_Rad(alphaDegrees)) + i - f +
                   S * S * (1 - control::kRefraction) / (2 * control::kEarthRadius));
}

void RestoreTidiedHeights(const std::filesystem::path& siteFolder) {
    if (!text::findFile(siteFolder, control::kKnownPointDataFile) || !text::findFile(siteFolder, control::kReducedObservationFile))
        return;
    const auto rows = control::readKnownPointRows(siteFolder);
    auto records = control::readReducedObservations(siteFolder);
    // Starts from 0 for every record, so any height not confirmed by a known point is wiped.
    // Heights left from an earlier run would otherwise count as present, and storeMissing would
    // not replace them.
    std::vector<double> heights(records.size(), 0.0);
    std::unordered_map<std::string, std::vector<size_t>> byStation;
    for (size_t k = 0; k < records.size(); ++k)
        if (records[k].Mark != "*") byStation[text::trimmed(records[k].StationName)].push_back(k);
    const size_t loaded = std::min(rows.size(), static_cast<size_t>(control::kMaxKnownPoints));
    for (size_t p = 0; p < loaded; ++p) {
        const auto it = byStation.find(text::trimmed(rows[p].name));
        if (it == byStation.end()) continue;
        // If a name occurs in several known-point rows, the last of the loaded rows wins.
        for (size_t k : it->second) heights[k] = rows[p].H;
    }
    bool changed = false;
    for (size_t k = 0; k < records.size(); ++k) {
        // Compared exactly, without a tolerance, so that even a tiny difference is reset and an
        // unchanged file is not rewritten.
        if (records[k].StationH == heights[k]) continue;
        records[k].StationH = heights[k];
        changed = true;
    }
    if (changed) control::writeReducedObservations(siteFolder, records);
}

Result ApproximateHeights(const std::filesystem::path& siteFolder) {
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    Result result;
    // Records a data error but does not leave the loop: each caller has to break itself, and may
    // add further list lines after the call.
    auto stop = [&](std::vector<std::string> lines, std::string box) {
        for (auto& l : lines) result.list.push_back(std::move(l));
        result.box = std::move(box);
        g.AbortFlag = 1;
    };
    try {
        // Read first, so that a missing or damaged route file throws before the records or the
        // report are touched.
        const auto routes = readTraverseRoutes(siteFolder / kHeightRouteFile);
        // Has to come before the Records object is built, since that reads the file in its
        // constructor and would otherwise work on the old heights.
        RestoreTidiedHeights(siteFolder);
        text::TextWriter out(siteFolder / kReportFile);
        out.line();
        Records records(siteFolder);
        result.list = {"", " 概算標高の計算 結果", "", " 路線番号    閉合差    トラバースの型", "               m"};

        for (size_t k = 0; k < routes.size() && !result.box; ++k) {
            const TraverseRoute& route = routes[k];
            const std::string no = std::to_string(route.number);
            const std::string dataError = "点検路線  " + no + "  データエラー  計算結果を参照してください。";
            if (static_cast<int>(k) >= kMaxRoutes) {
                stop({"", "  ** データエラー **", "", " DATA OVER FLOW  路線数  MAX = 900 路線", "", " プログラム管理者と相談してください。"},
                     "DATA OVER FLOW  路線数 MAX = 900 路線  データエラー 計算結果を参照してください。");
                break;
            }
            // A route without stations is looked up under an empty name, which avoids calling
            // front() on an empty vector.
            const std::string start = route.stations.empty() ? std::string() : route.stations.front();
            const auto startH = records.height(start);
            if (!startH) {
                auto lines = errorHead();
                lines.push_back(" 路線番号 " + no + " の測点名[ " + text::trimmed(start) + " ]は観測 DATA に");
                lines.push_back(text::Space(33) + "有りません");
                stop(lines, dataError);
                result.list.push_back("");
                result.list.push_back(" [点検計算データ]を再チェックしてください。");
                break;
            }
            std::vector<Side> sides;
            // Holds one entry more than sides: heights[n] belongs to station n, and sides[n] leads
            // from it to station n + 1.
            std::vector<double> heights = {*startH};
            double sumS = 0;
            for (size_t n = 0; n + 1 < route.stations.size(); ++n) {
                // n = 100 is the 101st side. The heights of the stations passed before it are
                // already stored by then.
                if (static_cast<int>(n) + 1 > kMaxSides) {
                    stop({}, "路線番号 " + no + "DATA OVER FLOW  路線の辺数 MAX = 100辺");
                    break;
                }
                const std::string& cur = route.stations[n];
                const std::string& next = route.stations[n + 1];
                Side s;
                // The forward measurement is preferred; the opposite record is looked up only when
                // there is none.
                if (const auto* fwd = records.measured(cur, next)) {
                    s = {calc::sub_Hr::Hr(fwd->VerticalAngle).degrees, fwd->SlopeDistance, fwd->InstrumentHeight,
                         fwd->TargetHeight};
                } else if (const auto* rev = records.measured(next, cur)) {
                    // Seen from the far end: the angle turns over, the two heights change roles.
                    s = {-calc::sub_Hr::Hr(rev->VerticalAngle).degrees, rev->SlopeDistance, rev->TargetHeight,
                         rev->InstrumentHeight};
                } else {
                    auto lines = errorHead();
                    lines.push_back(" 路線番号 " + no + " の測点名 " + text::trimmed(cur) + " 視準点名 " + text::trimmed(next) +
                                    " は、");
                    lines.push_back(" 観測距離が有りません");
                    stop(lines, dataError);
                    result.list.push_back("");
                    result.list.push_back(" [点検計算データ]を再チェックしてください。");
                    break;
                }
                const double H = NextHeight(heights.back(), s.alpha, s.S, s.i, s.f);
                sides.push_back(s);
                heights.push_back(H);
                sumS += s.S;
                // The last station is left out. Storing its carried height here would make a
                // missing height look like a reference, and the closure would come out as 0. With
                // 4 stations, n = 0 and 1 store the second and third.
                if (n + 2 < route.stations.size()) records.storeMissing(next, H);
            }
            // The breaks in the side loop leave only that loop; this one ends the run before an
            // incomplete route is printed.
            if (result.box) break;

            const std::string last = route.stations.empty() ? std::string() : route.stations.back();
            // A route ending on a known height needs that height to compare with.
            std::optional<double> reference = records.height(last);
            if (route.type >= 1 && route.type <= 4 && !reference) {
                auto lines = errorHead();
                lines.push_back(" 路線番号 " + no + " の測点名[ " + text::trimmed(last) + " ]は観測 DATA に");
                lines.push_back(text::Space(33) + "有りません");
                stop(lines, dataError);
                result.list.push_back("");
                result.list.push_back(" [点検計算データ]を再チェックしてください。");
                break;
            }

            PrintRouteHeader(out, route.number, start, last);
            int rows = 0;
            for (size_t n = 0; n < sides.size(); ++n) {
                // The 20th side starts a new page with the header repeated and counts as its first
                // row, so 40 sides are split into 19, 19 and 2.
                if (++rows > kRowsPerPage) {
                    out.line("\f");
                    PrintRouteHeader(out, route.number, start, last);
                    rows = 1;
                }
                PrintStationRow(out, route.stations[n], sides[n], heights[n]);
            }
            out.line(text::Space(20) + control::Name10(last) + text::Space(58) + F(heights.back(), 14));
            out.line();
            const std::string rno = "   " + text::padLeft(no, 4);
            if (route.type >= 1 && route.type <= 4) {
                // Carried height minus stored height: 125.340 carried against 125.328 stored gives
                // 0.012.
                const double closure = heights.back() - *reference;
                out.line();
                out.line(text::Space(41) + "ΣS =" + F(sumS, 10) + text::Space(25) + "成果表  H =" + F(*reference, 10));
                out.line(text::Space(80) + "-----------------------");
                out.line(text::Space(81) + "閉合差    =" + F(closure, 10));
                if (route.type == 1) result.list.push_back(rno + "  " + F(closure, 10) + "    結合トラバース");
                if (route.type == 4) result.list.push_back(rno + "  " + F(closure, 10) + "    閉合トラバース");
            } else {
                if (route.type == 5) result.list.push_back(rno + "        ---     開放トラバース");
                if (route.type == 6) result.list.push_back(rno + "        ---     放射トラバース");
                // These types have no height to compare with, so the carried one is stored for the
                // last station if it lacks one.
                records.storeMissing(last, heights.back());
            }
            out.line("\f");
        }
        // Also reached after a data error, so the report is closed with the tables of the routes
        // completed before it.
        out.close();
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        throw;
    }
    return result;
}

}  // namespace zv::polywalk::bas_I_Koutei
