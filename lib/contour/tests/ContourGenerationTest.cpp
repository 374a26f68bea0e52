// The height at a plan point, the crossings of levels with an edge, the chaining into
// lines, and both methods on a plane whose contours lie at known places.
#include "contour/ContourGeneration.h"
#include "contour/sub_Radialobs_3ten2.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace zv::contour {
namespace {

using sub_Radialobs_3ten2::GridHeight;

HeightPoint at(double directionDeg, double distance, double H)
{
    const double t = directionDeg * M_PI / 180.0;
    return {distance * std::cos(t), distance * std::sin(t), H};
}

TEST(GridHeightTest, ThreePointsAroundThePlanPointGiveThePlaneHeight)
{
    const std::vector<HeightPoint> points{at(60, 1, 10), at(180, 1, 12), at(300, 1, 14)};
    EXPECT_NEAR(GridHeight(points, points.size(), 0, 0), 12.0, 1e-9);
    // Only the points within ±30 m count: moved away, nothing is left.
    EXPECT_EQ(GridHeight(points, points.size(), 100, 0), 0);
    // Fewer than three points in the window, or fewer handed over.
    EXPECT_EQ(GridHeight({points[0], points[1]}, 2, 0, 0), 0);
    EXPECT_EQ(GridHeight(points, 2, 0, 0), 0);
}

TEST(GridHeightTest, APointOutsideTheSpotHeightsHasNoHeight)
{
    // All three lie to the north: no triangle of them holds the plan point.
    const std::vector<HeightPoint> points{{5, -1, 10}, {6, 1, 11}, {7, 0, 12}};
    EXPECT_EQ(GridHeight(points, points.size(), 0, 0), 0);
}

TEST(GridHeightTest, OnAPlaneEveryInsidePointGetsThePlaneHeight)
{
    std::vector<HeightPoint> points;
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            points.push_back({5.0 * i, 5.0 * j, 100 + 0.1 * 5.0 * i + 0.05 * 5.0 * j});
    for (const auto& [X, Y] : std::vector<std::pair<double, double>>{{12.3, 17.9}, {7.5, 7.5}, {20, 12.5}, {10, 10}})
        EXPECT_NEAR(GridHeight(points, points.size(), X, Y), 100 + 0.1 * X + 0.05 * Y, 1e-9) << X << "," << Y;
    // A point on a spot height gets that height.
    EXPECT_NEAR(GridHeight(points, points.size(), 15, 15), 102.25, 1e-9);
}

TEST(GridHeightTest, GroundAtOrBelowZeroIsAHeight)
{
    // A plane falling below 0 m to the south-west: every estimate keeps its sign, and a
    // height of exactly 0 is told apart from no height.
    auto ground = [](double X, double Y) { return -2 + 0.1 * X + 0.05 * Y; };
    std::vector<HeightPoint> points;
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 6; ++j)
            points.push_back({5.0 * i, 5.0 * j, ground(5.0 * i, 5.0 * j)});
    for (const auto& [X, Y] : std::vector<std::pair<double, double>>{{10, 20}, {2.5, 2.5}, {7.3, 4.1}, {12.3, 17.9}}) {
        const std::optional<double> h = sub_Radialobs_3ten2::heightAt(points, points.size(), X, Y);
        ASSERT_TRUE(h.has_value()) << X << "," << Y;
        EXPECT_NEAR(*h, ground(X, Y), 1e-9) << X << "," << Y;
    }
    EXPECT_FALSE(sub_Radialobs_3ten2::heightAt(points, points.size(), -20, -20).has_value());
}

TEST(GridHeightTest, SideAndInsideTests)
{
    int16_t side = 0;
    sub_Radialobs_3ten2::SideOfDirection(350, 10, side);
    EXPECT_EQ(side, 2);
    sub_Radialobs_3ten2::SideOfDirection(10, 350, side);
    EXPECT_EQ(side, 1);
    sub_Radialobs_3ten2::SideOfDirection(0, 180, side);   // exactly opposite: unchanged
    EXPECT_EQ(side, 1);

    // Corners clockwise (X north, Y east): north, south-east, south-west.
    sub_Radialobs_3ten2::Triangle tri;
    tri.X[0] = 10, tri.Y[0] = 0;
    tri.X[1] = -5, tri.Y[1] = 8;
    tri.X[2] = -5, tri.Y[2] = -8;
    EXPECT_EQ(sub_Radialobs_3ten2::InsideTriangle(tri, 0, 0), 1);
    EXPECT_EQ(sub_Radialobs_3ten2::InsideTriangle(tri, -5, 0), 1);   // on an edge
    EXPECT_EQ(sub_Radialobs_3ten2::InsideTriangle(tri, 0, 9), 0);
}

