// Vertical-angle text.
#include "calc/sub_Str_Koudo.h"

#include <gtest/gtest.h>
#include <string>

using zv::calc::sub_Str_Koudo::Str_Koudo;

TEST(StrKoudo, SignedDegreesMinutesAndSecondsInNineColumns)
{
    const struct {
        double angle;
        const char* text;
    } cases[] = {
        {0.0, "  0  0  0"},
        {-0.5, "- 0 30  0"},
        {89.99999, "+90  0  0"},   // 59.964″ rounds up and carries into the degrees
        {5.5, "+ 5 30  0"},
        {-12.25, "-12 15  0"},
        {10.0, "+10  0  0"},
        {-9.999999, "-10  0  0"},
        {0.0001, "+ 0  0  0"},     // rounds to 0″ but keeps the sign of the angle
        {45.0 + 6.0 / 60 + 7.4 / 3600, "+45  6  7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Str_Koudo(c.angle), c.text) << c.angle;
}
