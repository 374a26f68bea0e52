// Uniform flow by Manning's formula: tables of levels and the level of a given discharge
// for irregular river sections, rectangles and pipes, and the report they write.
#include "hydraulics/bas_UniflowcalcKeisan.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

using testing_support::TempFolder;
namespace uf = bas_UniflowcalcKeisan;

constexpr double kPi = 3.141592653589793;

// Manning's formula worked out here on its own: V = R^(2/3) / n × √I.
double manningV(double A, double S, double n, double I) { return std::cbrt((A / S) * (A / S)) / n * std::sqrt(I); }

// The numbers of a report row (level, A, B, S, R, V, Q, depth) and whether it is marked.
struct Row {
    // Filled by rowsOf, which keeps a row only when it has exactly eight values, so the tests may
    // index 0 to 7 unchecked.
    std::vector<double> v;
    bool overflow = false;
    std::string name;   // the station of a given-discharge row
};

// A word that reads whole as a decimal number ("12.500", "-0.250").
bool isNumber(const std::string& s)
{
    // Asking for a decimal point keeps whole numbers, such as a page number, from passing as
    // values. A station like "No.1" has a point too, but strtod cannot read it to its end.
    if (s.find('.') == std::string::npos)
        return false;
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size();
}

// Picks the result rows out of a printed report by their shape alone: an optional station name
// followed by exactly eight decimal numbers. The line "管渠 φ = 1.000 m ... 水面勾配 = 0.001000" has
// eight words, but after the first one comes φ, so it yields no values and is dropped.
std::vector<Row> rowsOf(const std::vector<std::string>& report)
{
    std::vector<Row> rows;
    for (const std::string& line : report) {
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;)
            words.push_back(w);
        if (words.size() < 8)
            continue;
        Row r;
        std::size_t i = 0;
        if (!isNumber(words[0])) {
            r.name = words[0];
            i = 1;
        }
        // Stops at the first word that is not a number, so an overflow mark after the values does
        // not spoil the row; the mark is looked for in the whole line afterwards.
        for (; i < words.size() && isNumber(words[i]); ++i)
            r.v.push_back(std::stod(words[i]));
        if (r.v.size() != 8)
            continue;
        r.overflow = line.find("ｵｰﾊﾞｰﾌﾛｰ") != std::string::npos;
        rows.push_back(r);
    }
    return rows;
}

// The calculation reports a stop through the global AbortFlag as well as its return value, so the
// global state is reset on both sides of each test and no flag carries over. The site folder
// belongs to the fixture, so a test that runs twice finds its earlier report there.
class UniformFlow : public ::testing::Test {
protected:
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }

    // An empty result means the run finished. The conditions go in by reference because the
    // diameter search writes the diameter it finds back into them.
    std::optional<uf::Message> run(uf::Conditions& c) { return uf::UniformFlow(site_.path(), c); }
    std::vector<std::string> report() const { return text::readLines(site_ / uf::kReportFile); }
    std::vector<Row> rows() const { return rowsOf(report()); }
    // Counts the lines that contain the text, not its occurrences; two on one line count once.
    int count(const std::string& s) const
    {
        int n = 0;
        for (const std::string& l : report())
            n += l.find(s) != std::string::npos ? 1 : 0;
        return n;
    }

    // Sections of a rectangular channel `width` wide, bed `bed`, closed by area-range
    // points on walls whose tops are `left` and `right`.
    void writeSections(const std::vector<std::string>& stations, double bed, double width, double left, double right,
                       bool bothRanges = true)
    {
        std::vector<std::string> lines = {"一級河川　試験川"};
        for (const std::string& s : stations) {
            lines.push_back(s + ",100.000,0,0,,");
            lines.push_back(std::string(bothRanges ? "63" : " 2") + ",0.000," + text::plainNumber(left));
            lines.push_back(" ,0.000," + text::plainNumber(bed));
            lines.push_back(" ," + text::plainNumber(width) + "," + text::plainNumber(bed));
            lines.push_back("63," + text::plainNumber(width) + "," + text::plainNumber(right));
            lines.push_back("99,          ,");
        }
        lines.push_back(",,,,,,,,,*** DATA END ***");
        text::atomicWriteLines(site_ / river::kSectionResultFile, lines);
    }

    TempFolder site_;
};

// Conditions for a pipe. Q stays 0 for a pitch table, which takes its levels from the pitch
// instead of searching for a discharge.
uf::Conditions pipe(int method, double D, double n, double I, double pitch, double Q = 0)
{
    uf::Conditions c;
    c.SectionKind = uf::Pipe;
    c.Method = method;
    c.D = D;
    c.n = n;
    c.I = I;
    c.Pitch = pitch;
    c.Q = Q;
    return c;
}

