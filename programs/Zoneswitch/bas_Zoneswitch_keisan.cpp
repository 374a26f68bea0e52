#include "bas_Zoneswitch_keisan.h"

#include "calc/FittedNumber.h"
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Genten.h"
#include "calc/sub_Hms.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_XY_BL.h"
#include "geodesy/ZoneswitchDataFile.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"

namespace zv::zoneswitch::bas_Zoneswitch_keisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using text::padLeft;

constexpr int PointsPerPage = 20;

std::string num(long n, int width) { return padLeft(std::to_string(n), width); }
std::string name10(const std::string& name) { return text::fun_Str_Format::Str_Format(name, 10, 0); }
// The point of a refusal: its name and its row in the data.
std::string pointOf(const std::string& name, int row)
{
    return "点「" + text::trimmed(name) + "」（" + std::to_string(row) + " 行目）";
}

// An origin angle in whole seconds, the seconds written as "0.0000".
std::string originDms(double degrees)
{
    const auto h = calc::sub_Hms::Hms(degrees);
    return num(h.Dr, 3) + num(h.Mr, 3) + Dbl_Format(h.Sr, 8, 4);
}

std::string pointDms(double degrees)
{
    const auto h = calc::sub_HmsCut::HmsCut(degrees, 4);
    return num(h.D, 3) + num(h.M, 3) + Dbl_Format(h.S, 8, 4);
}

void PrintHeader(text::TextWriter& report, int source, double B0, double L0, int target, double B0t, double L0t)
{
    site::sub_PageSokutiPrint::PageSokutiPrint(report, target, site::PageCounter::NeverWraps);
    report.line(text::Space(43) + "座  標  系  座  標  変  換  計  算");
    report.line();
    report.line(text::Space(22) + "元座標系 ：" + num(source, 3) + text::Space(48) + "変換座標系 ：" + num(target, 3));
    report.line(text::Space(30) + "° ′ ″" + text::Space(55) + "° ′ ″");
    report.line(text::Space(22) + "B0 = " + originDms(B0) + text::Space(14) + "―――――――→" + text::Space(13) + "B0' = " + originDms(B0t));
    report.line(text::Space(22) + "L0 = " + originDms(L0) + text::Space(43) + "L0' = " + originDms(L0t));
    report.line();
    report.line(text::Space(10) + "点" + text::Space(2) + "名" + text::Space(11) + "Ｘ座標" + text::Space(8) + "Ｙ座標" + text::Space(7) + "緯" + text::Space(2) + "度" +
                text::Space(10) + "経" + text::Space(2) + "度" + text::Space(10) + "Ｘ'座標" + text::Space(7) + "Ｙ'座標");
    report.line(text::Space(30) + "m" + text::Space(13) + "m" + text::Space(8) + "° ′ ″" + text::Space(8) + "° ′ ″" + text::Space(13) + "m" + text::Space(13) + "m");
}

}  // namespace

PlanePoint ConvertPoint(int source, int target, double X, double Y)
{
    const auto bl = calc::sub_XY_BL::XY_BL(source, X, Y);
    const auto xy = calc::sub_Latlonplane::Latlonplane(target, bl.B, bl.L);
    return {xy.X, xy.Y};
}

// The report and the converted points of the data file, replaced together.
static void WriteConversion(const std::filesystem::path& siteFolder);

void ConvertDataFile(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    g.PageNo = 1;
    // The converted points of the run before go before anything is read: points of
    // other data must never be registered after a run that failed. When they were there,
    // the error of a run that fails says that they went.
    const bool earlier = text::findFile(siteFolder, ResultFileName).has_value();
    text::removeFile(siteFolder / ResultFileName);
    try {
        WriteConversion(siteFolder);
    } catch (const text::RuntimeError& e) {
        if (!earlier)
            throw;
        throw text::RuntimeError(e.number(), e.description() + "\n\n" + ResultsRemovedNote);
    }
}

