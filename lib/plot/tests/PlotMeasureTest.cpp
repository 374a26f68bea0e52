/*
 * Checks the text that the distance, angle and area functions produce for the plot. measureSegment
 * takes two coordinate differences, a number of decimals and the previous total as text; a chain
 * of segments is summed by passing the returned total back in.
 */
#include "plot/PlotMeasure.h"

#include <gtest/gtest.h>

namespace zv::plot {
namespace {

TEST(PlotMeasure, PlainDecimalsHaveNoTrailingZeros) {
    EXPECT_EQ(plainDecimal(100), "100");
    EXPECT_EQ(plainDecimal(20.5), "20.5");
    EXPECT_EQ(plainDecimal(0.125), "0.125");
    EXPECT_EQ(plainDecimal(-3), "-3");
    EXPECT_EQ(plainDecimal(0), "0");
    EXPECT_EQ(plainDecimal(123456789.1234567), "123456789.123457");
}

TEST(PlotMeasure, SegmentShowsAngleDistanceAndTotal) {
    // From (0, 0) to (10, 10): 45 degrees, 14.142 m.
    DistanceTexts t = measureSegment(10, 10, 3, "");
    EXPECT_EQ(t.angle, "45°0′0″");
    EXPECT_EQ(t.distance, "     14.142");
    EXPECT_EQ(t.total, "     14.142");
    EXPECT_NEAR(t.totalValue, 14.1421356, 1e-6);
    // The next segment adds to what the total box shows.
    t = measureSegment(0, -5, 3, t.total);
    // The angle runs from the first difference towards the second: atan2(-5, 0) is -90°, shown as
    // 270°.
    EXPECT_EQ(t.angle, "270°0′0″");
    EXPECT_EQ(t.distance, "      5.000");
    EXPECT_EQ(t.total, "     19.142");
    // A number typed into the total box is the base.
    EXPECT_EQ(measureSegment(3, 4, 3, "100").total, "    105.000");
}

TEST(PlotMeasure, SixDecimalsShowSecondsWithThree) {
    const DistanceTexts t = measureSegment(10, 3, 6, "");
    // √(10² + 3²) = 10.440307, in the same ten-character width as with three decimals.
    EXPECT_EQ(t.distance, "  10.440307");
    EXPECT_EQ(t.angle, "16°41′57.279″");
    EXPECT_EQ(angleText(16.6992, 0), "16°41′57″");
}

TEST(PlotMeasure, SquareOfTenMetresHasAnAreaOfOneHundred) {
    // The two squares run round in opposite directions, and neither may give a negative area.
    EXPECT_EQ(polygonAreaText({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 3), " 100㎡");
    EXPECT_EQ(polygonAreaText({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 3), " 100㎡");
    EXPECT_EQ(polygonAreaText({{0, 0}, {5, 5}}, 3), " 0㎡");
    EXPECT_EQ(polygonAreaText({{7, 7}}, 3), " 0㎡");
}

TEST(PlotMeasure, CoordinatesAreRoundedBeforeTheArea) {
    // 10.0004 rounds to 10.000 at 3 decimals but stays at 6.
    const std::vector<PlotCoord> square = {{0, 0}, {0, 10.0004}, {10, 10.0004}, {10, 0}};
    EXPECT_EQ(polygonAreaText(square, 3), " 100㎡");
    // Unrounded, 10 × 10.0004 = 100.004.
    EXPECT_EQ(polygonAreaText(square, 6), " 100.004㎡");
}

}  // namespace
}  // namespace zv::plot
