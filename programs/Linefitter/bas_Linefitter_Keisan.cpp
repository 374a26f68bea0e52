/*
 * Fits the line Ｙ = aＸ + b to the points named in the data file and writes a paged report plus the
 * line file for the plot. CalcRegressionLine drives it: it reads and rounds the points, calls
 * FitLine, then EndsOf for the two plotted ends, then FootOf for each point, printing as it goes.
 * The order is fixed, since the feet need the coefficients and the ends. Report gathers the text
 * and counts lines for the page breaks. Every return before the end discards that text, and the
 * two files are written in one call at the end.
 */
#include "bas_Linefitter_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Marume.h"
#include "control/files/LinefitterFiles.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <optional>

namespace zv::linefitter::bas_Linefitter_Keisan {

namespace {

using calc::fun_Dbl_Format::Dbl_Format;
using calc::fun_Dbl_Format2::Dbl_Format2;
using text::Space;

// One registered point; X and Y are already rounded to 3 decimals when it is made.
struct Point {
    int32_t number = 0;
    std::string name;
    double X = 0, Y = 0;
};

// The report and its line count on the current page.
class Report {
public:
    explicit Report(const std::filesystem::path& file) : out_(file) { out_.line(); }
    // line() does not count. The block methods add their own totals, and a caller that prints a
    // row must add 1 itself, or the page breaks come late. A new title sets the count back to 1.
    int lineCount = 0;

