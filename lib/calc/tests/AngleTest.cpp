// Angles: degree-minute-second splitting and joining, the angle text, the degree/radian
// factor and the inverse trigonometric functions.
#include "calc/Numeric.h"
#include "calc/sub_ArcCos.h"
#include "calc/sub_ArcSin.h"
#include "calc/sub_Deg_Rad.h"
#include "calc/sub_Hms.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hr.h"
#include "calc/sub_HrCut.h"
#include "calc/sub_Rad_Deg.h"
#include "calc/sub_Str_Hms.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>

namespace calc = zv::calc;

namespace {

// D and M are cut from the angle as it stands, while Dr, Mr and Sr come from the angle rounded to
// whole seconds. The two sets can differ: 12.9999999 is 12 59 in the first and 13 0 0 in the
// second.
struct HmsCase {
    double degrees;
    int D, M, Dr, Mr, Sr;
};

// GoogleTest finds this overload through the type's namespace and shows the angle in a failure
// message instead of the struct's raw bytes.
void PrintTo(const HmsCase& c, std::ostream* os) { *os << c.degrees; }

class HmsTest : public ::testing::TestWithParam<HmsCase> {};

TEST_P(HmsTest, SplitsAndCarriesTheRoundedSet)
{
    const HmsCase& c = GetParam();
    const auto r = calc::sub_Hms::Hms(c.degrees);
    EXPECT_EQ(r.D, c.D);
    EXPECT_EQ(r.M, c.M);
    EXPECT_EQ(r.Dr, c.Dr);
    EXPECT_EQ(r.Mr, c.Mr);
    EXPECT_EQ(r.Sr, c.Sr);
}

// 359.99999 is 0.036 seconds short of a full turn, so its 59.964 seconds round to 60, carry
// through minutes and degrees, and 360 becomes 0. Minutes stay positive under negative degrees, as
// -35.5 shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, HmsTest,
    ::testing::Values(HmsCase{359.99999, 359, 59, 0, 0, 0},   // all three carries
                      HmsCase{-0.5, 0, 30, 0, 30, 0},         // the sign lives in the degrees
                      HmsCase{-35.5, -35, 30, -35, 30, 0},
                      HmsCase{35.0730555, 35, 4, 35, 4, 23},
                      HmsCase{12.9999999, 12, 59, 13, 0, 0},
                      HmsCase{400.25, 40, 15, 40, 15, 0},     // 360 taken off once
                      HmsCase{0, 0, 0, 0, 0, 0}));

TEST(Hms, KeepsTheFractionalSecondsUnrounded)
{
    // 0.0730555 degrees is 262.9998 seconds; less 4 minutes (240) that leaves 22.9998, where Sr
    // would hold 23.
    EXPECT_NEAR(calc::sub_Hms::Hms(35.0730555).S, 22.9998, 1e-9);
}

TEST(Hms, DegreesBeyondA16BitIntegerOverflow)
{
    // 40000 lies above 32767 and -40000 below -32768, so both ends of the range are covered, one
    // through each function.
    EXPECT_THROW(calc::sub_Hms::Hms(40000), zv::text::RuntimeError);
    EXPECT_THROW(calc::sub_Hr::Hr(-40000), zv::text::RuntimeError);
}

// A packed angle holds degrees before the point, then two digits of minutes, two of seconds and
// any fraction of a second: 35.302012 is 35 degrees 30 minutes 20.12 seconds.
struct HrCase {
    double packed;
    double degrees;
    int D, M, Sr;
    double S;
};

void PrintTo(const HrCase& c, std::ostream* os) { *os << c.packed; }

class HrTest : public ::testing::TestWithParam<HrCase> {};

TEST_P(HrTest, ReadsPackedAngles)
{
    const HrCase& c = GetParam();
    const auto r = calc::sub_Hr::Hr(c.packed);
    EXPECT_NEAR(r.degrees, c.degrees, 1e-12) << c.packed;
    EXPECT_EQ(r.D, c.D);
    EXPECT_EQ(r.M, c.M);
    EXPECT_EQ(r.Sr, c.Sr);
    // Looser than the degrees because the seconds start at the third decimal of the packed value,
    // so a rounding error there grows ten-thousandfold.
    EXPECT_NEAR(r.S, c.S, 1e-8);
}

// 35.3 has no exact binary form and is stored slightly low, so plain truncation would read 29
// minutes. In -12.3045 the sign covers the whole angle: -(12 + 30/60 + 45/3600) = -12.5125.
INSTANTIATE_TEST_SUITE_P(
    Cases, HrTest,
    ::testing::Values(HrCase{35.3, 35.5, 35, 30, 0, 0},        // not 29 min 99.99 s
                      HrCase{-12.3045, -12.5125, -12, 30, 45, 45},
                      HrCase{35.302012, 35 + 30 / 60.0 + 20.12 / 3600, 35, 30, 20, 20.12},
                      HrCase{0.0001, 1 / 3600.0, 0, 0, 1, 1}, HrCase{0, 0, 0, 0, 0, 0}));

struct CutCase {
    double degrees;
    int decimals;
    int D, M;
    double S;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.degrees << " at " << c.decimals; }

class HmsCutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(HmsCutTest, RoundsTheSecondsForPrint)
{
    const CutCase& c = GetParam();
    const auto r = calc::sub_HmsCut::HmsCut(c.degrees, c.decimals);
    EXPECT_EQ(r.D, c.D);
    EXPECT_EQ(r.M, c.M);
    EXPECT_NEAR(r.S, c.S, 1e-9);
}

// The carry depends on the decimals asked for: 10.9999999 has 59.99964 seconds, which is 60.00 at
// two decimals and so becomes 11 0 0. The negative case has 20.12 seconds, cut to 20.1 at one
// decimal.
INSTANTIATE_TEST_SUITE_P(Cases, HmsCutTest,
                         ::testing::Values(CutCase{123.9999999, 1, 124, 0, 0.0},
                                           CutCase{10.9999999, 2, 11, 0, 0.0},
                                           CutCase{359.9999999, 0, 0, 0, 0.0},
                                           CutCase{-35.5055888889, 1, -35, 30, 20.1},
                                           CutCase{35.0730555, 2, 35, 4, 23.0}));

// HrCut must return the same rounded angle as HmsCut, joined back into decimal degrees, including
// the wrap from 360 to 0.
TEST(HrCut, GivesTheAngleThatIsPrinted)
{
    EXPECT_EQ(calc::sub_HrCut::HrCut(359.9999999, 0), 0);
    EXPECT_NEAR(calc::sub_HrCut::HrCut(10.9999999, 2), 11, 1e-12);
    EXPECT_NEAR(calc::sub_HrCut::HrCut(-35.5055888889, 1), -(35 + 30 / 60.0 + 20.1 / 3600), 1e-12);
}

struct TextCase {
    double degrees;
    const char* expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.degrees; }

class Str_HmsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(Str_HmsTest, TenColumns)
{
    // Str_Hms returns a std::string, so this compares characters, not pointers; the padding blanks
    // count too.
    EXPECT_EQ(calc::sub_Str_Hms::Str_Hms(GetParam().degrees), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Str_HmsTest,
                         ::testing::Values(TextCase{35.0730555, "  35  4 23"},
                                           TextCase{-35.5, " -35 30  0"},
                                           TextCase{-0.5, "  -0 30  0"},
                                           TextCase{0, "   0  0  0"},
                                           TextCase{359.99999, "   0  0  0"},
                                           TextCase{-123.5, "-123 30  0"}));

// Exact comparisons are deliberate here: a tolerance would also accept a factor computed from pi,
// which the last check rules out.
TEST(DegRad, UseTheFixedFactorBothWays)
{
    EXPECT_EQ(calc::sub_Deg_Rad::Deg_Rad(57.2957795130823), 1.0);
    EXPECT_EQ(calc::sub_Rad_Deg::Rad_Deg(1.0), 57.2957795130823);
    EXPECT_EQ(calc::sub_Deg_Rad::Deg_Rad(180), 180 / 57.2957795130823);
    // The literal differs from a computed 180/pi in the last bits.
    EXPECT_NE(calc::sub_Rad_Deg::Rad_Deg(1.0), 180 / std::numbers::pi);
}

TEST(ArcSin, InsideTheRange)
{
    const auto r = calc::sub_ArcSin::ArcSin(0.5);
    EXPECT_NEAR(r.degrees, 30, 1e-12);
    EXPECT_NEAR(r.radians, std::numbers::pi / 6, 1e-15);
    EXPECT_NEAR(calc::sub_ArcSin::ArcSin(-0.5).degrees, -30, 1e-12);
    EXPECT_EQ(calc::sub_ArcSin::ArcSin(0).degrees, 0);
}

// The fault number tells the two cases apart: exactly 1 or -1 gives DivisionByZero, anything
// larger in size gives InvalidCall.
TEST(ArcSin, AtOrBeyondOneRaisesTheRunTimeFault)
{
    struct Case {
        double x;
        int number;
    };
    for (const Case& c : {Case{1, zv::text::err::DivisionByZero}, Case{-1, zv::text::err::DivisionByZero},
                          Case{1.5, zv::text::err::InvalidCall}, Case{-2, zv::text::err::InvalidCall}}) {
        try {
            calc::sub_ArcSin::ArcSin(c.x);
            // Reached only if the call returns; without it a missing fault would pass unnoticed.
            // ADD_FAILURE lets the loop go on to the remaining values.
            ADD_FAILURE() << c.x << " gave no error";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number) << c.x;
        }
    }
}

TEST(ArcCos, NeverFails)
{
    struct Case {
        double x;
        double degrees;
        double radians;
    };
    // Beyond the range both signs give 0, so -1.5 yields 0 although -1 yields 180; the result
    // alone cannot tell a caller that x was out of range.
    for (const Case& c : {Case{-1, 180, std::numbers::pi}, Case{1, 0, 0}, Case{1.5, 0, 0},
                          Case{-1.5, 0, 0}, Case{0, 90, std::numbers::pi / 2},
                          Case{0.5, 60, std::numbers::pi / 3}, Case{-0.5, 120, 2 * std::numbers::pi / 3}}) {
        const auto r = calc::sub_ArcCos::ArcCos(c.x);
        EXPECT_NEAR(r.degrees, c.degrees, 1e-11) << c.x;
        EXPECT_NEAR(r.radians, c.radians, 1e-14) << c.x;
    }
}

}  // namespace
