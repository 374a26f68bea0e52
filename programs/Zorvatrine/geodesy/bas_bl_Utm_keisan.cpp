#include "bas_bl_Utm_keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Genten.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_XY_BL.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

#include <cmath>
#include <cstdlib>

namespace zv::zorvatrine::geodesy::bas_bl_Utm_keisan {

namespace {

using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::text::padLeft;

constexpr double FalseEasting = 500000;
constexpr int UtmPointsPerPage = 13;

// Degrees, minutes and seconds (4 decimals) in degWidth + 3 + 8 columns; the convergence
// prints its sign apart, so its degrees go without it.
std::string utmDms(double degrees, int degWidth, bool withSign = true)
{
    const auto h = zv::calc::sub_HmsCut::HmsCut(degrees, 4);
    return padLeft(std::to_string(withSign ? h.D : std::abs(h.D)), degWidth) + padLeft(std::to_string(h.M), 3) + Dbl_Format(h.S, 8, 4);
}

void PrintUtmPageHead(zv::text::TextWriter& report, int direction, int zone, double lat0, double lon0)
{
    zv::site::sub_PageSokutiPrint::PageSokutiPrint(report);
    report.line(zv::text::Space(35) + (direction == 1 ? "ＢＬ → ＵＴＭ 変換" : "ＵＴＭ → ＢＬ 変換"));
    report.line(zv::text::Space(85) + "° ′ ″");
    report.line(zv::text::Space(64) + "座標系原点の緯度" + utmDms(lat0, 5));
    report.line(zv::text::Space(25) + "座標系 ：" + padLeft(std::to_string(zone), 3) + " ゾーン" + zv::text::Space(32) + "経度" + utmDms(lon0, 5));
    report.line();
    if (direction == 1) {
        report.line(zv::text::Space(25) + "測点名             緯度   Ｂ              Ｎ座標          真北方向角  γ");
        report.line(zv::text::Space(44) + "経度   Ｌ              Ｅ座標           縮尺係数(s/S)");
        report.line(zv::text::Space(44) + "° ′ ″                  m              ° ′ ″");
    } else {
        report.line(zv::text::Space(25) + "測点名                Ｎ座標           緯度   Ｂ          真北方向角  γ");
        report.line(zv::text::Space(47) + "Ｅ座標           経度   Ｌ           縮尺係数(s/S)");
        report.line(zv::text::Space(50) + "m             ° ′ ″             ° ′ ″");
    }
}

}  // namespace

bool zoneAccepted(int zone) { return zone >= 31 && zone <= 60; }

DataProblem zoneProblem() { return {"エラー", "ゾーンが適用範囲に有りません。\n\n適用範囲 ( 31 ～ 60ゾーン )"}; }

std::vector<std::string> dataLines(int direction, const std::string& workName, int zone, const std::vector<Row>& rows)
{
    std::vector<std::string> lines{
        std::to_string(direction) +
            (direction == 1 ? ",         ※※  BL→UTM変換 データ作成  ※※           [ BL_UTM.dat ]"
                            : ",         ※※  UTM→BL変換 データ作成  ※※           [ BL_UTM.dat ]"),
        "作業名 ： " + workName, "    0,Zone =," + padLeft(std::to_string(zone), 3)};
    for (const Row& r : rows) {
        const std::string name = zv::text::trimmed(r.name);
        if (name.empty())
            continue;
        lines.push_back(rowNumber(r.number) + ", " + zv::text::fun_Str_Format::Str_Format(name, 10, 0) + "," +
                        rightIn(r.first, 15) + "," + rightIn(r.second, 15) + ",");
    }
    return lines;
}

Data readDataFile(const std::filesystem::path& file)
{
    // The direction leads the banner, the zone ends the third line; then a row a point
    // (number, name, the two coordinates, a blank one reading 0), blank lines passed
    // over. The file has no end line: one cut at a row's end reads as a shorter file.
    constexpr std::string_view kWhat = "見出し";
    auto in = zv::text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    Data d;
    d.direction = in.row(1, kWhat).integer(0);
    if (d.direction != 1 && d.direction != 2)
        return d;
    in.wholeLine(kWhat);
    d.zone = in.row(3, kWhat).integer(2);
    while (!in.atEnd()) {
        if (zv::text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        const zv::text::LineItems items = in.row(4);
        DataPoint p;
        p.name = items.name(1);
        p.first = items.plainNumberOr(2, 0);
        p.second = items.plainNumberOr(3, 0);
        // Direction 1 gives latitude and longitude as packed angles: one the angle
        // conversion cannot hold is refused at its line.
        if (d.direction == 1) {
            zv::text::packedAngleItem(p.first, items.raw(2), items.fileName(), items.lineNumber(), 2);
            zv::text::packedAngleItem(p.second, items.raw(3), items.fileName(), items.lineNumber(), 3);
        }
        d.points.push_back(std::move(p));
    }
    return d;
}

CalcOutcome BlUtmCalculation(const std::filesystem::path& siteFolder)
{
    auto& g = zv::site::gs();
    g.PageNo = 1;
    zv::text::TextWriter report(siteFolder / ReportFileName);
    report.line();
    const Data data = readDataFile(zv::text::sitePath(siteFolder, DataFileName));
    const int direction = data.direction;
    if (direction != 1 && direction != 2) {
        report.close();
        return DataProblem{"データ 不備",
                           "データの１行目に識別番号が入ってない。\n\nB L   →  UTM = 1\nUTM  →   B L = 2"};
    }
    // The zone is the run's own: the site's system (AreaNo) stays as it was.
    const int zone = data.zone;
    // A zone outside the window's range would be taken for a plane rectangular system
    // (1 to 19) or a western zone: a book headed UTM that is not.
    if (!zoneAccepted(zone)) {
        report.close();
        return zoneProblem();
    }
    const auto origin = zv::calc::sub_Genten::Genten(zone);
    PrintUtmPageHead(report, direction, zone, origin.phi0, origin.lambda0);
    int onPage = 1;
    for (const DataPoint& pt : data.points) {
        const std::string& name = pt.name;
        const double first = pt.first;
        const double second = pt.second;
        if (onPage > UtmPointsPerPage) {
            report.line("\f");
            PrintUtmPageHead(report, direction, zone, origin.phi0, origin.lambda0);
            onPage = 1;
        }
        double B = 0, L = 0, X = 0, Y = 0, gamma = 0, m = 0;
        if (direction == 1) {
            B = zv::calc::sub_Hr::Hr(first).degrees;
            L = zv::calc::sub_Hr::Hr(second).degrees;
            const auto p = zv::calc::sub_Latlonplane::Latlonplane(zone, B, L);
            X = p.X;
            Y = p.Y + FalseEasting;
            gamma = p.gamma;
            m = p.m;
        } else {
            X = first;
            Y = second;
            const auto p = zv::calc::sub_XY_BL::XY_BL(zone, X, Y - FalseEasting);
            B = p.B;
            L = p.L;
            gamma = p.gamma;
            m = p.m;
        }
        const std::string nameText = zv::text::fun_Str_Format::Str_Format(name, 10, 0);
        // The sign goes by the printed value: on the central meridian a convergence of
        // -1e-15 prints "+ 0  0  0.0000", not a minus before zeros.
        const auto g = zv::calc::sub_HmsCut::HmsCut(gamma, 4);
        const bool printsZero = g.D == 0 && g.M == 0 && g.S == 0;
        const std::string gammaText = std::string(gamma < 0 && !printsZero ? "-" : "+") + utmDms(gamma, 2, false);
        if (direction == 1) {
            report.line(zv::text::Space(25) + nameText + zv::text::Space(6) + utmDms(B, 3) + zv::text::Space(5) + Dbl_Format(X, 14, 3) + zv::text::Space(8) + gammaText);
            report.line(zv::text::Space(41) + utmDms(L, 3) + zv::text::Space(5) + Dbl_Format(Y, 14, 3) + zv::text::Space(12) + Dbl_Format(m, 10, 6));
        } else {
            report.line(zv::text::Space(25) + nameText + zv::text::Space(5) + Dbl_Format(X, 14, 3) + zv::text::Space(7) + utmDms(B, 3) + zv::text::Space(7) + gammaText);
            report.line(zv::text::Space(40) + Dbl_Format(Y, 14, 3) + zv::text::Space(7) + utmDms(L, 3) + zv::text::Space(11) + Dbl_Format(m, 10, 6));
        }
        report.line();
        ++onPage;
    }
    report.close();
    return std::nullopt;
}

}  // namespace zv::zorvatrine::geodesy::bas_bl_Utm_keisan
