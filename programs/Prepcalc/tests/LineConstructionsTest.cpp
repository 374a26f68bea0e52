// Points on a line and the midpoint, without a window.
#include "LineConstructions.h"
#include "TestFiles.h"

#include <cmath>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zv::prepcalc
