/*
 * Builds a table of plane distances and the whole-millimetre corrections that hold up to them, and
 * lays it out for a list and for a report. buildTable scans the distance upwards once while the
 * limit on the correction widens row by row. listLines and writeReport take the finished rows and
 * share the same number formats.
 */
#include "bas_ReverseComp.h"

#include "calc/fun_Dbl_Format2.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::zorvatrine::geodesy::bas_ReverseComp {

namespace {

constexpr double EarthRadius = 6370000.0;

std::string distanceText(double d) { return zv::calc::fun_Dbl_Format2::Dbl_Format2(d, 8, 3); }

}  // namespace

std::vector<Row> buildTable(double H, double Hg, double m)
{
    // Over 500 m a height of 1 m changes the length by about 0.08 mm and a scale factor 1e-7 off 1
    // by 0.05 mm, both below the first limit of 0.5 mm.
    if (H + Hg < 1 && std::abs(1 - m) < 1e-7)
        return {{500.0, 0}};
    std::vector<Row> rows;
    // The limits lie at half millimetres, 0.5, 1.5, 2.5 and so on, so each row covers the
    // distances whose correction rounds to its value. With H = Hg = 0 and m = 0.9999 the
    // correction first reaches 0.5 mm at D = 5.000, which gives the row 4.999 with 0; the next row
    // is 14.998 with +1.
    double step = 0.0005;
    double D = 0.001;
    for (;;) {
        const double E = zv::text::checkedDiv(D, m);
        const double G = zv::text::checked((H + EarthRadius + Hg) * E / EarthRadius);
        // The half in the limit keeps the product far from a whole number, so the rounding that
        // builds up in step cannot shift the result.
        const int millimetres = static_cast<int>(std::floor(step * 1000));
        if (std::abs(G - D) < step) {
            if (D > ScanLimit) {
                // The next millimetre is out of reach: the last correction holds to the end.
                rows.push_back({500.0, G - D > 0 ? millimetres : -millimetres});
                return rows;
            }
            D += 0.001;
            continue;
        }
        rows.push_back({D - 0.001, G - D > 0 ? millimetres : -millimetres});
        if (D > 500 || static_cast<int>(rows.size()) == MaxRows)
            return rows;
        // D stays where it is, so the same distance is tested again against the wider limit.
        step += 0.001;
    }
}

std::string FormatCorrection(int correction)
{
    const std::string digits = correction > 0 ? "+" + std::to_string(correction) : std::to_string(correction);
    return zv::text::padLeft(digits, 3);
}

std::vector<std::string> listLines(const std::vector<Row>& rows)
{
    std::vector<std::string> lines;
    for (const Row& r : rows)
        lines.push_back(zv::text::Space(2) + distanceText(r.distance) + zv::text::Space(6) + FormatCorrection(r.correction));
    lines.push_back("       この表は迄表です。");
    return lines;
}

void writeReport(const std::filesystem::path& siteFolder, double H, double Hg, double m, const std::vector<Row>& rows)
{
    using zv::calc::fun_Dbl_Format2::Dbl_Format2;
    zv::text::TextWriter report(siteFolder / ReportFileName);
    for (int i = 0; i < 3; ++i)
        report.line();
    report.line(zv::text::Space(48) + "逆 投 影 補 正 量 の 計 算");
    report.line();
    report.line(zv::text::Space(70) + "基準標高 =" + Dbl_Format2(H, 9, 3));
    report.line(zv::text::Space(70) + "ｼﾞｵｲﾄﾞ高 =" + Dbl_Format2(Hg, 9, 3));
    report.line(zv::text::Space(70) + "縮尺係数 =" + Dbl_Format2(m, 9, 6));
    report.line(zv::text::Space(32) + "┏━━━━━━━┯━━━━━┳━━━━━━━┯━━━━━┓");
    report.line(zv::text::Space(32) + "┃   平面距離   │  補正量  ┃   平面距離   │  補正量  ┃");
    report.line(zv::text::Space(32) + "┠───────┼─────╂───────┼─────┨");
    report.line(zv::text::Space(32) + "┃      m       │      mm  ┃      m       │      mm  ┃");
    const size_t n = rows.size();
    // The left half takes the odd row: 5 rows give r = 3, with rows 0 to 2 on the left, 3 and 4 on
    // the right and a blank last right half.
    const size_t r = (n + 1) / 2;
    for (size_t i = 0; i < r; ++i) {
        const Row& left = rows[i];
        // Past the end of the table the right half stays blank.
        const Row right = r + i < n ? rows[r + i] : Row{};
        const bool blank = right.distance < 0.0001;
        report.line(zv::text::Space(32) + "┃  " + distanceText(left.distance) + "    │   " + FormatCorrection(left.correction) +
                    "    ┃  " + (blank ? zv::text::Space(8) : distanceText(right.distance)) + "    │   " +
                    (blank ? zv::text::Space(3) : FormatCorrection(right.correction)) + "    ┃");
    }
    report.line(zv::text::Space(32) + "┗━━━━━━━┷━━━━━┻━━━━━━━┷━━━━━┛");
    report.line(zv::text::Space(72) + "この表は迄表です。");
    report.close();
}

}  // namespace zv::zorvatrine::geodesy::bas_ReverseComp
