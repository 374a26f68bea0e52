// Areas of figures traced on the tablet.
#include "AreaTrace.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <utility>

namespace zv::tabletarea {
namespace {

TEST(AreaTraceTest, SquareAtScale500)
{
    // 4000 counts are 100 mm on the drawing, 50 m on the ground at 1:500.
    AreaTrace t;
    EXPECT_FALSE(t.add(1000, 1000, 500));
    EXPECT_FALSE(t.add(5000, 1000, 500));
    EXPECT_FALSE(t.add(5000, 5000, 500));
    EXPECT_FALSE(t.add(1000, 5000, 500));
    const auto area = t.add(1030, 1000, 500);   // back within 56 counts of corner 1
    ASSERT_TRUE(area);
    // The closing reading is a vertex: 2500 m² less the sliver it cuts off
    // (30 x 4000 counts / 2 at 0.0125 m a count).
    EXPECT_DOUBLE_EQ(*area, 2490.63);
    EXPECT_EQ(t.NextReadNo(), 1);
    // Closing on corner 1 itself gives the square.
    for (auto [x, y] : {std::pair{1000.0, 1000.0}, {5000.0, 1000.0}, {5000.0, 5000.0}, {1000.0, 5000.0}})
        EXPECT_FALSE(t.add(x, y, 500));
    EXPECT_DOUBLE_EQ(t.add(1000, 1000, 500).value(), 2500.0);
}

TEST(AreaTraceTest, ClosingDistance)
{
    struct Case {
        double dx, dy;
        bool closes;
    };
    for (const Case& c : {Case{30, 25, true}, Case{0, 55, true}, Case{28, 28, false}, Case{56, 0, false}}) {
        AreaTrace t;
        t.add(100, 100, 500);
        const auto area = t.add(100 + c.dx, 100 - c.dy, 500);
        EXPECT_EQ(area.has_value(), c.closes) << c.dx << "," << c.dy;
        if (area) {
            EXPECT_EQ(*area, 0.0);
        }
    }
}

TEST(AreaTraceTest, RemovingAReadingAndAFullStore)
{
    AreaTrace t;
    t.add(0, 0, 500);
    t.add(1000, 0, 500);
    t.add(2000, 0, 500);
    EXPECT_TRUE(t.remove(2));
    EXPECT_EQ(t.NextReadNo(), 3);
    EXPECT_DOUBLE_EQ(t.reading(2).X, 2000);
    EXPECT_FALSE(t.remove(1));
    EXPECT_FALSE(t.remove(4));
    EXPECT_TRUE(t.remove(3));   // the next number steps back over the last reading
    EXPECT_EQ(t.NextReadNo(), 2);

    AreaTrace full;
    for (int i = 1; i <= MaxAreaReadings; ++i)
        full.add(1000.0 * i, 0, 500);
    EXPECT_EQ(zv::testing_support::errorNumberOf([&] { full.add(0, 0, 500); }), zv::text::err::Subscript);
}

}  // namespace
}  // namespace zv::tabletarea
