/*
 * Pins down how survey dates are brought to the form yyyy.mm.dd and how the key made from that
 * form orders them.
 */
#include "river/HizukeHenkan.h"

#include <gtest/gtest.h>

namespace zv::river {
namespace {

TEST(DateRule, FourDigitYearsAndTwoDigitYearsOnBothSidesOfTheCentury)
{
    // The century turns between 89 and 90: 89 becomes 2089, while 90 becomes 1990.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"2024/05/12", "2024.05.12"},
        {"  2024.05.12  ", "2024.05.12"},
        {"24/05/12", "2024.05.12"},
        {"89/12/31", "2089.12.31"},
        {"90/01/02", "1990.01.02"},
        {"98/11/03", "1998.11.03"},
        {"99.07.30", "1999.07.30"},
        {"00/01/01", "2000.01.01"},
        {"", "2000.00.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HizukeHenkan(c.in), c.out) << c.in;
}

TEST(DateRule, TheKeyOrdersDatesAcrossTheCentury)
{
    // The key is year * 10000 + month * 100 + day.
    EXPECT_EQ(DateKey("2024.05.12"), 20240512);
    // Compares 19981231 with 20020101; the bare years 98 and 02 would sort the other way.
    EXPECT_LT(DateKey(HizukeHenkan("98/12/31")), DateKey(HizukeHenkan("02/01/01")));
    EXPECT_LT(DateKey("2024.05.12"), DateKey("2024.05.13"));
}

}  // namespace
}  // namespace zv::river
