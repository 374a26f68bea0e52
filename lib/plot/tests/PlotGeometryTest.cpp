/*
 * Checks the mapping between survey coordinates and a picture of 9000 by 6000 units, and the
 * extent that shows all points. fitMap derives scale and centre from an extent given as xMin,
 * yMin, xMax, yMax; toPicture and toCoord then use that map and must be given the same
 * orientation. Orientation 2 puts Y across and X upwards, orientation 1 puts X across and Y
 * downwards.
 */
#include "plot/PlotData.h"
#include "plot/PlotGeometry.h"

#include <gtest/gtest.h>

namespace zv::plot {
namespace {

TEST(PlotGeometry, NorthUpFitOfTheWorkedExample) {
    PlotMap map;
    ASSERT_TRUE(fitMap({1000, 2000, 1600, 2900}, 2, map));
    // Both directions agree: 9000 / 900 across and 6000 / 600 upwards. Picture y shrinks as X
    // grows, so X 1600 lands at 3000 - 300 * 10 = 0.
    EXPECT_DOUBLE_EQ(map.s, 10);
    EXPECT_DOUBLE_EQ(map.cx, 1300);
    EXPECT_DOUBLE_EQ(map.cy, 2450);
    const PicturePoint centre = toPicture(map, 2, 1300, 2450);
    EXPECT_DOUBLE_EQ(centre.x, 4500);
    EXPECT_DOUBLE_EQ(centre.y, 3000);
    EXPECT_DOUBLE_EQ(toPicture(map, 2, 1600, 2450).y, 0);
    EXPECT_DOUBLE_EQ(toPicture(map, 2, 1300, 2900).x, 9000);
}

TEST(PlotGeometry, NorthRightPutsXAcrossAndYDown) {
    PlotMap map;
    ASSERT_TRUE(fitMap({1000, 2000, 1900, 2600}, 1, map));
    EXPECT_DOUBLE_EQ(map.s, 10);  // 9000 / 900 and 6000 / 600
    EXPECT_DOUBLE_EQ(toPicture(map, 1, 1900, 2300).x, 9000);
    EXPECT_DOUBLE_EQ(toPicture(map, 1, 1450, 2600).y, 6000);
}

TEST(PlotGeometry, TheExtentIsFlooredAndTheSmallerScaleWins) {
    PlotMap map;
    ASSERT_TRUE(fitMap({1000.9, 2000.7, 1300.2, 2900.99}, 2, map));
    // Spans 300 (X) and 900 (Y): 9000 / 900 = 10 against 6000 / 300 = 20.
    EXPECT_DOUBLE_EQ(map.s, 10);
    EXPECT_DOUBLE_EQ(map.cx, 1150);
    EXPECT_DOUBLE_EQ(map.cy, 2450);
}

TEST(PlotGeometry, AnExtentWithinOneMetreKeepsTheMap) {
    // The fields are cx, cy, s, px, py. Both X limits floor to 100, so the span is zero and no
    // scale can be formed. Centre and scale keep their old values, yet px and py are still set to
    // the middle of the picture.
    PlotMap map{1, 2, 3, 0, 0};
    EXPECT_FALSE(fitMap({100.2, 0, 100.9, 500}, 2, map));
    EXPECT_DOUBLE_EQ(map.cx, 1);
    EXPECT_DOUBLE_EQ(map.cy, 2);
    EXPECT_DOUBLE_EQ(map.s, 3);
    EXPECT_DOUBLE_EQ(map.px, 4500);
    EXPECT_DOUBLE_EQ(map.py, 3000);
}

TEST(PlotGeometry, PictureToCoordinatesInvertsTheMapInBothOrientations) {
    for (int orientation : {1, 2}) {
        PlotMap map;
        // Spans of 300 and 600 give scale 10 in orientation 1 and 15 in orientation 2, so mixed-up
        // axes would not cancel out.
        ASSERT_TRUE(fitMap({-50, 100, 250, 700}, orientation, map));
        const PicturePoint p = toPicture(map, orientation, 12.5, 345.25);
        const PlotCoord c = toCoord(map, orientation, p.x, p.y);
        EXPECT_NEAR(c.X, 12.5, 1e-9) << orientation;
        EXPECT_NEAR(c.Y, 345.25, 1e-9) << orientation;
    }
}

PlotEntry at(double X, double Y, int16_t kind = 0) {
    PlotEntry e;
    e.X = X;
    e.Y = Y;
    e.kind = kind;
    return e;
}

TEST(PlotGeometry, FitAllStartsFromTheFirstRealPoint) {
    // Northings beyond a million metres, with an empty slot at 0, 0 that takes no part.
    const auto e = fitAllExtent({at(0, 0, 99), at(4100000, 350000), at(4100500, 350200)});
    ASSERT_TRUE(e);
    // A margin of 15 is added on every side: 4100000 - 15 and 4100500 + 15. Counting the empty
    // slot would pull the minimum down to -15.
    EXPECT_DOUBLE_EQ(e->xMin, 4099985);
    EXPECT_DOUBLE_EQ(e->xMax, 4100515);
    EXPECT_DOUBLE_EQ(e->yMin, 349985);
    EXPECT_DOUBLE_EQ(e->yMax, 350215);
}

TEST(PlotGeometry, FitAllOfNegativeCoordinatesAndOfOnePoint) {
    // Starting from fixed limits could miss values this far below zero. The margin also gives a
    // single point an extent 30 wide, which fitMap can scale.
    auto e = fitAllExtent({at(-2000000, -1500000)});
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->xMin, -2000015);
    EXPECT_DOUBLE_EQ(e->xMax, -1999985);
    EXPECT_DOUBLE_EQ(e->yMin, -1500015);
    EXPECT_DOUBLE_EQ(e->yMax, -1499985);
}

TEST(PlotGeometry, FitAllOfOnlyEmptySlotsHasNoExtent) {
    // Without a real point there is no extent at all, so callers must test the result before using
    // it.
    EXPECT_FALSE(fitAllExtent({at(0, 0, 99), at(0, 0, 99)}));
    EXPECT_FALSE(fitAllExtent({}));
}

}  // namespace
}  // namespace zv::plot