// Conditions for a rectangle W wide and H high, with Q at 0 unless a discharge is to be searched
// for.
uf::Conditions rect(int method, double W, double H, double n, double I, double pitch, double Q = 0)
{
    uf::Conditions c;
    c.SectionKind = uf::Rectangle;
    c.Method = method;
    c.W = W;
    c.H = H;
    c.n = n;
    c.I = I;
    c.Pitch = pitch;
    c.Q = Q;
    return c;
}

TEST_F(UniformFlow, PipeTableEndsAtTheFullPipe)
{
    // The pitch does not divide the diameter: 0.3, 0.6 and 0.9 are followed by 1.0 as a last,
    // shorter step, so the full pipe is in the table.
    auto c = pipe(uf::PitchTable, 1.0, 0.013, 0.001, 0.3);
    EXPECT_FALSE(run(c).has_value());
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const auto r = rows();
    ASSERT_EQ(r.size(), 4u);
    std::vector<double> levels;
    for (const Row& x : r)
        levels.push_back(x.v[0]);
    EXPECT_EQ(levels, (std::vector<double>{0.3, 0.6, 0.9, 1.0}));
    // For the full 1 m pipe A = π/4 = 0.785 and S = π = 3.142, so R = 0.250. The surface width B
    // is 0 because a full pipe has no free surface. V and Q are also worked out independently, to
    // within half of the last printed digit.
    const double A = kPi / 4, S = kPi, V = manningV(A, S, 0.013, 0.001);
    EXPECT_EQ(r[3].v, (std::vector<double>{1.000, 0.785, 0.000, 3.142, 0.250, 0.965, 0.758, 1.000}));
    EXPECT_NEAR(V, 0.965, 0.0005);
    EXPECT_NEAR(V * A, 0.758, 0.0005);

    const auto lines = report();
    // Fixes the page layout by line index, from the empty first line to the form feed that ends
    // the table.
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(100, ' ') + "Page   1");
    EXPECT_EQ(lines[3], std::string(49, ' ') + "等　　　流　　　計　　　算");
    EXPECT_EQ(lines[5], std::string(87, ' ') + "粗度係数 = 0.013000");
    EXPECT_EQ(lines[6], std::string(19, ' ') + "管渠 φ = 1.000 m" + std::string(51, ' ') + "水面勾配 = 0.001000");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines.back(), "\f");
}

TEST_F(UniformFlow, PipeSegmentsAgainstTheCircle)
{
    // Below, at and above the middle; the level at the middle gives half the circle.
    struct Case {
        double h, A, B, S;
    };
    const double r = 0.6;
    // Expected values from circle geometry. At h = 0.6 = r the angle is π, giving A = 0.18π, B =
    // 1.2 and S = 0.6π. Above the middle the angle exceeds π and its sine turns negative, so one
    // formula serves both halves.
    auto segment = [&](double h) {
        const double t = 2 * std::acos((r - h) / r);   // central angle of the wetted arc
        return Case{h, r * r / 2 * (t - std::sin(t)), 2 * std::sqrt(r * r - (r - h) * (r - h)), r * t};
    };
    for (const Case& want : {segment(0.2), segment(0.6), segment(0.9), segment(1.1999)}) {
        // A copy, because PipeSection takes the level by reference and may change it; a level
        // inside the pipe must come back untouched.
        double level = want.h;
        const uf::PipeWetted w = uf::PipeSection(level, 1.2);
        EXPECT_NEAR(w.A, want.A, 1e-9) << want.h;
        EXPECT_NEAR(w.B, want.B, 1e-9) << want.h;
        EXPECT_NEAR(w.S, want.S, 1e-9) << want.h;
        EXPECT_EQ(level, want.h);
    }
    // A level above the crown is brought down to the diameter, 1.5 to 1.2, and the full circle is
    // returned.
    double above = 1.5;
    const uf::PipeWetted full = uf::PipeSection(above, 1.2);
    EXPECT_EQ(above, 1.2);
    EXPECT_NEAR(full.A, kPi * 0.36, 1e-9);
    EXPECT_EQ(full.B, 0);
    EXPECT_NEAR(full.S, kPi * 1.2, 1e-9);
}

