/*
 * Checks survey traverse routes: it computes each route's coordinates from observed angles and
 * distances and compares the result at the end with the known position, and with the known
 * direction where there is one. PositionCheck builds a Check, whose run() loads the observations,
 * then for each route calls readRoute, a traverse and close in turn. Coordinates and directions
 * computed by one route go back into the records in memory, so a later route can start or end on
 * them and the order of routes matters. Files are replaced only in finish(), once every route has
 * gone through.
 */
#include "control/checks/bas_T_Suihei.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/CountLimits.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteFiles.h"
#include "control/files/StepFlags.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

namespace zv::control::bas_T_Suihei {

namespace {

constexpr int kMaxRecords = 30000;
constexpr int kMaxKnownPoints = 102;
constexpr int kMaxNewPoints = 30000;
constexpr int kMaxRows = 100;        // rows after the first two of a route
// In metres. A plane distance below one millimetre counts as not measured, which sends the reader
// to the reverse sight and, failing that, to a data error.
constexpr double kNoDistance = 0.001;

const Grade kGrades[] = {
    {1, " １級基準点測量", "１", 5, 8, 100, 20, 10},
    {2, " ２級基準点測量", "２", 7, 10, 100, 30, 15},
    {3, " ３級基準点測量", "３", 10, 20, 150, 50, 25},
    {4, " ４級基準点測量", "４", 20, 50, 150, 100, 50},
    {20, " 地籍図根三角測量", "地籍", 10, 15, 100, 100, 100},
    {21, " 甲１地籍図根多角測量", "甲１", 10, 15, 20, 4, 4},
    {22, " 甲２地籍図根多角測量", "甲２", 15, 20, 50, 6, 6},
    {23, " 甲３地籍図根多角測量", "甲３", 20, 30, 50, 10, 10},
    {24, " 乙１地籍図根多角測量", "乙１", 20, 45, 60, 15, 15},
    {25, " 乙２地籍図根多角測量", "乙２", 40, 55, 100, 20, 20},
    {26, " 乙３地籍図根多角測量", "乙３", 40, 65, 120, 25, 25},
};
// Stands in for a code that is not in the table, so grade_ never needs a null test. Its zeros make
// both tolerances 0, and as passes() wants the position closure strictly below its tolerance, no
// route passes under it.
const Grade kNoGrade{0, "", "", 0, 0, 0, 0, 0};

bool cadastral(int code) { return code >= 5; }

std::string F(double v, int w, int d = 3) { return calc::fun_Dbl_Format::Dbl_Format(v, w, d); }
std::string r(const std::string& s, int w) { return text::padLeft(s, w); }
std::string r(long long n, int w) { return text::padLeft(std::to_string(n), w); }
std::string angle10(double degrees) { return calc::sub_Str_Hms::Str_Hms(degrees); }
double hr(double packed) { return calc::sub_Hr::Hr(packed).degrees; }
// Adds or removes one turn at most, so the input must lie between -360 and 720. The order of the
// two tests matters: a tiny negative value plus 360 can round to exactly 360, which the second
// test then brings to 0.
double norm(double d) {
    if (d < 0) d += 360;
    if (d >= 360) d -= 360;
    return d;
}
double rad(double d) { return calc::sub_Deg_Rad::Deg_Rad(d); }

std::string dms(double degrees) { return calc::sub_Str_Hms::Str_Hms2(degrees); }
std::string signedDms(double degrees) { return calc::sub_Str_Hms::Str_Hms2Signed(degrees); }

// One station of a route: the angle at it (packed, whole seconds), the leg to the next
// point, and the next point's name (kept for the message of a leg without a distance).
struct Station {
    std::string name, next;
    // At the first station of a NoDirection route and at an end row there is no pair of sights to
    // subtract, and the angle stays 0.
    double angle = 0;
    double distance = 0;
    // False makes checkDistances stop the route, but only if the traverse uses this leg. End rows
    // carry true because no leg leaves them.
    bool hasDistance = true;
};

struct Route {
    int number = 0;
    std::string numberText;  // 4 columns
    // Starts as the type entered, but readRoute may change it when the route turns out to end
    // where it began. Everything after readRoute must go by this value, not by the entered one.
    int type = 0;
    std::string K0, A, B, K1;    // K0/K1 the orientation points (types 1 to 3)
    // Taken from the record of the sight A to K0. Angles at the stations are added to it, so it
    // has to be unpacked with hr() first.
    double startDirection = 0;   // packed: A -> K0
    double XA = 0, YA = 0;
    double closingDirection = 0; // packed: B -> K1
    double XB = 0, YB = 0;       // known end (types 1 to 4)
    std::vector<Station> stations;  // A ... B (types 1 to 4), A ... last (type 0)
};

// A fault in the entered route or its observations, as ready lines for the result list. It is
// returned, not thrown: an empty optional means the route can be computed, while file faults and
// exceeded limits travel as RuntimeError.
struct DataError {
    std::vector<std::string> lines;
};

// Holds the state of a single run. load() appends to its vectors and the flags are never reset, so
// an object serves for one call of run().
class Check {
public:
    Check(const std::filesystem::path& site, std::vector<std::string>& list) : site_(site), list_(list) {}
    // Returns nothing when every route went through, or the message for the user when a data error
    // stopped the run. RuntimeErrors are passed on to the caller after finish() has been tried.
    std::optional<std::string> run();

private:
    void load();
    int findSight(const std::string& from, const std::string& to) const;
    int findStation(const std::string& name) const;
    // Each part is unpacked to decimal degrees before the sum, since packed degrees, minutes and
    // seconds do not add as plain numbers. The sum is not brought into one turn here; readStations
    // does that with the difference.
    double reading(const ReducedObservation& r) const {
        return hr(r.HorizontalAngle) + hr(r.StationEccentricCorrection) + hr(r.SightedEccentricCorrection);
    }
    std::optional<DataError> readRoute(const CheckRoute& entered, Route& route);
    std::optional<DataError> readStations(Route& route, const std::vector<std::string>& rows, size_t first,
                                          std::string previous, std::string current);
    std::optional<DataError> closingStation(Route& route, const std::string& B);
    std::optional<DataError> checkDistances(const Route& route, size_t usedLegs);
    DataError missingSight(const Route& route, const std::string& S, const std::string& P) const;
    DataError missingStation(const Route& route, const std::string& S) const;
    DataError missingDistance(const Route& route, const std::string& S, const std::string& P) const;

