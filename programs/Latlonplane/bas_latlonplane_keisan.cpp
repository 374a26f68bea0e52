/*
 * Converts points between latitude/longitude and plane coordinates, either a whole data file into
 * a paged report or one typed pair into display texts. ConvertDataFile reads all points first,
 * fixes direction, system and origin once for the run, and then turns each point into a block of
 * three report lines. The single-point functions go through the same calc routines and differ in
 * the number of decimals. Report and window take the sign of the convergence from signedAngle, so
 * one rule for zero holds in both.
 */
#include "bas_latlonplane_keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Genten.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_XY_BL.h"
#include "geodesy/LatlonplaneDataFile.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cstdlib>
#include <vector>

namespace zv::latlonplane::bas_latlonplane_keisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using text::padLeft;

// A point takes three lines, so a full page is 10 head lines and 39 point lines.
constexpr int PointsPerPage = 13;

std::string num(long n, int width) { return padLeft(std::to_string(n), width); }

// Degrees (with the sign) and minutes right-aligned, seconds with `decimals` decimals in
// `secondsWidth`; the angle split to `cutDecimals` decimals of seconds.
std::string dms(double degrees, int degWidth, int cutDecimals, int secondsWidth, int decimals)
{
    const auto h = calc::sub_HmsCut::HmsCut(degrees, cutDecimals);
    return num(h.D, degWidth) + num(h.M, 3) + Dbl_Format(h.S, secondsWidth, decimals);
}

// The convergence with its sign set apart. The sign goes by the value as printed: a
// convergence that rounds to zero is "+", never a minus before zeros.
struct SignedAngle {
    // The sign has its own field because a degree count of 0 cannot carry a minus: -0°9′0.42″ has
    // D = 0.
    char sign;
    calc::sub_HmsCut::Result parts;
};
SignedAngle signedAngle(double gamma, int decimals)
{
    const auto h = calc::sub_HmsCut::HmsCut(gamma, decimals);
    // The exact test on S works because the split already has the printed number of decimals. With
    // 4 decimals, -0.00001″ gives S = 0 and so "+".
    const bool printsZero = h.D == 0 && h.M == 0 && h.S == 0;
    return {gamma < 0 && !printsZero ? '-' : '+', h};
}

std::string reportGamma(double gamma)
{
    const auto g = signedAngle(gamma, 4);
    // The sign is already written, so abs keeps a negative degree count from printing a second
    // one.
    return std::string(1, g.sign) + num(std::abs(g.parts.D), 2) + num(g.parts.M, 3) + Dbl_Format(g.parts.S, 8, 4);
}

// Writes the ten lines of a page head. PageSokutiPrint gives the first two, with page number and
// datum; the column heads at the end depend on the direction.
void PrintHeader(text::TextWriter& report, int direction, int system, double B0, double L0)
{
    site::sub_PageSokutiPrint::PageSokutiPrint(report, system);
    report.line(text::Space(35) + (direction == 1 ? "ＢＬ → ＸＹ 変換" : "ＸＹ → ＢＬ 変換"));
    report.line(text::Space(85) + "° ′ ″");
    report.line(text::Space(64) + "座標系原点の緯度" + dms(B0, 5, 4, 8, 5));
    report.line(text::Space(25) + "座標系 ：" + num(system, 3) + text::Space(39) + "経度" + dms(L0, 5, 4, 8, 5));
    report.line();
    if (direction == 1) {
        report.line(text::Space(25) + "測点名" + text::Space(13) + "緯度" + text::Space(3) + "Ｂ" + text::Space(14) + "Ｘ座標" + text::Space(10) + "真北方向角" +
                    text::Space(2) + "γ");
        report.line(text::Space(44) + "経度" + text::Space(3) + "Ｌ" + text::Space(14) + "Ｙ座標" + text::Space(11) + "縮尺係数(s/S)");
        report.line(text::Space(44) + "° ′ ″" + text::Space(17) + "m" + text::Space(15) + "° ′ ″");
    } else {
        report.line(text::Space(25) + "測点名" + text::Space(16) + "Ｘ座標" + text::Space(11) + "緯度" + text::Space(3) + "Ｂ" + text::Space(10) + "真北方向角" +
                    text::Space(2) + "γ");
        report.line(text::Space(47) + "Ｙ座標" + text::Space(11) + "経度" + text::Space(3) + "Ｌ" + text::Space(11) + "縮尺係数(s/S)");
        report.line(text::Space(49) + "m" + text::Space(14) + "° ′ ″" + text::Space(13) + "° ′ ″");
    }
}

}  // namespace