TEST(GridHeightTest, ManyPointsInTheWindowAreNoFault)
{
    // Far more than the 3000 points a window once held: a plain estimate, no fault.
    std::vector<HeightPoint> points;
    for (int i = 0; i < 80; ++i)
        for (int j = 0; j < 80; ++j)
            points.push_back({-20 + 0.5 * i, -20 + 0.5 * j, 50 + 0.2 * (-20 + 0.5 * i)});
    EXPECT_NEAR(GridHeight(points, points.size(), 0.25, 0.25), 50.05, 1e-9);
}

struct CrossingCase {
    double hLow, hHigh, interval;
    std::vector<double> levels;
    std::vector<double> fractions;   // distance from the low end / length
};

TEST(LevelCrossingsTest, LevelsAlongAnEdge)
{
    const std::vector<CrossingCase> cases{
        {10.0, 12.0, 0.5, {10.0, 10.5, 11.0, 11.5}, {0, 0.25, 0.5, 0.75}},
        {12.31, 12.38, 0.1, {}, {}},
        {10.96, 11.04, 1.0, {11.0}, {0.5}},
        {9.95, 10.25, 0.1, {10.0, 10.1, 10.2}, {1 / 6.0, 0.5, 5 / 6.0}},
        {9.95, 10.25, 1.0, {10.0}, {1 / 6.0}},
        {12.0, 12.0, 1.0, {12.0}, {0}},
        {11.0, 12.0, 1.0, {11.0}, {0}},   // the high end's level is not a crossing
    };
    for (const EdgeKind kind : {EdgeKind::GridSegment, EdgeKind::NetEdge}) {
        for (const auto& c : cases) {
            // Edge of length 8 from (100, 200) towards the south-east.
            const double L = 8.0, t = 135 * M_PI / 180;
            const HeightPoint low{100, 200, c.hLow};
            const HeightPoint high{100 + L * std::cos(t), 200 + L * std::sin(t), c.hHigh};
            std::vector<LevelPoint> out;
            levelCrossings(low, high, L, c.interval, kind, out);
            ASSERT_EQ(out.size(), c.levels.size()) << c.hLow << "->" << c.hHigh;
            for (size_t i = 0; i < out.size(); ++i) {
                EXPECT_NEAR(out[i].level, c.levels[i], 1e-9);
                EXPECT_NEAR(out[i].X, 100 + c.fractions[i] * L * std::cos(t), 1e-9);
                EXPECT_NEAR(out[i].Y, 200 + c.fractions[i] * L * std::sin(t), 1e-9);
            }
        }
    }
}

TEST(LinkContourPointsTest, NearestNeighbourChains)
{
    // Level 10: a ring of 6 points 1 m apart around a square, and level 11: two points
    // only. A level 0 point never starts or joins a line; the level 12 points lie 5 m
    // apart, beyond the reach, so each stays alone.
    const std::vector<LevelPoint> points{
        {0, 0, 10}, {1, 0, 10}, {2, 0, 10}, {2, 1, 10}, {1, 1, 10}, {0, 1, 10},
        {5, 5, 11}, {5, 6, 11}, {9, 9, 0}, {9, 10, 0}, {9, 11, 0}, {20, 0, 12}, {25, 0, 12}, {30, 0, 12},
    };
    const auto lines = linkContourPoints(points, {1.5, 0});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].level, 10);
    // A closed ring comes out open: it ends next to, not at, its first point.
    EXPECT_EQ(lines[0].points, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
}

TEST(LinkContourPointsTest, TiesGoToTheLowestNumberAndCopiesAreDropped)
{
    // From point 1, points 2 and 3 are equally near: 2 is taken. Point 4 lies on point 2:
    // with a copy distance of 0.1 m it is dropped; without it the line takes it.
    const std::vector<LevelPoint> points{{0, 0, 5}, {1, 0, 5}, {-1, 0, 5}, {1.05, 0, 5}, {2, 0, 5}};
    const auto dropped = linkContourPoints(points, {1.2, 0.1});
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].points, (std::vector<int32_t>{1, 2, 5}));
    const auto kept = linkContourPoints(points, {1.2, 0});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].points, (std::vector<int32_t>{1, 2, 4, 5}));
}