    void traverse(Route& route);
    void orientedTraverse(Route& route);
    void close(const Route& route, double X, double Y, double T, double sumS);

    void out(const std::string& s = {}) { report_->line(s); }
    void formFeed() { out("\f"); }
    std::string title() const;
    void printRouteHeader(const Route& route);
    void printColumnHeader();
    std::pair<std::string, std::string> formatPointXY(const std::string& name, double X, double Y);
    void storeApproxPoint(const std::string& current, const std::string& next, double X, double Y, double T);
    std::string lengthLine(double sumS) const { return text::Space(52) + "ΣS = " + F(sumS, 10); }
    void finish();

    std::filesystem::path site_;
    std::vector<std::string>& list_;
    int gradeCode_ = 0;
    bool routesRead_ = false;  // the route file was read: its grade is the run's
    const Grade* grade_ = &kNoGrade;
    std::vector<ReducedObservation> records_;
    // Both run parallel to records_, index for index, so that the searches need not format the
    // names again.
    std::vector<std::string> stations_, sights_;  // 10-column names
    // One flag per record, parallel to records_. A set flag means the coordinates, or the
    // direction angle, are settled and storeApproxPoint must leave them alone.
    std::vector<char> xyStored_, dirStored_;
    std::vector<std::string> newPoints_;           // 10-column names, printed ones asterisked
    std::vector<std::string> computed_;            // new points in the order first printed
    // Stays null until the input has been read, which is how finish() knows whether there is a
    // report to discard.
    std::unique_ptr<text::TextWriter> report_;
    bool footnote_ = false;
    int oldRegulation_ = 0;
    bool opened_ = false;
    // Set just before run() calls finish(), so that a fault thrown inside finish() does not lead
    // to a second call from the handler.
    bool finished_ = false;
    // What the run writes besides its report, held until it went through: the
    // accuracy-control records and the observation records given coordinates or a
    // direction angle.
    std::string accuracyBytes_;
    bool accuracyStored_ = false;
    // Indices into records_. A record can appear twice, once for its coordinates and once for its
    // direction angle.
    std::vector<size_t> changed_;
};

void Check::load() {
    records_ = readReducedObservations(site_);
    requireCount(records_.size(), kMaxRecords, reducedRecords(), "件");
    for (const auto& rec : records_) {
        stations_.push_back(Name10(rec.StationName));
        sights_.push_back(Name10(rec.SightedName));
    }
    // Sized here, after the records are in, because the loop over the known points below sets
    // flags by record index.
    xyStored_.assign(records_.size(), 0);
    dirStored_.assign(records_.size(), 0);
    const auto known = readKnownPointRows(site_);
    requireCount(known.size(), kMaxKnownPoints, knownPoints(), "点");
    // Known coordinates are never overwritten by computed ones.
    for (const auto& k : known) {
        const std::string n = Name10(text::trimmed(k.name));
        // Goes through all records without stopping at the first match, since a station has one
        // record for each point sighted from it and each of them carries the station's
        // coordinates.
        for (size_t i = 0; i < stations_.size(); ++i)
            if (stations_[i] == n) xyStored_[i] = 1;
    }
    for (const std::string& name : readNewPointList(site_)) {
        // Tested before the name is added, so a list of exactly kMaxNewPoints names is accepted
        // and the next one raises the error.
        if (static_cast<int>(newPoints_.size()) >= kMaxNewPoints) throw countLimit(newPoints(), kMaxNewPoints, "点");
        newPoints_.push_back(Name10(name));
    }
}

// Gives the index of the first record of the sight, so with duplicate records the earliest wins,
// or -1 when there is none. Both names are brought to the 10-column form first, which lets callers
// pass them padded or not. The direction matters: A to B and B to A are different records.
int Check::findSight(const std::string& from, const std::string& to) const {
    const std::string a = Name10(from), b = Name10(to);
    for (size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i] == a && sights_[i] == b) return static_cast<int>(i);
    return -1;
}

int Check::findStation(const std::string& name) const {
    const std::string n = Name10(name);
    for (size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i] == n) return static_cast<int>(i);
    return -1;
}

DataError Check::missingSight(const Route& route, const std::string& S, const std::string& P) const {
    const std::string no = std::to_string(route.number);
    return {{"", "  ** データエラー **", "", " 点検路線 " + no + " の測点名[ " + text::trimmed(S) + " ]",
             "                    視準点名[ " + text::trimmed(P) + " ]", " は、観測データに有りません。"}};
}

DataError Check::missingStation(const Route& route, const std::string& S) const {
    const std::string no = std::to_string(route.number);
    return {{"", "  ** データエラー **", "", " 点検路線 " + no + " の測点名[ " + text::trimmed(S) + " ]",
             " は、観測データに有りません。"}};
}

DataError Check::missingDistance(const Route& route, const std::string& S, const std::string& P) const {
    const std::string no = std::to_string(route.number);
    return {{"", "  ** データエラー **", "", " 点検路線 " + no + " の測点名[ " + text::trimmed(S) + " ]",
             "                    視準点名[ " + text::trimmed(P) + " ]", " は、観測距離が有りません。"}};
}