TEST_F(UniformFlow, RectangleTableAndGivenDischarge)
{
    auto c = rect(uf::PitchTable, 2, 1.0, 0.015, 0.002, 0.5);
    EXPECT_FALSE(run(c).has_value());
    auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    // At a depth of 0.5 m the 2 m wide channel has A = 2 × 0.5 = 1 and S = 2 + 2 × 0.5 = 3, so V =
    // 1.433; with A = 1 the discharge is the same number.
    const double V = manningV(1.0, 3.0, 0.015, 0.002);
    EXPECT_NEAR(V, 1.433, 0.0005);
    EXPECT_EQ(r[0].v, (std::vector<double>{0.500, 1.000, 2.000, 3.000, 0.333, 1.433, 1.433, 0.500}));
    EXPECT_FALSE(r[1].overflow);
    EXPECT_EQ(report().back(), "\f");

    // The discharge found for 0.5 m is now the input, so the search has to return the table's
    // first row. Unlike the table, this report does not end with a form feed.
    c = rect(uf::GivenDischarge, 2, 1.0, 0.015, 0.002, 0.01, 1.433);
    EXPECT_FALSE(run(c).has_value());
    r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].v, (std::vector<double>{0.500, 1.000, 2.000, 3.000, 0.333, 1.433, 1.433, 0.500}));
    EXPECT_EQ(count(std::string(87, ' ') + "指定流量 =    1.433"), 1);
    EXPECT_NE(report().back(), "\f");

    // A level above the rectangle's height is marked.
    c = rect(uf::GivenDischarge, 2, 0.4, 0.015, 0.002, 0.01, 1.433);
    EXPECT_FALSE(run(c).has_value());
    r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].overflow);
}

TEST_F(UniformFlow, RectangleTableStopsAtItsHeight)
{
    struct Case {
        double H, last;
        std::size_t rows;
    };
    // Ten levels either way: a height of 1.05 gets no closing row at 1.05, unlike the pipe's
    // table. For 1.0 the last level falls on the height itself, and since 0.1 is inexact in
    // binary, rounding must neither lose that tenth row nor add an eleventh.
    for (const Case& k : {Case{1.05, 1.0, 10}, Case{1.0, 1.0, 10}}) {
        auto c = rect(uf::PitchTable, 2, k.H, 0.015, 0.002, 0.1);
        EXPECT_FALSE(run(c).has_value());
        const auto r = rows();
        ASSERT_EQ(r.size(), k.rows) << k.H;
        EXPECT_EQ(r.back().v[0], k.last);
    }
}

TEST_F(UniformFlow, PagesHoldFortyTwoRowsUnderTheirHeader)
{
    // A pitch of 0.01 up to 1.0 gives 100 rows, which fill pages of 42, 42 and 16.
    auto c = rect(uf::PitchTable, 2, 1.0, 0.015, 0.002, 0.01);
    EXPECT_FALSE(run(c).has_value());
    EXPECT_EQ(rows().size(), 100u);
    const auto lines = report();
    std::vector<std::size_t> pages;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("Page") != std::string::npos)
            pages.push_back(i);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(lines[pages[1]], std::string(100, ' ') + "Page   2");
    EXPECT_EQ(lines[pages[2]], std::string(100, ' ') + "Page   3");
    EXPECT_EQ(lines[pages[1] - 1], "\f");
    // Title, its empty line, the page title and 6 header lines, then 42 rows.
    EXPECT_EQ(pages[1] - pages[0], 3u + 6u + 42u + 1u);
    EXPECT_EQ(count("矩形断面  W =  2.000"), 3);
}

TEST_F(UniformFlow, IrregularSectionsTableEachOnItsOwnPage)
{
    // The two walls differ in height, 14.0 and 14.3, so the test can tell that the lower one
    // decides both the end of the table and the overflow mark.
    writeSections({"No.1", "No.2"}, 12.34, 4, 14.0, 14.3);
    uf::Conditions c;
    c.SectionKind = uf::Irregular;
    c.Method = uf::PitchTable;
    c.n = 0.03;
    c.I = 0.001;
    c.Pitch = 0.5;
    EXPECT_FALSE(run(c).has_value());
    const auto r = rows();
    // 12.5 .. 16.5 (the lower range point 14.0 + 5 pitches) for each section.
    ASSERT_EQ(r.size(), 18u);
    // The first level is 12.5, the first multiple of the 0.5 pitch above the bed at 12.34, not bed
    // plus pitch. Up to 16.5 that makes nine rows per section, so index 9 starts the second one.
    EXPECT_EQ(r[0].v[0], 12.5);
    EXPECT_EQ(r[8].v[0], 16.5);
    EXPECT_EQ(r[9].v[0], 12.5);
    // A level equal to the lower wall, 14.0, is not yet an overflow; the mark begins at 14.5.
    for (const Row& x : r)
        EXPECT_EQ(x.overflow, x.v[0] > 14.0) << x.v[0];
    // The walls at the range points hold the water above the lower one: a 4 m rectangle.
    for (const Row& x : {r[0], r[8]}) {
        const double d = x.v[0] - 12.34, A = 4 * d, S = 4 + 2 * d, V = manningV(A, S, 0.03, 0.001);
        EXPECT_NEAR(x.v[1], A, 0.0005);
        EXPECT_NEAR(x.v[3], S, 0.0005);
        EXPECT_NEAR(x.v[5], V, 0.0005);
        EXPECT_NEAR(x.v[6], V * A, 0.0005);
        EXPECT_NEAR(x.v[7], d, 0.0005);
    }
    // Each section starts a page of its own with its own heading, so the river name and the lowest
    // bed appear twice and the station line for No.2 once.
    EXPECT_EQ(count("Page"), 2);
    EXPECT_EQ(count(std::string(18, ' ') + "河川名：一級河川　試験川"), 2);
    EXPECT_EQ(count(std::string(18, ' ') + "測 点 [ No.2       ]" + std::string(49, ' ') + "水面勾配 = 0.001000"), 1);
    EXPECT_EQ(count(std::string(85, ' ') + "最低河床高 =   12.34"), 2);
}

