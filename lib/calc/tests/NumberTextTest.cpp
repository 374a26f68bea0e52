// Rounding and number text: the rounding rule, the two number formatters and the
// fixed-width text helpers.
#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "calc/sub_Marume.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace calc = zv::calc;

namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value << " at " << c.decimals; }

class MarumeTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(MarumeTest, RoundsHalfAwayFromZeroAfterTheNudge)
{
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(calc::sub_Marume::Marume(c.value, c.decimals), c.expected)
        << c.value << " at " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarumeTest,
    ::testing::Values(RoundCase{2.5, 0, 3}, RoundCase{-2.5, 0, -3}, RoundCase{1.2345, 3, 1.235},
                      RoundCase{0, 2, 0}, RoundCase{0.125, 2, 0.13}, RoundCase{-0.125, 2, -0.13},
                      RoundCase{1.005, 2, 1.01},          // the stored double is 1.00499999...
                      RoundCase{2.4999, 0, 2}, RoundCase{-0.0004, 3, 0},
                      // A storage interval 359.299 x 215 = 77249.285 is held as
                      // 77249.28499999999: the lift of the whole magnitude reaches the half.
                      RoundCase{359.299 * 215, 2, 77249.29},
                      RoundCase{521.983 * 215, 2, 112226.35},
                      RoundCase{-359.299 * 215, 2, -77249.29},
                      // Above 2^17 the double cannot hold the lift: the stored value,
                      // 288328.99499999999, rounds as it stands.
                      RoundCase{288328.995, 2, 288328.99},
                      RoundCase{1073741823.125, 2, 1073741823.13},
                      RoundCase{2147483647.4, 0, 2147483647},
                      RoundCase{0.1, 10, 0.1}));

// The rule written as one expression, b = |v| + 1e-11, Int(b) + Int(P (b - Int(b)) + 0.5) / P,
// against which the split the formatters print from is checked bit for bit.
double OneExpression(double value, int decimals)
{
    const double b = std::fabs(value) + 1e-11;
    const double p = std::pow(10.0, decimals);
    const double rounded = std::floor(b) + std::floor(p * (b - std::floor(b)) + 0.5) / p;
    return value < 0 ? -rounded : rounded;
}

// Typed values of three decimals and their products with typed counts and lengths: the
// products land on and just beside decimal halves, where a nudge of the fraction
// alone rounds many of them the other way.
TEST(Marume, EqualsTheOneExpressionOnTypedValuesAndTheirProducts)
{
    int checked = 0;
    int differing = 0;
    auto check = [&](double value, int decimals) {
        ++checked;
        const double expected = OneExpression(value, decimals);
        const double rounded = calc::sub_Marume::Marume(value, decimals);
        char buffer[64];
        // A value that rounds to zero prints without its sign.
        std::snprintf(buffer, sizeof buffer, "%.*f%s", decimals, expected == 0 ? 0.0 : expected,
                      decimals == 0 ? "." : "");
        const std::string text = calc::fun_Dbl_Format2::Dbl_Format2(value, 20, decimals);
        if (rounded != expected || text != zv::text::fun_Str_Format::Str_Format(buffer, 20, 1)) {
            if (++differing <= 10)
                ADD_FAILURE() << std::to_string(value) << " at " << decimals << ": "
                              << rounded << " / \"" << text << "\" for " << buffer;
        }
    };
    for (long thousandths = 1; thousandths <= 999999; thousandths += 61) {
        const double typed = thousandths / 1000.0;
        for (int decimals = 0; decimals <= 2; ++decimals)
            check(typed, decimals);
        for (int factor = 2; factor <= 400; factor += 11) {
            check(typed * factor, 2);
            check(-typed * factor, 2);
        }
    }
    for (double typed : {359.299, 521.983}) {
        for (int factor = 1; factor <= 1000; ++factor)
            check(typed * factor, 2);
    }
    EXPECT_EQ(differing, 0) << "of " << checked;
}