// The stations from `current` on: for each, the angle between the previous and the next
// point and the leg to the next point, until the first empty row.
std::optional<DataError> Check::readStations(Route& route, const std::vector<std::string>& rows, size_t first,
                                             std::string previous, std::string current) {
    // For the rows K0, A, P, B, K1 the call starts with first = 2, previous = K0 and current = A.
    // It yields A (next P), P (next B), B (next K1) and at last K1 as the end row with no next
    // point. Callers drop or keep that last entry according to the route type, so at least one
    // station is appended on success.
    for (size_t k = first;; ++k) {
        if (k >= rows.size()) {
            // The end row: the last point read closes the rows.
            route.stations.push_back({current, {}, 0, 0, true});
            return std::nullopt;
        }
        const std::string next = rows[k];
        // Both sights have to exist at the current station, because the angle there is the
        // difference of their two readings.
        const int back = findSight(current, previous);
        if (back < 0) return missingSight(route, current, previous);
        const int fwd = findSight(current, next);
        if (fwd < 0) return missingSight(route, current, next);
        const ReducedObservation& f = records_[static_cast<size_t>(fwd)];
        double distance = f.PlaneDistance;
        // The leg may have been measured from its other end only. Without a reverse record the
        // short distance stays, and the leg is marked as having none.
        if (distance < kNoDistance) {
            const int rev = findSight(next, current);
            if (rev >= 0) distance = records_[static_cast<size_t>(rev)].PlaneDistance;
        }
        // Forward minus back reading gives the clockwise angle from the previous to the next
        // point. With 350 degrees back and 20 forward the difference is -330, which norm turns
        // into 30.
        const double angle = calc::sub_Hms::PackWholeSeconds(norm(reading(f) - reading(records_[static_cast<size_t>(back)])));
        route.stations.push_back({current, next, angle, distance, distance >= kNoDistance});
        previous = current;
        current = next;
    }
}

// A leg the traverse uses without a distance in either direction is a data error: a leg
// of about nothing would close the route on a wrong position without a word.
std::optional<DataError> Check::checkDistances(const Route& route, size_t usedLegs) {
    for (size_t k = 0; k < usedLegs && k < route.stations.size(); ++k)
        if (!route.stations[k].hasDistance) return missingDistance(route, route.stations[k].name, route.stations[k].next);
    return std::nullopt;
}

// Takes the coordinates from the first record at B, whichever point it sights. Since records_ also
// holds what earlier routes stored, B may be a point computed earlier in the run.
std::optional<DataError> Check::closingStation(Route& route, const std::string& B) {
    const int at = findStation(B);
    if (at < 0) return missingStation(route, B);
    route.XB = records_[static_cast<size_t>(at)].StationX;
    route.YB = records_[static_cast<size_t>(at)].StationY;
    return std::nullopt;
}

std::optional<DataError> Check::readRoute(const CheckRoute& entered, Route& route) {
    const auto& rows = entered.points;
    // The limit is 102 rows, or 103 for a NoDirection route. The type must therefore be set in
    // route before this call, as run() does.
    if (const int limit = kMaxRows + 2 + (route.type == NoDirection ? 1 : 0); static_cast<int>(rows.size()) > limit)
        throw text::limitReached("1 路線の点は " + std::to_string(limit) + " 点まで",
                                 "路線 " + std::to_string(entered.number) + " に " + std::to_string(rows.size()) + " 点あります");
    // Rows past the end read as empty names, so a route that is too short never indexes beyond the
    // vector.
    auto row = [&](size_t k) { return k < rows.size() ? rows[k] : std::string(); };
    // Such a route has no orientation point: its rows run A, P1 and so on up to B. The first leg
    // is read here because A has no back sight, and readStations takes over from P1 with A as its
    // previous point.
    if (route.type == NoDirection) {
        route.A = row(0);
        const std::string P1 = row(1);
        const int ap = findSight(route.A, P1);
        if (ap < 0) return missingSight(route, route.A, P1);
        route.XA = records_[static_cast<size_t>(ap)].StationX;
        route.YA = records_[static_cast<size_t>(ap)].StationY;
        double distance = records_[static_cast<size_t>(ap)].PlaneDistance;
        if (distance < kNoDistance) {
            const std::string a = Name10(route.A), p = Name10(P1);
            // Searches the reverse sights one by one, passing over duplicates without a distance
            // until one has it, unlike findSight, which stops at the first record.
            for (size_t i = 0; i < records_.size(); ++i)
                if (stations_[i] == p && sights_[i] == a && records_[i].PlaneDistance > kNoDistance) {
                    distance = records_[i].PlaneDistance;
                    break;
                }
        }
        route.stations.push_back({route.A, P1, 0, distance, distance >= kNoDistance});
        if (auto e = readStations(route, rows, 2, route.A, P1)) return e;
        // The last point read is B; the stations run from A to the point before it.
        route.B = route.stations.back().name;
        // Without B in the list every remaining station has a leg leaving it, so the number of
        // stations equals the number of legs. orientedTraverse and close() count on that.
        route.stations.pop_back();
        if (auto e = closingStation(route, route.B)) return e;
        return checkDistances(route, route.stations.size());
    }

    route.K0 = row(0);
    route.A = row(1);
    const int ak = findSight(route.A, route.K0);
    if (ak < 0) return missingSight(route, route.A, route.K0);
    const ReducedObservation& start = records_[static_cast<size_t>(ak)];
    // Read at the time this route's turn comes, so the direction and the start coordinates below
    // include whatever earlier routes stored for these records.
    route.startDirection = start.DirectionAngle;
    route.XA = start.StationX;
    route.YA = start.StationY;
    // A lone start makes B equal to A further down, which turns an Open route into OneDirection. A
    // Tied or Closed route is refused because it lacks its end rows.
    if (rows.size() < 3) {
        // Only the orientation point and the start: the start is the whole route.
        route.stations.push_back({route.A, {}, 0, 0, true});
    } else if (auto e = readStations(route, rows, 2, route.K0, route.A)) {
        return e;
    }
    if (route.type == Tied || route.type == Closed) {
        // The last row is the closing orientation point K1, the one before it the end B.
        route.stations.pop_back();
        // Needs the four rows K0, A, B and K1 at least. The test also keeps back() below from
        // being called on an empty list.
        if (route.stations.size() < 2) return missingSight(route, route.A, row(2));
        route.K1 = route.stations.back().next;
        route.B = route.stations.back().name;
        const int bk = findSight(route.B, route.K1);
        if (bk < 0) return missingSight(route, route.B, route.K1);
        route.closingDirection = records_[static_cast<size_t>(bk)].DirectionAngle;
        route.XB = records_[static_cast<size_t>(bk)].StationX;
        route.YB = records_[static_cast<size_t>(bk)].StationY;
    } else {
        route.B = route.stations.back().name;
    }
    // Has to come after B is known and before the closing coordinates are fetched, because the
    // type settled here decides whether they are needed.
    if (route.B == route.A) {
        // The change to Closed matters for the result: tolerancesOf drops the constant parts and
        // uses the loop factor for such a route.
        if (route.type == Tied) {
            route.type = Closed;
        } else if (route.type != Closed) {
            // An open or one-sided route back to its start closes on the start's known
            // position; its direction cannot be closed without the orientation row.
            route.type = OneDirection;
        }
    } else if (route.type == Closed) {
        const std::string no = std::to_string(route.number);
        return DataError{{"", "  ** データエラー **", "", " 点検路線 " + no + " は「閉合路線」ではありません。"}};
    }
    // Tied and Closed routes already have the end position from the record B to K1. An Open route
    // has none and is never passed to close().
    if (route.type == OneDirection)
        if (auto e = closingStation(route, route.B)) return e;
    // The legs the traverse uses: all but the one from the last station.
    return checkDistances(route, route.stations.size() - 1);
}

