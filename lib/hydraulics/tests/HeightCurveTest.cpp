// The curve data of the curve window and the scale that fits a curve into its drawing.
#include "HostileFiles.h"
#include "hydraulics/HeightCurve.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics::curve {
namespace {

using testing_support::TempFolder;

CurveTable extents(double xmin, double xmax, double ymin, double ymax)
{
    CurveTable t;
    t.xmin = xmin;
    t.xmax = xmax;
    t.ymin = ymin;
    t.ymax = ymax;
    return t;
}

TEST(CurveScale, GraduationsComeFromTheWholeNumberedExtents)
{
    // Storages 0 to 456.78: the vertical axis stands at the left edge.
    const CurveScale a = ScaleCurve(extents(0, 456.78, 100, 125.3));
    EXPECT_DOUBLE_EQ(a.dx, 45.678);
    EXPECT_EQ(a.xTop, 502);
    EXPECT_EQ(a.xStep, 10);
    EXPECT_EQ(a.nx, 50);
    EXPECT_DOUBLE_EQ(a.X(0), 200);
    EXPECT_NEAR(a.X(456.78 + a.dx), 8800, 1e-9);
    // Levels 100.00 to 125.30.
    EXPECT_EQ(a.yBase, 100);
    EXPECT_EQ(a.yTop, 127);
    EXPECT_EQ(a.yStep, 1);
    EXPECT_EQ(a.ny, 27);
    EXPECT_DOUBLE_EQ(a.Y(100), 5600);
    EXPECT_NEAR(a.Y(125.3 + a.dy), 600, 1e-9);

    // All rows at one level still get a height of one unit.
    const CurveScale flat = ScaleCurve(extents(0, 5, 12, 12));
    EXPECT_EQ(flat.dy, 1);
    EXPECT_EQ(flat.dx, 1);
    EXPECT_EQ(flat.yTop, 13);
    EXPECT_EQ(flat.ny, 1);
}

TEST(CurveScale, StepIsTenToTheDigitsLessTwo)
{
    struct Case {
        double whole, step;
    } cases[] = {{7, 1}, {27, 1}, {502, 10}, {9999, 100}, {-502, 100}, {0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(AxisStep(c.whole), c.step) << c.whole;
}

TEST(CurveScale, ExtentsBeyondReasonRaiseOverflow)
{
    EXPECT_THROW(ScaleCurve(extents(0, 1e300, 0, 1)), text::RuntimeError);
    EXPECT_THROW(ScaleCurve(extents(0, std::nan(""), 0, 1)), text::RuntimeError);
}

TEST(SectionCurveFile, StationsAreFoundByNameAndStepped)
{
    TempFolder site;
    text::atomicWriteLines(site / kSectionCurveFile,
                           {"\"No.1      \"", "101,10,\"\"", "102,20,\"H.W.L\"", ",,", "\"No.2      \"", "11,3.456,\"\"",
                            "12.5,21.3,\"H.W.L\"", ",,", ",,"});
    EXPECT_EQ(FirstStation(site.path()), "No.1      ");
    const auto one = FindStationCurve(site.path(), "No.1");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->nextStation, "No.2      ");
    ASSERT_EQ(one->table.rows.size(), 2u);
    EXPECT_EQ(one->table.rows[1].remark, "H.W.L");
    const auto two = FindStationCurve(site.path(), one->nextStation);
    ASSERT_TRUE(two);
    // Each section is scaled on its own extents, not on those of the sections before it.
    EXPECT_EQ(two->table.xmin, 3.456);
    EXPECT_EQ(two->table.ymax, 12.5);
    EXPECT_EQ(two->table.rows[0].x, 3.456);
    EXPECT_EQ(two->table.rows[0].y, 11);
    EXPECT_EQ(text::trimmed(two->nextStation), "");
    EXPECT_FALSE(FindStationCurve(site.path(), two->nextStation));
    EXPECT_FALSE(FindStationCurve(site.path(), "No.7"));
}

TEST(SectionCurveFile, DamCurvesReadTheirOwnColumns)
{
    TempFolder site;
    text::atomicWriteLines(site / kDamCurveFile, {"0,0,0,\"B\"", "1,50,80,\"\"", "2,120,200,\"\"", ",,,"});
    const CurveTable permeable = ReadCurve(site.path(), kDamCurveFile, 1);
    const CurveTable impermeable = ReadCurve(site.path(), kDamCurveFile, 2);
    ASSERT_EQ(permeable.rows.size(), 3u);
    EXPECT_EQ(permeable.rows[0].remark, "B");
    EXPECT_EQ(permeable.rows[2].y, 200);
    EXPECT_EQ(impermeable.rows[2].y, 120);
    EXPECT_EQ(permeable.ymax, 200);
}

// A value beyond any curve's (1e300, a level of seventeen digits) is refused naming the
// file and its line when the curve is read, never left to a bare overflow at drawing.
TEST(SectionCurveFile, ValuesBeyondAnyCurveAreRefusedNamingTheLine)
{
    TempFolder site;
    const struct {
        const char* file;
        std::vector<std::string> lines;
        std::function<void()> read;
    } cases[] = {
        {kSectionCurveFile, {"\"No.1      \"", "101,10,\"\"", "1e300,20,\"\"", ",,"},
         [&] { FindStationCurve(site.path(), "No.1"); }},
        {kDamCurveFile, {"0,0,0,\"B\"", "1,50,80,\"\"", "2,12345678901234567,200,\"\"", ",,,"},
         [&] { ReadCurve(site.path(), kDamCurveFile, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        text::atomicWriteLines(site / c.file, c.lines);
        EXPECT_EQ(testing_support::expectRefusedNamingLine(c.read, c.file, 3, ""), "（曲線の値が大きすぎます）");
    }
}

}  // namespace
}  // namespace zv::hydraulics::curve
