/*
 * Lays out the fixed-width report and stores the coefficients together with the place the report
 * has reached. ReportWriter sends lines to a TextWriter and advances a ReportPosition owned by its
 * caller, whose page and counter decide the page breaks. writeFitFiles starts a new report and
 * saves the final position in the coefficient file; a later batch run reads it back and goes on
 * counting from there. The stored coefficients keep full precision, whereas the report shows nine
 * decimals.
 */
#include "SimxformReport.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zv::simxform {

namespace {

using text::Space;

// Written as an escape because the wide blank cannot be told from ordinary blanks in the source.
constexpr const char* Ideo = "\u3000";
constexpr const char* Arrow = "  →  ";

std::string Dbl(double v, int width, int decimals) { return calc::fun_Dbl_Format::Dbl_Format(v, width, decimals); }
std::string Dbl2(double v, int width, int decimals) { return calc::fun_Dbl_Format2::Dbl_Format2(v, width, decimals); }
std::string Name(const std::string& name) { return text::fun_Str_Format::Str_Format(name, 15, 0); }

// The digits that read back to exactly the same double.
std::string exactNumber(double value)
{
    // The shortest form of a double that reads back exactly takes at most 24 characters, so 64 are
    // enough. to_chars writes no terminating zero, hence the string is built up to result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, text::checked(value));
    return std::string(buffer, result.ptr);
}

text::RuntimeError badLine(int line)
{
    return text::RuntimeError(text::err::TypeMismatch, std::string(CoefficientFileName) + " の " + std::to_string(line) +
                                               " 行目が正しくありません。");
}

}  // namespace

// The tolerance absorbs rounding in the last bits, yet stays below one step of the third decimal:
// 8888.888 matches and 8888.889 does not.
bool isNoValue(double value) { return std::abs(value - NoValue) < 0.0001; }

// Both references are kept, so the TextWriter and the position must outlive this writer. The
// caller sees the position move as lines are written.
ReportWriter::ReportWriter(text::TextWriter& out, ReportPosition& position, bool headingWithHeights)
    : out_(out), position_(position), headingWithHeights_(headingWithHeights)
{
}

// Lines that have to count towards the page length go through here; pageHeader and pageBreak write
// to out_ directly.
void ReportWriter::put(const std::string& line, int counted)
{
    out_.line(line);
    position_.counter += counted;
}

void ReportWriter::pageHeader()
{
    out_.line();
    out_.line(Space(145) + "Page" + text::padLeft(std::to_string(position_.page), 4));
    out_.line();
    out_.line(Space(64) + "ヘ  ル  マ  ー  ト  座  標  変  換");
    // The counter covers only the lines below the page header, so it restarts after the header is
    // written.
    position_.counter = 0;
}

void ReportWriter::pageBreak()
{
    out_.line("\f");
    // The page number goes up before pageHeader prints it.
    ++position_.page;
    pageHeader();
}

void ReportWriter::pairHeading()
{
    put("", 1);
    put(Space(10) + "１．参照点列", 1);
    put(Space(7) + Ideo + Space(6) + "（変換対象データ）" + Space(32) + "（変換基準データ）", 1);
    put(Space(7) + Ideo + Space(7) + "測点名" + Space(18) + "x" + Space(14) + "y" + Space(8) + Ideo + "測点名" +
            Space(18) + "X" + Space(14) + "Y" + Space(10) + "重量" + Space(4) + "残差(X)" + Space(3) + "残差(Y)" +
            Space(3) + "残差(S)",
        1);
    put(Space(41) + "m" + Space(14) + "m" + Space(34) + "m" + Space(14) + "m" + Space(19) + "m" + Space(9) + "m" +
            Space(9) + "m",
        1);
}

void ReportWriter::breakBeforeLine()
{
    // A page takes 32 counted lines. After a break the repeated heading uses 4 of them, which
    // leaves 28 for points.
    if (position_.counter >= 32) {
        pageBreak();
        pointHeading(headingWithHeights_);
    }
}