static void WriteConversion(const std::filesystem::path& siteFolder)
{
    const geodesy::ZoneswitchData data = geodesy::readZoneswitchData(text::sitePath(siteFolder, DataFileName));
    const int source = data.source, target = data.target;
    text::TextWriter report(siteFolder / ReportFileName);
    text::TextWriter results(siteFolder / ResultFileName);
    report.line();
    results.line(std::to_string(target) + ",");
    const auto o1 = calc::sub_Genten::Genten(source);
    const auto o2 = calc::sub_Genten::Genten(target);
    PrintHeader(report, source, o1.phi0, o1.lambda0, target, o2.phi0, o2.lambda0);
    int onPage = 1;
    int row = 0;
    for (const auto& pt : data.points) {
        ++row;
        if (onPage > PointsPerPage) {
            report.line("\f");
            PrintHeader(report, source, o1.phi0, o1.lambda0, target, o2.phi0, o2.lambda0);
            onPage = 1;
        }
        const auto bl = calc::sub_XY_BL::XY_BL(source, pt.X, pt.Y);
        const auto xy = calc::sub_Latlonplane::Latlonplane(target, bl.B, bl.L);
        const std::string name = name10(pt.name);
        report.line(text::Space(10) + name + text::Space(2) + Dbl_Format(pt.X, 12, 3) + text::Space(2) + Dbl_Format(pt.Y, 12, 3) + text::Space(2) +
                    pointDms(bl.B) + text::Space(2) + pointDms(bl.L) + text::Space(2) + Dbl_Format(xy.X, 12, 3) + text::Space(2) +
                    Dbl_Format(xy.Y, 12, 3));
        report.line();
        ++onPage;
        // A converted coordinate its 12 columns cannot hold would reach the SIMA file cut.
        const std::string point = pointOf(pt.name, row);
        results.line(name + "," + calc::fittedNumber(xy.X, 12, 3, point, "Ｘ座標") + "," +
                     calc::fittedNumber(xy.Y, 12, 3, point, "Ｙ座標") + ",");
    }
    // The report and the converted points belong together: both are replaced, or
    // neither (a fault above leaves the report as it was).
    text::atomicWriteAll({{siteFolder / ReportFileName, report.release()}, {siteFolder / ResultFileName, results.release()}});
}

// The target system's row, then a row a converted point (name, X, Y and the comma that
// ends the row); blank lines are passed over.
Results readResults(const std::filesystem::path& file)
{
    auto in = text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    Results r;
    r.target = static_cast<std::int16_t>(in.row(1, "見出し").integer(0));
    while (!in.atEnd()) {
        if (text::trimmed(in.peek()).empty()) {
            in.wholeLine();
            continue;
        }
        // Every row ends with its comma: a row without it was cut inside its Y, which
        // must never reach the SIMA file as a shorter number.
        const text::LineItems fields = in.inputRow(4);
        ResultPoint p;
        p.name = fields.name(0);
        p.X = fields.plainNumberOr(1, 0);
        p.Y = fields.plainNumberOr(2, 0);
        r.points.push_back(std::move(p));
    }
    return r;
}

std::int16_t WriteSima(const std::filesystem::path& siteFolder, const std::string& workName)
{
    const Results r = readResults(text::sitePath(siteFolder, ResultFileName));
    text::TextWriter sima(siteFolder / SimaFileName);
    sima.line("G00,01," + text::trimmed(workName) + ",");
    sima.line("Z00,** 第 " + std::to_string(r.target) + " 系座標データ **,");
    sima.line("A00,");
    // As every SIMA writer of the suite lays a point: a running number, then the name
    // after its blank, so that importers find X and Y in their own fields.
    int number = 0;
    for (const auto& p : r.points) {
        ++number;
        // A coordinate of an edited result file its 15 columns cannot hold is refused.
        const std::string point = pointOf(p.name, number);
        sima.line("A01," + text::fun_Str_Format::Str_Format(std::to_string(number), 5, 1) + ", " + name10(p.name) +
                  "," + calc::fittedNumber(p.X, 15, 3, point, "Ｘ座標") + "," +
                  calc::fittedNumber(p.Y, 15, 3, point, "Ｙ座標") + ",,");
    }
    sima.line("A99,");
    sima.close();
    return r.target;
}

}  // namespace zv::zoneswitch::bas_Zoneswitch_keisan