    void line(const std::string& text = {}) { out_.line(text); }
    void pageBreak()
    {
        out_.line("\f");
        PrintPageTitle();
    }
    void PrintPageTitle()
    {
        site::sub_PagePrint::PagePrint(out_);
        line(Space(47) + "**  回 帰 直 線 の 計 算  **");
        line();
        line();
        lineCount = 1;
    }
    void PrintGivenHeader()
    {
        line(Space(15) + "1. [ 与件 ]");
        line();
        line(Space(19) + "登録No    点 名                       Ｘ               Ｙ");
        lineCount += 3;
    }
    void PrintEquation(double a, double b)
    {
        line(Space(15) + "2. [ 回帰直線の式 ]");
        line();
        line(Space(23) + "Ｙ= aＸ + b      a =" + Dbl_Format2(a, 15, 8));
        line();
        line(Space(40) + "b =" + Dbl_Format2(b, 15, 6));
        line();
        line();
        lineCount += 7;
    }
    void PrintLineEnds(const LineEnds& e)
    {
        line(Space(15) + "3. [ 直線のプロット ]");
        line();
        line(Space(34) + "Ｘ               Ｙ");
        line(Space(19) + "Min = " + Dbl_Format(e.X1, 15, 3) + "  " + Dbl_Format(e.Y1, 15, 3));
        line(Space(19) + "Max = " + Dbl_Format(e.X2, 15, 3) + "  " + Dbl_Format(e.Y2, 15, 3));
        line();
        line();
        lineCount += 7;
    }
    void PrintFootHeader()
    {
        line(Space(15) + "4. [ 回帰直線に対する各点の直交点及びシフト量 ]");
        line();
        line(Space(19) + "登録No    点 名                       Ｘ               Ｙ               δ");
        lineCount += 3;
    }
    static std::string row(const Point& p, double X, double Y)
    {
        return Space(19) + text::padLeft(std::to_string(p.number), 6) + "  ( " +
               text::fun_Str_Format::Str_Format(p.name, 15, 0) + " )  " + Dbl_Format(X, 15, 3) + "  " +
               Dbl_Format(Y, 15, 3);
    }
    // The report's text, for the replacement together with the line file.
    std::string release() { return out_.release(); }
    // Drops the report's new text: the report of the run before stays.
    void discard() { out_.discard(); }

private:
    text::TextWriter out_;
};

// A count of whole tens as a 16-bit integer holds it.
int tens(double magnitude)
{
    // 123.4 gives 12. The limit is tested on the double, before the cast, so a value too large for
    // int never reaches it.
    const double k = std::floor(magnitude / 10);
    if (k > 32767) throw text::RuntimeError::of(text::err::Overflow);
    return static_cast<int>(k);
}

}  // namespace

// Two passes: first the means, then the sums of deviations from them. For (0, 1) and (2, 5) the
// means are 1 and 3, Sxy is 4 and Sxx is 2, so a = 2 and b = 3 - 2 * 1 = 1.
Line FitLine(const std::vector<FitPoint>& points)
{
    Line l;
    const double n = static_cast<double>(points.size());
    double sumX = 0, sumY = 0;
    for (const FitPoint& p : points) {
        sumX += p.X;
        sumY += p.Y;
    }
    l.meanX = text::checkedDiv(sumX, n);
    l.meanY = text::checkedDiv(sumY, n);
    for (const FitPoint& p : points) {
        l.Sxy += (p.X - l.meanX) * (p.Y - l.meanY);
        l.Sxx += (p.X - l.meanX) * (p.X - l.meanX);
    }
    // Sxx is zero when all X are equal, which includes a single point. With X in steps of 0.001
    // the smallest other value is about 5e-7, so the limit does not catch a real spread. Returning
    // here also keeps the division below from a zero divisor; meanX is already set for the
    // message.
    if (std::abs(l.Sxx) < 1e-10) {
        l.parallelToY = true;
        return l;
    }
    l.a = l.Sxy / l.Sxx;
    l.b = l.meanY - l.a * l.meanX;
    return l;
}

// Widens the X range outwards to whole tens. Xmin = -25.3 gives -30 and Xmax = 47 gives 50, while
// Xmin = 25.3 gives 20 and Xmax = -12 gives -10. An exact ten still moves out when the count is
// raised: Xmax = 50 gives 60.
LineEnds EndsOf(double Xmin, double Xmax, double a, double b)
{
    int k1 = tens(std::abs(Xmin));
    int k2 = tens(std::abs(Xmax));
    if (Xmin < 0) ++k1;
    if (Xmax > 0) ++k2;
    // tens() tested the counts before the increments. 327675 passes there as 32767 and becomes
    // 32768 here.
    if (k1 > 32767 || k2 > 32767) throw text::RuntimeError::of(text::err::Overflow);
    const auto sgn = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
    LineEnds e;
    e.X1 = k1 * 10 * sgn(Xmin);
    e.X2 = k2 * 10 * sgn(Xmax);
    e.Y1 = a * e.X1 + b;
    e.Y2 = a * e.X2 + b;
    return e;
}

// The foot is where the perpendicular from the point meets the line. With a = 1 and b = 0 the
// point (0, 2) has its foot at (1, 1) and a delta of 1.414.
Foot FootOf(double X, double Y, double a, double b, const LineEnds& ends)
{
    const double R = 360 - calc::sub_Gyaku::Gyaku(ends.X2 - ends.X1, ends.Y2 - ends.Y1).T;
    Foot f;
    f.X = (X + a * (Y - b)) / (1 + a * a);
    f.Y = a * f.X + b;
    const auto g = calc::sub_Gyaku::Gyaku(X - f.X, Y - f.Y);
    f.delta = g.S;
    // The angle from the line's direction to the direction from foot to point. If the line's T is
    // 30 and the point's is 120, R is 330 and u is 450, reduced to 90: "(R)". A T of 300 gives
    // 270: "(L)".
    double u = R + g.T;
    if (u >= 360) u -= 360;
    f.side = u > 180 ? "(L)" : "(R)";
    return f;
}

std::string StopMessage(const Outcome& o)
{
    if (o.stop == Stop::TooManyPoints) return "計算点 Over Flow Max=200点";
    if (o.stop == Stop::ParallelToY)
        return "***[ 答え ]***\n\nＹ= aＸ + b      Ｘ= " + text::plainNumber(o.meanX) + "\n" + Space(17) +
               "Ｙ軸に平行\n\nこれ以降の計算は、出来ません。";
    return {};
}

Outcome CalcRegressionLine(const std::filesystem::path& siteFolder)
{
    auto& g = site::gs();
    g.CoordDecimals = 3;
    g.PageNo = 1;
    // The report and the line file of the last calculation stay until a whole run replaces
    // both: a run that stops leaves the plot with the line it had, beside its report.
    const std::vector<control::LinefitterRow> rows = control::readLinefitterRows(siteFolder);
    auto points_file = site::TrvFile::openCurrent(false);
    Report report(siteFolder / ReportFileName);
    std::vector<Point> points;
    for (const control::LinefitterRow& row : rows) {
        const site::TrvRecord rec = points_file.read(row.pointNumber);
        // Numbers without a record are skipped and do not count towards MaxPoints.
        if (rec.empty()) continue;
        if (static_cast<int>(points.size()) == MaxPoints) {
            report.discard();
            return {Stop::TooManyPoints, 0};
        }
        // Rounded before the fit, so the line is computed from the same 3-decimal values that the
        // report prints.
        points.push_back({row.pointNumber, rec.Name, calc::sub_Marume::Marume(rec.X, 3), calc::sub_Marume::Marume(rec.Y, 3)});
    }
    std::vector<FitPoint> fit;
    // Starting values that the first point replaces. Coordinates beyond them end in the overflow
    // error of EndsOf, which takes no more than 32767 tens.
    double Xmin = 1e7, Xmax = -1e7;
    for (const Point& p : points) {
        fit.push_back({p.X, p.Y});
        if (p.X < Xmin) Xmin = p.X;
        if (p.X > Xmax) Xmax = p.X;
    }
    const Line line = FitLine(fit);
    if (line.parallelToY) {
        report.discard();
        return {Stop::ParallelToY, line.meanX};
    }

    // Declared outside the try because the line file needs the ends after it. The catch rethrows,
    // so past that block it is always set.
    std::optional<LineEnds> lineEnds;
    try {
        report.PrintPageTitle();
        report.PrintGivenHeader();
        for (const Point& p : points) {
            // Title and header bring the count to 4, so 44 rows fit and the 45th starts a new
            // page.
            if (report.lineCount > 47) {
                report.pageBreak();
                report.PrintGivenHeader();
            }
            report.line(Report::row(p, p.X, p.Y));
            ++report.lineCount;
        }
        // Tested before each block so that it is not split: from 37, two blank lines and the 7 of
        // the equation end at 46.
        if (report.lineCount > 37) {
            report.pageBreak();
        } else {
            report.line();
            report.line();
            report.lineCount += 2;
        }
        report.PrintEquation(line.a, line.b);
        const LineEnds ends = EndsOf(Xmin, Xmax, line.a, line.b);
        if (report.lineCount > 37) report.pageBreak();
        report.PrintLineEnds(ends);
        lineEnds = ends;
        if (report.lineCount > 37) report.pageBreak();
        report.PrintFootHeader();
        for (const Point& p : points) {
            const Foot f = FootOf(p.X, p.Y, line.a, line.b, ends);
            report.line(Report::row(p, f.X, f.Y) + Space(5) + f.side + Dbl_Format(f.delta, 7, 3));
            ++report.lineCount;
            if (report.lineCount > 47) {
                report.pageBreak();
                report.PrintFootHeader();
            }
        }
    } catch (const text::RuntimeError&) {
        report.discard();
        throw;
    }
    text::atomicWriteAll({{siteFolder / ReportFileName, report.release()},
                          control::fittedLineFile(siteFolder, {lineEnds->X1, lineEnds->Y1, lineEnds->X2, lineEnds->Y2})});
    return {};
}

}  // namespace zv::linefitter::bas_Linefitter_Keisan
