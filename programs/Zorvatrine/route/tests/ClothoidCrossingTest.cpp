// Crossings of a clothoid with a line, a circle and a second clothoid, checked against
// an independent clothoid (IndependentClothoid.h).
#include "IndependentClothoid.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/RuntimeError.h"
#include "Zorvatrine/route/bas_RD_CloKoutenKeisan.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::zorvatrine::route {
namespace {

using namespace bas_RD_CloKoutenKeisan;
using namespace independent;
const ClothoidElement kClothoid{100, 1000, 2000, 30.0, 200};   // turns right, L = 50, KA at 30 deg

XY onClothoid(double l) { return fresnel(100, 1000, 2000, 30, 1, l); }

TEST(ClothoidCrossing, ALineIsFoundAlsoBeyondItsTwoPoints)
{
    // A line at 120 degrees through the clothoid point at l = 30, its two points both on
    // one side of the crossing.
    const XY q = onClothoid(30);
    const double ux = std::cos(120 / kRho), uy = std::sin(120 / kRho);
    SecondElement line{q.X + 10 * ux, q.Y + 10 * uy, q.X + 30 * ux, q.Y + 30 * uy, 0, {}};
    const CrossingRun run = ComputeIntersections(Line, kClothoid, line, 3);
    ASSERT_FALSE(run.failure);
    ASSERT_EQ(run.crossings.size(), 1u);
    const auto want = roots(
        [&](double l) {
            const XY p = onClothoid(l);
            return (p.X - line.X1) * uy - (p.Y - line.Y1) * ux;
        },
        0, 50);
    ASSERT_EQ(want.size(), 1u);
    const CurvePoint& p = run.crossings[0].first;
    EXPECT_NEAR(p.l, want[0], 1e-6);
    const XY w = onClothoid(want[0]);
    EXPECT_NEAR(p.X, w.X, 1e-6);
    EXPECT_NEAR(p.Y, w.Y, 1e-6);
    EXPECT_NEAR(p.T, 30 + want[0] * want[0] / (2 * 100.0 * 100.0) * kRho, 1e-6);
    EXPECT_NEAR(run.crossings[0].fromP2 - run.crossings[0].fromP1, 20, 1e-6);

    // The list: title block, one crossing with 16-column values of 3 decimals.
    ASSERT_EQ(run.lines.size(), 3u + 9u + 2u);
    EXPECT_EQ(run.lines[1], "ｸﾛｿｲﾄﾞ曲線と直線の交点計算");
    EXPECT_EQ(run.lines[3], " 交点（1)                    m");
    EXPECT_EQ(run.lines[4].substr(0, std::string("     緩和曲線長 =").size()), "     緩和曲線長 =");
    EXPECT_EQ(zv::text::fun_Str_Length::Str_Length(run.lines[4]), 17 + 16);
    EXPECT_EQ(run.lines[8], std::string(29, ' ') + "m");
    EXPECT_EQ(run.lines[12], " 1点計算されました。");
    const CrossingRun six = ComputeIntersections(Line, kClothoid, line, 6);
    EXPECT_EQ(zv::text::fun_Str_Length::Str_Length(six.lines[5]), 17 + 19);
    // Degrees in 4, minutes in 2, seconds 6 or 9 wide.
    EXPECT_EQ(zv::text::fun_Str_Length::Str_Length(run.lines[7]), 17 + 4 + 2 + 2 + 2 + 6 + 2);
    EXPECT_EQ(zv::text::fun_Str_Length::Str_Length(six.lines[7]), 17 + 4 + 2 + 2 + 2 + 9 + 2);
}

TEST(ClothoidCrossing, ALineThatMissesTheClothoidListsTheTitleBlockOnly)
{
    // Parallel to the tangent at KA, on the outside of the turn.
    const double ux = std::cos(30 / kRho), uy = std::sin(30 / kRho);
    const SecondElement line{1000 + 5 * uy, 2000 - 5 * ux, 1000 + 5 * uy + ux, 2000 - 5 * ux + uy, 0, {}};
    const CrossingRun run = ComputeIntersections(Line, kClothoid, line, 3);
    EXPECT_EQ(run.lines, (std::vector<std::string>{"", "ｸﾛｿｲﾄﾞ曲線と直線の交点計算", "", "交点は存在しませんでした。"}));
}

TEST(ClothoidCrossing, AChordParallelToTheLineIsNoCrossingAtTheOrigin)
{
    // The first chord runs from (-1, -1) through the origin's box; a line parallel to it
    // and clear of the clothoid crosses nothing.
    const ClothoidElement c{1000, -1, -1, 45.0, 500};   // steps of 2 m
    const CurvePoint p1 = ClothoidPointAt(c, 2);
    const double dx = p1.X + 1, dy = p1.Y + 1;
    // Left of the chord (the clothoid turns right, away from it).
    const SecondElement line{-1 + 3 * dy, -1 - 3 * dx, p1.X + 3 * dy, p1.Y - 3 * dx, 0, {}};
    const CrossingRun run = ComputeIntersections(Line, c, line, 3);
    EXPECT_TRUE(run.crossings.empty());
    EXPECT_EQ(run.lines.back(), "交点は存在しませんでした。");
}

TEST(ClothoidCrossing, ACrossingOnATablePointIsListedOnce)
{
    // A line of constant X through the table point of row 500 (l = 25, summed as the
    // table sums its steps).
    double l = 0;
    for (int i = 0; i < 500; ++i)
        l += 50.0 / 1000;
    const CurvePoint v = ClothoidPointAt(kClothoid, l);
    SecondElement line{v.X, v.Y - 50, v.X, v.Y + 50, 0, {}};
    const CrossingRun run = ComputeIntersections(Line, kClothoid, line, 3);
    ASSERT_EQ(run.crossings.size(), 1u);
    EXPECT_NEAR(run.crossings[0].first.l, 25, 1e-6);
}

TEST(ClothoidCrossing, ACircleCrossedTwiceIsListedClockwiseFromNorth)
{
    // A circle round the clothoid's middle point, crossing it twice.
    const XY m = onClothoid(25);
    const double Xc = m.X + 3, Yc = m.Y - 4, R = 15;
    SecondElement circle{Xc, Yc, 0, 0, R, {}};
    const CrossingRun run = ComputeIntersections(Circle, kClothoid, circle, 3);
    ASSERT_FALSE(run.failure);
    ASSERT_EQ(run.crossings.size(), 2u);
    const auto want = roots([&](double l) {
        const XY p = onClothoid(l);
        return std::hypot(p.X - Xc, p.Y - Yc) - R;
    }, 0, 50);
    ASSERT_EQ(want.size(), 2u);
    std::vector<double> angles;
    for (const Crossing& c : run.crossings) {
        const double l = c.first.l;
        const double nearest = std::fabs(l - want[0]) < std::fabs(l - want[1]) ? want[0] : want[1];
        EXPECT_NEAR(l, nearest, 1e-6);
        const XY w = onClothoid(nearest);
        EXPECT_NEAR(c.first.X, w.X, 1e-6);
        EXPECT_NEAR(c.first.Y, w.Y, 1e-6);
        double a = std::atan2(c.first.Y - Yc, c.first.X - Xc);
        angles.push_back(a < 0 ? a + 2 * M_PI : a);
    }
    EXPECT_LT(angles[0], angles[1]);
    EXPECT_EQ(run.lines[1], "ｸﾛｿｲﾄﾞ曲線と円の交点計算");
    EXPECT_EQ(run.lines[3], " 交点（1)                    m");
}

TEST(ClothoidCrossing, TwoClothoidsMeetInOnePointOfBoth)
{
    // Clothoid 2 starts ahead of clothoid 1 and heads back across it, turning left.
    const ClothoidElement c2{80, 1030, 2040, 250.0, -150};   // L = 42.67
    const CrossingRun run = ComputeIntersections(Clothoid, kClothoid, SecondElement{0, 0, 0, 0, 0, c2}, 3);
    ASSERT_FALSE(run.failure);
    ASSERT_EQ(run.crossings.size(), 1u);
    const Crossing& c = run.crossings[0];
    ASSERT_TRUE(c.second);
    const XY on1 = onClothoid(c.first.l);
    const XY on2 = fresnel(80, 1030, 2040, 250, -1, c.second->l);
    EXPECT_NEAR(c.first.X, on1.X, 1e-6);
    EXPECT_NEAR(c.first.Y, on1.Y, 1e-6);
    EXPECT_NEAR(c.second->X, on2.X, 1e-6);
    EXPECT_NEAR(c.second->Y, on2.Y, 1e-6);
    EXPECT_NEAR(std::hypot(on1.X - on2.X, on1.Y - on2.Y), 0, 1e-6);
    EXPECT_EQ(run.lines[3], " 交点（1)");
    EXPECT_EQ(run.lines[4], "   ｸﾛｿｲﾄﾞ曲線1               m");
    EXPECT_EQ(run.lines[10], "   ｸﾛｿｲﾄﾞ曲線2               m");
}

TEST(ClothoidCrossing, AZeroRadiusAtKeIsADivisionByZero)
{
    ClothoidElement bad = kClothoid;
    bad.R = 0;
    int number = 0;
    try {
        ComputeIntersections(Line, bad, SecondElement{0, 0, 1, 1, 0, {}}, 3);
    } catch (const zv::text::RuntimeError& e) {
        number = e.number();
    }
    EXPECT_EQ(number, zv::text::err::DivisionByZero);
}

}  // namespace
}  // namespace zv::zorvatrine::route
