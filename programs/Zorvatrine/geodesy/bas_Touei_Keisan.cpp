/*
 * Reduces measured slope distances to lengths on the ellipsoid. headerLines, recordLines and
 * endLine produce the text of a data file whose rows readDataFile takes apart again, so the row
 * order and item places of the two sides must agree. ToueiCalculation reads all records first,
 * then passes each through reduce with the geoid model and prints three to a page. Angles are kept
 * packed in the records and converted inside reduce.
 */
#include "bas_Touei_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_ArcSin.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Hoikaku.h"
#include "calc/sub_Hr.h"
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

namespace zv::zorvatrine::geodesy::bas_Touei_Keisan {

namespace {

using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::text::padLeft;

constexpr int RecordsPerPage = 3;
// In the order of the text indices 1 to 6. The comma in a label closes item 0, so the station's
// value becomes item 1 and the reflector's item 2.
const char* const Labels[] = {"   B, ", "   L, ", "   H, ", "   I, ", "   E, ", "   K, "};

// A box's text left-aligned in 12 characters, cut when longer.
std::string field12(const std::string& text)
{
    return text.size() >= 12 ? text.substr(0, 12) : text + zv::text::Space(12 - static_cast<int>(text.size()));
}

std::string angleText(double packed)
{
    const auto h = zv::calc::sub_Hr::Hr(packed);
    return padLeft(std::to_string(h.D), 4) + padLeft(std::to_string(std::abs(h.M)), 3) + Dbl_Format(std::abs(h.S), 8, 4);
}

std::string length(double m) { return Dbl_Format(m, 14, 3); }

// Values below 0.0001 print as asterisks, among them the 0 that geoidAt returns where the model
// has no data. The text is 14 characters wide like that of length, so the columns hold.
std::string geoidText(double Ng) { return Ng < 0.0001 ? "        ******" : length(Ng); }

void PrintToueiPageHead(zv::text::TextWriter& report)
{
    zv::site::sub_PageSokutiPrint::PageSokutiPrint(report);
    report.line(zv::text::Space(40) + "ＧＲＳ８０楕円体面上へ投影補正計算");
    report.line();
}

// Where the model has no data the geoid height counts as 0 and the reduction goes on with the
// remaining height parts. The model is asked with the longitude before the latitude.
double geoidAt(const zv::control::geoid::GeoidGrid& model, double B, double L)
{
    const double Ng = zv::control::geoid::GeoidHeight(model, L, B);
    return Ng == zv::control::geoid::NoData ? 0 : Ng;
}

}  // namespace

std::vector<std::string> headerLines(const std::string& workName)
{
    return {zv::text::Space(12) + "※※  投影補正計算データ作成  ※※        [ Touei_Data.dat ]", "作業名 ： " + workName, "    0,"};
}

// Gives nine rows, numbered from 1 again in each record: names, six value pairs, distance and a
// blank closing row. Index 0 of the text arrays is the name, 1 to 6 follow Labels.
std::vector<std::string> recordLines(const Texts& t)
{
    std::vector<std::string> lines;
    lines.push_back(rowNumber(1) + " STA, " + zv::text::fun_Str_Format::Str_Format(zv::text::trimmed(t.station[0]), 12, 0) + ", " +
                    zv::text::fun_Str_Format::Str_Format(zv::text::trimmed(t.reflector[0]), 12, 0) + ",");
    for (int k = 1; k <= 6; ++k)
        lines.push_back(rowNumber(k + 1) + Labels[k - 1] + field12(t.station[k]) + ", " + field12(t.reflector[k]) + ",");
    lines.push_back(rowNumber(8) + "   D, " + field12(t.distance) + ",             ,");
    lines.push_back(rowNumber(9) + "    ,             ,             ,");
    return lines;
}

// The end mark stands in item 2, the reflector's place, and item 1 is blank, so a reader expecting
// a new record finds no station name.
std::string endLine() { return rowNumber(10) + "    ,             ,** DATA END **,"; }

std::vector<Record> readDataFile(const std::filesystem::path& file)
{
    // A record runs over nine rows by its layout, each read as a row of its own: the
    // station and reflector names; B, L, H, i, E and K of both ends; the distance; and a
    // closing row. A blank station name ends the records; the end line must follow, and
    // a file that ends inside a record or before the end line is refused.
    constexpr std::string_view kWhat = "投影補正データ";
    auto in = zv::text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    // Skips the three lines that headerLines produces.
    for (int i = 0; i < 3; ++i)
        in.wholeLine(kWhat);
    std::vector<Record> records;
    for (;;) {
        const zv::text::LineItems names = in.row(3, kWhat);
        Record r;
        r.station = names.name(1);
        r.reflector = names.name(2);
        if (r.station.empty()) {
            // The row just read may itself be the end line, in which case nothing more is read;
            // otherwise rows are consumed until the mark turns up.
            while (names.raw(2).find("DATA END") == std::string::npos &&
                   in.row(0, kWhat).raw(2).find("DATA END") == std::string::npos) {
            }
            return records;
        }
        // Maps each value row to its fields at the two ends, in the order of Labels. The pointers
        // refer to r, so they are used only before r is moved into the list.
        double* const ends[6][2] = {{&r.one.B, &r.two.B}, {&r.one.L, &r.two.L}, {&r.one.H, &r.two.H},
                                    {&r.one.i, &r.two.i}, {&r.one.E, &r.two.E}, {&r.one.K, &r.two.K}};
        for (size_t row = 0; row < 6; ++row) {
            const zv::text::LineItems values = in.row(3, kWhat);
            for (size_t k : {1, 2}) {
                *ends[row][k - 1] = values.plainNumberOr(k, 0);
                // The latitude and longitude rows hold packed angles: one the angle
                // conversion cannot hold is refused at its line.
                if (row < 2)
                    zv::text::packedAngleItem(*ends[row][k - 1], values.raw(k), values.fileName(), values.lineNumber(), k);
            }
        }
        r.D = in.row(2, kWhat).plainNumberOr(1, 0);
        // It has to be consumed: read as the next record's name row, its blank station name would
        // end the data.
        in.row(0, kWhat);  // the record's closing row
        records.push_back(std::move(r));
    }
}

Reduction reduce(const Record& r, const zv::control::geoid::GeoidGrid& model)
{
    const double B1 = zv::calc::sub_Hr::Hr(r.one.B).degrees;
    const double L1 = zv::calc::sub_Hr::Hr(r.one.L).degrees;
    const double B2 = zv::calc::sub_Hr::Hr(r.two.B).degrees;
    const double L2 = zv::calc::sub_Hr::Hr(r.two.L).degrees;
    // The radii of curvature are taken at the mean latitude of the two ends and serve for the
    // whole line.
    const auto radii = zv::calc::sub_Bessel::Bessel((B1 + B2) / 2);
    const double M = radii.M;
    const double N = radii.N;
    const auto az = zv::calc::sub_Hoikaku::Hoikaku(B1, L1, B2, L2);
    // The line's azimuth is an axis, not a direction: the forward and back azimuths are
    // folded onto [0, 180) and averaged on that circle, so that a north-south line whose
    // folded azimuths lie either side of 0/180 does not average to east-west.
    double a12 = std::fmod(az.A12, 180.0);
    double a21 = std::fmod(az.A21, 180.0);
    // For folded azimuths of 1° and 179° the smaller becomes 181°, the mean is 180° and the last
    // fmod makes it 0°; a plain mean would give 90°.
    if (std::abs(a12 - a21) > 90) {
        if (a12 < a21)
            a12 += 180;
        else
            a21 += 180;
    }
    Reduction out;
    out.A = std::fmod((a12 + a21) / 2, 180.0);
    const double A = out.A / zv::calc::Rho;
    out.Ng1 = geoidAt(model, r.one.B, r.one.L);
    out.Ng2 = geoidAt(model, r.two.B, r.two.L);
    // The height of each end above the ellipsoid: elevation, geoid height, instrument height and
    // the offset E.
    const double h1 = r.one.H + out.Ng1 + r.one.i + r.one.E;
    const double h2 = r.two.H + out.Ng2 + r.two.i + r.two.E;
    const double dh = h2 - h1;
    const double D1 = r.D + r.one.K + r.two.K;
    // Euler's formula for the radius of curvature in the line's azimuth: it gives M for a
    // north-south line (A = 0) and N for an east-west one (A = 90°).
    const double R = zv::text::checkedDiv(M * N, M * std::sin(A) * std::sin(A) + N * std::cos(A) * std::cos(A));
    // The term grows with the cube of the distance: about 0.4 mm at 10 km, but a thousandth of
    // that at 1 km.
    const double D2 = D1 - 0.36 * D1 * D1 * D1 / (24 * R * R);
    // The square of the chord on the ellipsoid divided by R squared: the height difference is
    // taken out of the slope distance, and the heights of both ends scale the rest down.
    const double ratio = zv::text::checkedDiv(D2 * D2 - dh * dh, (R + h1) * (R + h2));
    // A slope distance shorter than the height difference has no horizontal part: the
    // box names the line and the typed distance.
    if (ratio < 0)
        throw zv::text::RuntimeError(zv::text::err::InvalidCall,
                                     zv::text::RuntimeError::describe(zv::text::err::InvalidCall) + "\n器械点 [ " +
                                         zv::text::trimmed(r.station) + " ] ―→ 反射点 [ " + zv::text::trimmed(r.reflector) +
                                         " ] の「斜距離」が高低差より短い値です。");
    // Half the chord over R is the sine of half the central angle, so the arc is 2R times its
    // arcsine. A slope of 1000 m between ends at heights 0 and 60 m gives a level part of 998.198
    // m and S = 998.194 m.
    const double x = 0.5 * std::sqrt(ratio);
    out.S = zv::text::checked(2 * R * zv::calc::sub_ArcSin::ArcSin(x).radians);
    return out;
}

CalcOutcome ToueiCalculation(const std::filesystem::path& siteFolder, const zv::control::geoid::GeoidGrid& model)
{
    // All records are read before the report is created, so a data file that is refused leaves an
    // earlier report as it was.
    const auto records = readDataFile(zv::text::sitePath(siteFolder, DataFileName));
    zv::site::gs().PageNo = 1;
    zv::text::TextWriter report(siteFolder / ReportFileName, zv::text::TextWriter::Mode::Create);
    report.line();
    PrintToueiPageHead(report);
    int onPage = 1;
    for (const Record& r : records) {
        const Reduction red = reduce(r, model);
        // onPage is the number of the record about to be printed, so the fourth one opens a new
        // page and no empty page follows a full one.
        if (onPage > RecordsPerPage) {
            report.line("\f");
            PrintToueiPageHead(report);
            onPage = 1;
        }
        report.line();
        report.line(zv::text::Space(51) + "器械点                  反射点");
        report.line(zv::text::Space(51) + zv::text::fun_Str_Format::Str_Format(r.station, 10, 0) + zv::text::Space(4) + "――→" + zv::text::Space(4) + zv::text::fun_Str_Format::Str_Format(r.reflector, 10, 0));
        report.line();
        report.line(zv::text::Space(52) + "° ′ ″                ° ′ ″");
        // Each label ends at column 48, so the station's values start together. An angle is 15
        // wide and followed by 9 blanks, a length 14 wide and followed by 10, which puts the
        // reflector's values 24 columns further on in both kinds of row.
        report.line(zv::text::Space(38) + "緯 度 B = " + angleText(r.one.B) + zv::text::Space(9) + angleText(r.two.B));
        report.line(zv::text::Space(38) + "経 度 L = " + angleText(r.one.L) + zv::text::Space(9) + angleText(r.two.L));
        report.line(zv::text::Space(58) + "m                       m");
        report.line(zv::text::Space(38) + "標 高 H = " + length(r.one.H) + zv::text::Space(10) + length(r.two.H));
        report.line(zv::text::Space(33) + "ジオイド高 Hg= " + geoidText(red.Ng1) + zv::text::Space(10) + geoidText(red.Ng2));
        report.line(zv::text::Space(37) + "測器高 i = " + length(r.one.i) + zv::text::Space(10) + length(r.two.i));
        report.line(zv::text::Space(33) + "測器偏心量 E = " + length(r.one.E) + zv::text::Space(10) + length(r.two.E));
        report.line(zv::text::Space(35) + "器械定数 K = " + length(r.one.K) + zv::text::Space(10) + length(r.two.K));
        report.line(zv::text::Space(37) + "斜距離 D = " + length(r.D));
        report.line(zv::text::Space(33) + std::string(55, '-'));
        report.line(zv::text::Space(35) + "球面距離 S = " + length(red.S));
        ++onPage;
    }
    report.close();
    return std::nullopt;
}

}  // namespace zv::zorvatrine::geodesy::bas_Touei_Keisan
