/*
 * Turns the routes of the data file into a printed report and three result files, and places
 * single points for the point-by-point window. CalculateDataFile drives the run: for each route
 * ComputeRoute walks the legs, AddResults collects the result lines and PrintRoute writes the
 * report, in that order, because a route that AddResults refuses must not be printed. The results
 * are held back until the loop ends and are then written in one call. The run also sets PageNo,
 * AbortFlag and AreaNo in the shared site state. Angles are decimal degrees inside; packed values
 * are converted on entry.
 */
#include "bas_FreewalkKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_Str_Hms.h"
#include "control/files/RouteRegistration.h"
#include "control/files/RouteResultFiles.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::freewalk::bas_FreewalkKeisan {

namespace {

namespace fd = control::freewalk_data;
using calc::fun_Dbl_Format::Dbl_Format;
using calc::sub_Str_Hms::Str_Hms;
using text::Space;

// The registration reader ends a route at the first point whose S is below this.
constexpr double kRouteEndS = 0.000001;
// Station lines on the first page of a route (after its backsight line) and on the next.
constexpr int kLineLimit = 20;

std::string name10(const std::string& name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }

double radians(double degrees) { return calc::sub_Deg_Rad::Deg_Rad(degrees); }

// Called at the start of a route and again after each page break inside it, so that every page
// names the route and its two ends.
void PrintHeader(text::TextWriter& report, int areaNo, int route, const std::string& startName,
                 const std::string& endName)
{
    site::sub_PageSokutiPrint::PageSokutiPrint(report, areaNo, site::PageCounter::NeverWraps);
    report.line(Space(47) + "オープントラバース座標計算");
    report.line();
    report.line(Space(20) + "路線番号 " + text::padLeft(std::to_string(route), 3) + "   ( " + startName + " ) ――→ ( " +
                endName + " )");
    report.line();
    report.line("                    測　点        夾    角      方 向 角     平面距離         Ｘ座標           Ｙ座標");
    report.line(Space(36) + "° ′ ″      ° ′ ″      m                m                m");
}

void PrintRoute(text::TextWriter& report, int areaNo, const fd::Route& route, const RouteResult& r)
{
    PrintHeader(report, areaNo, route.number, route.startName, r.endName);
    report.line(Space(22) + name10(route.backName) + Space(14) + Str_Hms(r.back));
    report.line();
    // The backsight line takes the place of one station, so the first page starts at 2 and later
    // pages at 1. With 20 legs, legs 1 to 19 fill the first page (count 2 to 20); at the 20th leg
    // count is 21, which breaks the page before it is printed.
    int count = 2;
    for (const Leg& leg : r.legs) {
        if (count > kLineLimit) {
            report.line("\f");
            PrintHeader(report, areaNo, route.number, route.startName, r.endName);
            count = 1;
        }
        report.line(Space(20) + name10(leg.name) + Space(2) + Str_Hms(leg.angle) + Space(4) + Str_Hms(leg.direction) +
                    Space(2) + Dbl_Format(leg.distance, 10, 3) + Space(3) + Dbl_Format(leg.Xc, 14, 3) + Space(3) +
                    Dbl_Format(leg.Yc, 14, 3));
        report.line();
        ++count;
    }
    report.line(Space(20) + name10(r.endName) + Space(41) + Dbl_Format(r.Xend, 14, 3) + Space(3) +
                Dbl_Format(r.Yend, 14, 3));
    report.line();
    report.line(Space(52) + "ΣS = " + Dbl_Format(r.sumS, 10, 3));
    // Closes the page, so the next route starts on a new one.
    report.line("\f");
}

// The route's lines of the two result files, or the first leg too short to be told from
// a route's end.
const Leg* AddResults(int areaNo, const fd::Route& route, const RouteResult& r, control::RouteCoordinates& xy,
                      std::vector<control::RouteH>& h)
{
    // Both routes are built locally and moved into xy and h only after the last leg has passed, so
    // a refused route leaves no partial lines in either. The pointer returned for a refused leg
    // points into r.legs and is good only while r lives.
    control::RouteXY routeXY{std::to_string(route.number), {}};
    control::RouteH routeH{routeXY.label, {}};
    for (const Leg& leg : r.legs) {
        const auto g = calc::sub_Gyaku::Gyaku(leg.Xn - leg.Xc, leg.Yn - leg.Yc);
        const auto st = calc::sub_ST_Hosei::ST_Hosei(areaNo, leg.Xc, leg.Yc, leg.Xn, leg.Yn);
        // The files take the distance between the computed coordinates divided by the scale st.s,
        // not the typed distance: 100.000 m with a scale of 0.9999 is stored as about 100.010. The
        // direction stored with it is likewise reduced by correction1, as in BackDirection.
        const double S = text::checkedDiv(g.S, st.s);
        if (S < kRouteEndS) return &leg;
        routeXY.points.push_back({name10(leg.name), leg.Xc, leg.Yc, S, g.T - st.correction1});
        routeH.points.push_back({name10(leg.name), control::kNotComputed});
    }
    // The end point has no onward leg and gets S = 0, the value by which the registration
    // recognises the end of a route. A real leg with such an S would cut the route short there,
    // hence the refusal above.
    routeXY.points.push_back({name10(r.endName), r.Xend, r.Yend, 0, 0});
    routeH.points.push_back({name10(r.endName), control::kNotComputed});
    xy.routes.push_back(std::move(routeXY));
    h.push_back(std::move(routeH));
    return nullptr;
}

}  // namespace