std::string Check::title() const {
    // Code 20 is tested first because the next condition would match it as well and give it the
    // title of the traverse grades.
    if (gradeCode_ == 20) return text::Space(42) + "地籍" + "図根三角測量  水平位置の点検計算";
    if (gradeCode_ >= 5) return text::Space(40) + grade_->label + "地籍図根多角測量  水平位置の点検計算";
    return text::Space(44) + grade_->label + "級基準点測量 水平位置の点検計算";
}

void Check::printRouteHeader(const Route& route) {
    site::sub_PageSokutiPrint::PageSokutiPrint(*report_);
    out(title());
    out();
    out(text::Space(20) + "点検路線" + route.numberText + "   ( " + Name10(route.A) + " ) ――→ ( " + Name10(route.B) + " )");
}

void Check::printColumnHeader() {
    out();
    out("                    測  点        観 測 角      方 向 角      距  離          Ｘ座標           Ｙ座標");
    out("                                    ° ′ ″      ° ′ ″      m                m                m");
}

// The coordinate texts of a station: a new point met for the first time in the run is
// bracketed (its stored coordinates come from here) and joins the computed list.
std::pair<std::string, std::string> Check::formatPointXY(const std::string& name, double X, double Y) {
    // Called once for each printed row, since it has a lasting effect: the asterisks written over
    // the name keep it from matching again, so later rows and routes print the point without
    // brackets. A trial pass must not call it.
    const std::string n = Name10(name);
    for (auto& p : newPoints_)
        if (p == n) {
            p = std::string(10, '*');
            computed_.push_back(text::trimmed(name));
            return {"(" + F(X, 12) + ")", "(" + F(Y, 12) + ")"};
        }
    // The two spaces take the place of the brackets, so both forms have the same width and the
    // columns stay aligned.
    return {" " + F(X, 12) + " ", " " + F(Y, 12) + " "};
}

// The first route that computes a point or a leg fixes what is stored for it.
void Check::storeApproxPoint(const std::string& current, const std::string& next, double X, double Y, double T) {
    // Call it with T as the forward direction of the leg, before the half turn to the next
    // station, and with X and Y of the current point, not of the next one.
    const std::string c = Name10(current), n = Name10(next);
    for (size_t i = 0; i < records_.size(); ++i) {
        if (stations_[i] != c || xyStored_[i]) continue;
        // Every record at this station not yet settled receives the position, rounded to the
        // millimetre. Known points were flagged in load() and are skipped.
        records_[i].StationX = calc::sub_Marume::Marume(X, 3);
        records_[i].StationY = calc::sub_Marume::Marume(Y, 3);
        xyStored_[i] = 1;
        changed_.push_back(i);
    }
    // The last point of an Open route has a position but no leg, so there is no direction to
    // store.
    if (text::trimmed(next).empty()) return;
    const double packed = calc::sub_Hms::PackWholeSeconds(T);
    // A half turn changes only whole degrees, so it can be added to the packed value directly: 200
    // becomes 380 and then 20.
    double reverse = packed + 180;
    if (reverse >= 360) reverse -= 360;
    for (size_t i = 0; i < records_.size(); ++i) {
        if (dirStored_[i]) continue;
        // Both directions of the leg are settled together, the reverse sight with the opposite
        // direction, so a later route running the other way finds its values already stored.
        if (stations_[i] == c && sights_[i] == n)
            records_[i].DirectionAngle = packed;
        else if (stations_[i] == n && sights_[i] == c)
            records_[i].DirectionAngle = reverse;
        else
            continue;
        dirStored_[i] = 1;
        changed_.push_back(i);
    }
}

