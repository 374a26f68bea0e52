/*
 * Computes the positions and heights of traverse routes from the reduced observations, writes the
 * adjusted values back into the observation records and prints the calculation book.
 * ComputeTraverse runs one Calculation object, which reads the inputs, then takes the routes in
 * file order: build gathers a route's angles, legs and known values, and computeTied or
 * computeNoTie adjusts, prints and stores it. The records are shared by all routes and change as
 * the run goes on, so a later route starts from the coordinates an earlier one wrote. judge
 * compares the closures with the tolerances without touching that state.
 */
#include "bas_PolywalkKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Marume.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/KnownPointData.h"
#include "control/files/PointNames.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteResultFiles.h"
#include "control/observations/EarthConstants.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "TraverseRouteFile.h"

#include <cmath>
#include <memory>
#include <unordered_map>

namespace zv::polywalk::bas_PolywalkKeisan {

namespace {

constexpr double kNoDistance = 0.0001;   // a plane distance up to this is no distance
// Counts table rows, and a row takes two printed lines because a blank one follows it. A tied
// route starts at row 2, after its back point, so its first page holds 17 legs and the next ones
// 18.
constexpr int kRowsPerPage = 18;

std::string F(double v, int w, int d = 3) { return calc::fun_Dbl_Format::Dbl_Format(v, w, d); }
std::string r(const std::string& s, int w) { return text::padLeft(s, w); }
std::string r(long long n, int w) { return text::padLeft(std::to_string(n), w); }
// Right-aligned in a field of `w` characters (a kanji counts one, as the report's column
// of the closure ratio is laid out).
std::string rChars(const std::string& s, int w) {
    // Only bytes that start a UTF-8 character are counted, so the nine bytes of 閉合比 take three
    // columns of the field. A pad by byte length would shift the ratio to the left.
    int n = 0;
    for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return text::Space(w - n) + s;
}
// A whole number in 3 columns, cut to its first 3 characters when longer.
std::string int3(int n) {
    std::string s = std::to_string(n);
    if (s.size() > 3) s.resize(3);
    return r(s, 3);
}
// A printed tolerance in metres takes 5 columns with 3 decimals (-0.999 to 9.999): one
// beyond them would be cut to a wrong figure, so it raises the overflow the route's
// run names. The angle tolerance takes 3 columns (-99 to 999) the same way.
void refuseUnprintable(double metres) {
    // The test is written as a negated range so that a value that is not a number, for which both
    // comparisons are false, is refused too.
    if (!(metres > -1 && metres < 10)) throw text::RuntimeError::of(text::err::Overflow);
}
std::string ang10(double degrees) { return r(calc::sub_Str_Hms::Str_Hms(degrees), 10); }
std::string vert10(double degrees) { return r(calc::sub_Str_Koudo::Str_Koudo(degrees), 10); }
// Angles stay packed in the records and in Line::angle; they pass through here before any sum or
// sine, since packed values can't be added across minutes and seconds.
double hr(double packed) { return calc::sub_Hr::Hr(packed).degrees; }
double rad(double degrees) { return calc::sub_Deg_Rad::Deg_Rad(degrees); }
// Brings an angle into 0 to below 360 with a single turn, which is enough for the sum or
// difference of two directions but not for a value several turns away.
double norm(double d) {
    if (d < 0) d += 360;
    if (d >= 360) d -= 360;
    return d;
}
// The direction seen from the other end of the leg: 30 gives 210 and 200 gives 20. It expects an
// input from 0 to below 360.
double reverse(double d) { return d + 180 >= 360 ? d + 180 - 360 : d + 180; }
// The two-way term (curvature and refraction) of a slope distance.
double twoWay(double D) { return (1 - control::kRefraction) * D * D / (2 * control::kEarthRadius); }
// Int() of a product of whole numbers and a root: an exact product must not lose a unit.
int whole(double v) { return calc::intToInt32(v + 1e-9); }

// One station line of a route: the angle at the station between the previous and the
// next point (packed, whole seconds) and the leg to the next point.
struct Line {
    std::string name, next;   // 10 columns
    double ih = 0;            // instrument height
    double angle = 0;         // packed
    double V = 0;             // vertical angle, decimal degrees
    double S = 0;             // plane distance
    double f = 0;             // target height
    double D = 0;             // slope distance
};

// One route ready for computing. build copies the known values out of the records, so the
// write-back during the final pass can't disturb the route being computed. T0 is the direction
// from the start to the back point and Tend that from the end to the fore point, both in decimal
// degrees. A connecting or closed route has count + 1 lines, the last being the closing sight at
// the end point; the other kinds have count. `kind` drives the calculation, `shown` only what is
// printed.
struct Route {
    int number = 0;
    int kind = 0;
    int shown = 0;            // the kind as printed: a one-leg open route is radial and back
    std::string back, start, end, fore;
    int count = 0;            // legs from the start to the end point
    std::vector<Line> lines;
    double T0 = 0, XA = 0, YA = 0, HA = 0;
    double Tend = 0, XB = 0, YB = 0, HB = 0;
    std::string label() const { return std::to_string(number); }
};

// A fault in the user's data, as lines for the result list. It is returned rather than thrown, so
// that run can end the book in the normal way and return a box text.
struct DataError {
    std::vector<std::string> lines;
};

// The end of a route as carried before its position and height misclosures are spread, with the
// sums of the plane and slope distances that the misclosures are divided by.
struct Carried {
    double X = 0, Y = 0, H = 0, sumS = 0, sumD = 0;
};

// Takes Route::shown, not Route::kind. The kinds with one or no known direction share the title of
// the connecting traverse through the default case.
const char* positionTitle(int kind) {
    switch (kind) {
        case Closed: return "閉合トラバース 水平位置の計算";
        case Open: return "開放トラバース 水平位置の計算";
        case Radial: return "放射トラバース 水平位置の計算";
        default: return "結合トラバース 水平位置の計算";
    }
}

const char* heightTitle(int kind) {
    switch (kind) {
        case Closed: return "閉合トラバース 標高の計算";
        case Open: return "開放トラバース 標高の計算";
        case Radial: return "放射トラバース 標高の計算";
        default: return "結合トラバース 標高の計算";
    }
}

// Holds the state of one run: the records with their indexes, the open book, the results collected
// for the coordinate and height files, and the page position. load must come before build, and a
// route's entry in xy_ before storeLeg or storeEnd, which append to the last one. It keeps a
// reference to the caller's list, which therefore has to outlive it.
class Calculation {
public:
    Calculation(const std::filesystem::path& site, const Settings& settings, std::vector<std::string>& list)
        : site_(site), settings_(settings), list_(list) {}
    std::optional<std::string> run();

private:
    void load();
    std::optional<size_t> find(const std::string& station, const std::string& sighted) const;
    std::optional<size_t> findStation(const std::string& station) const;
    std::optional<DataError> build(const TraverseRoute& entered, Route& route);
    DataError missingObservation(const Route& route, const std::string& S, const std::string& P) const;
    DataError missingStation(const Route& route, const std::string& S) const;
    DataError missingDistance(const Route& route, const std::string& S, const std::string& P) const;
    DataError unsetDirection(const Route& route, const std::string& S, const std::string& P) const;

