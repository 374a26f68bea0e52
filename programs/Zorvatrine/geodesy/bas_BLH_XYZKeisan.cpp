/*
 * Converts points between latitude, longitude and ellipsoidal height and earth-centred X, Y and Z,
 * singly or as a data file turned into a printed report. dataLines builds the layout that
 * readDataFile reads back, so the two must change together. BlhXyzCalculation reads that file,
 * sends each point through toCartesian or toGeodetic by the direction in its third line, and
 * prints given and computed values side by side. Latitudes and longitudes travel as unsigned
 * degrees with a word for the hemisphere.
 */
#include "bas_BLH_XYZKeisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_Rad_Deg.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <cstdlib>

namespace zv::zorvatrine::geodesy::bas_BLH_XYZKeisan {

namespace {

using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::text::padLeft;

// PrintPoint writes four lines a point, the blank one included, so a full page holds 44 lines
// below its head.
constexpr int PointsPerPage = 11;
constexpr int MaxRows = 200;

// A row may have fewer cells than the layout asks for; a missing one reads as empty.
std::string cell(const Row& row, size_t i) { return i < row.size() ? row[i] : std::string(); }

std::string reportAngle(const std::string& word, double degrees)
{
    // The degrees lose their sign because the word before them carries it: 35.505 with 北緯 prints
    // as "北緯  35 30 18.0000".
    const auto h = zv::calc::sub_HmsCut::HmsCut(degrees, 4);
    return word + " " + padLeft(std::to_string(std::abs(h.D)), 3) + padLeft(std::to_string(h.M), 3) +
           Dbl_Format(h.S, 8, 4);
}

void PrintPageHead(zv::text::TextWriter& report, int direction)
{
    zv::site::sub_PageSokutiPrint::PageSokutiPrint(report);
    report.line(zv::text::Space(37) + (direction == 0 ? "経緯度及び楕円体高から地心直交座標系への変換計算"
                                         : "地心直交座標系から経緯度及び楕円体高への変換計算"));
    report.line();
    if (direction == 0) {
        report.line(zv::text::Space(17) + "測点名" + zv::text::Space(17) + "経緯度及び楕円体高" + zv::text::Space(22) + "地心直交座標");
        report.line(zv::text::Space(50) + "° ′ ″" + zv::text::Space(33) + "m");
    } else {
        report.line(zv::text::Space(17) + "測点名" + zv::text::Space(16) + "地心直交座標" + zv::text::Space(21) + "経緯度及び楕円体高");
        report.line(zv::text::Space(50) + "m" + zv::text::Space(33) + "° ′ ″");
    }
}

void PrintPoint(zv::text::TextWriter& report, int direction, const std::string& name, const Geodetic& g,
                const Cartesian& c)
{
    // Both layouts put the given values on the left and the computed ones on the right, so the
    // angle texts are made once for either.
    const std::string nameText = zv::text::fun_Str_Format::Str_Format(name, 10, 0);
    const std::string lat = reportAngle(g.latitudeWord, g.B);
    const std::string lon = reportAngle(g.longitudeWord, g.L);
    if (direction == 0) {
        report.line(zv::text::Space(17) + nameText + zv::text::Space(8) + "緯度 = " + lat + zv::text::Space(15) + "Ｘ =" + Dbl_Format(c.X, 15, 3));
        report.line(zv::text::Space(35) + "経度 = " + lon + zv::text::Space(15) + "Ｙ =" + Dbl_Format(c.Y, 15, 3));
        report.line(zv::text::Space(31) + "楕円体高 =" + Dbl_Format(g.H, 19, 3) + "m" + zv::text::Space(15) + "Ｚ =" + Dbl_Format(c.Z, 15, 3));
    } else {
        report.line(zv::text::Space(17) + nameText + zv::text::Space(8) + "Ｘ =" + Dbl_Format(c.X, 15, 3) + zv::text::Space(15) + "緯度 = " + lat);
        report.line(zv::text::Space(35) + "Ｙ =" + Dbl_Format(c.Y, 15, 3) + zv::text::Space(15) + "経度 = " + lon);
        report.line(zv::text::Space(35) + "Ｚ =" + Dbl_Format(c.Z, 15, 3) + zv::text::Space(11) + "楕円体高 =" + Dbl_Format(g.H, 19, 3) + "m");
    }
    report.line();
}

}  // namespace

Cartesian toCartesian(double B, double L, double H, const std::string& latitudeWord, const std::string& longitudeWord)
{
    const double phi = B / zv::calc::Rho;
    const double lambda = L / zv::calc::Rho;
    const auto e = zv::calc::sub_Bessel::Bessel(B);
    Cartesian c;
    c.X = zv::text::checked((e.N + H) * std::cos(phi) * std::cos(lambda));
    c.Y = zv::text::checked((e.N + H) * std::cos(phi) * std::sin(lambda));
    // The factor 1 - e2 belongs to Z alone: it shortens the normal to the part above the
    // equatorial plane.
    c.Z = zv::text::checked((e.N * (1 - e.e2) + H) * std::sin(phi));
    // B and L come unsigned, so the hemisphere is applied at the end: south mirrors Z and west
    // mirrors Y, the other coordinates being the same on both sides. Any other word, an empty one
    // included, counts as north or east.
    if (latitudeWord == "南緯")
        c.Z = -c.Z;
    if (longitudeWord == "西経")
        c.Y = -c.Y;
    return c;
}

Geodetic toGeodetic(double X, double Y, double Z)
{
    // One test covers the three inputs, since an infinity or NaN in any of them carries into the
    // sum.
    zv::text::checked(X + Y + Z);
    Geodetic g;
    const double p = std::sqrt(X * X + Y * Y);
    double phi = 0;
    double N = 0;
    double e2 = 0;
    double L = 0;
    if (p >= 1e-10) {
        // Starts from the geocentric latitude. Each pass takes N at the last latitude and derives
        // a better one from it, until the step is at most 1e-12 radians, some 6 micrometres on the
        // ground.
        double phi0 = std::atan(Z / p);
        int pass = 0;
        for (;;) {
            const auto e = zv::calc::sub_Bessel::Bessel(phi0 * zv::calc::Rho);
            N = e.N;
            e2 = e.e2;
            phi = std::atan2(Z, p - e2 * N * std::cos(phi0));
            if (std::abs(phi - phi0) <= 1e-12)
                break;
            // Far inside the ellipsoid the passes can alternate for ever.
            if (++pass >= MaxPasses)
                throw zv::text::RuntimeError(zv::text::err::InvalidCall, "緯度の計算が収束しません。");
            phi0 = phi;
        }
        // atan covers -90 to 90 degrees and the quadrant is put back below; X = 0 is taken apart
        // to avoid the division.
        L = X != 0 ? std::atan(Y / X) * zv::calc::Rho : 90;
        // The loop's N belongs to the latitude before the last step, so it is taken again for the
        // final one before the height uses it.
        const auto e = zv::calc::sub_Bessel::Bessel(phi * zv::calc::Rho);
        N = e.N;
        e2 = e.e2;
    } else {
        // On the axis: a pole, longitude 0.
        phi = Z >= 0 ? M_PI / 2 : -M_PI / 2;
        // At a pole the sine is 1, so the height below becomes |Z| less N (1 - e2), the polar
        // radius.
        const auto e = zv::calc::sub_Bessel::Bessel(phi * zv::calc::Rho);
        N = e.N;
        e2 = e.e2;
    }
    // p / cos φ loses its digits near the poles, where |Z| / sin φ keeps them.
    if (std::abs(phi) < M_PI / 4)
        g.H = p / std::cos(phi) - N;
    else
        g.H = std::abs(Z) / std::abs(std::sin(phi)) - N * (1 - e2);
    g.B = std::abs(phi * zv::calc::Rho);
    g.latitudeWord = Z >= 0 ? "北緯" : "南緯";
    // The size and the sign of X give the angle, the sign of Y the word: X = -1, Y = -1 has atan
    // 45, so L = 180 - 45 = 135 with 西経.
    L = std::abs(L);
    if (X < 0)
        L = 180 - L;
    g.L = L;
    g.longitudeWord = Y >= 0 ? "東経" : "西経";
    return g;
}

std::vector<std::string> dataLines(int direction, const std::string& workName, const std::vector<Row>& rows)
{
    std::vector<std::string> lines{
        direction == 0 ? "         ※※  BLH→XYZ変換 データ作成  ※※           [ BLH_XYZ.dat ]"
                       : "         ※※  XYZ→BLH変換 データ作成  ※※           [ BLH_XYZ.dat ]",
        "作業名 ： " + workName,
        direction == 0 ? "    0, 測点名            緯  度             経  度        楕円体高"
                       : "    1, 測点名            Ｘ            Ｙ            Ｚ"};
    int n = 1;
    // n is the printed row number, one ahead of the index. The first row without a name ends the
    // data, and rows after it are not written.
    for (; n <= MaxRows && n <= static_cast<int>(rows.size()); ++n) {
        const Row& r = rows[static_cast<size_t>(n - 1)];
        const std::string name = zv::text::trimmed(cell(r, 0));
        if (name.empty())
            break;
        std::string line = rowNumber(n) + ", " + zv::text::fun_Str_Format::Str_Format(name, 10, 0);
        // A cell text its field would cut into another number is refused naming the row.
        const auto fitted = [&](int c, int width, const char* field) {
            return zv::site::entry::cellField(cell(r, c), width, n, name, field);
        };
        if (direction == 0)
            line += ", " + zv::text::fun_Str_Format::Str_Format(zv::text::trimmed(cell(r, 1)), 4, 0) + "," + fitted(2, 12, "緯度") + ", " +
                    zv::text::fun_Str_Format::Str_Format(zv::text::trimmed(cell(r, 3)), 4, 0) + ", " + fitted(4, 12, "経度") + "," +
                    fitted(5, 9, "楕円体高") + ",";
        else
            line += "," + fitted(1, 13, "Ｘ座標") + "," + fitted(2, 13, "Ｙ座標") + "," + fitted(3, 13, "Ｚ座標") + ",";
        lines.push_back(line);
    }
    // n has stopped one past the last point, so two points give an end line numbered 3. Its empty
    // name field is what stops readDataFile.
    lines.push_back(rowNumber(n) + ",,,,,,,,** DATA END **");
    return lines;
}

Data readDataFile(const std::filesystem::path& file)
{
    // Two head lines, the direction leading the third, then a row a point (number, name
    // and the latitude and longitude with their words and the height, or X, Y and Z; a
    // blank number reading 0) up to a row without a name, the end line. A file that ends
    // before it is refused.
    constexpr std::string_view kWhat = "変換データ";
    auto in = zv::text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    Data d;
    in.wholeLine(kWhat);
    in.wholeLine(kWhat);
    d.direction = in.row(1, kWhat).integer(0);
    // An unknown direction is returned without points, and BlhXyzCalculation turns it into the
    // message box.
    if (d.direction != 0 && d.direction != 1)
        return d;
    for (;;) {
        const zv::text::LineItems items = in.row(2, kWhat);
        DataPoint p;
        p.name = items.name(1);
        if (p.name.empty())
            break;
        if (d.direction == 0) {
            // Asked for after the name test, so the end line is not held to a point's field count.
            // Item 0 is the row number, which puts the height at item 6.
            items.require(7);
            Geodetic& g = p.geodetic;
            g.latitudeWord = items.name(2);
            // A latitude or longitude the angle conversion cannot hold is refused at its line.
            const auto packed = [&](size_t k) {
                return zv::text::packedAngleItem(items.plainNumberOr(k, 0), items.raw(k), items.fileName(),
                                                 items.lineNumber(), k);
            };
            // Packed degrees become decimal ones here: 35.3020 is 35°30′20″, or about 35.50556.
            g.B = zv::calc::sub_Hr::Hr(packed(3)).degrees;
            g.longitudeWord = items.name(4);
            g.L = zv::calc::sub_Hr::Hr(packed(5)).degrees;
            g.H = items.plainNumberOr(6, 0);
        } else {
            items.require(5);
            p.cartesian.X = items.plainNumberOr(2, 0);
            p.cartesian.Y = items.plainNumberOr(3, 0);
            p.cartesian.Z = items.plainNumberOr(4, 0);
        }
        d.points.push_back(std::move(p));
    }
    return d;
}

CalcOutcome BlhXyzCalculation(const std::filesystem::path& siteFolder)
{
    // The page number is shared program state, so it is set back before the first page head is
    // printed.
    zv::site::gs().PageNo = 1;
    zv::text::TextWriter report(siteFolder / ReportFileName);
    report.line();
    // Errors raised while reading are not caught here and pass to the caller; the DataProblem
    // below stands for a wrong direction number.
    const Data data = readDataFile(zv::text::sitePath(siteFolder, DataFileName));
    const int direction = data.direction;
    if (direction != 0 && direction != 1) {
        report.close();
        return DataProblem{"データ 不備",
                           "データの最初の行に識別番号が入ってない。\n\nB L H  →  X Y Z = 0\nX Y Z  →  B L H = 1"};
    }
    PrintPageHead(report, direction);
    int onPage = 0;
    for (const DataPoint& p : data.points) {
        Geodetic g = p.geodetic;
        Cartesian c = p.cartesian;
        if (direction == 0)
            c = toCartesian(g.B, g.L, g.H, g.latitudeWord, g.longitudeWord);
        else
            g = toGeodetic(c.X, c.Y, c.Z);
        // Tested before a point is printed, not after, so exactly 11 points do not leave a second
        // page with a head alone; the 12th point opens it.
        if (onPage == PointsPerPage) {
            report.line("\f");
            PrintPageHead(report, direction);
            onPage = 0;
        }
        PrintPoint(report, direction, p.name, g, c);
        ++onPage;
    }
    report.close();
    return std::nullopt;
}

std::string angleBoxText(double degrees) { return geodesy::angleBoxText(degrees, 4); }

// The geodesy:: prefix is needed: this function hides the outer one of the same name, and without
// it the call would be to itself.
std::string lengthBoxText(double metres) { return geodesy::lengthBoxText(metres); }

}  // namespace zv::zorvatrine::geodesy::bas_BLH_XYZKeisan