// A route tied at its start (types 0 to 3).
void Check::traverse(Route& route) {
    printRouteHeader(route);
    printColumnHeader();
    const auto& st = route.stations;
    const size_t n = st.size();
    int lines = 1;
    double sumS = 0;
    double T = hr(route.startDirection);
    double X = route.XA, Y = route.YA;
    // With an angle at A the orientation point gets a row of its own, which the row count has to
    // include. With no angle, K0 lies in the direction of the first leg and the row is left out.
    if (hr(st[0].angle) > 0.00001) {
        out(text::Space(22) + Name10(route.K0) + text::Space(14) + angle10(T));
        out();
        lines = 2;
    }
    for (size_t k = 0; k < n; ++k) {
        const Station& s = st[k];
        const double beta = hr(s.angle);
        // On entry T points from this station back to the previous point, or to K0 at the start,
        // and adding the clockwise angle gives the forward direction. With 30 degrees to K0 and an
        // angle of 100 the first leg runs at 130; at the next station T is 310, and an angle of 90
        // gives 400, so 40.
        T = norm(T + beta);
        // Leaves the loop with X and Y at the computed end and, for Tied and Closed routes, T as
        // the computed direction from B to K1. An Open route goes on, because its last point still
        // has to be printed and stored.
        if (route.type != Open && k + 1 == n) break;  // the end known point
        // X is the axis of direction 0 and Y that of 90 degrees, hence the cosine for X and the
        // sine for Y.
        const double Xn = X + s.distance * std::cos(rad(T));
        const double Yn = Y + s.distance * std::sin(rad(T));
        sumS += s.distance;
        if (lines > 17) {
            formFeed();
            printRouteHeader(route);
            printColumnHeader();
            lines = 1;
        }
        const auto [xt, yt] = formatPointXY(s.name, X, Y);
        if (route.type == Open && k + 1 == n) {
            out(text::Space(20) + Name10(s.name) + text::Space(42) + xt + text::Space(3) + yt);
            storeApproxPoint(s.name, {}, X, Y, T);
            break;
        }
        if (beta > 0.00001)
            out(text::Space(20) + Name10(s.name) + text::Space(2) + angle10(beta) + text::Space(4) + angle10(T) + F(s.distance, 12) + text::Space(4) + xt +
                text::Space(3) + yt);
        else
            out(text::Space(20) + Name10(s.name) + text::Space(16) + angle10(T) + F(s.distance, 12) + text::Space(4) + xt + text::Space(3) + yt);
        out();
        ++lines;
        storeApproxPoint(s.name, s.next, X, Y, T);
        // Turns the forward direction into the back direction seen from the next station, where
        // the next angle is measured from.
        T = norm(T + 180);
        X = Xn;
        Y = Yn;
    }
    // Without a known end there is nothing to compare, so an Open route gets no verdict and no
    // accuracy record.
    if (route.type == Open) {
        out();
        out(lengthLine(sumS));
        list_.push_back(route.numberText + "    Open");
        return;
    }
    // The texts are kept and used for both rows below. A second call would return a new point
    // without its brackets.
    const auto [xt, yt] = formatPointXY(route.B, X, Y);
    if (route.type == Tied || route.type == Closed) {
        out(text::Space(20) + Name10(route.B) + text::Space(2) + angle10(hr(st.back().angle)) + text::Space(4) + angle10(T) + text::Space(16) + xt + text::Space(3) + yt);
        out();
        out(text::Space(20) + Name10(route.K1));
        out(lengthLine(sumS));
        out();
        out("                結　　　果 =    " + angle10(T) + text::Space(30) + xt + text::Space(3) + yt);
        out("                結合点成果 =    " + angle10(hr(route.closingDirection)) + text::Space(29) + F(route.XB, 14) + text::Space(3) +
            F(route.YB, 14));
    } else {
        out(text::Space(20) + Name10(route.B) + text::Space(42) + xt + text::Space(3) + yt);
        out();
        out(lengthLine(sumS));
        out();
        out("                結　　　果 =" + text::Space(44) + xt + text::Space(3) + yt);
        out("                結合点成果 =" + text::Space(43) + F(route.XB, 14) + text::Space(3) + F(route.YB, 14));
    }
    close(route, X, Y, T, sumS);
}

