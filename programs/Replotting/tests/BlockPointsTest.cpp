// The block-point calculations against the worked examples of the layouts they serve.
#include "BlockPoints.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::replotting::block_points {
namespace {

constexpr double kTol = 0.0000005;   // the sixth decimal the lists show

void expectPoint(const PlanePoint& p, double X, double Y, const char* what)
{
    EXPECT_NEAR(p.X, X, kTol) << what;
    EXPECT_NEAR(p.Y, Y, kTol) << what;
}

TEST(BlockPointsTest, StraightRoadsMeetAtTheBlockCornerWithTheCutBetweenThem)
{
    const auto c = straightRoadCorner({100, 0}, {0, 0}, {0, 100}, 5, 4, 3);
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(c->cut);
    expectPoint(c->corner, 4, 5, "corner");
    expectPoint(c->cut1, 6.121320, 5, "cut 1");
    expectPoint(c->cut2, 4, 7.121320, "cut 2");
    EXPECT_NEAR(std::hypot(c->cut1.X - c->cut2.X, c->cut1.Y - c->cut2.Y), 3, 1e-9);

    // No cut: the corner alone.
    const auto k = straightRoadCorner({100, 0}, {0, 0}, {0, 100}, 5, 4, 0);
    ASSERT_TRUE(k.has_value());
    EXPECT_FALSE(k->cut);
    expectPoint(k->cut1, 4, 5, "corner as point 1");

    // The same corner seen with the roads the other way round lies in the same block.
    const auto swapped = straightRoadCorner({0, 100}, {0, 0}, {100, 0}, 4, 5, 3);
    ASSERT_TRUE(swapped.has_value());
    expectPoint(swapped->corner, 4, 5, "swapped corner");
}

TEST(BlockPointsTest, CentreLinesInOneLineHaveNoCorner)
{
    EXPECT_FALSE(straightRoadCorner({-100, 0}, {0, 0}, {100, 0}, 5, 4, 3).has_value());
    EXPECT_FALSE(straightRoadCorner({100, 0}, {0, 0}, {50, 0}, 5, 4, 3).has_value());
}

TEST(BlockPointsTest, TwoCurvedRoadsGiveTheThirteenPointsOfTheWorkedExample)
{
    const CornerSet s = twoCurveCorners({0, 0}, {0, 150}, 100, 80, 12, 10, {3, 4, 5, 6});
    const double expected[13][2] = {{49.305172, 87.000000}, {58.538390, 88.370000}, {48.751032, 80.370000},
                                    {38.612675, 85.703333}, {49.554872, 93.703333}, {60.234635, 90.026767},
                                    {60.500360, 87.038535}, {50.775954, 79.106274}, {46.776708, 79.028600},
                                    {33.551155, 82.923029}, {33.277130, 87.912642}, {46.295604, 95.355739},
                                    {52.238172, 96.183893}};
    for (int i = 0; i < 13; ++i) expectPoint(s.points[static_cast<size_t>(i)], expected[i][0], expected[i][1], CornerLabels[i]);
    EXPECT_THAT(s.lines, ::testing::ElementsAre("中心線の交点座標", "   0      49.305172      87.000000", "",
                                                "街区頂点座標", ::testing::_, ::testing::_, ::testing::_,
                                                ::testing::_, "", "隅切座標", ::testing::_, ::testing::_,
                                                ::testing::_, ::testing::_, ::testing::_, ::testing::_,
                                                ::testing::_, " 4-2      52.238172      96.183893"));
    // A negative radius is its absolute value.
    EXPECT_EQ(twoCurveCorners({0, 0}, {0, 150}, -100, 80, 12, 10, {3, 4, 5, 6}).lines, s.lines);
}

TEST(BlockPointsTest, StraightAndCurvedRoadGiveTheThirteenPointsOfTheWorkedExample)
{
    const CornerSet s = straightCurveCorners({0, 0}, {0, 200}, {90, 100}, 120, 8, 10, {3, 4, 5, 6});
    const double expected[13][2] = {{0.000000, 179.372539},   {4.000000, 190.713836},  {4.000000, 176.347888},
                                    {-4.000000, 166.249528},  {-4.000000, 182.395388}, {4.000000, 194.444513},
                                    {6.745393, 193.239854},   {5.437731, 177.937300},  {4.000000, 174.204689},
                                    {-4.000000, 157.506477},  {-8.761420, 158.916737}, {-6.076795, 179.964051},
                                    {-4.000000, 185.592961}};
    for (int i = 0; i < 13; ++i) expectPoint(s.points[static_cast<size_t>(i)], expected[i][0], expected[i][1], CornerLabels[i]);
    EXPECT_EQ(s.lines.at(1), "   0       0.000000     179.372539");
    EXPECT_EQ(s.lines.back(), " 4-2      -4.000000     185.592961");
    for (const auto& line : s.lines) EXPECT_EQ(line.find("-0.000000"), std::string::npos) << line;
}

TEST(BlockPointsTest, ACircleThatMissesTheRoadIsAFault)
{
    EXPECT_THROW(straightCurveCorners({0, 0}, {0, 200}, {500, 100}, 120, 8, 10, {3, 4, 5, 6}), text::RuntimeError);
    EXPECT_THROW(twoCurveCorners({0, 0}, {0, 500}, 100, 80, 12, 10, {3, 4, 5, 6}), text::RuntimeError);
}

// Each fault of a corner set names the box to mend: the radius for circles or road edges
// that do not meet, the cut length of the corner whose cut does not fit.
TEST(BlockPointsTest, ACornerSetFaultNamesTheBoxThatMakesIt)
{
    const struct {
        std::function<CornerSet()> compute;
        const char* box;
    } cases[] = {
        {[] { return twoCurveCorners({0, 0}, {0, 500}, 100, 80, 12, 10, {3, 4, 5, 6}); }, "txtR1"},
        {[] { return twoCurveCorners({0, 0}, {0, 150}, 100, 80, 12, 10, {3, 400, 5, 6}); }, "txtL2"},
        {[] { return twoCurveCorners({0, 0}, {0, 150}, 100, 80, 12, 10, {3, 4, 5, 6000}); }, "txtL4"},
        {[] { return straightCurveCorners({0, 0}, {0, 200}, {500, 100}, 120, 8, 10, {3, 4, 5, 6}); }, "txtR"},
        {[] { return straightCurveCorners({0, 0}, {0, 200}, {90, 100}, 120, 8, 10, {3, 4, 500, 6}); }, "txtL3"},
    };
    for (const auto& c : cases) {
        try {
            c.compute();
            ADD_FAILURE() << "no fault for " << c.box;
        } catch (const CornerFault& e) {
            EXPECT_EQ(e.box, c.box) << e.description();
        }
    }
}

TEST(BlockPointsTest, CurvePitchKeepsThePolygonWithinTheTolerance)
{
    // Legs at a right angle: IA 90 degrees.
    const CurvePitch staggered = curvePitch({-200, 0}, {0, 0}, {0, 200}, 100, 6, 5, true);
    EXPECT_NEAR(staggered.IA, 90, 1e-9);
    EXPECT_NEAR(staggered.theta, 4.7808, 0.00005);
    EXPECT_NEAR(103 * staggered.theta / 57.2957795130823, 8.594, 0.0005);
    EXPECT_NEAR(100 * staggered.theta / 57.2957795130823, 8.344, 0.0005);
    EXPECT_EQ(staggered.n, 18);
    EXPECT_EQ(staggered.points.size(), 63u);
    EXPECT_EQ(staggered.lines.back(), "63点計算されました。");
    EXPECT_EQ(staggered.lines.at(1), "IA =   90° 0′ 0.000000″");
    EXPECT_EQ(staggered.lines.at(2), " R =  100.000000");
    EXPECT_EQ(staggered.lines.at(3), "TL =  100.000000");
    const CurvePitch same = curvePitch({-200, 0}, {0, 0}, {0, 200}, 100, 6, 5, false);
    EXPECT_EQ(same.points.size(), 64u);
    EXPECT_THAT(same.lines, ::testing::Contains("外側街区点座標"));
    EXPECT_THAT(staggered.lines, ::testing::Contains("外側座標"));

    // The centre lies 100 m inside the curve from the beginning of the curve (100 m
    // before the IP on the first leg): a right turn puts it to the right of that leg.
    expectPoint(same.points[0], -100, 100, "centre");
    // Every centre-line point lies on the radius, the first at BC and the last at EC.
    for (size_t i = 22; i < 43; ++i)
        EXPECT_NEAR(std::hypot(same.points[i].X + 100, same.points[i].Y - 100), 100, 1e-5) << i;
    expectPoint(same.points[22], -100, 0, "BC");
    expectPoint(same.points[42], 0, 100, "EC");

    // Legs in one line: no curve.
    const CurvePitch straight = curvePitch({-200, 0}, {0, 0}, {200, 0}, 100, 6, 5, true);
    EXPECT_EQ(straight.IA, 0);
    EXPECT_EQ(straight.n, 0);
}

}  // namespace
}  // namespace zv::replotting::block_points
