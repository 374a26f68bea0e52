// The open traverse point, the inverse and the triangle, without a window.
#include "AngleConstructions.h"

#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

namespace AC = AngleConstructions;

TEST(AngleConstructionsTest, OpenTraversePointTurnsClockwiseFromTheBacksight)
{
    struct Case {
        double backsight, angle, s, X, Y;
    };
    const Case cases[] = {
        {0, 90, 50, 0, 50},       // backsight point (100, 0) from (0, 0)
        {45, 45, 10, 0, 10},      // the direction variant
        {0, 90, -50, 0, -50},     // a negative distance lies behind the station
        {300, 100, 10, 7.6604444, 6.4278761},   // 400 is 40 degrees
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backsight + c.angle);
        const auto p = AC::openTraversePoint({0, 0}, c.backsight, c.angle, c.s);
        EXPECT_NEAR(p.X, c.X, 1e-7);
        EXPECT_NEAR(p.Y, c.Y, 1e-7);
    }
}

TEST(AngleConstructionsTest, InverseGivesDirectionAndDistance)
{
    auto r = AC::inverse({0, 0}, {-10, -10});
    EXPECT_NEAR(r.direction, 225, 1e-12);
    EXPECT_NEAR(r.distance, 14.1421356, 1e-7);
    r = AC::inverse({3, 3}, {3, 3});
    EXPECT_EQ(r.direction, 0);
    EXPECT_EQ(r.distance, 0);
}

TEST(AngleConstructionsTest, TriangleAnglesSidesAndArea)
{
    auto t = AC::triangle({0, 0}, {3, 0}, {0, 4});
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->A, 90, 1e-9);
    EXPECT_NEAR(t->B, 53.1301024, 1e-7);
    EXPECT_NEAR(t->C, 36.8698976, 1e-7);
    EXPECT_NEAR(t->a, 5, 1e-12);
    EXPECT_NEAR(t->b, 4, 1e-12);
    EXPECT_NEAR(t->c, 3, 1e-12);
    EXPECT_NEAR(t->area, 6, 1e-9);

    // On one line: the angles 0, 180 and 0, the area 0 (not a fault).
    for (const auto& [a, b, c] : {std::tuple<calc::PlanePoint, calc::PlanePoint, calc::PlanePoint>{{0, 0}, {1, 0}, {2, 0}},
                                  {{0.1, 0.3}, {0.2, 0.6}, {0.3, 0.9}}}) {
        t = AC::triangle(a, b, c);
        ASSERT_TRUE(t);
        EXPECT_NEAR(t->A, 0, 1e-6);
        EXPECT_NEAR(t->B, 180, 1e-6);
        EXPECT_NEAR(t->C, 0, 1e-6);
        EXPECT_NEAR(t->area, 0, 1e-6);
    }

    EXPECT_FALSE(AC::triangle({5, 5}, {5, 5}, {0, 4}));          // A and B the same point
    EXPECT_FALSE(AC::triangle({0, 0}, {0.0005, 0}, {0, 0.0005}));   // products below 1e-6
}

}  // namespace
}  // namespace zv::prepcalc