// A route tied in direction at neither end: computed once from direction 0, once from the
// whole degrees that turn it onto the line A-B, and once from the exact turn.
void Check::orientedTraverse(Route& route) {
    printRouteHeader(route);
    printColumnHeader();
    const auto& st = route.stations;
    const size_t n = st.size();
    const int area = site::gs().AreaNo;
    // Direction and length of the line from A to the given point, both taken through the same
    // correction and scale steps. The known and the computed end are passed through it alike, so
    // their directions can be compared.
    auto orient = [&](double xb, double yb) {
        const auto g = calc::sub_Gyaku::Gyaku(xb - route.XA, yb - route.YA);
        const auto h = calc::sub_ST_Hosei::ST_Hosei(area, route.XA, route.YA, xb, yb);
        const double t = calc::sub_HrCut::HrCut(norm(g.T - h.correction1), 2);
        return std::pair<double, double>{t, text::checkedDiv(g.S, h.s)};
    };
    double start = 0, approximate = 0;
    double X = 0, Y = 0, sumS = 0, T = 0;
    // Suppose the route has to be turned by 73.6 degrees. Pass 1 starts at 0 and finds 73.6,
    // rounded to 74; pass 2 starts at 74 and finds -0.4, giving 73.6; pass 3 computes the final
    // result from there. Pass 1 prints nothing, pass 2 prints the trial and the direction
    // calculation, and only pass 3 stores points.
    for (int pass = 1; pass <= 3; ++pass) {
        T = start;
        X = route.XA;
        Y = route.YA;
        sumS = 0;
        int lines = 1;
        for (size_t k = 0; k < n; ++k) {
            const Station& s = st[k];
            const double beta = hr(s.angle);
            T = norm(T + beta);
            const double Xn = X + s.distance * std::cos(rad(T));
            const double Yn = Y + s.distance * std::sin(rad(T));
            sumS += s.distance;
            if (pass >= 2) {
                if (lines > 18) {
                    formFeed();
                    printRouteHeader(route);
                    printColumnHeader();
                    lines = 1;
                }
                std::string xt, yt;
                // Only the final pass may use formatPointXY. In pass 2 it would mark the new
                // points as printed on trial coordinates, and the final table would lose its
                // brackets.
                if (pass == 3)
                    std::tie(xt, yt) = formatPointXY(s.name, X, Y);
                else
                    xt = F(X, 14), yt = F(Y, 14);
                const std::string sep = pass == 2 ? text::Space(3) : text::Space(4);
                if (k == 0) {
                    const std::string t = text::trimmed(angle10(T));
                    // The start direction is assumed, not observed, so it is bracketed and padded
                    // by its number of digits. The limits lie 0.0002 degrees (0.72 seconds) under
                    // 100 and 10, because a value that close can round up to one digit more.
                    const std::string dir = T > 99.9998 ? "(" + t + ")" : T > 9.9998 ? "( " + t + ")" : "(  " + t + ")";
                    out(text::Space(20) + Name10(s.name) + text::Space(16) + dir + F(s.distance, 11) + sep + xt + text::Space(3) + yt);
                } else {
                    out(text::Space(20) + Name10(s.name) + text::Space(2) + angle10(beta) + text::Space(4) + angle10(T) + F(s.distance, 12) + sep +
                        xt + text::Space(3) + yt);
                }
                out();
                ++lines;
            }
            // Held back until pass 3, since the first value stored for a point stays and a trial
            // value would block the final one.
            if (pass == 3) storeApproxPoint(s.name, k + 1 < n ? st[k + 1].name : route.B, X, Y, T);
            T = norm(T + 180);
            X = Xn;
            Y = Yn;
        }
        ++lines;
        if (pass >= 2) {
            out(text::Space(20) + Name10(route.B) + text::Space(41) + F(X, 14) + text::Space(3) + F(Y, 14));
            out();
            out(lengthLine(sumS));
        }
        if (pass == 3) {
            out();
            out("                結　　　果 =" + text::Space(43) + F(X, 14) + text::Space(3) + F(Y, 14));
            out("                結合点成果 =" + text::Space(43) + F(route.XB, 14) + text::Space(3) + F(route.YB, 14));
            break;
        }
        const auto [Tk, Sk] = orient(route.XB, route.YB);
        const auto [Tc, Sc] = orient(X, Y);
        // The turn between the two lines, taken the short way round.
        double correction = Tk - Tc;
        // Keeps the turn above -180 and up to 180 degrees. With Tk = 1 and Tc = 359 the difference
        // is -358, which becomes 2.
        if (correction > 180) correction -= 360;
        if (correction <= -180) correction += 360;
        if (pass == 1) {
            // Rounds to the nearest whole degree. The outer norm is needed because 359.7 rounds to
            // 360, which has to become 0.
            approximate = norm(std::floor(norm(correction) + 0.5));
            start = approximate;
            continue;
        }
        const double confirmed = norm(approximate + correction);
        // The direction calculation is one long block, so it moves to a new page when the table
        // above has already used most of this one.
        if (lines > 12) {
            formFeed();
            printRouteHeader(route);
        }
        out();
        out("              方向角の計算");
        out();
        out("                                      成果表による計算                    概算結果による計算");
        out("                                      Ｘ             Ｙ                    Ｘ             Ｙ");
        out("                                       m              m                     m              m");
        out(text::Space(19) + Name10(route.A) + text::Space(2) + F(route.XA, 12) + text::Space(3) + F(route.YA, 12) + text::Space(10) + F(route.XA, 12) +
            text::Space(3) + F(route.YA, 12));
        out(text::Space(19) + Name10(route.B) + text::Space(2) + F(route.XB, 12) + text::Space(3) + F(route.YB, 12) + text::Space(10) + F(X, 12) + text::Space(3) +
            F(Y, 12));
        out();
        out("                                             ° ′ ″                             ° ′ ″");
        out("                                      T = " + dms(Tk) + "                     T = " + dms(Tc));
        out("                                      S = " + F(Sk, 10) + " m                     S = " + F(Sc, 10) + " m");
        out();
        out("                                             ° ′ ″");
        out("                   　成果表による方向角 = " + dms(Tk));
        out("                   概算結果による方向角 = " + dms(Tc));
        out("                   　　　　　補　正　角 = " + signedDms(correction));
        out();
        out("                         概算入力方向角 = " + dms(approximate));
        out("                         　　補　正　角 = " + signedDms(correction));
        out("                         確定入力方向角 = " + dms(confirmed));
        formFeed();
        printRouteHeader(route);
        printColumnHeader();
        start = confirmed;
    }
    // T is passed for the signature only: close() looks at the direction of Tied and Closed routes
    // alone.
    close(route, X, Y, T, sumS);
}

