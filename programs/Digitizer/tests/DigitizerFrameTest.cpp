// The digitizer's map frame: corner differences, confirmation and the mapping of
// tablet counts to ground coordinates.
#include "DigitizerFrame.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace zv::digitizer {
namespace {

// Frame 1 lower left (X1 = 1000, Y1 = 2000) to 3 upper right (X3 = 1400, Y3 = 2600),
// read twice at the given tablet corners (x east, y north) and confirmed.
struct ConfirmedFrame {
    MapFrame frame;
    CornerReadings readings;
    ConfirmedFrame(std::array<TabletPoint, 4> first, std::array<TabletPoint, 4> second)
    {
        frame.X1 = 1000;
        frame.Y1 = 2000;
        frame.X3 = 1400;
        frame.Y3 = 2600;
        frame.Scale = 500;
        for (size_t k = 0; k < 4; ++k) {
            readings.cornerSlots[k + 1] = first[k];
            readings.cornerSlots[k + 5] = second[k];
        }
        readings.CornerCount = 8;
    }
};

TEST(DigitizerFrameTest, RectangleMapsEdgesAndCorners)
{
    const std::array<TabletPoint, 4> rect = {{{0, 0}, {0, 32000}, {48000, 32000}, {48000, 0}}};
    ConfirmedFrame f(rect, rect);
    confirmFrame(f.frame, f.readings);
    struct Case {
        double x, y, X, Y;
    };
    const std::vector<Case> cases = {
        {24000, 0, 1000, 2300},       // halfway along the lower edge
        {0, 32000, 1400, 2000},       // corner 2
        {48000, 32000, 1400, 2600},   // corner 3
        {48000, 0, 1000, 2600},       // corner 4
        {12000, 8000, 1100, 2150},
    };
    for (const auto& c : cases) {
        const auto g = toGround(f.frame, f.readings, c.x, c.y);
        EXPECT_NEAR(g.X, c.X, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(g.Y, c.Y, 1e-9) << c.x << "," << c.y;
    }
}

TEST(DigitizerFrameTest, SlightlyDistortedFrameStillHitsItsCorners)
{
    // Not a parallelogram: both quadratic terms are in play.
    const std::array<TabletPoint, 4> first = {{{10, 20}, {-30, 32010}, {48100, 31950}, {47950, -40}}};
    const std::array<TabletPoint, 4> second = {{{14, 16}, {-26, 32014}, {48104, 31954}, {47954, -36}}};
    ConfirmedFrame f(first, second);
    confirmFrame(f.frame, f.readings);
    EXPECT_NE(f.frame.Ku, 0.0);
    EXPECT_NE(f.frame.Kv, 0.0);
    EXPECT_DOUBLE_EQ(f.readings.cornerSlots[1].x, 12);
    const auto c3 = toGround(f.frame, f.readings, f.readings.cornerSlots[3].x, f.readings.cornerSlots[3].y);
    EXPECT_NEAR(c3.X, 1400, 1e-6);
    EXPECT_NEAR(c3.Y, 2600, 1e-6);
    const auto c4 = toGround(f.frame, f.readings, f.readings.cornerSlots[4].x, f.readings.cornerSlots[4].y);
    EXPECT_NEAR(c4.X, 1000, 1e-6);
    EXPECT_NEAR(c4.Y, 2600, 1e-6);
}

TEST(DigitizerFrameTest, ParallelogramTakesTheLinearRoot)
{
    const std::array<TabletPoint, 4> para = {{{0, 0}, {4000, 32000}, {52000, 32000}, {48000, 0}}};
    ConfirmedFrame f(para, para);
    confirmFrame(f.frame, f.readings);
    EXPECT_EQ(f.frame.Ku, 0.0);
    const auto g = toGround(f.frame, f.readings, 26000, 16000);   // the centre
    EXPECT_NEAR(g.X, 1200, 1e-9);
    EXPECT_NEAR(g.Y, 2300, 1e-9);
    EXPECT_DOUBLE_EQ(smallerRoot(0, 4, -2), 0.5);
    EXPECT_EQ(zv::testing_support::errorNumberOf([] { smallerRoot(1, 0, 1); }), zv::text::err::InvalidCall);
}

TEST(DigitizerFrameTest, CornerDifferencesInMillimetresOnTheDrawing)
{
    // Diagonal 721.110 m at 1:500 is 1442.22 mm over 57688.8 counts: 0.025 mm a count.
    const std::array<TabletPoint, 4> first = {{{0, 0}, {0, 32000}, {48000, 32000}, {48000, 0}}};
    const std::array<TabletPoint, 4> second = {{{3, 4}, {0, 32000}, {48000, 32040}, {48000, 0}}};
    ConfirmedFrame f(first, second);
    const auto d = cornerDifferences(f.frame, f.readings);
    EXPECT_NEAR(d[0], 0.125, 1e-9);
    EXPECT_NEAR(d[1], 0.0, 1e-12);
    EXPECT_NEAR(d[2], 1.0, 1e-9);
    f.frame.Scale = 0;
    EXPECT_EQ(zv::testing_support::errorNumberOf([&] { cornerDifferences(f.frame, f.readings); }),
              zv::text::err::DivisionByZero);
}

}  // namespace
}  // namespace zv::digitizer
