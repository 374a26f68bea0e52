/*
 * Turns the routes of the site's data file into the height book and the CSV table. Calculate()
 * reads the routes and passes them one by one to route(), which checks the rows, computes the
 * heights in a first pass, and prints them with their corrections in a second, since the
 * correction per metre needs the whole route. Both outputs gather in one Output and are written at
 * the end; the page number is kept in the site globals. sight() works without files and shares
 * twoDifference() with the routes.
 */
#include "bas_Vertical_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Marume.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/VerticalDataFile.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::vertical::bas_Vertical_Keisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using calc::sub_Marume::Marume;
using text::Space;

// Turns an infinity or NaN into the Overflow error, so that it ends the calculation instead of
// being printed. A distance of 1e200 gets here as infinity, because its square leaves the range of
// a double.
double finite(double v)
{
    if (!std::isfinite(v))
        throw text::RuntimeError::of(text::err::Overflow);
    return v;
}

std::string name10(const std::string& s) { return text::fun_Str_Format::Str_Format(s, 10, 0); }

struct Output {
    text::TextWriter report;
    text::TextWriter table;
};

void routeHeader(Output& o, int route, const std::string& start, const std::string& end)
{
    auto& f = o.report;
    site::sub_PagePrint::PagePrint(f);
    f.line(Space(51) + "高　  低　  計　  算");
    f.line();
    f.line(Space(15) + "路線番号 " + text::padLeft(std::to_string(route), 3) + "   ( " + start + " ) ――→ ( " + end + " )");
    f.line();
    f.line(Space(15) + "測  点       高 低 角      斜距離    器械高   目標高    両 差   高低差   補正量     標  高");
    f.line(Space(30) + "° ′ ″      m         m        m        m        m        m           m");
}

// Writes one point to both outputs. The book shows only name and height, with 71 blanks across the
// observation columns; the table also takes the leg's horizontal distance and the running sum.
void pointLine(Output& o, const std::string& name, double horizontal, double cumulative, double height)
{
    o.report.line(Space(15) + name10(name) + Space(71) + Dbl_Format2(height, 10, 3));
    o.table.line(name10(name) + "," + Dbl_Format2(horizontal, 10, 3) + "," + Dbl_Format2(cumulative, 10, 3) + "," +
                 Dbl_Format2(height, 10, 3) + ",");
}

std::string mismatch(const char* which, const char* known, int route, const std::string& knownName,
                     const std::string& observed)
{
    return std::string(which) + "\r\n\r\n路線番号 ： " + std::to_string(route) + "\r\n" + Space(12) + known +
           text::trimmed(knownName) + "\r\n" + Space(12) + "観測ﾃﾞｰﾀ 、   測点名 = " + text::trimmed(observed) +
           "\r\n\r\n上記の点名は同じにしてください。\r\n計算を中止します。";
}

struct Observation {
    double angle = 0;  // decimal degrees
    double D = 0, i = 0, f = 0;
    double z = 0, dH = 0;  // rounded
};