// The closures of a route of types 1 to 4 against its tolerances: report, list, record.
void Check::close(const Route& route, double X, double Y, double T, double sumS) {
    // For NoDirection routes B is not among the stations; for the other types it is the last one.
    // The counts of legs and angles below depend on this difference.
    const int n = static_cast<int>(route.stations.size());
    const bool directed = route.type == Tied || route.type == Closed;
    const int dirClosure = directed ? directionClosure(T, hr(route.closingDirection)) : 0;
    const double dX = X - route.XB, dY = Y - route.YB;
    // A closure or a tolerance beyond what their millimetres hold comes of a distance
    // typed kilometres off: said naming the check route, never the bare overflow.
    const auto beyond = [&](const char* what) {
        return text::RuntimeError(text::err::Overflow, text::RuntimeError::describe(text::err::Overflow) + "\n点検路線 " +
                                                           text::trimmed(route.numberText) + " の" + what +
                                                           "が大きすぎます。路線の距離と観測値を確かめてください。");
    };
    const double closureM = std::sqrt(dX * dX + dY * dY);
    // Written as a negated comparison so that a closure that is not a number is refused as well.
    if (!(closureM < 2147483647.0)) throw beyond("位置の閉合差");
    // Rounded once to the millimetre, so the printed closure, the ratio, the verdict and the
    // stored record all rest on the same value.
    const double ds = calc::sub_Marume::Marume(closureM, 3);
    const int legs = route.type == NoDirection ? n : n - 1;
    // Tied A, P, B has three stations, three angles and two legs. Closed A, P, Q, A has four
    // stations but three angles and three legs, the angle at A counting once. NoDirection A, P, Q
    // to B has three stations, three legs and counts four angles.
    const int angles = route.type == Closed ? n - 1 : route.type == NoDirection ? n + 1 : n;
    // The route is oriented at A on B and at B on A, so both ends use the same line. The direction
    // tolerance then drops its constant part, as for a loop.
    const bool ownLine = route.type == Tied && route.B == route.K0 && route.K1 == route.A;
    const Tolerances t = tolerancesOf(gradeCode_, route.type, angles, legs, sumS, ownLine);
    // Also catches the largest integer, which tolerancesOf returns for a value it cannot hold.
    if (t.positionMm >= 32768) throw beyond("位置の閉合差の許容値");
    const double tolerance = t.positionMm * 0.001;
    const bool cad = gradeCode_ >= 20 && gradeCode_ <= 26;
    std::string ratio = text::Space(30), limit = text::Space(8);
    if (cad) {
        // The test prevents a division by zero when the closure rounds to nothing; infinity is
        // printed instead. For 1000 m and a closure of 0.030 m the ratio is 1/33333.
        ratio = r(ds >= 0.001 ? "閉合比 = 1/" + std::to_string(static_cast<long long>(std::floor(sumS / ds)))
                              : std::string("閉合比 = 1/ ∞ "),
                  30);
        // Printed for comparison only. The verdict below does not use the ratio.
        if (gradeCode_ >= 21) limit = gradeCode_ <= 23 ? "(1/3000)" : "(1/2000)";
    }
    if (directed) {
        out("                閉　合　差 =      " + r(dirClosure, 8) + text::Space(12) + F(ds, 14) + text::Space(3) + F(dX, 14) + text::Space(3) + F(dY, 14));
        out("                許　容　値 =          (" + r(t.directionSeconds, 3) + ")                   (" + F(tolerance, 5) +
            ")" + ratio);
        out(text::Space(31) + t.directionFormula + text::Space(8) + t.positionFormula + text::Space(21) + limit);
        if (!footnote_ && gradeCode_ <= 20) {
            out();
            out("                *「参考」方向角の許容値は、旧作業規程（平成８年４月１日以前）による。");
            footnote_ = true;
            oldRegulation_ = 1;
        }
    } else {
        out("                閉　合　差 =                          " + F(ds, 14) + text::Space(3) + F(dX, 14) + text::Space(3) + F(dY, 14));
        out("                許　容　値 =                                  (" + F(tolerance, 5) + ")" + ratio);
        out(text::Space(56) + t.positionFormula + text::Space(21) + limit);
    }
    // For routes without a closing direction dirClosure is 0, so the position alone decides.
    const bool ok = passes(dirClosure, t.directionSeconds, ds, t.positionMm);
    list_.push_back(route.numberText + (directed ? r(dirClosure, 8) : std::string("      --")) + text::Space(5) +
                    (directed ? r(t.directionSeconds, 3) : std::string(" --")) +
                    calc::fun_Dbl_Format2::Dbl_Format2(ds, 10, 3) + text::Space(3) + F(tolerance, 5) + (ok ? "  ○" : "  ×"));
    HorizontalRouteResult h;
    h.routeType = static_cast<int16_t>(route.type);
    h.startName = route.A;
    h.endName = route.B;
    h.lengthKm = sumS * 0.001;
    h.angleCount = static_cast<int16_t>(angles);
    h.sideCount = static_cast<int16_t>(legs);
    h.dirClosure = dirClosure;
    h.dirTolerance = static_cast<int16_t>(t.directionSeconds);
    h.posClosure = ds;
    h.posTolerance = tolerance;
    // Changes only the bytes held in memory, under the route's number and whatever the verdict
    // was. The file itself is written in finish().
    storeHorizontalResult(accuracyBytes_, route.number, h);
    accuracyStored_ = true;
}

// The end of every run, also of a stopped one: the adjustment kind written with the grade
// of the run (a route file that could not be read names no grade, and the grade of the
// run before stays). Only a run that went through replaces its report, the list of
// computed new points, the accuracy-control records with the old-regulation flag that
// heads their tables and the approximate values of the observation records, all
// together; a stopped one leaves those of the run before.
void Check::finish() {
    auto& g = site::gs();
    // Keeps a failed replacement until the adjustment kind has been written, then throws it at the
    // end.
    std::optional<text::RuntimeError> failed;
    // AbortFlag has to be set before this call when a data error stopped the run. Otherwise a
    // half-finished report would replace the former one.
    if (g.AbortFlag != 0 || !opened_ || !report_) {
        if (report_) report_->discard();
    } else {
        try {
            std::vector<text::FileBytes> news{{site_ / kReportFile, report_->release()},
                                              computedNewPointsFile(site_, computed_)};
            // Left out when nothing was computed for the records, so that file is not rewritten
            // without need.
            if (!changed_.empty()) news.push_back(withChangedRecords(site_, records_, changed_));
            if (accuracyStored_) news.push_back({text::sitePath(site_, kAccuracyRecordFile), accuracyBytes_});
            news.push_back({text::sitePath(site_, kOldRegulationFile), text::printNumber(oldRegulation_) + "\r\n"});
            text::atomicWriteAll(news);
            // Comes after the replacement, once the new report is in place.
            text::setReadOnly(text::sitePath(site_, kReportFile), true);
        } catch (const text::RuntimeError& e) {
            // Nothing was replaced: the run did not go through.
            g.AbortFlag = 1;
            failed = e;
        }
    }
    g.AdjustKind = 0;
    if (routesRead_) writeAdjustmentKind(site_, {0, gradeCode_});
    if (failed) throw *failed;
}

