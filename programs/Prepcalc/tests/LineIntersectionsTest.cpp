// The line intersections of the preparation program, on their own.
#include "LineIntersections.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::prepcalc {
namespace {

namespace LI = LineIntersections;
using calc::PlanePoint;

struct Case {
    std::string name;
    std::function<PlanePoint()> construct;
    bool meets;
    PlanePoint expected;
};

TEST(LineIntersectionsTest, ConstructionsMeetWhereTheGeometrySaysOrReportNoIntersection)
{
    const PlanePoint o{0, 0}, e{100, 0}, ne{100, 100};
    const std::vector<Case> cases = {
        {"two directions: X = 100 and Y = 50", [] { return LI::twoPointsTwoDirections({100, 0}, 90, {0, 50}, 0); },
         true, {100, 50}},
        {"two directions 30 and 210 are parallel",
         [] { return LI::twoPointsTwoDirections({10, 10}, 30, {50, 80}, 210); }, false, {}},
        {"two directions 45 and 135 from (0,0) and (0,200)",
         [] { return LI::twoPointsTwoDirections({0, 0}, 45, {0, 200}, 135); }, true, {100, 100}},
        {"one direction: line 1-2 taken at point 2",
         [] { return LI::threePointsOneDirection({0, 0}, {100, 0}, {50, 50}, 90); }, true, {50, 0}},
        {"one direction: coincident points 1 and 2 give a line north through point 2",
         [] { return LI::threePointsOneDirection({20, 30}, {20, 30}, {55, 0}, 90); }, true, {55, 30}},
        {"perpendicular foot", [] { return LI::perpendicularFoot({10, 10}, {110, 110}, {110, 10}); }, true, {60, 60}},
        {"perpendicular foot of a point on the line is the point",
         [] { return LI::perpendicularFoot({10, 10}, {110, 110}, {40, 40}); }, true, {40, 40}},
        {"parallel offsets 5 and 5 at a right-angled corner",
         [&] { return LI::parallelOffsets(o, 5, e, ne, 5); }, true, {95, 5}},
        {"parallel offsets -5 and -5 lie to the left", [&] { return LI::parallelOffsets(o, -5, e, ne, -5); }, true,
         {105, -5}},
        {"parallel offsets 0 give point 2", [&] { return LI::parallelOffsets({3, 4}, 0, {50, 60}, {90, 7}, 0); }, true,
         {50, 60}},
        {"parallel offsets of three points on one line do not meet",
         [] { return LI::parallelOffsets({0, 0}, 5, {100, 100}, {200, 200}, 5); }, false, {}},
        {"four points", [] { return LI::fourPoints({0, 0}, {100, 100}, {0, 100}, {100, 0}); }, true, {50, 50}},
        {"four points with line 3-4 of constant X", [] { return LI::fourPoints({0, 0}, {10, 20}, {30, -7}, {30, 90}); },
         true, {30, 60}},
        {"four points on parallel lines", [] { return LI::fourPoints({0, 0}, {10, 10}, {0, 5}, {10, 15}); }, false, {}},
        {"four points with 3 and 4 the same point make no line",
         [] { return LI::fourPoints({0, 0}, {10, 10}, {30, -7}, {30, -7}); }, false, {}},
        {"a true intersection within 1e-6 of the origin counts as none",
         [] { return LI::fourPoints({-1, -1}, {1, 1}, {-1, 1}, {1, -1}); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanePoint p = c.construct();
        EXPECT_EQ(!LI::noIntersection(p), c.meets);
        if (c.meets) {
            EXPECT_NEAR(p.X, c.expected.X, 1e-9);
            EXPECT_NEAR(p.Y, c.expected.Y, 1e-9);
        }
    }
}

TEST(LineIntersectionsTest, NoIntersectionIsTheSumOfBothMagnitudesBelowOneMicrometre)
{
    EXPECT_TRUE(LI::noIntersection({0.0000004, -0.0000005}));
    EXPECT_TRUE(LI::noIntersection({0, 0}));
    EXPECT_FALSE(LI::noIntersection({0.0000006, -0.0000005}));
    EXPECT_FALSE(LI::noIntersection({-0.000001, 0}));
}

}  // namespace
}  // namespace zv::prepcalc
