// Points on a line, the midpoint, the parallel line and the corner cut, without a window.
#include <gtest/gtest.h>

#include <cmath>

#include "LineConstructions.h"
#include "TestFiles.h"

namespace zv::prepcalc {
namespace {

namespace LC = LineConstructions;
using calc::PlanePoint;

void expectNear(const PlanePoint& p, double X, double Y)
{
    EXPECT_NEAR(p.X, X, 1e-9);
    EXPECT_NEAR(p.Y, Y, 1e-9);
}

TEST(LineConstructionsTest, PointOnLineLiesAlongOrBehindTheBase)
{
    struct Case {
        PlanePoint base, toward;
        double s, X, Y;
    };
    const Case cases[] = {
        {{0, 0}, {0, 100}, 30, 0, 30},
        {{0, 0}, {0, 100}, -30, 0, -30},
        {{10, 10}, {40, 50}, 10, 16, 18},
        // One point twice: direction 0, so the point lies north of the base.
        {{5, 5}, {5, 5}, 7, 12, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        expectNear(LC::pointOnLine(c.base, c.toward, c.s), c.X, c.Y);
    }
}

TEST(LineConstructionsTest, MidpointAndHalfTheDistance)
{
    const auto m = LC::midpoint({0, 0}, {30, 40});
    expectNear(m.point, 15, 20);
    EXPECT_DOUBLE_EQ(m.halfDistance, 25);
}

TEST(LineConstructionsTest, ParallelLiesRightForAPositiveWidthAndLeftForANegativeOne)
{
    auto q = LC::parallelLine({0, 0}, {100, 0}, 5);
    expectNear(q.first, 0, 5);
    expectNear(q.second, 100, 5);
    q = LC::parallelLine({0, 0}, {100, 0}, -5);
    expectNear(q.first, 0, -5);
    expectNear(q.second, 100, -5);
}

TEST(LineConstructionsTest, CornerCutAtARightAngleAndItsLimits)
{
    const double d = 10 / 2 / std::sin(M_PI / 4);
    auto cut = LC::cornerCut({100, 0}, {0, 0}, {0, 100}, 10);
    EXPECT_NEAR(cut.angle, 90, 1e-12);
    EXPECT_NEAR(cut.distance, 7.0710678, 1e-7);
    expectNear(cut.points.first, d, 0);
    expectNear(cut.points.second, 0, d);
    EXPECT_NEAR(std::hypot(cut.points.first.X - cut.points.second.X, cut.points.first.Y - cut.points.second.Y), 10,
                1e-9);

    // The legs the other way round: the same angle, the points exchanged.
    cut = LC::cornerCut({0, 100}, {0, 0}, {100, 0}, 10);
    EXPECT_NEAR(cut.angle, 90, 1e-12);
    expectNear(cut.points.first, 0, d);

    // A straight line through the vertex: half the cut on either side.
    cut = LC::cornerCut({-50, 0}, {0, 0}, {50, 0}, 10);
    EXPECT_NEAR(cut.angle, 180, 1e-12);
    EXPECT_NEAR(cut.distance, 5, 1e-12);
    expectNear(cut.points.first, -5, 0);
    expectNear(cut.points.second, 5, 0);

    // A negative length reaches back over the vertex onto the legs' extensions.
    cut = LC::cornerCut({100, 0}, {0, 0}, {0, 100}, -10);
    expectNear(cut.points.first, -d, 0);
    expectNear(cut.points.second, 0, -d);
}

TEST(LineConstructionsTest, CornerCutBetweenLegsInOneDirectionIsADivisionByZero)
{
    EXPECT_EQ(testing_support::errorNumberOf([] { LC::cornerCut({100, 0}, {0, 0}, {50, 0}, 10); }), 11);
}

}  // namespace
}  // namespace zv::prepcalc