TEST_F(UniformFlow, IrregularGivenDischargeGivesOneRowPerSection)
{
    writeSections({"No.1", "No.2"}, 12.34, 4, 14.0, 14.3);
    uf::Conditions c;
    c.SectionKind = uf::Irregular;
    c.Method = uf::GivenDischarge;
    c.n = 0.03;
    c.I = 0.001;
    // The pitch is left unset, since the level comes from a search for the discharge.
    c.Q = 3.0;
    EXPECT_FALSE(run(c).has_value());
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].name, "No.1");
    EXPECT_EQ(r[1].name, "No.2");
    // The printed depth, about 0.95 m here, is put back into Manning's formula. It is rounded to
    // three decimals, so the discharge is compared within 0.01 rather than exactly.
    const double d = r[0].v[7];
    EXPECT_NEAR(manningV(4 * d, 4 + 2 * d, 0.03, 0.001) * 4 * d, 3.0, 0.01);
    EXPECT_NEAR(r[0].v[0], 12.34 + d, 1e-9);
    // Both sections share one page here, while the pitch table gives each its own.
    EXPECT_EQ(count("Page"), 1);
    EXPECT_EQ(count("指定流量 =    3.000"), 1);
}

TEST_F(UniformFlow, SectionDataStops)
{
    uf::Conditions c;
    c.SectionKind = uf::Irregular;
    c.Method = uf::PitchTable;
    c.n = 0.03;
    c.I = 0.001;
    c.Pitch = 0.5;
    // With no section file the run returns a message for the user instead of throwing, raises
    // AbortFlag and creates no report.
    auto m = run(c);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->title, "エラー");
    EXPECT_EQ(m->text, "河川横断の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(std::filesystem::exists(site_ / uf::kReportFile));

    writeSections({"No.1", "No.2"}, 12.34, 4, 14.0, 14.3);
    std::vector<std::string> lines = text::readLines(site_ / river::kSectionResultFile);
    // The second section loses its first area-range point.
    lines[8].replace(0, 2, " 2");
    text::atomicWriteLines(site_ / river::kSectionResultFile, lines);
    m = run(c);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->title, "河床データ エラー");
    EXPECT_EQ(m->text, "測点 [ No.2       ] 河積範囲位置 ２ヶ無し。\n\n計算を中止します。");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // Not even the first section is written.
    EXPECT_FALSE(std::filesystem::exists(site_ / uf::kReportFile));
}

TEST_F(UniformFlow, RunTimeFaultKeepsTheEarlierReport)
{
    writeSections({"No.1"}, 12.34, 4, 14.0, 14.3);
    text::atomicWriteLines(site_ / uf::kReportFile, {"the earlier report"});
    uf::Conditions c;
    c.SectionKind = uf::Irregular;
    c.Method = uf::PitchTable;
    // A zero roughness is a fault of the calculation, which is thrown, whereas unusable section
    // data comes back as a message. Both raise AbortFlag.
    c.n = 0;
    c.I = 0.001;
    c.Pitch = 0.5;
    // Caught by hand instead of with EXPECT_THROW, because the error number and the station named
    // in its description are checked as well.
    try {
        run(c);
        FAIL() << "a zero roughness divides by zero";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::DivisionByZero);
        EXPECT_NE(e.description().find("No.1"), std::string::npos);
    }
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // The former report must survive a failed run unchanged, so new lines may replace it only once
    // the whole calculation has succeeded.
    EXPECT_EQ(report(), (std::vector<std::string>{"the earlier report"}));

    // A negative slope has no real square root, so a pipe run must fail too and leave the same
    // report in place.
    auto p = pipe(uf::PitchTable, 1.0, 0.013, -0.001, 0.3);
    EXPECT_THROW(run(p), text::RuntimeError);
    EXPECT_EQ(report(), (std::vector<std::string>{"the earlier report"}));
}

