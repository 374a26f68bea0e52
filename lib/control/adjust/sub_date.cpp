/*
 * Turns each packed date into a running day number and subtracts; the numbers have meaning only as
 * differences.
 */
#include "control/adjust/sub_date.h"

#include "calc/sub_Hr.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::control::sub_date {
namespace {

double dayNumber(double packed)
{
    static constexpr int kBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const auto p = calc::sub_Hr::Hr(packed);
    const double year = p.D;
    const int month = p.M;
    double n = 365.0 * year + std::floor(year / 4) + p.Sr;
    // A month outside 1 to 12 (a blank or mistyped date) has no table entry.
    if (month < 1 || month > 12)
        throw text::limitReached("観測日の月は 1 から 12 まで", "月が " + std::to_string(month) + " です");
    n += kBefore[month - 1];
    // Int(year / 4) already counts this year's 29 February, not yet reached here: without 365 *
    // 2008, 2008.0228 gives 502 + 28 + 31 - 1 = 560 and 2008.0301 gives 562.
    if (month <= 2 && p.D % 4 == 0)
        n -= 1;
    return n;
}

}  // namespace

double DaysBetween(double date1, double date2)
{
    return dayNumber(date2) - dayNumber(date1);
}

}  // namespace zv::control::sub_date