TEST(ContourGridTest, TheGridStartsAboveTheSmallestCoordinate)
{
    const auto grid = contourGridOver({{100, 20, 1}, {110.5, 30, 1}}, 1.0);
    EXPECT_DOUBLE_EQ(grid.X0, 101);
    EXPECT_DOUBLE_EQ(grid.Y0, 21);
    EXPECT_EQ(grid.nX, 10);   // 101 .. 110
    EXPECT_EQ(grid.nY, 10);   // 21 .. 30
    // A point 1e300 m off, or 40 km of points at a 1 m spacing, is no grid: said with the
    // extent and the spacing, never converted beyond the integers.
    for (const auto& [far, spacing, says] :
         {std::tuple{1e300, 1.0, std::string("標高点の範囲 X 100 ～ 1E+300 m、Y 20 ～ 30 m は間隔 1 m")},
          std::tuple{40000.0, 1.0, std::string("標高点の範囲 X 100 ～ 40000 m、Y 20 ～ 30 m は間隔 1 m")}}) {
        try {
            contourGridOver({{100, 20, 1}, {far, 30, 1}}, spacing);
            ADD_FAILURE() << far;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::Overflow);
            EXPECT_EQ(e.description(), "オーバーフローしました。\n" + says +
                                           " の格子の点数に収まりません。標高点の座標と格子の間隔を確かめてください。");
        }
    }
    EXPECT_EQ(contourGridOver({{100, 20, 1}, {32000, 30, 1}}, 1.0).nX, 31900);
    // Less than one spacing either way: no node to estimate.
    EXPECT_EQ(testing_support::errorNumberOf([] { gridContours({{0.2, 0.2, 5}, {0.4, 0.3, 6}, {0.3, 0.6, 7}}, 1.0, 1.0); }),
              text::err::InputPastEnd);
}

// Spot heights on the plane H = 100 + 0.1 X on a 5 m lattice.
std::vector<HeightPoint> planeLattice()
{
    std::vector<HeightPoint> points;
    for (int i = 0; i <= 12; ++i)
        for (int j = 0; j <= 10; ++j)
            points.push_back({1000 + 5.0 * i, -300 + 5.0 * j, 100 + 0.1 * (1000 + 5.0 * i) - 100});
    return points;
}

void expectOnThePlane(const ContourResult& result, const char* method)
{
    ASSERT_FALSE(result.lines.empty()) << method;
    for (const auto& p : result.points)
        EXPECT_NEAR(p.X, p.level / 0.1, 0.001) << method << " level " << p.level;
    for (const auto& line : result.lines) {
        EXPECT_GE(line.points.size(), 3u) << method;
        for (const int32_t k : line.points)
            EXPECT_NEAR(result.points[static_cast<size_t>(k - 1)].level, line.level, 1e-6) << method;
    }
}

TEST(ContourMethodsTest, OnAPlaneEveryContourPointLiesOnItsLevel)
{
    const auto points = planeLattice();   // H = 0.1 X: 100 .. 106
    const ContourResult grid = gridContours(points, 0.5, 1.0);
    expectOnThePlane(grid, "grid");
    const ContourResult net = netContours(points, 0.5, 30.0);
    expectOnThePlane(net, "net");
    // The net's points come in ascending X.
    for (size_t i = 1; i < net.points.size(); ++i)
        EXPECT_LE(net.points[i - 1].X, net.points[i].X);
    // Every level from 100.5 to 105.5 makes a line in both.
    for (const ContourResult* r : {&grid, &net})
        for (double level = 100.5; level < 105.6; level += 0.5)
            EXPECT_TRUE(std::any_of(r->lines.begin(), r->lines.end(),
                                    [&](const ContourLine& l) { return std::fabs(l.level - level) < 1e-6; }))
                << level;
}

TEST(ContourMethodsTest, TheNetJoinsLatticePointsOnlyDiagonally)
{
    // Neighbours due north, east, south or west are never joined: a single row of
    // points along X has no edge and no contour point.
    std::vector<HeightPoint> row;
    for (int i = 0; i < 6; ++i)
        row.push_back({5.0 * i, 0, 100.0 + i});
    EXPECT_TRUE(netContours(row, 1.0, 30.0).points.empty());
}

TEST(ContourMethodsTest, TooManyPointsInASearchSquareStopTheNet)
{
    std::vector<HeightPoint> dense;
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 41; ++j)
            dense.push_back({0.1 * i, 0.1 * j, 10 + 0.01 * i});
    EXPECT_EQ(testing_support::errorNumberOf([&] { netContours(dense, 1.0, 10.0); }), text::err::Subscript);
    try {
        netContours(dense, 1.0, 10.0);
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "1 点の探索範囲の標高点は 2000 点までです。（探索範囲に 2050 点あります）");
    }
    // Two thousand in the search square are taken.
    dense.resize(2000);
    EXPECT_EQ(testing_support::errorNumberOf([&] { netContours(dense, 1.0, 10.0); }), 0);
}

}  // namespace
}  // namespace zv::contour