TEST_F(UniformFlow, PipeGivenDischargeFindsItsLevel)
{
    // A 3 m pipe on a steep slope: the discharge changes by more than the tolerance band
    // within one scan step, so the level lies between two scanned levels.
    auto c = pipe(uf::GivenDischarge, 3.0, 0.013, 0.01, 0.01, 30.0);
    EXPECT_FALSE(run(c).has_value());
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(count("オーバーフロー"), 0);
    // The area is rebuilt from the printed level with the circle formula, so the level and the
    // area in the row are checked against each other.
    const double h = r[0].v[0], rr = 1.5, t = 2 * std::acos((rr - h) / rr);
    const double A = rr * rr / 2 * (t - std::sin(t)), S = rr * t;
    EXPECT_NEAR(r[0].v[1], A, 0.0005);
    // The level is rounded to 0.001: its discharge lies within the change over 0.0005 m.
    EXPECT_NEAR(manningV(A, S, 0.013, 0.01) * A, 30.0, 0.03);
    EXPECT_NEAR(r[0].v[6], 30.0, 0.03);
}

TEST_F(UniformFlow, PipeTooSmallGivesTheDiameterNeeded)
{
    // The discharge of a full 1.2 m pipe, beyond any partial flow of a 1.0 m pipe.
    const double A12 = kPi * 0.36, Q12 = manningV(A12, kPi * 1.2, 0.013, 0.001) * A12;
    auto c = pipe(uf::GivenDischarge, 1.0, 0.013, 0.001, 0.01, Q12);
    EXPECT_FALSE(run(c).has_value());
    // The diameter found replaces the one passed in, so the caller sees 1.2 in its own conditions
    // after the run.
    EXPECT_DOUBLE_EQ(c.D, 1.2);
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    // The first row shows the given pipe running full, the second the pipe that is needed, also
    // full and so with a surface width of 0.
    EXPECT_EQ(r[0].v, (std::vector<double>{1.000, 0.785, 0.000, 3.142, 0.250, 0.965, 0.758, 1.000}));
    EXPECT_EQ(r[1].v[0], 1.2);
    EXPECT_EQ(r[1].v[2], 0.0);
    EXPECT_NEAR(r[1].v[6], Q12, 0.0005);
    EXPECT_EQ(count(std::string(22, ' ') + "計算がオーバーフローしました。"), 1);
    EXPECT_EQ(count(std::string(22, ' ') + "指定流量を流すには、管渠の直径は以下のようになります。"), 1);
    EXPECT_EQ(count("管渠 φ = 1.200 m"), 1);
    EXPECT_EQ(report().back(), "\f");
}

TEST_F(UniformFlow, LargeDiameterIsFoundWhereTheStepPassesTheBand)
{
    // Needs about 6.24 m: there the full-pipe discharge grows by more than 0.001 a step.
    auto c = pipe(uf::GivenDischarge, 1.0, 0.013, 0.001, 0.01, 100.0);
    EXPECT_FALSE(run(c).has_value());
    const double D = c.D, A = kPi * D * D / 4;
    // With slope and roughness fixed, full-pipe discharge grows with D^(8/3), so D = (100 /
    // 0.758)^(3/8), about 6.24. Near there half a millimetre of diameter changes the discharge by
    // about 0.021, which is why the next check allows 0.03.
    EXPECT_NEAR(D, std::pow(100.0 / (manningV(kPi / 4, kPi, 0.013, 0.001) * kPi / 4), 3.0 / 8.0), 0.0006);
    EXPECT_NEAR(manningV(A, kPi * D, 0.013, 0.001) * A, 100.0, 0.03);
}

TEST_F(UniformFlow, SearchesThatCannotSettleStopWithAMessage)
{
    // No slope: no discharge at any diameter.
    auto c = pipe(uf::GivenDischarge, 1.0, 0.013, 0.0, 0.01, 1.0);
    const auto m = run(c);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->title, "等流計算");
    EXPECT_EQ(m->text, "指定流量を流す管渠の直径が求まりませんでした。\n\n計算を中止します。");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // The box says why; no report of the search is left in place of an earlier one.
    EXPECT_FALSE(std::filesystem::exists(site_ / uf::kReportFile));
}

}  // namespace
}  // namespace zv::hydraulics
