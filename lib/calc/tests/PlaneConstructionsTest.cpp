// The parallel line and the corner cut, without a window.
#include "calc/PlaneConstructions.h"
#include "TestFiles.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::calc {
namespace {

namespace PC = PlaneConstructions;

void expectNear(const PlanePoint& p, double X, double Y)
{
    EXPECT_NEAR(p.X, X, 1e-9);
    EXPECT_NEAR(p.Y, Y, 1e-9);
}

TEST(PlaneConstructionsTest, ParallelLiesRightForAPositiveWidthAndLeftForANegativeOne)
{
    auto q = PC::parallelLine({0, 0}, {100, 0}, 5);
    expectNear(q.first, 0, 5);
    expectNear(q.second, 100, 5);
    q = PC::parallelLine({0, 0}, {100, 0}, -5);
    expectNear(q.first, 0, -5);
    expectNear(q.second, 100, -5);
}

TEST(PlaneConstructionsTest, CornerCutAtARightAngleAndItsLimits)
{
    const double d = 10 / 2 / std::sin(M_PI / 4);
    auto cut = PC::cornerCut({100, 0}, {0, 0}, {0, 100}, 10);
    EXPECT_NEAR(cut.angle, 90, 1e-12);
    EXPECT_NEAR(cut.distance, 7.0710678, 1e-7);
    expectNear(cut.points.first, d, 0);
    expectNear(cut.points.second, 0, d);
    EXPECT_NEAR(std::hypot(cut.points.first.X - cut.points.second.X, cut.points.first.Y - cut.points.second.Y), 10,
                1e-9);

    // The legs the other way round: the same angle, the points exchanged.
    cut = PC::cornerCut({0, 100}, {0, 0}, {100, 0}, 10);
    EXPECT_NEAR(cut.angle, 90, 1e-12);
    expectNear(cut.points.first, 0, d);

    // A straight line through the vertex: half the cut on either side.
    cut = PC::cornerCut({-50, 0}, {0, 0}, {50, 0}, 10);
    EXPECT_NEAR(cut.angle, 180, 1e-12);
    EXPECT_NEAR(cut.distance, 5, 1e-12);
    expectNear(cut.points.first, -5, 0);
    expectNear(cut.points.second, 5, 0);

    // A negative length reaches back over the vertex onto the legs' extensions.
    cut = PC::cornerCut({100, 0}, {0, 0}, {0, 100}, -10);
    expectNear(cut.points.first, -d, 0);
    expectNear(cut.points.second, 0, -d);
}

TEST(PlaneConstructionsTest, CornerCutBetweenLegsInOneDirectionIsADivisionByZero)
{
    EXPECT_EQ(testing_support::errorNumberOf([] { PC::cornerCut({100, 0}, {0, 0}, {50, 0}, 10); }), 11);
}

}  // namespace
}  // namespace zv::calc