double BackDirection(const fd::Route& route, int areaNo)
{
    // backFirst has two meanings: without backY it is a packed direction angle, with backY it is
    // the X of the backsight point. The typed angle is returned without the range steps below.
    if (!route.backY) return calc::sub_Hr::Hr(route.backFirst).degrees;
    const double X0 = route.backFirst, Y0 = *route.backY;
    const auto g = calc::sub_Gyaku::Gyaku(X0 - route.X1, Y0 - route.Y1);
    const auto st = calc::sub_ST_Hosei::ST_Hosei(areaNo, route.X1, route.Y1, X0, Y0);
    double back = g.T - st.correction1;
    // Subtracting a small correction can cross north: 0.001 less 0.002 gives -0.001, which becomes
    // 359.999. One turn is enough for a correction of less than 360 degrees.
    if (back < 0) back += 360;
    if (back >= 360) back -= 360;
    return calc::sub_HrCut::HrCut(back, 0);
}

RouteResult ComputeRoute(const fd::Route& route, int areaNo)
{
    RouteResult r;
    r.back = BackDirection(route, areaNo);
    double back = r.back;
    double Xc = route.X1, Yc = route.Y1;
    // The last row only names the end point, so n rows give n - 1 legs. Writing the test as i + 1
    // < size() keeps it right for an empty list, where size() - 1 would wrap round to a huge
    // unsigned number.
    for (size_t i = 0; i + 1 < route.rows.size(); ++i) {
        const fd::RouteRow& row = route.rows[i];
        Leg leg;
        leg.name = row.name;
        leg.angle = calc::sub_Hr::Hr(row.angle).degrees;
        // The observed angle is added to the direction looking back. With back 350 and angle 30
        // the sum 380 becomes direction 20, and the back direction at the next station is 20 + 180
        // = 200.
        double direction = back + leg.angle;
        if (direction < 0) direction += 360;
        if (direction >= 360) direction -= 360;
        leg.direction = direction;
        leg.distance = row.distance;
        leg.Xc = Xc;
        leg.Yc = Yc;
        leg.Xn = text::checked(Xc + row.distance * std::cos(radians(direction)));
        leg.Yn = text::checked(Yc + row.distance * std::sin(radians(direction)));
        r.legs.push_back(leg);
        back = direction + 180;
        if (back >= 360) back -= 360;
        r.sumS += row.distance;
        Xc = leg.Xn;
        Yc = leg.Yn;
    }
    r.endName = route.rows.empty() ? std::string() : route.rows.back().name;
    r.Xend = Xc;
    r.Yend = Yc;
    return r;
}

std::string StopMessage(const Outcome& o)
{
    const std::string route = "路線番号 ： " + std::to_string(o.route);
    switch (o.stop) {
    case Stop::RowLimit: return route + "　観測データ Over Flow  Max = 100点\n\n計算を中止します。";
    case Stop::StartName:
        return "既知点、出発点名と観測データの測点名が違います。\n\n" + route +
               "\n            既知点    、出発点名 = " + o.startName + "\n            観測ﾃﾞｰﾀ 、   測点名 = " +
               o.firstName + "\n\n上記の点名は同じにしてください。\n計算を中止します。";
    case Stop::ZeroLeg:
        return route + "　測点 " + o.firstName + " から次の点までの距離が 0 です。\n\n" +
               "距離 0 の辺は座標ファイルへ登録できません。\n計算を中止します。";
    case Stop::None: break;
    }
    return {};
}