std::optional<std::string> Check::run() {
    auto& g = site::gs();
    g.AbortFlag = 0;
    g.PageNo = 1;
    gradeCode_ = g.GradeCode;
    std::optional<std::string> box;
    try {
        const RouteFile routeFile = readRouteFile(text::sitePath(site_, kHorizontalRouteFile));
        gradeCode_ = routeFile.grade;
        routesRead_ = true;
        g.GradeCode = static_cast<int16_t>(gradeCode_);
        if (const Grade* found = gradeOf(gradeCode_)) grade_ = found;
        load();
        // The stored records are loaded first and updated route by route, so those of routes not
        // in this run are carried over into the new file.
        if (const auto file = text::findFile(site_, kAccuracyRecordFile)) accuracyBytes_ = text::readBytes(*file);
        report_ = std::make_unique<text::TextWriter>(site_ / kReportFile);
        // Set only after the writer exists. If opening it fails, finish() has no report to deal
        // with and still writes the adjustment kind.
        opened_ = true;
        out();
        list_.insert(list_.end(), {"", grade_->title, "", " 水平位置の点検計算 結果", "",
                                   " 点検   方  向  角       水 平 位 置", " 路線  閉合差  許容値   閉合差  許容値 判定",
                                   "            ″      ″    m       m"});
        for (const CheckRoute& entered : routeFile.routes) {
            Route route;
            route.number = entered.number;
            route.numberText = r(entered.number, 4);
            route.type = entered.type;
            // Reading must directly precede computing, route by route. Reading all routes first
            // would miss the coordinates stored by the earlier ones.
            if (auto e = readRoute(entered, route)) {
                list_.insert(list_.end(), e->lines.begin(), e->lines.end());
                box = "点検路線  " + std::to_string(route.number) + "  データエラー  計算結果を参照してください。";
                list_.insert(list_.end(), {"", "", " [点検計算データ]を再チェックしてください。"});
                // The first data error ends the run. The list keeps the result lines of the routes
                // before it, though none of their values reach the files.
                break;
            }
            // Goes by the type as readRoute left it.
            if (route.type == NoDirection)
                orientedTraverse(route);
            else
                traverse(route);
            formFeed();
        }
        if (!box) {
            list_.insert(list_.end(), {"", " 水平位置の点検計算が正常終了しました。", ""});
            if (gradeCode_ >= 1 && gradeCode_ <= 4)
                list_.insert(list_.end(),
                             {" 「参考」方向角の許容値は、旧作業規程", " （平成８年４月１日以前）を使用しています。", ""});
        } else {
            g.AbortFlag = 1;
        }
        finished_ = true;
        finish();
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        if (!finished_) {
            try {
                finish();
            } catch (const text::RuntimeError&) {
                // The first fault is the one the user is shown.
            }
        }
        throw;
    }
    return box;
}

}  // namespace

// Points into the constant table, so the pointer stays valid and is not to be freed. Null means an
// unknown code, which callers have to test for.
const Grade* gradeOf(int code) {
    for (const auto& g : kGrades)
        if (g.code == code) return &g;
    return nullptr;
}

// Computed minus known direction in whole seconds, both given in decimal degrees. A full turn is
// 1296000 seconds, and only differences within 6000 seconds of it are folded back: 0°00′05″
// against 359°59′58″ gives -1295993 and so 7. Other large differences stay as they are.
int directionClosure(double T, double T1) {
    long long c = static_cast<long long>(std::floor((T - T1) * 3600 + 0.5));
    if (c < -1290000) c += 1296000;
    if (c > 1290000) c -= 1296000;
    return static_cast<int>(c);
}

Tolerances tolerancesOf(int gradeCode, int type, int angles, int legs, double lengthM, bool ownLine) {
    const Grade* found = gradeOf(gradeCode);
    const Grade& g = found ? *found : kNoGrade;
    const bool cad = cadastral(gradeCode);
    const bool loop = type == Closed;
    // Negative counts are raised to 0, since the square root of a negative number would not be a
    // number.
    const double rootn = std::sqrt(static_cast<double>(std::max(angles, 0)));
    const double rootN = std::sqrt(static_cast<double>(std::max(legs, 0)));
    // Products of whole numbers and exact roots must not lose a unit to rounding. One
    // beyond the integers (a route of absurd length) is held at the largest, which no
    // record's field holds and the check refuses.
    auto whole = [](double v) {
        // Fractions are cut, not rounded. The small addition keeps a product that should be 100
        // but comes out a hair below it from being cut to 99.
        return v < 2147483647.0 ? static_cast<int>(std::floor(v + 1e-9)) : std::numeric_limits<int>::max();
    };
    Tolerances t;
    // Only the root term is cut to whole seconds, then the constant is added. With a constant of
    // 5, a factor of 8 and five angles, 17.88 becomes 17 and the tolerance 22.
    t.directionSeconds = whole(g.angleFactor * rootn) + (loop || ownLine ? 0 : g.angleConstant);
    t.directionFormula = loop || ownLine ? "    (" + r(g.angleFactor, 3) + "″√n)   "
                                         : "(" + r(g.angleConstant, 3) + "″＋" + r(g.angleFactor, 3) + "″√n)";
    double mm;
    if (loop) {
        mm = cad ? g.loopFactor * std::sqrt(lengthM) : g.loopFactor * rootN * lengthM * 0.001;
        t.positionFormula = cad ? "   (" + r(g.loopFactor, 3) + "㎜√Sm)    " : "   (" + r(g.loopFactor, 3) + "㎜√N*S)";
    } else {
        // Cadastral grades grow with the root of the length in metres, the others with the root of
        // the number of legs times the length in kilometres. With a constant of 100, a factor of
        // 20, four legs and 1500 m the result is 20 × 2 × 1.5 + 100 = 160 mm.
        mm = (cad ? g.positionFactor * std::sqrt(lengthM) : g.positionFactor * rootN * lengthM * 0.001) + g.positionConstant;
        t.positionFormula = cad ? "(" + r(g.positionConstant, 3) + "㎜＋" + r(g.positionFactor, 3) + "㎜√Sm)"
                                : "(" + r(g.positionConstant, 3) + "㎜＋" + r(g.positionFactor, 3) + "㎜√N*S)";
    }
    t.positionMm = whole(mm);
    return t;
}

// The direction closure may equal its tolerance, but the position closure must stay below it: with
// 160 mm allowed, 0.159 m passes and 0.160 m does not. Comparing whole millimetres keeps binary
// fractions from deciding a case on the limit.
bool passes(int directionClosureSeconds, int directionToleranceSeconds, double ds, int positionToleranceMm) {
    const long long dsMm = std::llround(calc::sub_Marume::Marume(std::fabs(ds), 3) * 1000.0);
    return std::abs(directionClosureSeconds) <= directionToleranceSeconds && dsMm < positionToleranceMm;
}

// Appends the result lines to the caller's list without clearing it, and they remain there when
// the run stops or throws.
std::optional<std::string> PositionCheck(const std::filesystem::path& siteFolder, std::vector<std::string>& list) {
    return Check(siteFolder, list).run();
}

}  // namespace zv::control::bas_T_Suihei
