// The area divisions against the worked polygon and triangle of a layout, and the input
// they must refuse.
#include <gtest/gtest.h>

#include "AreaDivision.h"
#include "text/RuntimeError.h"

namespace zv::replotting::area_division {
namespace {

constexpr double kTol = 0.0000005;   // the sixth decimal the windows show

const std::vector<PlanePoint> kPolygon{{100, 90}, {110, 5}, {50, -10}, {0, 0}, {-5, 100}};

void expectPoint(const PlanePoint& p, double X, double Y, const char* what)
{
    EXPECT_NEAR(p.X, X, kTol) << what;
    EXPECT_NEAR(p.Y, Y, kTol) << what;
}

TEST(AreaDivisionTest, PolygonAreaAnyOrder)
{
    EXPECT_DOUBLE_EQ(polygonArea(kPolygon), 10600);
    EXPECT_DOUBLE_EQ(polygonArea({kPolygon[4], kPolygon[3], kPolygon[2], kPolygon[1], kPolygon[0]}), 10600);
    EXPECT_DOUBLE_EQ(polygonArea({kPolygon[0], kPolygon[1], kPolygon[3], kPolygon[4]}), 9925);
}

struct PolygonCase {
    PolygonMode mode;
    double area, angle;
    PlanePoint q1, q2;
};

TEST(AreaDivisionTest, EachModeCutsOffTheTypedArea)
{
    const PolygonCase cases[] = {
        {PolygonMode::FixedDirection, 5000, 5, {105.079506, 46.824198}, {-1.873352, 37.467035}},
        {PolygonMode::PerpendicularToSide, 5000, 0, {105.313834, 44.832411}, {-1.973402, 39.468049}},
        {PolygonMode::ParallelToSide, 5000, 10, {104.531148, 51.485246}, {-1.638236, 32.764719}},
        {PolygonMode::ThroughFixedPoint, 10000, 0, {100, 90}, {-4.425837, 88.516746}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto d = dividePolygon(kPolygon, c.mode, c.area, c.angle);
        ASSERT_FALSE(d.refusal.has_value());
        if (c.mode != PolygonMode::ThroughFixedPoint) expectPoint(d.q1, c.q1.X, c.q1.Y, "Q1");
        expectPoint(d.q2, c.q2.X, c.q2.Y, "Q2");
        const PlanePoint start = c.mode == PolygonMode::ThroughFixedPoint ? kPolygon[0] : d.q1;
        EXPECT_NEAR(polygonArea({start, kPolygon[1], kPolygon[2], kPolygon[3], d.q2}), c.area, 1e-6);
    }
}

TEST(AreaDivisionTest, PolygonRefusesWhatItCannotCut)
{
    struct Refused {
        PolygonMode mode;
        double area, angle;
    };
    const Refused cases[] = {
        {PolygonMode::FixedDirection, 11000, 5},    // more than the polygon holds
        {PolygonMode::FixedDirection, 5000, 185},   // the line points the wrong way: ends far off the sides
        {PolygonMode::FixedDirection, 300, 5},      // less than the part beyond the chord: Q1 before P2
        {PolygonMode::ThroughFixedPoint, 11000, 0},
        {PolygonMode::ThroughFixedPoint, 200, 0},   // Q2 before Pn-1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        const auto d = dividePolygon(kPolygon, c.mode, c.area, c.angle);
        ASSERT_TRUE(d.refusal.has_value());
        EXPECT_EQ(*d.refusal, "指定された多角形の範囲内に値が見つかりません。\n\n計算を中止します。");
    }
    // Coincident corners break the construction: the common error box.
    EXPECT_THROW(dividePolygon({{0, 0}, {0, 0}, {50, -10}, {0, 100}}, PolygonMode::FixedDirection, 10, 5),
                 RuntimeError);
}

TEST(AreaDivisionTest, TrianglePartsIntoThreeAreas)
{
    struct Case {
        double s1, s2;
        int rounds;
        std::array<PlanePoint, 4> points;
    };
    const Case cases[] = {
        {2000, 2000, 5, {{{49.657796, 24.828898}, {0, 58.345679}, {51.045255, 84.268322}, {32.899405, 58.345679}}}},
        {1000, 3000, 6, {{{38.540655, 19.270327}, {0, 37.811818}, {58.256132, 79.220708}, {29.269909, 37.811818}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s1);
        const auto d = divideTriangle({100, 50}, {0, 0}, {0, 120}, c.s1, c.s2);
        ASSERT_FALSE(d.refusal.has_value());
        EXPECT_EQ(d.rounds, c.rounds);
        for (int i = 0; i < 4; ++i) expectPoint(d.points[i], c.points[i].X, c.points[i].Y, "point");
        const auto& q = d.points;
        EXPECT_NEAR(polygonArea({{0, 0}, q[1], q[3], q[0]}), c.s1, 0.0001);
        EXPECT_NEAR(polygonArea({q[1], {0, 120}, q[2], q[3]}), c.s2, 0.0001);
    }
    const auto d = divideTriangle({100, 50}, {0, 0}, {0, 120}, 2000, 2000);
    ASSERT_EQ(d.lines.size(), 5u);
    EXPECT_EQ(d.lines[0], "三角形の３分割座標");
    EXPECT_EQ(d.lines[1], "   1      49.657796      24.828898");
    EXPECT_EQ(d.lines[2], "   2       0.000000      58.345679");
}

TEST(AreaDivisionTest, TriangleRefusesAreasItCannotPart)
{
    // Small areas put the inner point outside the triangle.
    const auto small = divideTriangle({100, 50}, {0, 0}, {0, 120}, 500, 500);
    ASSERT_TRUE(small.refusal.has_value());
    EXPECT_EQ(*small.refusal, OutOfRangeText);
    EXPECT_TRUE(small.lines.empty());
    // Areas filling the triangle, or the triangle picked clockwise: no real solution.
    EXPECT_THROW(divideTriangle({100, 50}, {0, 0}, {0, 120}, 3000, 3000), RuntimeError);
    EXPECT_THROW(divideTriangle({100, 50}, {0, 120}, {0, 0}, 2000, 2000), RuntimeError);
    // An obtuse angle at P3 over a narrow angle at P2: the rounds swing without settling.
    const auto endless = divideTriangle({40, 130}, {0, 0}, {0, 120}, 240, 240);
    ASSERT_TRUE(endless.refusal.has_value());
    EXPECT_EQ(*endless.refusal, NoConvergenceText);
    EXPECT_GT(endless.rounds, TriangleRoundLimit);
    // A right angle at P2.
    EXPECT_THROW(divideTriangle({100, 0}, {0, 0}, {0, 120}, 1000, 1000), RuntimeError);
}

}  // namespace
}  // namespace zv::replotting::area_division
