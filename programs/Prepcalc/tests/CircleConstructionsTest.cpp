// Points on circles without a window: a circle and a line, the tangents from a point,
// two circles, and the circle through three points.
#include "calc/sub_Hr.h"
#include "CircleConstructions.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

namespace CC = CircleConstructions;
using calc::PlanePoint;

void expectNear(const PlanePoint& p, double X, double Y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.X, X, tolerance);
    EXPECT_NEAR(p.Y, Y, tolerance);
}

TEST(CircleConstructionsTest, LineThroughTwoPointsMeetsTheCircleLargerXFirst)
{
    struct Case {
        const char* what;
        PlanePoint centre;
        double r;
        PlanePoint p2, p3;
        PlanePoint first, second;
    };
    const Case cases[] = {
        {"constant X: smaller Y first", {0, 0}, 10, {6, -20}, {6, 20}, {6, -8}, {6, 8}},
        {"constant X, points the other way", {0, 0}, 10, {6, 20}, {6, -20}, {6, -8}, {6, 8}},
        {"slope 0", {0, 0}, 10, {-20, 6}, {20, 6}, {8, 6}, {-8, 6}},
        {"touching", {0, 0}, 10, {-20, 10}, {20, 10}, {0, 10}, {0, 10}},
        {"off the origin, slanted", {100, 200}, 5, {100, 200}, {103, 204}, {103, 204}, {97, 196}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto p = CC::circleAndLineByPoints(c.centre, c.r, c.p2, c.p3);
        expectNear(p.first, c.first.X, c.first.Y);
        expectNear(p.second, c.second.X, c.second.Y);
    }
}

TEST(CircleConstructionsTest, LineThroughAPointWithADirectionMeetsTheCircle)
{
    // Direction 45° from (0, 0) on the circle of radius 10 about (0, 0).
    const double h = 10 / std::sqrt(2.0);
    auto p = CC::circleAndLineByDirection({0, 0}, 10, {0, 0}, 45);
    expectNear(p.first, h, h);
    expectNear(p.second, -h, -h);
    // Direction 0 (north, along +X) through (0, 6): the line of constant Y = 6.
    p = CC::circleAndLineByDirection({0, 0}, 10, {0, 6}, 0);
    expectNear(p.first, 8, 6);
    expectNear(p.second, -8, 6);
}

TEST(CircleConstructionsTest, DirectionsCloseToARightAngleGiveTheLineOfConstantX)
{
    const auto vertical = CC::circleAndLineByPoints({0, 0}, 10, {6, -20}, {6, 20});
    // 90°00′00.001″ and its neighbours about 90 and 270: the same points in the same
    // order as the line of constant X, to the millimetre, not spoiled by a huge tangent.
    for (double packed : {90.0, 90.0000001, 89.5959999, 270.0, 270.0000001, 269.5959999, 90.0000010, 89.5959990}) {
        SCOPED_TRACE(packed);
        const double t = calc::sub_Hr::Hr(packed).degrees;
        const auto p = CC::circleAndLineByDirection({0, 0}, 10, {6, 3}, t);
        expectNear(p.first, vertical.first.X, vertical.first.Y, 0.001);
        expectNear(p.second, vertical.second.X, vertical.second.Y, 0.001);
    }
    // Far from the centre the points stay exact: the line is taken as it is, not moved.
    const auto far = CC::circleAndLineByDirection({5000, 5000}, 100, {5060, 4000}, 90);
    expectNear(far.first, 5060, 4920, 1e-7);
    expectNear(far.second, 5060, 5080, 1e-7);
}

TEST(CircleConstructionsTest, ALineMissingTheCircleIsARunTimeFault)
{
    EXPECT_EQ(testing_support::errorNumberOf([] { CC::circleAndLineByPoints({0, 0}, 10, {11, -5}, {11, 5}); }),
              text::err::InvalidCall);
    EXPECT_EQ(testing_support::errorNumberOf([] { CC::circleAndLineByDirection({0, 0}, 10, {0, 12}, 0); }),
              text::err::InvalidCall);
}

TEST(CircleConstructionsTest, TangentsFromAPoint)
{
    const auto t = CC::tangents({0, 0}, 3, {-5, 0});
    ASSERT_TRUE(t);
    expectNear(t->points.first, -1.8, -2.4);
    expectNear(t->points.second, -1.8, 2.4);
    EXPECT_NEAR(t->angle1, 323.1301024, 1e-7);   // not -36.87
    EXPECT_NEAR(t->angle2, 36.8698976, 1e-7);
    EXPECT_NEAR(t->length, 4, 1e-12);

    // Radius 0: both tangent points are the centre, the length the distance.
    const auto zero = CC::tangents({3, 4}, 0, {0, 0});
    ASSERT_TRUE(zero);
    expectNear(zero->points.first, 3, 4);
    expectNear(zero->points.second, 3, 4);
    EXPECT_NEAR(zero->length, 5, 1e-12);

    EXPECT_FALSE(CC::tangents({0, 0}, 3, {1, 1}));   // inside
    EXPECT_EQ(testing_support::errorNumberOf([] { CC::tangents({0, 0}, 5, {3, 4}); }), text::err::DivisionByZero);
}

TEST(CircleConstructionsTest, TwoCircles)
{
    auto p = CC::twoCircles({0, 0}, 5, {8, 0}, 5);
    ASSERT_TRUE(p);
    expectNear(p->first, 4, -3);
    expectNear(p->second, 4, 3);
    // Touching from outside, and circle 1 inside circle 2 touching it on the far side.
    p = CC::twoCircles({0, 0}, 5, {10, 0}, 5);
    ASSERT_TRUE(p);
    expectNear(p->first, 5, 0);
    expectNear(p->second, 5, 0);
    p = CC::twoCircles({0, 0}, 2, {3, 0}, 5);
    ASSERT_TRUE(p);
    expectNear(p->first, -2, 0);
    expectNear(p->second, -2, 0);

    EXPECT_FALSE(CC::twoCircles({0, 0}, 2, {10, 0}, 3));   // apart
    EXPECT_FALSE(CC::twoCircles({0, 0}, 1, {1, 0}, 5));    // one inside the other
    EXPECT_NE(testing_support::errorNumberOf([] { CC::twoCircles({1, 1}, 5, {1, 1}, 5); }), 0);
}

TEST(CircleConstructionsTest, CircleThroughThreePoints)
{
    const auto c = CC::throughThreePoints({0, 0}, {10, 10}, {20, 0});
    ASSERT_TRUE(c);
    expectNear(c->centre, 10, 0);
    EXPECT_NEAR(c->radius, 10, 1e-9);
    EXPECT_FALSE(CC::throughThreePoints({0, 0}, {1, 1}, {2, 2}));
}

// Three points nearly on one line far from the origin: A, B 168 m apart and a point off
// their middle by 1 mm to 1 m (rounded to the mm). The centre lies where the exact
// centre of these coordinates lies (fractions in python3), or beyond the point file.
TEST(CircleConstructionsTest, CircleThroughNearlyCollinearPointsIsExactOrNone)
{
    const PlanePoint a{-35421.318, 21877.452}, b{-35310.774, 22004.119};
    const struct {
        PlanePoint middle;
        bool found;
        double X, Y, R;
    } cases[] = {{{-35366.047, 21940.786}, false, 0, 0, 0},   // centre (2424373.229, -2124706.869)
                 {{-35366.048, 21940.787}, false, 0, 0, 0},   // centre (1032324.526, -909847.183)
                 {{-35366.054, 21940.792}, true, 223037.864556, -203571.793850, 342970.132084},
                 {{-35366.799, 21941.443}, true, -32703.595623, 19617.229132, 3534.773307}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.middle.Y);
        const auto circle = CC::throughThreePoints(a, c.middle, b);
        ASSERT_EQ(circle.has_value(), c.found);
        if (!c.found)
            continue;
        EXPECT_NEAR(circle->centre.X, c.X, 0.0005);
        EXPECT_NEAR(circle->centre.Y, c.Y, 0.0005);
        EXPECT_NEAR(circle->radius, c.R, 0.0005);
    }
}

}  // namespace
}  // namespace zv::prepcalc