    void computeTied(Route& route);
    void computeNoTie(Route& route);
    Carried carry(const Route& route, double c) const;
    void closureLines(const Route& route, const RouteJudgement& j, double dX, double dY);
    void heightSection(const Route& route, double Hc, double dH, double correction, const RouteJudgement& j);
    void summary(const Route& route, const RouteJudgement& j, double dH);

    void out(const std::string& s = {}) { report_->line(s); }
    void formFeed() { out("\f"); }
    void positionHead(const Route& route);
    void heightHead(const Route& route);
    std::string routeLine(const Route& route) const;
    std::string sumSLine(double sumS) const { return text::Space(52) + "ΣS = " + F(sumS, 10); }
    void legRowBreak(const Route& route, bool finalPass);

    void storeLeg(const Line& line, double X, double Y, double X2, double Y2);
    void storeEnd(const Route& route, double X, double Y);
    void storeStationPosition(const std::string& station, const std::string& next, double X, double Y, double T);
    static bool closesOnEnd(const Route& route);
    void storeStationHeight(const std::string& station, double H);
    void finish();

    std::filesystem::path site_;
    Settings settings_;
    std::vector<std::string>& list_;
    // Without approximate heights the positions are still computed; the height table is left out
    // and the points go into h_ marked as not computed.
    bool heights_ = true;
    std::vector<control::ReducedObservation> records_;
    // Parallel to records_: the same index gives a record and its two padded names. Records are
    // changed in place but never added, removed or reordered, so these names and the indexes below
    // stay valid for the whole run.
    std::vector<std::string> stations_, sights_;   // 10-column names by record
    // Every record of a station, and of a station and its sighted point, in file order.
    std::unordered_map<std::string, std::vector<size_t>> byStation_, byDirection_;
    // The names have a fixed width and are parted by a line break, so two different pairs can't
    // give the same key.
    static std::string directionKey(const std::string& station, const std::string& sighted) {
        return station + '\n' + sighted;
    }
    const std::vector<size_t>& recordsOf(const std::unordered_map<std::string, std::vector<size_t>>& index,
                                         const std::string& key) const {
        // A shared empty list lets the function return a reference even for an unknown key, and
        // the lookup adds nothing to the index.
        static const std::vector<size_t> none;
        const auto it = index.find(key);
        return it == index.end() ? none : it->second;
    }
    std::unique_ptr<text::TextWriter> report_;
    control::RouteCoordinates xy_;
    std::vector<control::RouteH> h_;
    // The next table row on the current page. It isn't reset between the position and the height
    // table when both share a page.
    int row_ = 0;
    // Set when the final position table ran over a page, which makes heightSection begin on a new
    // one.
    bool pageBroken_ = false;
    // True from the opening of the book until finish has begun, so that the closing work is done
    // at most once and not at all when an input could not be read.
    bool opened_ = false;
};

void Calculation::load() {
    records_ = control::readReducedObservations(site_);
    if (static_cast<int>(records_.size()) > kMaxRecords)
        throw text::limitReached(std::string(control::kReducedObservationFile) + " の観測のレコードは " +
                                     std::to_string(kMaxRecords) + " まで",
                                 std::to_string(records_.size()) + " レコードあります");
    for (const auto& rec : records_) {
        stations_.push_back(control::Name10(rec.StationName));
        sights_.push_back(control::Name10(rec.SightedName));
    }
    // Indexes are appended in rising order, so the front of each list is the first record in the
    // file, the one find and findStation return.
    for (size_t i = 0; i < records_.size(); ++i) {
        byStation_[stations_[i]].push_back(i);
        byDirection_[directionKey(stations_[i], sights_[i])].push_back(i);
    }
}

// Where a direction was recorded more than once, only its first record supplies the angle and the
// known values, while the store methods update every record of it. The names are padded here, so
// callers may pass them with or without blanks.
std::optional<size_t> Calculation::find(const std::string& station, const std::string& sighted) const {
    const auto& found = recordsOf(byDirection_, directionKey(control::Name10(station), control::Name10(sighted)));
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::optional<size_t> Calculation::findStation(const std::string& station) const {
    const auto& found = recordsOf(byStation_, control::Name10(station));
    if (found.empty()) return std::nullopt;
    return found.front();
}

DataError Calculation::missingObservation(const Route& route, const std::string& S, const std::string& P) const {
    return {{"  ** データエラー **",
             " 点検路線 " + route.label() + " の測点名 " + text::trimmed(S) + " 視準点名 " + text::trimmed(P) + " は、",
             " 観測データに有りません。"}};
}

// An end point that was never occupied has no coordinates to close on.
DataError Calculation::missingStation(const Route& route, const std::string& S) const {
    return {{"  ** データエラー **", " 点検路線 " + route.label() + " の測点名 " + text::trimmed(S) + " は、",
             " 観測データに有りません。"}};
}

// The height misclosure is spread over the slope distances: a route whose legs all have a
// plane distance but no slope distance has nothing to spread it over, and the box names
// the route and the column.
double heightPerMetre(const Route& route, double dH, double sumD) {
    // The error is thrown again under its own number with the route added, because the division
    // alone can't tell which route it belonged to.
    try {
        return text::checkedDiv(dH, sumD);
    } catch (const text::RuntimeError& e) {
        throw text::RuntimeError(e.number(), e.description() + "\n路線番号 " + route.label() + " の「斜距離」がすべて 0 です。");
    }
}

DataError Calculation::missingDistance(const Route& route, const std::string& S, const std::string& P) const {
    return {{"", "  ** データエラー **", "",
             " 路線番号 " + route.label() + " の測点名 " + text::trimmed(S) + " 視準点名 " + text::trimmed(P) + " は、",
             " 観測距離が有りません"}};
}

// A known line whose direction angle was never set (0) would turn the whole route.
DataError Calculation::unsetDirection(const Route& route, const std::string& S, const std::string& P) const {
    return {{"", "  ** データエラー **", "",
             " 路線番号 " + route.label() + " の測点名 " + text::trimmed(S) + " 視準点名 " + text::trimmed(P) + " は、",
             " 既知の方向角が有りません"}};
}

std::optional<DataError> Calculation::build(const TraverseRoute& entered, Route& route) {
    route.number = entered.number;
    route.kind = entered.type;
    // Checked before anything else, since later code tests the kind by range, as in closesOnEnd,
    // and relies on it being one of the six.
    if (route.kind < Connecting || route.kind > Radial) throw text::RuntimeError::of(text::err::Subscript);
    const bool noTie = route.kind == NoTie;
    const bool closing = route.kind == Connecting || route.kind == Closed;
    // A route with no known direction has no back point, so its names start in slot 1 and slot 0
    // stays blank. The start point is then in slot 1 for every kind.
    const int first = noTie ? 1 : 0;
    const int b = first + static_cast<int>(entered.stations.size());   // the first blank slot
    if (b >= kNameSlots)
        return DataError{{"", "  ** データエラー **", "", " " + route.label() + " 路線の 観測データ OVER FLOW  MAX = 100点"}};
    // Example for a connecting route with five names: slot 0 is the back point, 1 the start, 2 a
    // new point, 3 the end and 4 the fore point; b is 5.
    std::vector<std::string> slot(static_cast<size_t>(kNameSlots), text::Space(10));
    for (size_t k = 0; k < entered.stations.size(); ++k) slot[static_cast<size_t>(first) + k] = control::Name10(entered.stations[k]);
    // Legs between start and end. The five names above give 5 - 3 = 2 legs. An open route with
    // back point, start and two more names has b = 4 and also 2 legs, as it has no fore point to
    // leave out.
    route.count = closing ? b - 3 : b - 2;
    if (route.count < 1)
        return DataError{{"", "  ** データエラー **", "", " 路線番号 " + route.label() + " の測点が不足しています。"}};
    route.back = slot[0];
    route.start = slot[1];
    route.end = slot[static_cast<size_t>(closing ? b - 2 : b - 1)];
    route.fore = closing ? slot[static_cast<size_t>(b - 1)] : text::Space(10);

    // One line for each occupied station. In a connecting or closed route the last turn is the end
    // point with its sight to the fore point, which is why lines may be one longer than the legs.
    for (int i = 1; i <= b - 2; ++i) {
        Line line;
        line.name = slot[static_cast<size_t>(i)];
        line.next = slot[static_cast<size_t>(i + 1)];
        const std::string& previous = slot[static_cast<size_t>(i - 1)];
        double backward = 0;
        // The first station of a route without known directions has no back sight; its angle stays
        // 0 and the direction of its first leg is found by computeNoTie.
        if (!(noTie && i == 1)) {
            const auto k = find(line.name, previous);
            if (!k) return missingObservation(route, line.name, previous);
            backward = hr(records_[*k].HorizontalAngle);
        }
        const auto fk = find(line.name, line.next);
        if (!fk) return missingObservation(route, line.name, line.next);
        const control::ReducedObservation& fwd = records_[*fk];
        // The distance of the forward record is preferred. Only when its plane distance is missing
        // are the records of the opposite direction searched, and the first of them that has one
        // is used.
        if (fwd.PlaneDistance > kNoDistance) {
            line.V = hr(fwd.VerticalAngle);
            line.ih = fwd.InstrumentHeight;
            line.f = fwd.TargetHeight;
            line.D = fwd.SlopeDistance;
            line.S = fwd.PlaneDistance;
        } else {
            // Distance, vertical angle and heights are taken together from the same record, since
            // the height difference only holds for values of one measurement.
            const std::string a = line.next, s = line.name;
            bool found = false;
            for (const size_t k : recordsOf(byDirection_, directionKey(a, s))) {
                if (records_[k].PlaneDistance <= kNoDistance) continue;
                // Seen from the far end: the angle turns over, the two heights change roles.
                line.V = -hr(records_[k].VerticalAngle);
                line.ih = records_[k].TargetHeight;
                line.f = records_[k].InstrumentHeight;
                line.D = records_[k].SlopeDistance;
                line.S = records_[k].PlaneDistance;
                found = true;
                break;
            }
            // A leg of the route without a distance would be taken as a leg of length 0
            // and close the route on a wrong position; the closing sight of a connecting
            // or closed route carries no leg and needs none.
            if (!found && i <= route.count) return missingDistance(route, line.name, line.next);
        }
        // The clockwise angle from the previous to the next point. With a back sight of 350° and a
        // forward sight of 20° the difference is -330°, which norm turns into 30°. It is rounded
        // to whole seconds here, so the calculation uses the angle as printed.
        if (!(noTie && i == 1))
            line.angle = calc::sub_Hms::PackWholeSeconds(norm(hr(fwd.HorizontalAngle) - backward));
        route.lines.push_back(line);
    }

    if (noTie) {
        // Any record of the point will do, as each carries the station's position and no direction
        // is needed. The end point of a route without a fore point is looked up the same way.
        const auto a = findStation(route.start);
        if (!a) return missingStation(route, route.start);
        route.XA = records_[*a].StationX;
        route.YA = records_[*a].StationY;
        route.HA = records_[*a].StationH;
    } else {
        // The start needs the record of this very line to the back point, because the known
        // direction angle belongs to the line and not to the station.
        const auto a = find(route.start, route.back);
        if (!a) return missingObservation(route, route.start, route.back);
        if (records_[*a].DirectionAngle == 0) return unsetDirection(route, route.start, route.back);
        route.T0 = hr(records_[*a].DirectionAngle);
        route.XA = records_[*a].StationX;
        route.YA = records_[*a].StationY;
        route.HA = records_[*a].StationH;
    }
    // The open and the radial kind pass both branches: they have no known end, and XB, YB and HB
    // stay 0 and must not be used for them.
    if (closing) {
        const auto e = find(route.end, route.fore);
        if (!e) return missingObservation(route, route.end, route.fore);
        if (records_[*e].DirectionAngle == 0) return unsetDirection(route, route.end, route.fore);
        route.Tend = hr(records_[*e].DirectionAngle);
        route.XB = records_[*e].StationX;
        route.YB = records_[*e].StationY;
        route.HB = records_[*e].StationH;
    } else if (route.kind == OneTie || noTie) {
        const auto e = findStation(route.end);
        if (!e) return missingStation(route, route.end);
        route.XB = records_[*e].StationX;
        route.YB = records_[*e].StationY;
        route.HB = records_[*e].StationH;
    }
    // Only titles, sums and the result list follow `shown`. The calculation is the same for both
    // kinds, so an open route of one leg can be titled radial and a radial one of several legs
    // open.
    route.shown = route.kind;
    if (route.kind == Open && route.count == 1) route.shown = Radial;
    if (route.kind == Radial && route.count > 1) route.shown = Open;
    return std::nullopt;
}

std::string Calculation::routeLine(const Route& route) const {
    return "                    路線番号 " + r(route.label(), 3) + "   ( " + control::Name10(route.start) + " ) ――→ ( " +
           control::Name10(route.end) + " )";
}

void Calculation::positionHead(const Route& route) {
    site::sub_PageSokutiPrint::PageSokutiPrint(*report_);
    out(text::Space(46) + positionTitle(route.shown));
    out();
    out(routeLine(route));
    out();
    out("                    測　点        夾    角      方 向 角     平面距離         Ｘ座標           Ｙ座標");
    out("                                    ° ′ ″      ° ′ ″      m                m                m");
}

void Calculation::heightHead(const Route& route) {
    out(text::Space(48) + heightTitle(route.shown));
    out();
    out(routeLine(route));
    out();
    out("                    測  点       高 低 角       斜距離      器械高     目標高      両 差        標  高");
    out("                                   ° ′ ″       m           m          m          m             m");
}

void Calculation::legRowBreak(const Route& route, bool finalPass) {
    // Called before a row is printed, so that a new page is begun only when another row follows. A
    // break in a trial pass doesn't count for the height table.
    if (row_ > kRowsPerPage) {
        formFeed();
        positionHead(route);
        row_ = 1;
        if (finalPass) pageBroken_ = true;
    }
}

// Carries the route from its start with the angles less `c` each (the first angle of a
// closed route keeps its own): the end point unadjusted and the sums of the distances.
Carried Calculation::carry(const Route& route, double c) const {
    // Serves as the trial run before the adjustment: it prints and stores nothing. Its X and Y
    // mean something only if T0 is known, while the height and the two sums don't depend on the
    // direction.
    Carried e{route.XA, route.YA, route.HA, 0, 0};
    double T = route.T0;
    for (int j = 0; j < route.count; ++j) {
        const Line& l = route.lines[static_cast<size_t>(j)];
        // T holds the direction back to the previous point at this stage; adding the station angle
        // gives the direction of the next leg. For example, back direction 200° and angle 190°
        // give 390°, so 30°.
        T = norm(T + hr(l.angle) - (j == 0 && route.kind == Closed ? 0 : c));
        e.X += l.S * std::cos(rad(T));
        e.Y += l.S * std::sin(rad(T));
        // The rise over the leg. A slope distance of 200 m at 30° with instrument height 1.5 and
        // target height 1.3 gives 100 + 0.2 = 100.2 m, to which the two-way term is added.
        e.H += l.D * std::sin(rad(l.V)) + l.ih - l.f + twoWay(l.D);
        e.sumS += l.S;
        e.sumD += l.D;
        // Turned over because the next station looks back along this leg. Without it the next
        // angle would be added to the wrong direction.
        T = reverse(T);
    }
    e.X = text::checked(e.X);
    e.Y = text::checked(e.Y);
    e.H = text::checked(e.H);
    return e;
}

void Calculation::storeStationPosition(const std::string& station, const std::string& next, double X, double Y,
                                       double T) {
    const std::string c = control::Name10(station), n = control::Name10(next);
    // T is in decimal degrees and is packed to whole seconds for the records. The half turn is
    // then added to the packed value itself, whose whole part is the degrees.
    const double D = calc::sub_Hms::PackWholeSeconds(T);
    const double E = D + 180 >= 360 ? D + 180 - 360 : D + 180;
    // The station's own records take its position (and the direction to the next point);
    // the next point's records back to it take the reverse direction.
    for (const size_t i : recordsOf(byStation_, c)) {
        records_[i].StationX = X;
        records_[i].StationY = Y;
        if (sights_[i] == n) records_[i].DirectionAngle = D;
        // Each change goes to the file at once, under a record number that counts from 1. Routes
        // finished before a later fault therefore keep their results.
        control::writeReducedObservation(site_, static_cast<int>(i) + 1, records_[i]);
    }
    // With equal names the records just given the forward direction would be overwritten with the
    // reverse one.
    if (n != c)
        for (const size_t i : recordsOf(byDirection_, directionKey(n, c))) {
            records_[i].DirectionAngle = E;
            control::writeReducedObservation(site_, static_cast<int>(i) + 1, records_[i]);
        }
}

// A route that closes on its end point leaves that point as given: the adjusted end meets
// it only to the last bits of the sums, and a value a run wrote there would be the given
// value of the next run, moving every height and position of the route by those bits.
bool Calculation::closesOnEnd(const Route& route) { return route.kind >= Connecting && route.kind <= Closed; }

void Calculation::storeStationHeight(const std::string& station, double H) {
    const std::string c = control::Name10(station);
    // A point may be sighted from or to many others, and each of its records carries the height,
    // so all of them have to agree.
    for (const size_t i : recordsOf(byStation_, c)) {
        records_[i].StationH = H;
        control::writeReducedObservation(site_, static_cast<int>(i) + 1, records_[i]);
    }
}

void Calculation::storeLeg(const Line& line, double X, double Y, double X2, double Y2) {
    // The direction stored is computed from the adjusted coordinates, not taken from the carried
    // angle, because the position adjustment turns each leg a little.
    const auto g = calc::sub_Gyaku::Gyaku(X2 - X, Y2 - Y);
    const auto c = calc::sub_ST_Hosei::ST_Hosei(site::gs().AreaNo, X, Y, X2, Y2);
    storeStationPosition(line.name, line.next, X, Y, g.T);
    // The plane values are taken back through the projection for the coordinate file: the distance
    // is divided by the scale factor and the direction is reduced by the correction at this end.
    xy_.routes.back().points.push_back({text::trimmed(line.name), X, Y, text::checkedDiv(g.S, c.s), g.T - c.correction1});
    // With heights, heightSection makes the route's entry in h_ and fills it later; adding the
    // point here as well would list it twice.
    if (!heights_) h_.back().points.push_back({text::trimmed(line.name), control::kNotComputed});
}

void Calculation::storeEnd(const Route& route, double X, double Y) {
    const std::string c = control::Name10(route.end);
    for (const size_t i : recordsOf(byStation_, c)) {
        // The records get the given position back, while the coordinate results below take the end
        // as computed. No direction is written, since no leg leaves this point.
        records_[i].StationX = closesOnEnd(route) ? route.XB : X;
        records_[i].StationY = closesOnEnd(route) ? route.YB : Y;
        control::writeReducedObservation(site_, static_cast<int>(i) + 1, records_[i]);
    }
    xy_.routes.back().points.push_back({text::trimmed(route.end), X, Y, 0, 0});
    if (!heights_) h_.back().points.push_back({text::trimmed(route.end), control::kNotComputed});
}

void Calculation::closureLines(const Route& route, const RouteJudgement& j, double dX, double dY) {
    const bool angled = route.kind == Connecting || route.kind == Closed;
    out("                閉　合　差 =      " + (angled ? r(j.angleSeconds, 8) : text::Space(8)) + text::Space(19) + F(j.position, 7) + text::Space(3) +
        F(dX, 14) + text::Space(3) + F(dY, 14));
    // With any other setting the tolerances aren't printed, so the limits on their printed width
    // don't apply.
    if (settings_.TolerancesShown != 1) return;
    refuseUnprintable(j.positionTolerance);
    if (angled && !(j.angleTolerance > -100 && j.angleTolerance < 1000)) throw text::RuntimeError::of(text::err::Overflow);
    const Tolerances& t = settings_.tolerances;
    // A ratio of 0 means the position closed to less than a millimetre and no ratio was formed; it
    // is printed as one to infinity.
    const std::string ratio =
        rChars(j.ratio > 0 ? "閉合比 = 1/" + std::to_string(j.ratio) : std::string("閉合比 = 1/ ∞ "), 30);
    const std::string z3 = text::padRight("(1/" + std::to_string(t.Z3) + ")", 8);
    const Line& last = route.lines.back();
    // The route comes back to its own start and sights its own back point. judge is given the same
    // condition and then leaves out the constant T1, so the printed formula matches the tolerance
    // that was applied.
    const bool returns = last.name == route.start && last.next == route.back;
    const std::string angleFormula =
        returns ? "    (" + int3(t.T2) + "″√n)" : "(" + int3(t.T1) + "″＋" + int3(t.T2) + "″√n)";
    if (angled) {
        out("                許　容　値 =          (" + int3(j.angleTolerance) + ")                   (" +
            F(j.positionTolerance, 5) + ")" + ratio);
        if (route.kind == Connecting)
            out(text::Space(31) + angleFormula + text::Space(9) + "(" + int3(t.Z1) + "㎜＋" + int3(t.Z2) + "㎜√Sm)" + text::Space(20) + z3);
        else
            out(text::Space(31) + angleFormula + text::Space(15) + "(" + int3(t.Z2) + "㎜√Sm)" + text::Space(24) + z3);
    } else {
        out("                許　容　値 =" + text::Space(34) + "(" + F(j.positionTolerance, 5) + ")" + ratio);
        out(text::Space(57) + "(" + int3(t.Z1) + "㎜＋" + int3(t.Z2) + "㎜√Sm)" + text::Space(20) + z3);
    }
}

void Calculation::summary(const Route& route, const RouteJudgement& j, double dH) {
    const std::string no = " " + r(route.label(), 3);
    // These routes end on no known point, so there is no closure to list and no verdict.
    if (route.shown == Open || route.shown == Radial) {
        list_.push_back(no + "     ---      ---      ---   " + (route.shown == Open ? "開放" : "放射"));
        return;
    }
    // The verdict appears for any setting other than 0, whereas the tolerance lines of the book
    // appear only for 1.
    const std::string verdict = settings_.TolerancesShown != 0 ? (j.ok ? "◯ " : "× ") : "  ";
    const std::string height = heights_ ? F(dH, 7) : std::string("   --- ");
    const std::string angle = route.kind == Connecting || route.kind == Closed ? r(j.angleSeconds, 8) + text::Space(3)
                                                                                 : std::string("     ---   ");
    const char* kind = route.kind == Connecting ? "  結合  " : route.kind == OneTie ? "  結片  "
                     : route.kind == NoTie      ? "  結無  "
                                                : "  閉合  ";
    list_.push_back(no + angle + F(j.position, 7) + text::Space(2) + height + kind + verdict);
}

// The height section, its results and the write-back of the heights; without heights the
// head alone and the end of the route's coordinate results.
void Calculation::heightSection(const Route& route, double Hc, double dH, double correction, const RouteJudgement& j) {
    // Both tables share a page only for a route of at most four legs: either kind of calculation
    // arrives here with row 6 after four legs and with row 7 after five.
    if (row_ > 6 || pageBroken_) {
        formFeed();
        site::sub_PageSokutiPrint::PageSokutiPrint(*report_);
        heightHead(route);
        row_ = 1;
    } else {
        out();
        out();
        heightHead(route);
    }
    // The route's entry in h_ was already made by the caller in this case, so each route has
    // exactly one entry either way.
    if (!heights_) return;
    h_.push_back({route.label(), {}});
    double H = route.HA, sumD = 0;
    for (int k = 0; k < route.count; ++k) {
        const Line& l = route.lines[static_cast<size_t>(k)];
        if (row_ > kRowsPerPage) {
            formFeed();
            site::sub_PageSokutiPrint::PageSokutiPrint(*report_);
            heightHead(route);
            row_ = 1;
        }
        const double tw = twoWay(l.D);
        // The correction is the misclosure for one metre of slope distance. With 0.030 m over 1500
        // m it is 0.00002, so a leg of 500 m is lowered by 0.010 m. Over all legs the shares add
        // up to the whole misclosure and the end meets the given height.
        const double next = text::checked(H + l.D * std::sin(rad(l.V)) + l.ih - l.f + tw - l.D * correction);
        out(text::Space(20) + control::Name10(l.name) + text::Space(2) + vert10(l.V) + text::Space(2) + F(l.D, 10) + text::Space(2) + F(l.ih, 10) + text::Space(1) +
            F(l.f, 10) + text::Space(1) + F(tw, 10) + F(H, 14));
        out();
        ++row_;
        // H is still the height of this station; `next` becomes current only at the end of the
        // turn.
        storeStationHeight(l.name, H);
        h_.back().points.push_back({text::trimmed(l.name), H});
        sumD += l.D;
        H = next;
    }
    out(text::Space(20) + control::Name10(route.end) + text::Space(58) + F(H, 14));
    if (route.shown == Open) {
        out();
        out("                                      ΣD = " + F(sumD, 10));
    } else if (route.shown != Radial) {
        out("                                      ΣD = " + F(sumD, 10));
        out("                開放の結果 =" + text::Space(60) + F(Hc, 14));
        out("                結合点成果 =" + text::Space(60) + F(route.HB, 14));
        out("                閉　合　差 =" + text::Space(67) + F(dH, 7));
        if (settings_.TolerancesShown == 1 && j.heightTolerance) {
            refuseUnprintable(*j.heightTolerance);
            const Tolerances& t = settings_.tolerances;
            out("                許　容　値 =" + text::Space(68) + "(" + F(*j.heightTolerance, 5) + ")");
            if (route.kind == Closed)
                out(text::Space(94) + "(" + int3(t.H2) + "㎜√N)");
            else
                out(text::Space(91) + "(" + int3(t.H1) + "㎜＋" + int3(t.H2) + "㎜√N)");
        }
    }
    formFeed();
    // The height carried to the end is printed and goes into the results, but the records of a
    // known end point keep the given one.
    storeStationHeight(route.end, closesOnEnd(route) ? route.HB : H);
    h_.back().points.push_back({text::trimmed(route.end), H});
}

// Kinds 1, 2, 4, 5 and 6: the angles closed on the known closing direction, then the
// coordinates and heights carried and adjusted.
void Calculation::computeTied(Route& route) {
    const bool angled = route.kind == Connecting || route.kind == Closed;
    // The angles carried to the closing line.
    const int carriedLines = angled ? route.count + 1 : route.count;
    double T = norm(route.T0 + hr(route.lines[0].angle));
    // Adding the angle and taking off 180 is the same step as reverse followed by the next angle
    // in carry, here without a correction.
    for (int k = 1; k < carriedLines; ++k) T = norm(T + hr(route.lines[static_cast<size_t>(k)].angle) - 180);
    const double Tc = T;
    double w = 0, c = 0;
    if (angled) {
        // Two directions on either side of 0 differ by almost a full turn. With Tc at 0°00′05″ and
        // Tend at 359°59′55″ the difference is -1295990″, and adding 360° makes it the true 10″.
        w = Tc - route.Tend;
        const double seconds = std::floor(w * 3600 + 0.5);
        if (seconds < -1290000) w += 360;
        if (seconds > 1290000) w -= 360;
        // The number of angles that share the misclosure. A closed route keeps its first angle, so
        // of its count + 1 angles only count are corrected, and both loops that apply c leave out
        // the same one.
        const int n = route.kind == Connecting ? route.count + 1 : route.count;
        c = w / n;
    }
    // The position misclosure is taken after the angles have been corrected, so that the angular
    // error isn't spread a second time over the distances.
    const Carried e = carry(route, c);
    const bool closes = route.kind <= Closed;
    const double dX = closes ? e.X - route.XB : 0, dY = closes ? e.Y - route.YB : 0;
    const double dH = closes ? e.H - route.HB : 0;
    // Misclosure for one metre of plane distance, so each leg takes a share by its length. With dX
    // = 0.060 m over 300 m the rate is 0.0002 and a leg of 100 m is corrected by 0.020 m. The
    // divisor can't be 0, as build refuses a leg without a plane distance.
    const double cX = closes ? text::checkedDiv(dX, e.sumS) : 0, cY = closes ? text::checkedDiv(dY, e.sumS) : 0;
    const double cH = closes && heights_ ? heightPerMetre(route, dH, e.sumD) : 0;

    // The final pass: the adjusted coordinates, printed, stored and written.
    positionHead(route);
    out(text::Space(22) + control::Name10(route.back) + text::Space(14) + ang10(route.T0));
    out();
    row_ = 2;
    pageBroken_ = false;
    // Must precede the loop, because storeLeg appends to the last route of these lists.
    xy_.routes.push_back({route.label(), {}});
    if (!heights_) h_.push_back({route.label(), {}});
    T = route.T0;
    double X = route.XA, Y = route.YA;
    for (int k = 0; k < route.count; ++k) {
        const Line& l = route.lines[static_cast<size_t>(k)];
        // Has to apply the same corrections as carry, or the shares cX and cY would no longer
        // bring the end onto the known point.
        T = norm(T + hr(l.angle) - (k == 0 && route.kind == Closed ? 0 : c));
        // Both ends of the leg are computed before the row is printed, since storeLeg needs them
        // for the direction and an overflow should stop the route before its row.
        const double X2 = text::checked(X + l.S * std::cos(rad(T)) - l.S * cX);
        const double Y2 = text::checked(Y + l.S * std::sin(rad(T)) - l.S * cY);
        legRowBreak(route, true);
        out(text::Space(20) + control::Name10(l.name) + text::Space(2) + ang10(hr(l.angle)) + text::Space(4) + ang10(T) + text::Space(2) + F(l.S, 10) + text::Space(3) +
            F(X, 14) + text::Space(3) + F(Y, 14));
        out();
        ++row_;
        storeLeg(l, X, Y, X2, Y2);
        T = reverse(T);
        X = X2;
        Y = Y2;
    }
    if (angled) {
        const Line& closing = route.lines[static_cast<size_t>(route.count)];
        // The printed closing direction. The corrections applied add up to w, so it agrees with
        // the known Tend.
        const double Tf = norm(T + hr(closing.angle) - c);
        out(text::Space(20) + control::Name10(route.end) + text::Space(2) + ang10(hr(closing.angle)) + text::Space(4) + ang10(Tf) + text::Space(15) + F(X, 14) +
            text::Space(3) + F(Y, 14));
        out();
        out(text::Space(20) + control::Name10(route.fore));
    } else {
        out(text::Space(20) + control::Name10(route.end) + text::Space(41) + F(X, 14) + text::Space(3) + F(Y, 14));
        if (route.shown == OneTie) out();
        if (route.shown == Open) {
            out();
            out(sumSLine(e.sumS));
        }
    }
    RouteJudgement j;
    if (closes) {
        out(sumSLine(e.sumS));
        const std::string blank = text::Space(10);
        // Shows the direction before correction beside coordinates carried with corrected angles,
        // which is the pair the two misclosures are formed from.
        out("                開放の結果 =    " + (angled ? ang10(Tc) : blank) + text::Space(29) + F(e.X, 14) + text::Space(3) + F(e.Y, 14));
        out("                結合点成果 =    " + (angled ? ang10(route.Tend) : blank) + text::Space(29) + F(route.XB, 14) + text::Space(3) +
            F(route.YB, 14));
        const int angles = route.kind == Connecting ? route.count + 1 : route.count;
        const Line& last = route.lines.back();
        // The height misclosure is passed only when heights exist; an empty value tells judge to
        // set no height tolerance and not to fail the route on it.
        j = judge(route.kind, w, dX, dY, heights_ ? std::optional<double>(dH) : std::nullopt, e.sumS, angles,
                  route.count, last.name == route.start && last.next == route.back, settings_.tolerances);
        closureLines(route, j, dX, dY);
    }
    storeEnd(route, X, Y);
    // Comes after storeEnd, which finishes the position results, and before summary, which uses
    // only the judgement and the misclosures.
    heightSection(route, e.H, dH, cH, j);
    summary(route, j, dH);
}

// Kind 3: no known direction at either end. The route is carried from direction 0, turned
// by the whole degrees that bring its end onto the chord between the two known points,
// then by the exact turn; the third pass gives the position misclosure, the fourth
// distributes it.
void Calculation::computeNoTie(Route& route) {
    const int area = site::gs().AreaNo;
    xy_.routes.push_back({route.label(), {}});
    if (!heights_) h_.push_back({route.label(), {}});
    positionHead(route);
    // Direction and length from the start to a given end, both freed of the projection. Both
    // chords begin at the start point and are treated alike, so the difference of their directions
    // is the angle by which the route must be turned.
    auto chord = [&](double xb, double yb) {
        const auto g = calc::sub_Gyaku::Gyaku(xb - route.XA, yb - route.YA);
        const auto h = calc::sub_ST_Hosei::ST_Hosei(area, route.XA, route.YA, xb, yb);
        return std::pair<double, double>{calc::sub_HrCut::HrCut(norm(g.T - h.correction1), 2), text::checkedDiv(g.S, h.s)};
    };
    double T = 0, Ta = 0, Tf = 0, cX = 0, cY = 0, Xc = 0, Yc = 0, dX = 0, dY = 0;
    double X = 0, Y = 0, sumS = 0;
    pageBroken_ = false;
    for (int pass = 1; pass <= 4; ++pass) {
        // The first and third pass only supply numbers. The second is printed as the approximate
        // calculation and the fourth as the final one.
        const bool printed = pass == 2 || pass == 4;
        X = route.XA;
        Y = route.YA;
        sumS = 0;
        row_ = 1;
        for (int k = 0; k < route.count; ++k) {
            const Line& l = route.lines[static_cast<size_t>(k)];
            // In each pass T already is the direction of the first leg when the loop starts, so
            // nothing is added for it.
            const double beta = k == 0 ? 0 : hr(l.angle);
            T += beta;
            if (T >= 360) T -= 360;
            const double X2 = text::checked(X + l.S * std::cos(rad(T)) - l.S * cX);
            const double Y2 = text::checked(Y + l.S * std::sin(rad(T)) - l.S * cY);
            sumS += l.S;
            if (printed) {
                legRowBreak(route, pass == 4);
                if (k == 0)
                    out(text::Space(20) + control::Name10(l.name) + text::Space(16) + "(" + text::trimmed(ang10(T)) + ")" + F(l.S, 11) + text::Space(3) +
                        F(X, 14) + text::Space(3) + F(Y, 14));
                else
                    out(text::Space(20) + control::Name10(l.name) + text::Space(2) + ang10(beta) + text::Space(4) + ang10(T) + F(l.S, 12) + text::Space(3) +
                        F(X, 14) + text::Space(3) + F(Y, 14));
                out();
                ++row_;
            }
            // Only the final pass may write, since the positions of the earlier ones belong to a
            // route that is still turned or not yet adjusted.
            if (pass == 4) storeLeg(l, X, Y, X2, Y2);
            T = reverse(T);
            X = X2;
            Y = Y2;
        }
        if (printed) {
            out(text::Space(20) + control::Name10(route.end) + text::Space(41) + F(X, 14) + text::Space(3) + F(Y, 14));
            out();
            out(sumSLine(sumS));
            ++row_;
        }
        const auto [Tk, Sk] = chord(route.XB, route.YB);
        const auto [Tm, Sm] = chord(X, Y);
        if (pass == 1) {
            double delta = Tk - Tm;
            if (delta < 0) delta += 360;
            // Rounded to a whole degree as the approximate direction. With the known chord at
            // 75.4° and the trial chord at 40.0° the turn is 35.4°, so Ta is 35. A result of 360
            // is brought back when the next pass begins.
            Ta = std::floor(delta + 0.5);
            T = Ta;
        } else if (pass == 2) {
            // The rest left after the whole degrees: the second trial chord is then at 75.0°, the
            // difference 0.4° and Tf 35.4°. The wrap below covers chords on either side of 0.
            const double delta = Tk - Tm;
            Tf = Ta + delta;
            if (Tf >= 360) Tf -= 360;
            if (Tf < 0) Tf += 360;
            // Keeps the whole block of the direction calculation on one page when the table above
            // has used most of it.
            if (row_ > 12) {
                formFeed();
                positionHead(route);
            }
            out();
            out("              方向角の計算");
            out();
            out("                                      成果表による計算                    概算結果による計算");
            out("                                      Ｘ             Ｙ                    Ｘ             Ｙ");
            out("                                       m              m                     m              m");
            out(text::Space(19) + control::Name10(route.start) + text::Space(2) + F(route.XA, 12) + text::Space(3) + F(route.YA, 12) + text::Space(10) +
                F(route.XA, 12) + text::Space(3) + F(route.YA, 12));
            out(text::Space(19) + control::Name10(route.end) + text::Space(2) + F(route.XB, 12) + text::Space(3) + F(route.YB, 12) + text::Space(10) + F(X, 12) +
                text::Space(3) + F(Y, 12));
            out();
            out("                                             ° ′ ″                             ° ′ ″");
            out("                                      T = " + calc::sub_Str_Hms::Str_Hms2(Tk) +
                "                     T = " + calc::sub_Str_Hms::Str_Hms2(Tm));
            out("                                      S = " + F(Sk, 10) + " m                     S = " + F(Sm, 10) +
                " m");
            out();
            out("                                             ° ′ ″");
            out("                   　成果表による方向角 = " + calc::sub_Str_Hms::Str_Hms2(Tk));
            out("                   概算結果による方向角 = " + calc::sub_Str_Hms::Str_Hms2(Tm));
            out("                   　　　　　補　正　角 = " + calc::sub_Str_Hms::Str_Hms2Signed(delta));
            out();
            out("                         概算入力方向角 = " + calc::sub_Str_Hms::Str_Hms2(Ta));
            out("                         　　補　正　角 = " + calc::sub_Str_Hms::Str_Hms2Signed(delta));
            out("                         確定入力方向角 = " + calc::sub_Str_Hms::Str_Hms2(Tf));
            formFeed();
            positionHead(route);
            // The loop leaves in T the reverse of the last leg, so the starting direction is set
            // anew before each further pass, here and after the third.
            T = Tf;
        } else if (pass == 3) {
            T = Tf;
            Xc = X;
            Yc = Y;
            dX = Xc - route.XB;
            dY = Yc - route.YB;
            // These rates are 0 until the third pass has ended, so only the fourth is adjusted.
            // With no known direction to close on, the whole misclosure goes to the legs by
            // length.
            cX = text::checkedDiv(dX, sumS);
            cY = text::checkedDiv(dY, sumS);
        }
    }
    out();
    out("                結　　　果 =" + text::Space(43) + F(Xc, 14) + text::Space(3) + F(Yc, 14));
    out("                結合点成果 =" + text::Space(43) + F(route.XB, 14) + text::Space(3) + F(route.YB, 14));
    // Called for the height and the slope distances only. The route has no T0, so the positions it
    // returns aren't turned to the known points and the misclosure of the third pass is used
    // instead.
    const Carried e = carry(route, 0);
    const double dH = e.H - route.HB;
    const double cH = heights_ ? heightPerMetre(route, dH, e.sumD) : 0;
    // The angular misclosure is given as 0 and the route as not returning, because a route of this
    // kind has no closing direction; judge leaves the angle out of the verdict.
    const RouteJudgement j = judge(NoTie, 0, dX, dY, heights_ ? std::optional<double>(dH) : std::nullopt, sumS,
                                   route.count, route.count, false, settings_.tolerances);
    closureLines(route, j, dX, dY);
    storeEnd(route, X, Y);
    heightSection(route, e.H, dH, cH, j);
    summary(route, j, dH);
}

void Calculation::finish() {
    // Does nothing if the book was never opened, so a fault while reading the inputs writes
    // neither the book nor the results.
    if (!opened_) return;
    // Cleared first: if closing or writing fails, the second call from the handler in run returns
    // at once instead of repeating the failed step.
    opened_ = false;
    report_->close();
    text::setReadOnly(site_ / kReportFile, true);
    // Written after a stopped run too, with the routes reached up to then, so that the files match
    // the values already stored in the records.
    control::writeRouteCoordinates(site_, xy_, true);
    control::writeRouteHeights(site_, h_, true);
}

std::optional<std::string> Calculation::run() {
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    std::optional<std::string> box;
    try {
        heights_ = control::readApproxHeightState(site_) != control::ApproxHeightsNone;
        // Has to be set before the first route, since the projection corrections in storeLeg and
        // computeNoTie read the area number from the shared globals.
        g.AreaNo = static_cast<int16_t>(control::readKnownPointDataFile(site_).areaNo);
        const auto routes = readTraverseRoutes(site_ / kTraverseRouteFile);
        load();
        // The packed date goes through the same splitter as an angle; its three parts come out as
        // the fields named for degrees, minutes and seconds.
        const auto date = calc::sub_Hr::Hr(settings_.calcDate);
        xy_ = {g.AreaNo, settings_.gradeCode, date.D, date.M, date.Sr, {}};
        // The book is opened only after all inputs have been read, so a damaged or missing input
        // stops the run before the book is begun.
        report_ = std::make_unique<text::TextWriter>(site_ / kReportFile);
        opened_ = true;
        out();
        list_.insert(list_.end(), {"", " 路線  角　度   座　標   標　高", " 番号  閉合差   閉合差   閉合差   型  判定",
                                   "           ″     m        m"});
        for (const TraverseRoute& entered : routes) {
            Route route;
            // build runs just before its route is computed and not for all routes in advance,
            // because it must see the coordinates that earlier routes have just stored.
            if (auto e = build(entered, route)) {
                list_.insert(list_.end(), e->lines.begin(), e->lines.end());
                box = "路線番号  " + route.label() + "  データエラー  計算結果を参照してください。";
                list_.insert(list_.end(), {"", "", " [入力データ]を再チェックしてください。"});
                g.AbortFlag = 1;
                // A route may depend on points computed by the one that failed, so those after it
                // aren't tried. The routes before it stay printed and stored.
                break;
            }
            // Values beyond what the books and the closures hold (a leg or a known point
            // far beyond any traverse) are said naming the route, never the bare overflow.
            try {
                if (route.kind == NoTie)
                    computeNoTie(route);
                else
                    computeTied(route);
            } catch (const text::RuntimeError& e) {
                // Errors of another kind pass on unchanged, as the advice about values too large
                // would be wrong for them.
                if (e.number() != text::err::Overflow)
                    throw;
                throw text::RuntimeError(e.number(), e.description() + "\n路線番号 " + route.label() +
                                                         " の値が大きすぎます。既知点の座標と観測値を確かめてください。");
            }
        }
        if (!box) list_.insert(list_.end(), {"", " トラバース計算が正常終了しました。", ""});
        finish();
    } catch (const text::RuntimeError&) {
        g.AbortFlag = 1;
        // The book is closed and the results so far are written even after a fault. An error
        // raised in doing so is dropped, and the first one goes on to the caller.
        try {
            finish();
        } catch (const text::RuntimeError&) {
            // The first fault is the one the user is shown.
        }
        throw;
    }
    return box;
}

}  // namespace

RouteJudgement judge(int kind, double w, double dX, double dY, std::optional<double> dH, double sumS, int angles,
                     int legs, bool returnsToStart, const Tolerances& t) {
    // Expects w in degrees and the other misclosures and the distance in metres. The tolerances
    // are whole seconds and millimetres, each a constant plus a factor times a square root: of the
    // number of angles, of the distance or of the number of legs.
    RouteJudgement j;
    if (kind == Connecting || kind == Closed) {
        // Rounded to whole seconds and wrapped as in computeTied, where 1296000 is a full turn in
        // seconds. The wrap has no effect on a misclosure that was already brought near 0.
        long long a = calc::intToInt32(w * 3600 + 0.5);
        if (a < -1290000) a += 1296000;
        if (a > 1290000) a -= 1296000;
        j.angleSeconds = static_cast<int>(a);
    }
    j.position = calc::sub_Marume::Marume(std::sqrt(dX * dX + dY * dY), 3);
    // Int() of the root term is a 32-bit whole number; its constant is added in 64 bits, so
    // that a tolerance near the top of that range is judged as it stands, never wrapped.
    const long long angleTolerance =
        static_cast<long long>(whole(t.T2 * std::sqrt(static_cast<double>(std::max(angles, 0))))) + (returnsToStart ? 0 : t.T1);
    j.angleTolerance = calc::intToInt32(static_cast<double>(angleTolerance));
    // With Z1 = 100, Z2 = 50 and 400 m of legs this is 50 × 20 + 100 = 1100 mm, so 1.1 m. A closed
    // route goes without the constant and gets 1.0 m.
    const long long positionMm =
        static_cast<long long>(whole(t.Z2 * std::sqrt(std::max(sumS, 0.0)))) + (kind == Closed ? 0 : t.Z1);
    j.positionTolerance = static_cast<double>(positionMm) / 1000.0;
    // A position error of 0.020 m over 400 m gives 20000, for 1/20000. Below a millimetre no ratio
    // is formed, which also avoids dividing by 0.
    if (j.position >= 0.001) j.ratio = calc::intToInt32(text::checkedDiv(sumS, j.position));
    long long heightMm = 0;
    // With both height values at 0 no tolerance is set, and the height can't fail the route. The
    // sum is formed in 64 bits so that two large settings don't overflow.
    if (dH && static_cast<long long>(t.H1) + t.H2 >= 1) {
        heightMm = static_cast<long long>(whole(t.H2 * std::sqrt(static_cast<double>(std::max(legs, 0))))) + (kind == Closed ? 0 : t.H1);
        j.heightTolerance = static_cast<double>(heightMm) / 1000.0;
    }
    // Compared in whole millimetres as printed, so that noise below a millimetre never
    // moves a closure across its tolerance.
    const long long fMm = std::llround(j.position * 1000);
    const bool angleFails = (kind == Connecting || kind == Closed) && std::abs(j.angleSeconds) > j.angleTolerance;
    // The pointer-like read of dH is guarded by the test before it, as a height tolerance exists
    // only if a misclosure was given.
    const bool heightFails = j.heightTolerance && std::llround(calc::sub_Marume::Marume(std::fabs(*dH), 3) * 1000) > heightMm;
    // A closure equal to its tolerance passes in all three tests.
    j.ok = !angleFails && fMm <= positionMm && !heightFails;
    return j;
}

std::optional<std::string> ComputeTraverse(const std::filesystem::path& siteFolder, const Settings& settings,
                                           std::vector<std::string>& list) {
    // The object lives for this one call, so nothing is carried from one run to the next except
    // the files and the shared globals.
    return Calculation(siteFolder, settings, list).run();
}

}  // namespace zv::polywalk::bas_PolywalkKeisan