// The pair heading counts 5 lines and readPairs yields at most 20 pairs, so in writeFitFiles the
// counter ends at 25 at most and the list stays on the first page.
void ReportWriter::pairLine(const ReferencePair& p, double vx, double vy, double vs)
{
    breakBeforeLine();
    put(Space(16) + Name(p.sourceName) + " " + Dbl(p.x, 13, 3) + "  " + Dbl(p.y, 13, 3) + Arrow + Name(p.targetName) +
            " " + Dbl(p.X, 13, 3) + "  " + Dbl(p.Y, 13, 3) + Space(5) + Dbl(p.w, 5, 1) + "  " + Dbl(vx, 8, 3) + "  " +
            Dbl(vy, 8, 3) + "  " + Dbl(vs, 8, 3),
        1);
}

void ReportWriter::coefficientSection(const Fit& f)
{
    put("", 1);
    put(Space(10) + "２．変換係数", 1);
    put(Space(9) + Ideo + Space(27) + Ideo + Space(1) + "m" + Space(14) + "m" + Space(34) + "m" + Space(14) + "m" +
            Space(19) + "m" + Space(9) + "m",
        1);
    put(Space(15) + "（変換前）重心 ：" + Dbl(f.sourceX, 13, 3) + "  " + Dbl(f.sourceY, 13, 3) + Space(5) +
            "（変換後）重心 ：" + Dbl(f.targetX, 13, 3) + "  " + Dbl(f.targetY, 13, 3) + Space(3) + "標準偏差 :" +
            Dbl(f.mX, 7, 3) + "  " + Dbl(f.mY, 8, 3),
        1);
    put("", 1);
    put(Space(36) + "° ′ ″", 1);
    put(Space(7) + Ideo + Space(14) + "回転角 =  " + f.angleText + Space(7) + "伸縮率 =    " + Dbl(f.scale, 12, 9), 1);
    put(Space(7) + Ideo + Space(19) + "A = " + Dbl2(f.k.A, 15, 9) + Space(11) + "B = " + Dbl2(f.k.B, 15, 9) +
            Space(10) + "C = " + Dbl2(f.k.C, 15, 9) + Space(10) + "D = " + Dbl2(f.k.D, 15, 9),
        1);
}

void ReportWriter::formulaSection()
{
    put("", 1);
    put(Space(10) + "３．計算式", 1);
    put(Space(7) + Ideo + Space(16) + "X' = A * x + B * y + C", 1);
    put(Space(7) + Ideo + Space(16) + "Y' = A * y - B * x + D", 1);
}

void ReportWriter::pointListTitle()
{
    put("", 1);
    put(Space(10) + "４．変換点列", 1);
}

// Both forms count 4 lines, so page breaks fall at the same places with and without heights.
void ReportWriter::pointHeading(bool withHeights)
{
    put("", 1);
    if (withHeights) {
        put(Space(7) + Ideo + Space(6) + "（変換前）" + Space(50) + Ideo + "（変換後）", 1);
        put(Space(7) + Ideo + Space(7) + "測点名" + Space(18) + "x" + Space(14) + "y" + Space(11) + "h" + Space(8) +
                Ideo + "測点名" + Space(18) + "X'" + Space(13) + "Y'" + Space(10) + "h",
            1);
        put(Space(41) + "m" + Space(14) + "m" + Space(11) + "m" + Space(34) + "m" + Space(14) + "m" + Space(11) + "m",
            1);
    } else {
        put(Space(7) + Ideo + Space(6) + "（変換前）" + Space(38) + Ideo + "（変換後）", 1);
        put(Space(7) + Ideo + Space(7) + "測点名" + Space(18) + "x" + Space(14) + "y" + Space(8) + Ideo + "測点名" +
                Space(18) + "X'" + Space(13) + "Y'",
            1);
        put(Space(41) + "m" + Space(14) + "m" + Space(34) + "m" + Space(14) + "m", 1);
    }
}