TEST(Marume, RaisesOverflowWhereTheRoundingCannotHoldTheValue)
{
    for (double value : {2147483648.0, -2147483648.0, -3e9, double(INFINITY), double(NAN)}) {
        try {
            calc::sub_Marume::Marume(value, 0);
            ADD_FAILURE() << value << " gave no error";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.number(), zv::text::err::Overflow) << value;
        }
    }
    // 10^decimals times the fraction reaching 2^31.
    EXPECT_THROW(calc::sub_Marume::Marume(0.5, 10), zv::text::RuntimeError);
}

struct FormatCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.value << " width " << c.width << " decimals " << c.decimals;
}

class Dbl_Format2Test : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Dbl_Format2Test, PlainDigits)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(calc::fun_Dbl_Format2::Dbl_Format2(c.value, c.width, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dbl_Format2Test,
    ::testing::Values(FormatCase{1234567.891, 12, 3, " 1234567.891"},
                      FormatCase{-0.0004, 8, 3, "   0.000"},    // rounds to zero: no sign
                      FormatCase{2.9996, 8, 3, "   3.000"},     // the decimals carry
                      FormatCase{2.6, 4, 0, "  3."},            // no decimals: ends with the point
                      FormatCase{0.1, 6, 3, " 0.100"},
                      FormatCase{-1.25, 7, 1, "   -1.3"},
                      FormatCase{12345.678, 6, 3, "12345."},    // cut, no asterisks
                      FormatCase{288328.995, 12, 2, "   288328.99"},   // no lift above 2^17
                      FormatCase{-288328.995, 12, 2, "  -288328.99"},
                      FormatCase{359.299 * 215, 10, 2, "  77249.29"},
                      FormatCase{2147483647.4, 12, 0, " 2147483647."},
                      FormatCase{2147483647.6, 12, 0, "          *."},  // carries to 2^31
                      FormatCase{3e9, 10, 2, "      *.**"},
                      FormatCase{-3e9, 7, 3, "  *.***"}));

class Dbl_FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Dbl_FormatTest, GroupedDigits)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(calc::fun_Dbl_Format::Dbl_Format(c.value, c.width, c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Dbl_FormatTest,
    ::testing::Values(FormatCase{1234567.891, 14, 2, "  1 234 567.89"},
                      FormatCase{-1234.5, 10, 1, "  -1 234.5"},
                      FormatCase{999.4, 6, 0, "  999."},
                      FormatCase{999.6, 6, 0, "1 000."},        // the carry crosses a group
                      FormatCase{1234567890, 14, 0, " 1234 567 890."},  // at most two separators
                      FormatCase{-0.0004, 8, 3, "   0.000"},
                      FormatCase{3e9, 10, 2, "      *.**"},
                      FormatCase{1234567.891, 8, 1, "1 234 56"}));

// The text of a number is its rounded value, whatever the magnitude: halves just above
// a representable boundary must round up in the integer part and the decimals alike.
TEST(NumberText, AlwaysReadsAsTheRoundedValue)
{
    for (double whole : {0.0, 7.0, 131071.0, 131072.0, 288328.0, 1048575.0, 16777215.0,
                         268435455.0, 2147483646.0}) {
        for (int decimals = 0; decimals <= 3; ++decimals) {
            const double step = std::pow(10.0, -decimals);
            for (double fraction : {0.5, 4.5, 9.5, 99.5, 999.5}) {
                const double value = whole + fraction * step;
                if (fraction * step >= 1)
                    continue;
                const double rounded = calc::sub_Marume::Marume(value, decimals);
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%.*f%s", decimals, rounded,
                              decimals == 0 ? "." : "");
                EXPECT_EQ(calc::fun_Dbl_Format2::Dbl_Format2(value, 20, decimals),
                          zv::text::fun_Str_Format::Str_Format(buffer, 20, 1))
                    << value << " at " << decimals;
            }
        }
    }
}

}  // namespace
