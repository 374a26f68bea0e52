// The quick area grid's polygon: where the list of corners ends and how the area reads.
#include "QuickArea.h"

#include <gtest/gtest.h>

namespace zv::area {
namespace {

using Rows = std::vector<std::array<std::string, 3>>;

// Blank coordinate cells count as 0 and the first column never enters the sum. The triangle's
// cross products are 0, -12 and 0; half the absolute sum is 6, which is why the direction of
// travel does not matter. Were the (9, 9) row below the blank one read, the result would be 7.5.
// The expected text right-aligns the number in 20 characters, with seven decimals.
TEST(QuickAreaTest, AreaOfTheTypedCorners)
{
    struct Case {
        const char* what;
        Rows rows;
        const char* shown;
    } cases[] = {
        {"square", {{"1", "0", "0"}, {"2", "0", "10"}, {"3", "10", "10"}, {"4", "10", "0"}},
         "         100.0000000 ㎡"},
        {"the square the other way round", {{"", "10", "0"}, {"", "10", "10"}, {"", "0", "10"}, {"", "0", "0"}},
         "         100.0000000 ㎡"},
        {"triangle", {{"", "0", "0"}, {"", "0", "4"}, {"", "3", "0"}}, "           6.0000000 ㎡"},
        {"a name alone is a corner at (0, 0)", {{"A", "", ""}, {"", "0", "4"}, {"", "3", "0"}},
         "           6.0000000 ㎡"},
        {"a blank row ends the list", {{"", "0", "0"}, {"", "0", "4"}, {"", "3", "0"}, {" ", "", " "}, {"", "9", "9"}},
         "           6.0000000 ㎡"},
        {"more than a million square metres, grouped", {{"", "0", "0"}, {"", "0", "1500.5"}, {"", "1000", "1500.5"},
                                                       {"", "1000", "0"}},
         "   1 500 500.0000000 ㎡"},
        {"two corners", {{"", "0", "0"}, {"", "5", "5"}}, "           0.0000000 ㎡"},
        {"nothing typed", {}, "           0.0000000 ㎡"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QuickAreaText(QuickArea(c.rows)), c.shown);
    }
}

TEST(QuickAreaTest, OnlyTheFirstTwoHundredRowsAreRead)
{
    // The filler rows repeat the first corner, so they add no area, and since their cells hold "0"
    // they are not blank and do not end the list early.
    Rows rows(QuickAreaRows, {"", "0", "0"});
    rows[0] = {"", "0", "0"};
    rows[1] = {"", "0", "10"};
    rows[2] = {"", "10", "10"};
    rows[3] = {"", "10", "0"};
    rows.push_back({"", "50", "50"});   // row 201
    EXPECT_DOUBLE_EQ(QuickArea(rows), 100.0);
}

}  // namespace
}  // namespace zv::area
