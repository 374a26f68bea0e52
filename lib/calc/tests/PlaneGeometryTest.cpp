// Plane geometry: inverse, the two intersections, polygon area and centroid.
#include "calc/PlanePoint.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_Jyuusin.h"
#include "calc/sub_Kouten_2.h"
#include "calc/sub_Kouten_4.h"
#include "calc/sub_Z_Area.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <vector>

namespace calc = zv::calc;
using calc::PlanePoint;

namespace {

// One inverse computation: the coordinate differences dX and dY go in, the direction angle T in
// degrees and the distance S come out. T is counted from the X axis towards Y, within 0 to 360, so
// dX 0 with dY 5 gives 90 and dY -5 gives 270.
struct GyakuCase {
    double dX, dY, T, S;
};

// GoogleTest finds this overload through the namespace of the argument and uses it to show the
// parameter of a failing case; it has to stay in the same namespace as the struct.
void PrintTo(const GyakuCase& c, std::ostream* os) { *os << c.dX << ", " << c.dY; }

class GyakuTest : public ::testing::TestWithParam<GyakuCase> {};

TEST_P(GyakuTest, DirectionAndDistance)
{
    const GyakuCase& c = GetParam();
    const auto r = calc::sub_Gyaku::Gyaku(c.dX, c.dY);
    // Directions are compared as plain numbers, without a wrap at the full circle: a result just
    // under 360 would fail against an expected 0.
    EXPECT_NEAR(r.T, c.T, 1e-9) << c.dX << ", " << c.dY;
    // The tolerance is 1e-9 absolute up to a distance of 1 and relative above it.
    EXPECT_NEAR(r.S, c.S, 1e-9 * std::max(1.0, c.S)) << c.dX << ", " << c.dY;
}

// The coincidence limit applies to the sum of the absolute differences: -5e-14 and 5e-14 cancel
// when added with their signs, yet count as 1e-13 and give 0, 0. A difference of 1e-12 is already
// a distance.
INSTANTIATE_TEST_SUITE_P(
    Cases, GyakuTest,
    ::testing::Values(GyakuCase{0, 0, 0, 0}, GyakuCase{0, 5, 90, 5}, GyakuCase{0, -5, 270, 5},
                      GyakuCase{-5, 0, 180, 5}, GyakuCase{5, 0, 0, 5},
                      GyakuCase{-1, -1, 225, 1.414213562373095},
                      GyakuCase{1, -1, 315, 1.414213562373095},
                      GyakuCase{1, 1, 45, 1.414213562373095},
                      GyakuCase{-1, 1, 135, 1.414213562373095},
                      GyakuCase{3, 4, 53.13010235415598, 5},
                      GyakuCase{4e-14, 5e-14, 0, 0},   // coincident
                      GyakuCase{5e-14, 5e-14, 0, 0},   // the sum is 1e-13 itself: still coincident
                      GyakuCase{-5e-14, 5e-14, 0, 0},
                      GyakuCase{1e-12, 0, 0, 1e-12}));

TEST(Gyaku, DistanceOverflowIsAFaultNotInfinity)
{
    // The distance itself, some 1.41e200, would fit a double, but the squares of the differences,
    // 1e400, do not.
    EXPECT_THROW(calc::sub_Gyaku::Gyaku(1e200, 1e200), zv::text::RuntimeError);
}

// Each line is a point and a direction angle in degrees; X and Y are the expected intersection, or
// 0, 0 where the lines have none.
struct Kouten2Case {
    double X1, Y1, T1, X2, Y2, T2, X, Y;
};

void PrintTo(const Kouten2Case& c, std::ostream* os)
{
    *os << c.X1 << "," << c.Y1 << " at " << c.T1 << " with " << c.X2 << "," << c.Y2 << " at " << c.T2;
}

class Kouten_2Test : public ::testing::TestWithParam<Kouten2Case> {};

TEST_P(Kouten_2Test, IntersectsTwoDirectedLines)
{
    const Kouten2Case& c = GetParam();
    const PlanePoint p = calc::sub_Kouten_2::Kouten_2(c.X1, c.Y1, c.T1, c.X2, c.Y2, c.T2);
    EXPECT_NEAR(p.X, c.X, 1e-9);
    EXPECT_NEAR(p.Y, c.Y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Kouten_2Test,
    ::testing::Values(Kouten2Case{0, 0, 45, 0, 10, 135, 5, 5},
                      Kouten2Case{0, 0, 30, 5, 5, 210, 0, 0},    // 180 apart: parallel
                      Kouten2Case{1, 0, 90, 2, 0, 270, 0, 0},    // both of constant X
                      Kouten2Case{3, 0, 90, 0, 0, 45, 3, 3},     // line 1 of constant X
                      Kouten2Case{0, 0, 45, 3, 7, 270, 3, 3},    // line 2 of constant X
                      Kouten2Case{0, 0, 0, 4, 2, 90, 4, 0}));

// Points 1 and 2 fix the first line, 3 and 4 the second. The lines run on beyond their points, so
// an intersection outside both segments counts.
struct Kouten4Case {
    double X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y;
};

void PrintTo(const Kouten4Case& c, std::ostream* os)
{
    *os << c.X1 << "," << c.Y1 << "-" << c.X2 << "," << c.Y2 << " with " << c.X3 << "," << c.Y3 << "-"
        << c.X4 << "," << c.Y4;
}

class Kouten_4Test : public ::testing::TestWithParam<Kouten4Case> {};

TEST_P(Kouten_4Test, IntersectsTwoLinesThroughTwoPoints)
{
    const Kouten4Case& c = GetParam();
    const PlanePoint p =
        calc::sub_Kouten_4::Kouten_4(c.X1, c.Y1, c.X2, c.Y2, c.X3, c.Y3, c.X4, c.Y4);
    EXPECT_NEAR(p.X, c.X, 1e-9);
    EXPECT_NEAR(p.Y, c.Y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Kouten_4Test,
    ::testing::Values(Kouten4Case{0, 0, 10, 0, 5, -5, 5, 5, 5, 0},
                      Kouten4Case{2, 0, 2, 5, 0, 0, 4, 4, 2, 2},
                      Kouten4Case{0, 10, 10, 0, 0, 0, 10, 10, 5, 5},
                      Kouten4Case{0, 0, 1, 1, 0, 1, 1, 2, 0, 0},    // parallel
                      Kouten4Case{1, 0, 1, 5, 3, 0, 3, 5, 0, 0},    // both of constant X
                      Kouten4Case{0, 0, 1, 1, 20, 0, 21, -1, 10, 10}));  // outside both segments

// Kouten_4 answers 0, 0 for parallel lines and also for a true crossing at the origin; Parallel is
// what separates the two.
TEST(Kouten_4, ParallelTellsNoIntersectionFromOneAtTheOrigin)
{
    struct Case {
        // Only the eight coordinates matter here. The last two values are not compared: the third
        // case really crosses at 1, 1. Two equal points give a line no direction, and that counts
        // as parallel.
        Kouten4Case lines;
        bool parallel;
    } cases[] = {{{0, 0, 1, 1, 0, 1, 1, 2, 0, 0}, true},      // equal slopes
                 {{1, 0, 1, 5, 3, 0, 3, 5, 0, 0}, true},      // both of constant X
                 {{1, 0, 1, 5, 0, 0, 4, 4, 0, 0}, false},     // one of constant X
                 {{-1, -1, 1, 1, -1, 1, 1, -1, 0, 0}, false}, // crossing at the origin
                 {{0, 0, 10, 0, 0, 5, 10, 5, 0, 0}, true},    // both of constant Y
                 {{-35050, 12000, -35000, 12100, 5, 7, 5, 7, 0, 0}, true},   // 3 and 4 the same point
                 {{5, 7, 5, 7, 0, 0, 10, 1, 0, 0}, true}};    // 1 and 2 the same point
    for (const auto& c : cases) {
        const auto& l = c.lines;
        EXPECT_EQ(calc::sub_Kouten_4::Parallel(l.X1, l.Y1, l.X2, l.Y2, l.X3, l.Y3, l.X4, l.Y4), c.parallel)
            << ::testing::PrintToString(l);
    }
}

// The corners are passed without repeating the first one, unlike the closed rings given to Jyuusin
// below. Reversing their order must not change the sign of the area.
TEST(Z_Area, IsNeverNegative)
{
    std::vector<PlanePoint> square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    EXPECT_DOUBLE_EQ(calc::sub_Z_Area::Z_Area(square), 100);
    std::vector<PlanePoint> reversed(square.rbegin(), square.rend());
    EXPECT_DOUBLE_EQ(calc::sub_Z_Area::Z_Area(reversed), 100);
    std::vector<PlanePoint> triangle{{0, 0}, {3, 0}, {0, 3}};
    EXPECT_DOUBLE_EQ(calc::sub_Z_Area::Z_Area(triangle), 4.5);
    // An L-shaped (concave) parcel far from the origin.
    std::vector<PlanePoint> shape{{-5000, 3000}, {-5000, 3020}, {-4990, 3020},
                                  {-4990, 3010}, {-4980, 3010}, {-4980, 3000}};
    // The L is 10 x 20 plus 10 x 10, hence 300.
    EXPECT_NEAR(calc::sub_Z_Area::Z_Area(shape), 300, 1e-9);
}

TEST(Jyuusin, CentroidOfAClosedPolygon)
{
    std::vector<PlanePoint> square{{100, 200}, {110, 200}, {110, 230}, {100, 230}, {100, 200}};
    PlanePoint c = calc::sub_Jyuusin::Jyuusin(square);
    EXPECT_NEAR(c.X, 105, 1e-9);
    EXPECT_NEAR(c.Y, 215, 1e-9);

    // The same ring walked the other way round must give the same centroid.
    std::vector<PlanePoint> reversed(square.rbegin(), square.rend());
    c = calc::sub_Jyuusin::Jyuusin(reversed);
    EXPECT_NEAR(c.X, 105, 1e-9);
    EXPECT_NEAR(c.Y, 215, 1e-9);

    std::vector<PlanePoint> triangle{{0, 0}, {3, 0}, {0, 3}, {0, 0}};
    c = calc::sub_Jyuusin::Jyuusin(triangle);
    EXPECT_NEAR(c.X, 1, 1e-12);
    EXPECT_NEAR(c.Y, 1, 1e-12);

    // The L shape: two rectangles of 200 and 100 square metres.
    std::vector<PlanePoint> shape{{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}, {0, 0}};
    c = calc::sub_Jyuusin::Jyuusin(shape);
    // The mean of the rectangle centres 5, 10 and 15, 5 weighted by area: 2500 / 300 = 8.333 for
    // either coordinate.
    EXPECT_NEAR(c.X, (200 * 5 + 100 * 15) / 300.0, 1e-9);
    EXPECT_NEAR(c.Y, (200 * 10 + 100 * 5) / 300.0, 1e-9);
}

// Far from the origin the centroid keeps what the header says: an error below
// eps n R^2 / a (R the distance from the origin, a the side, n the corners), some 0.1 mm
// for a 1 m square 400 km out and far less for larger ones.
TEST(Jyuusin, FarFromTheOriginWithinItsStatedRounding)
{
    for (double a : {1.0, 10.0, 100.0}) {
        for (double X0 = -300000; X0 <= 300000; X0 += 37500) {
            for (double Y0 = -300000; Y0 <= 300000; Y0 += 37500) {
                const std::vector<PlanePoint> square{{X0, Y0}, {X0 + a, Y0}, {X0 + a, Y0 + a}, {X0, Y0 + a}, {X0, Y0}};
                const PlanePoint c = calc::sub_Jyuusin::Jyuusin(square);
                // The 1e-9 keeps the bound above zero at the origin, where the first term
                // vanishes. At 300000, 300000 with a side of 1 the bound is about 1.6e-4 m, with a
                // side of 100 about 1.6e-6 m.
                const double bound = std::numeric_limits<double>::epsilon() * 4 * (X0 * X0 + Y0 * Y0) / a + 1e-9;
                EXPECT_NEAR(c.X, X0 + a / 2, bound) << a << " m at " << X0 << ", " << Y0;
                EXPECT_NEAR(c.Y, Y0 + a / 2, bound) << a << " m at " << X0 << ", " << Y0;
            }
        }
    }
}

TEST(Jyuusin, DegeneratePolygonGivesZero)
{
    // Out and back along one line encloses no area to divide by; the result must be exactly 0, 0,
    // the same as for a real centroid at the origin.
    std::vector<PlanePoint> line{{1, 1}, {2, 2}, {1, 1}};
    const PlanePoint c = calc::sub_Jyuusin::Jyuusin(line);
    EXPECT_EQ(c.X, 0);
    EXPECT_EQ(c.Y, 0);
}

}  // namespace
