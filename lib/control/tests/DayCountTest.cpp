#include "control/adjust/sub_date.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control {
namespace {

TEST(DaysBetween, CountsAcrossMonthsYearsAndLeapDays)
{
    struct Case {
        double from, to, days;
    } cases[] = {
        {2008.0228, 2008.0301, 2},   // 29 February of a leap year counts
        {2007.1231, 2008.0101, 1},   // across the year end
        {2007.0228, 2007.0301, 1},   // no leap day
        {2008.0101, 2009.0101, 366},
        {2009.0101, 2008.0101, -366},
        {1997.0806, 1997.0806, 0},
        {2000.0301, 2000.0228, -2},  // a year divisible by 4
    };
    for (const auto& c : cases)
        EXPECT_EQ(sub_date::DaysBetween(c.from, c.to), c.days) << c.from << " -> " << c.to;
}

TEST(DaysBetween, MonthOutsideTheYearRaisesSubscript)
{
    try {
        sub_date::DaysBetween(0, 2008.0101);
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::Subscript);
    }
}

}  // namespace
}  // namespace zv::control