// withHeights is decided for each line, so a point without a height leaves out both height columns
// even under a heading that has them.
void ReportWriter::pointLine(const PointLine& p, bool withHeights)
{
    breakBeforeLine();
    std::string line = Space(16) + Name(p.sourceName) + " " + Dbl(p.x, 13, 3) + "  " + Dbl(p.y, 13, 3);
    if (withHeights)
        line += "  " + Dbl(p.h, 10, 3);
    line += Arrow + Name(p.newName) + " " + Dbl(p.X, 13, 3) + "  " + Dbl(p.Y, 13, 3);
    if (withHeights)
        line += "  " + Dbl(p.H, 10, 3);
    put(line, 1);
}

ReportPosition writeFitFiles(const std::filesystem::path& siteFolder, const std::vector<ReferencePair>& pairs,
                             const Fit& fit, bool headingWithHeights)
{
    // The writer below holds a reference to this position, so its page and counter are final once
    // the last title is written.
    ReportPosition position;
    text::TextWriter out(siteFolder / ReportFileName);
    ReportWriter w(out, position, headingWithHeights);
    out.line();
    w.pageHeader();
    w.pairHeading();
    for (size_t i = 0; i < pairs.size(); ++i)
        w.pairLine(pairs[i], fit.vx[i], fit.vy[i], fit.vs[i]);
    // The coefficient section counts 8 lines, and 24 + 8 just fills the 32. With 19 pairs the
    // counter is 5 + 19 = 24 and the section stays on the page; with 20 it is 25 and moves to the
    // next.
    if (position.counter > 24)
        w.pageBreak();
    w.coefficientSection(fit);
    // The formula section counts 4 lines, so 28 is the last counter at which it still fits.
    if (position.counter > 28)
        w.pageBreak();
    w.formulaSection();
    // Title and point heading take 2 + 4 lines, so starting from 25 the counter reaches 31 and at
    // least one point can follow on the same page. For two pairs the counters run 7, 15, 19 and
    // finally 21, which is the value stored.
    if (position.counter > 25)
        w.pageBreak();
    w.pointListTitle();
    // The report and the coefficients it shows replace those of the fit before together.
    text::atomicWriteAll({{siteFolder / ReportFileName, out.release()},
                          {siteFolder / CoefficientFileName, coefficientBytes({fit.k, position})}});
    return position;
}

// The order of the lines is the contract with readCoefficientFile: A, B, C, D, then page and
// counter joined by a comma, such as "1,21".
std::string coefficientBytes(const CoefficientFile& file)
{
    return text::linesBytes({exactNumber(file.k.A), exactNumber(file.k.B), exactNumber(file.k.C), exactNumber(file.k.D),
                             std::to_string(file.position.page) + "," + std::to_string(file.position.counter)});
}

void writeCoefficientFile(const std::filesystem::path& siteFolder, const CoefficientFile& file)
{
    text::atomicWrite(siteFolder / CoefficientFileName, coefficientBytes(file));
}

CoefficientFile readCoefficientFile(const std::filesystem::path& siteFolder)
{
    const auto lines = text::readLines(text::sitePath(siteFolder, CoefficientFileName));
    // Four coefficients and the report's place, a line each.
    if (lines.size() < 5)
        throw text::badLine(CoefficientFileName, std::max<std::size_t>(lines.size(), 1),
                            "（係数の途中でファイルが終わっています）");
    CoefficientFile file;
    // The pointers stand in the order of the lines, so index i belongs to line i + 1 in the error
    // message.
    double* values[] = {&file.k.A, &file.k.B, &file.k.C, &file.k.D};
    for (int i = 0; i < 4; ++i) {
        try {
            *values[i] = text::checked(site::itemToDouble(lines[static_cast<size_t>(i)]));
        } catch (const text::RuntimeError&) {
            throw badLine(i + 1);
        }
    }
    const auto items = text::lineItems(lines[4]);
    if (items.size() != 2)
        throw badLine(5);
    try {
        file.position.page = site::itemToInt(items[0]);
        file.position.counter = site::itemToInt(items[1]);
    } catch (const text::RuntimeError&) {
        throw badLine(5);
    }
    // Page numbers up to 9999 fit the four columns of the page header. The counter needs no upper
    // limit, since any value from 32 on just breaks the page before the next point line.
    if (file.position.page < 1 || file.position.page > 9999 || file.position.counter < 0)
        throw badLine(5);
    return file;
}

}  // namespace zv::simxform