RunOutcome ConvertDataFile(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    // Without this a second run in the same program would go on with the page numbers of the
    // first.
    g.PageNo = 1;
    // Read before the writer is opened, so a data file that raises leaves the earlier report
    // untouched.
    const geodesy::LatlonplaneData data = geodesy::readLatlonplaneData(text::sitePath(siteFolder, DataFileName));
    text::TextWriter report(siteFolder / ReportFileName);
    report.line();
    RunOutcome outcome;
    if (data.direction != 1 && data.direction != 2) {
        // Nothing is converted: the report of the run before stays.
        report.discard();
        // The outcome's system stays 0 on this path, so a caller must look at directionMissing
        // first.
        outcome.directionMissing = true;
        return outcome;
    }
    const int direction = data.direction;
    const int system = data.system;
    outcome.system = data.system;
    const auto origin = calc::sub_Genten::Genten(system);
    PrintHeader(report, direction, system, origin.phi0, origin.lambda0);
    int onPage = 1;
    for (const auto& pt : data.points) {
        // Tested before a point, not after it: 13 points leave no empty second page, and the 14th
        // finds onPage at 14 and starts one.
        if (onPage > PointsPerPage) {
            report.line("\f");
            PrintHeader(report, direction, system, origin.phi0, origin.lambda0);
            onPage = 1;
        }
        double B = 0, L = 0, X = 0, Y = 0, gamma = 0, m = 0;
        if (direction == 1) {
            // Angles stand packed in the file: 139.50 is 139°50′, which Hr turns into 139.8333
            // degrees.
            B = calc::sub_Hr::Hr(pt.first).degrees;
            L = calc::sub_Hr::Hr(pt.second).degrees;
            const auto p = calc::sub_Latlonplane::Latlonplane(system, B, L);
            X = p.X, Y = p.Y, gamma = p.gamma, m = p.m;
        } else {
            X = pt.first;
            Y = pt.second;
            const auto p = calc::sub_XY_BL::XY_BL(system, X, Y);
            B = p.B, L = p.L, gamma = p.gamma, m = p.m;
        }
        // Held to 10 columns, which is five full-width characters, so a long name cannot push the
        // columns after it.
        const std::string name = text::fun_Str_Format::Str_Format(pt.name, 10, 0);
        if (direction == 1) {
            report.line(text::Space(25) + name + text::Space(6) + dms(B, 3, 5, 9, 5) + text::Space(3) + Dbl_Format(X, 15, 4) + text::Space(8) +
                        reportGamma(gamma));
            // The indent is 25 + 10 + 6 of the line before, which puts L under B and Y under X.
            report.line(text::Space(41) + dms(L, 3, 5, 9, 5) + text::Space(3) + Dbl_Format(Y, 15, 4) + text::Space(12) + Dbl_Format(m, 10, 6));
        } else {
            report.line(text::Space(25) + name + text::Space(4) + Dbl_Format(X, 15, 4) + text::Space(7) + dms(B, 3, 5, 9, 5) + text::Space(6) +
                        reportGamma(gamma));
            // Here 25 + 10 + 4 gives 39, so that Y stands under X.
            report.line(text::Space(39) + Dbl_Format(Y, 15, 4) + text::Space(7) + dms(L, 3, 5, 9, 5) + text::Space(10) + Dbl_Format(m, 10, 6));
        }
        report.line();
        ++onPage;
    }
    report.close();
    return outcome;
}

namespace {

// The zero rule works on two decimals here: -0.004″ shows as "+" in the window but as "-" in the
// report with its four.
std::string windowGamma(double gamma)
{
    const auto g = signedAngle(gamma, 2);
    return std::string(1, g.sign) + num(std::abs(g.parts.D), 2) + "°" + num(g.parts.M, 2) + "′" +
           Dbl_Format(g.parts.S, 5, 2) + "″";
}

std::string windowAngle(double degrees)
{
    const auto h = calc::sub_HmsCut::HmsCut(degrees, 5);
    return num(h.D, 3) + "°" + num(h.M, 2) + "′" + Dbl_Format(h.S, 8, 5) + "″";
}

}  // namespace

// The inputs are packed, so 36.3 means 36°30′ and must not be handed to Latlonplane undecoded.
PointTexts ConvertBLtoXY(int system, double packedB, double packedL)
{
    const double B = calc::sub_Hr::Hr(packedB).degrees;
    const double L = calc::sub_Hr::Hr(packedL).degrees;
    const auto p = calc::sub_Latlonplane::Latlonplane(system, B, L);
    return {Dbl_Format(p.X, 16, 4) + "m", Dbl_Format(p.Y, 16, 4) + "m", windowGamma(p.gamma),
            Dbl_Format(p.m, 15, 8)};
}

PointTexts ConvertXYtoBL(int system, double X, double Y)
{
    const auto p = calc::sub_XY_BL::XY_BL(system, X, Y);
    return {windowAngle(p.B), windowAngle(p.L), windowGamma(p.gamma), Dbl_Format(p.m, 15, 8)};
}

}  // namespace zv::latlonplane::bas_latlonplane_keisan