void route(Output& o, const control::VerticalRoute& r, std::vector<std::string>& list)
{
    const std::string start = text::trimmed(r.start);
    std::string end = text::trimmed(r.end);
    const bool open = !r.connecting;
    // The rows up to the closing row, whose four values add up to nearly nothing.
    std::vector<std::array<double, 4>> values;
    std::string closingName;
    bool closed = false;
    for (size_t j = 0; j < r.rows.size(); ++j) {
        const auto& row = r.rows[j];
        // Only the first row's name is compared with the known point; the names between start and
        // end are taken as they come.
        if (j == 0 && text::trimmed(row[0]) != start)
            throw DataStop{mismatch("既知点、出発点名と観測データの測点名が違います。", "既知点    、出発点名 = ", r.number,
                                    start, row[0])};
        const std::array<double, 4> v{text::Val(row[1]), text::Val(row[2]), text::Val(row[3]), text::Val(row[4])};
        // Absolute values are added so that a negative angle cannot cancel a positive distance and
        // end the route early. A level sight with D = 100 sums to at least 100 and stays an
        // observation.
        if (std::fabs(v[0]) + std::fabs(v[1]) + std::fabs(v[2]) + std::fabs(v[3]) < 0.0001) {
            closingName = text::trimmed(row[0]);
            closed = true;
            break;
        }
        // Tested after the closing test, so row 100 may still be the closing row: 99 observations
        // pass, and a 100th stops the run.
        if (static_cast<int>(j) + 1 == kMaxRows)
            throw DataStop{"路線番号 ： " + std::to_string(r.number) + "　観測データ Over Flow  Max = 100点\r\n\r\n計算を中止します。"};
        values.push_back(v);
    }
    // A route without its closing row was cut short: said with the route, not as the bare
    // end of the data, so that the surveyor knows where to look.
    if (!closed)
        throw DataStop{"路線番号 ： " + std::to_string(r.number) + "　観測データの終わりの行（α・D・i・f が空の行）がありません。" +
                       "\r\n\r\n計算を中止します。"};
    // An open route has no known end point, so it takes its end name from the closing row; a
    // connecting route must match it.
    if (open)
        end = closingName;
    else if (end != closingName)
        throw DataStop{mismatch("既知点、到着点名と観測データの測点名が違います。", "既知点    、到着点名 = ", r.number, end,
                                closingName)};

    const size_t n = values.size();
    std::vector<Observation> obs(n);
    // One entry more than the observations: H[j] belongs to the station of observation j, H[j + 1]
    // to the point it sights.
    std::vector<double> H(n + 1);
    H[0] = r.startHeight;
    double sumD = 0, sumdH = 0;
    for (size_t j = 0; j < n; ++j) {
        Observation& b = obs[j];
        b.angle = calc::sub_Hr::Hr(values[j][0]).degrees;
        b.D = values[j][1];
        b.i = values[j][2];
        b.f = values[j][3];
        const double z = twoDifference(b.D);
        const double dH = finite(b.D * std::sin(calc::sub_Deg_Rad::Deg_Rad(b.angle)) + b.i - b.f + z);
        b.z = Marume(z, 3);
        // Rounded before it is summed, so that the heights follow from the printed differences:
        // 0.001 + 17.234 gives 17.235 exactly as the book shows it.
        b.dH = Marume(dH, 3);
        H[j + 1] = H[j] + b.dH;
        sumdH += b.dH;
        sumD += b.D;
    }
    // Applies to open routes too, and to a route whose first row is already the closing row, where
    // n is 0.
    if (sumD == 0)
        throw text::RuntimeError::of(text::err::DivisionByZero);
    // Correction per metre of slope distance, known minus computed height: (117.250 - 117.235) /
    // 300 = 0.00005.
    const double c = open ? 0 : finite((r.endHeight - H[n]) / sumD);

    routeHeader(o, r.number, start, end);
    int counter = 1;
    pointLine(o, r.rows[0][0], 0, 0, r.startHeight);
    double S = 0, L = 0;
    for (size_t j = 0; j < n; ++j) {
        const Observation& b = obs[j];
        const double s = b.D * std::cos(calc::sub_Deg_Rad::Deg_Rad(b.angle));
        S += s;
        L += b.D;
        // L has grown to sumD at the last observation, so v is then the whole misclosure and the
        // end point gets its known height. With c = 0.00005, 100 m gives 0.005 and 300 m gives
        // 0.015.
        const double v = c * L;
        // The counter starts at 1 and is 21 after twenty observations, so the new page begins just
        // before the 21st; point lines are not counted.
        if (counter > kObservationsPerPage) {
            o.report.line("\f");
            routeHeader(o, r.number, start, end);
            counter = 1;
        }
        o.report.line(Space(27) + calc::sub_Str_Koudo::Str_Koudo(b.angle) + " " + Space(2) + Dbl_Format(b.D, 9, 3) + Space(2) +
                      Dbl_Format(b.i, 8, 3) + " " + Dbl_Format(b.f, 8, 3) + " " + Dbl_Format(b.z, 8, 3) + " " +
                      Dbl_Format(b.dH, 8, 3) + " " + (open ? Space(8) : Dbl_Format(v, 8, 3)));
        // The sighted point's name stands in the following row; the last observation takes the end
        // name instead.
        pointLine(o, j + 1 < n ? r.rows[j + 1][0] : end, s, S, H[j + 1] + v);
        ++counter;
    }
    o.report.line();
    o.report.line(Space(33) + "ΣD = " + Dbl_Format(sumD, 9, 3) + Space(21) + "ΣdH = " + Dbl_Format(sumdH, 9, 3));
    o.report.line("\f");
    o.table.line(Space(10) + "," + Space(10) + "," + Space(10) + "," + Space(10) + ",");
    // Computed minus known height, so the listed closure has the opposite sign to the corrections:
    // -0.015 where the last correction is +0.015.
    list.push_back(Space(3) + text::padLeft(std::to_string(r.number), 3) + Space(6) +
                   (open ? Space(8) + "開放路線" : Dbl_Format(H[n] - r.endHeight, 8, 3)));
}

}  // namespace