Outcome CalculateDataFile(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    g.PageNo = 1;
    g.AbortFlag = 0;
    fd::Data data;
    try {
        data = fd::ReadRoutes(text::sitePath(siteFolder, DataFileName));
    } catch (const text::RuntimeError& e) {
        // No system known: an empty report and no result files of an earlier run, which
        // would otherwise be registered as the results of these data; the box says so.
        text::TextWriter report(siteFolder / ReportFileName);
        report.line();
        report.close();
        bool removed = false;
        for (const char* name : {control::kRouteCoordinateFile, control::kRouteHeightFile, control::kOpenTraverseKnownFile})
            if (const auto found = text::findFile(siteFolder, name)) {
                text::removeFile(*found);
                removed = true;
            }
        if (!removed)
            throw;
        // Keeps the number of the first error and only lengthens its text; when nothing was
        // removed the error goes on unchanged.
        throw text::RuntimeError(e.number(), e.description() + "\n\n" + ResultsRemovedNote);
    }
    g.AreaNo = data.areaNo;
    const int areaNo = data.areaNo;

    text::TextWriter report(siteFolder / ReportFileName);
    report.line();
    control::RouteCoordinates xy{areaNo, 0, 0, 0, 0, {}};
    std::vector<control::RouteH> heights;
    std::vector<control::OpenTraverseStart> starts;
    Outcome outcome;
    for (size_t i = 0; i < data.routes.size(); ++i) {
        const fd::Route& route = data.routes[i];
        // Done before the completeness test and before the legs are computed, so the start point
        // of the route that stops the run is kept as well.
        if (route.startRead) starts.push_back({route.startName, route.X1, route.Y1});
        if (!route.complete) {
            outcome.route = route.number;
            if (data.stop == fd::Stop::RowLimit) outcome.stop = Stop::RowLimit;
            if (data.stop == fd::Stop::StartName) {
                outcome.stop = Stop::StartName;
                outcome.startName = route.startName;
                // front() needs at least one row; this relies on a StartName stop being reported
                // only after the first observed name was read.
                outcome.firstName = route.rows.front().name;
            }
            break;
        }
        const RouteResult r = ComputeRoute(route, areaNo);
        if (const Leg* zero = AddResults(areaNo, route, r, xy, heights)) {
            // The name is copied out while r, which owns the leg, is still in scope. Leaving the
            // loop here also skips PrintRoute, so the refused route appears neither in the report
            // nor in the coordinate and height files.
            outcome = {Stop::ZeroLeg, route.number, route.startName, zero->name};
            break;
        }
        PrintRoute(report, areaNo, route, r);
    }
    // The report and the result files it shows replace those of the run before together:
    // a full disk at any of them leaves all four of the run before, never a report of
    // these data beside coordinates of others that would be registered.
    text::atomicWriteAll({{siteFolder / ReportFileName, report.release()},
                          control::openTraverseKnownPointsFile(siteFolder, starts),
                          {text::sitePath(siteFolder, control::kRouteCoordinateFile),
                           text::linesBytes(control::routeCoordinateLines(xy, true))},
                          {text::sitePath(siteFolder, control::kRouteHeightFile),
                           text::linesBytes(control::routeHeightLines(heights, true))}});
    if (outcome.stop != Stop::None) g.AbortFlag = 1;
    return outcome;
}

double PackedBackDirection(double backX, double backY, double KX, double KY)
{
    // The differences run from the station to the backsight point; swapping them would turn the
    // direction by 180 degrees.
    return calc::sub_Hms::PackWholeSeconds(calc::sub_Gyaku::Gyaku(backX - KX, backY - KY).T);
}

SinglePoint ComputePoint(double backPacked, double KX, double KY, double anglePacked, double distance)
{
    SinglePoint p;
    // Both angles are unpacked before they are added, since dd.mmss values do not add as decimals.
    // Back 350.0000 and angle 20.3000 give 350 + 20.5 = 370.5, brought down to 10.5; a distance of
    // 100 then adds about 98.326 to X and 18.224 to Y.
    p.direction = calc::sub_Hr::Hr(backPacked).degrees + calc::sub_Hr::Hr(anglePacked).degrees;
    if (p.direction >= 360) p.direction -= 360;
    p.X = text::checked(KX + distance * std::cos(radians(p.direction)));
    p.Y = text::checked(KY + distance * std::sin(radians(p.direction)));
    return p;
}

std::string DirectionText(double degrees)
{
    const auto h = calc::sub_Hms::Hms(degrees);
    return std::to_string(h.Dr) + "°" + std::to_string(h.Mr) + "′" + std::to_string(h.Sr) + "″";
}

}  // namespace zv::freewalk::bas_FreewalkKeisan