double twoDifference(double slopeDistance)
{
    return finite(slopeDistance * slopeDistance * (1 - kRefraction) / 2 / kEarthRadius);
}

Sight sight(double packedAngle, double slopeDistance, double instrumentHeight, double targetHeight)
{
    const double a = calc::sub_Deg_Rad::Deg_Rad(calc::sub_Hr::Hr(packedAngle).degrees);
    return {finite(slopeDistance * std::cos(a)), finite(slopeDistance * std::sin(a) + instrumentHeight - targetHeight),
            twoDifference(slopeDistance)};
}

std::vector<std::string> Calculate(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    // Set once for the run, before the first header, so that the pages count on from route to
    // route.
    g.PageNo = 1;
    const auto data = text::findFile(siteFolder, control::kVerticalDataFile);
    if (!data)
        throw text::fileNotFound(control::kVerticalDataFile);
    const auto heading = text::readLines(*data);
    const auto routes = control::readVerticalData(siteFolder);
    if (heading.size() >= 2) {
        // The work name follows "作業名 ： ", six characters.
        const std::string& line = heading[1];
        // Counts characters, not bytes: the inner loop passes the UTF-8 continuation bytes
        // (10xxxxxx). The six characters take 14 bytes; a shorter line leaves pos at its end and
        // gives an empty name.
        size_t pos = 0;
        for (int skipped = 0; skipped < 6 && pos < line.size(); ++skipped)
            for (++pos; pos < line.size() && (static_cast<unsigned char>(line[pos]) & 0xC0) == 0x80; ++pos) {
            }
        g.WorkName = text::trimmed(line.substr(pos));
    }
    Output o{text::TextWriter(text::sitePath(siteFolder, kReport)), text::TextWriter(text::sitePath(siteFolder, kTable))};
    o.report.line();
    o.table.line("測点名    ,  水平距離,  追加距離,    標  高,");
    // The closure is listed in metres, as the book prints heights.
    std::vector<std::string> list{" 高低計算　計算結果", "", " 路線番号　    閉合差（m）"};
    // A run that stops (a data stop, a fault) replaces neither file: the book and the
    // table of the run before stay together. A whole run replaces both together.
    for (const auto& r : routes)
        route(o, r, list);
    text::atomicWriteAll({{text::sitePath(siteFolder, kReport), o.report.release()},
                          {text::sitePath(siteFolder, kTable), o.table.release()}});
    return list;
}

}  // namespace zv::vertical::bas_Vertical_Keisan
