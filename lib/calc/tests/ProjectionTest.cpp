// Projections and geodesic calculations on GRS80.
#include "calc/fun_Dbl_Format.h"
#include "calc/Numeric.h"
#include "calc/sub_Bessel.h"
#include "calc/sub_Genten.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hoikaku.h"
#include "calc/sub_IdoSigo.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_SigoIdo.h"
#include "calc/sub_ST_Hosei.h"
#include "calc/sub_XY_BL.h"

#include <cmath>
#include <GeographicLib/Geodesic.hpp>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace calc = zv::calc;
using calc::Rho;

namespace {

constexpr double ArcSecond = 1.0 / 3600;  // degrees

TEST(Genten, TheNineteenPlaneSystems)
{
    struct Origin {
        double phi0, lambdaDegrees, lambdaMinutes;
    };
    const Origin origins[19] = {
        {33, 129, 30}, {33, 131, 0},  {36, 132, 10}, {33, 133, 30}, {36, 134, 20},
        {36, 136, 0},  {36, 137, 10}, {36, 138, 30}, {36, 139, 50}, {40, 140, 50},
        {44, 140, 15}, {44, 142, 15}, {44, 144, 15}, {26, 142, 0},  {26, 127, 30},
        {26, 124, 0},  {26, 131, 0},  {20, 136, 0},  {26, 154, 0},
    };
    for (int system = 1; system <= 19; ++system) {
        const auto r = calc::sub_Genten::Genten(system);
        const Origin& o = origins[system - 1];
        EXPECT_EQ(r.phi0, o.phi0) << system;
        EXPECT_DOUBLE_EQ(r.lambda0, o.lambdaDegrees + o.lambdaMinutes / 60) << system;
        EXPECT_EQ(r.m0, 0.9999) << system;
    }
}

TEST(Genten, LocalSystemUtmZonesAndNegativeNumbers)
{
    auto r = calc::sub_Genten::Genten(0);
    EXPECT_EQ(r.phi0, 0);
    EXPECT_EQ(r.lambda0, 0);
    EXPECT_EQ(r.m0, 1);
    for (auto [zone, lambda0] : {std::pair{53, 135.0}, std::pair{54, 141.0}, std::pair{20, -63.0}}) {
        r = calc::sub_Genten::Genten(zone);
        EXPECT_EQ(r.phi0, 0);
        EXPECT_EQ(r.lambda0, lambda0) << zone;
        EXPECT_EQ(r.m0, 0.9996);
    }
    r = calc::sub_Genten::Genten(-1);
    EXPECT_EQ(r.phi0, 33);
    EXPECT_EQ(r.lambda0, 0);
    EXPECT_EQ(r.m0, 0.9999);
}

TEST(Bessel, RadiiOfGrs80)
{
    const auto equator = calc::sub_Bessel::Bessel(0);
    EXPECT_EQ(equator.a, 6378137.0);
    EXPECT_NEAR(equator.e2, 0.00669438002290, 1e-14);
    EXPECT_NEAR(equator.ep2, 0.00673949677548, 1e-14);
    EXPECT_NEAR(equator.N, 6378137.0, 1e-6);
    EXPECT_NEAR(equator.M, 6378137.0 * (1 - equator.e2), 1e-6);
    const auto pole = calc::sub_Bessel::Bessel(90);
    EXPECT_NEAR(pole.N, pole.M, 1e-6);  // both equal the polar radius of curvature a^2/b
    EXPECT_NEAR(pole.R, std::sqrt(pole.M * pole.N), 1e-6);
}

// The meridian arc against a numerical integration of its definition
// S = a (1 - e^2) Int_0^phi (1 - e^2 sin^2)^(-3/2): the series must hold to a tenth of
// a micrometre up to the pole.
TEST(IdoSigo, AgreesWithTheIntegralItExpands)
{
    const auto ellipsoid = calc::sub_Bessel::Bessel(0);
    const long double a = ellipsoid.a, e2 = ellipsoid.e2;
    for (double degrees : {1.0, 20.0, 36.0, 45.0, 60.0, 89.0, 90.0}) {
        const long double phi = degrees / Rho;
        const int steps = 20000;  // Simpson's rule
        const long double h = phi / steps;
        long double sum = 0;
        for (int i = 0; i <= steps; ++i) {
            const long double s = std::sin(i * h);
            const long double f = 1 / std::pow(1 - e2 * s * s, 1.5L);
            sum += (i == 0 || i == steps) ? f : (i % 2 ? 4 * f : 2 * f);
        }
        const long double integral = a * (1 - e2) * sum * h / 3;
        EXPECT_NEAR(calc::sub_IdoSigo::IdoSigo(degrees / Rho), static_cast<double>(integral), 1e-7)
            << degrees;
    }
    EXPECT_EQ(calc::sub_IdoSigo::IdoSigo(0), 0);
}

struct ForwardCase {
    int system;
    double B, L;
    double X, Y, gamma, m;
};

void PrintTo(const ForwardCase& c, std::ostream* os)
{
    *os << "system " << c.system << " B " << c.B << " L " << c.L;
}

class LatlonplaneTest : public ::testing::TestWithParam<ForwardCase> {};

// The worked examples to the printed digits.
TEST_P(LatlonplaneTest, WorkedExamples)
{
    const ForwardCase& c = GetParam();
    const auto r = calc::sub_Latlonplane::Latlonplane(c.system, c.B, c.L);
    EXPECT_NEAR(r.X, c.X, 0.0005);
    EXPECT_NEAR(r.Y, c.Y, 0.0005);
    EXPECT_NEAR(r.gamma, c.gamma, 0.5e-7);
    EXPECT_NEAR(r.m, c.m, 0.5e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LatlonplaneTest,
    ::testing::Values(ForwardCase{9, 36, 139 + 50 / 60.0, 0, 0, 0, 0.9999},
                      ForwardCase{9, 36.1, 139.9, 11096.941, 6002.715, -0.0392798, 0.9999004},
                      ForwardCase{9, 34, 142.5, -218651.658, 246368.378, -1.4919318, 1.0006481},
                      ForwardCase{0, 36.1, 139.9, 0, 0, 0, 1}));

TEST(Latlonplane, UtmPointOnTheCentralMeridian)
{
    for (double B : {20.0, 35.0, 45.5}) {
        const auto r = calc::sub_Latlonplane::Latlonplane(54, B, 141);
        EXPECT_EQ(r.Y, 0);
        EXPECT_EQ(r.gamma, 0);
        EXPECT_NEAR(r.X, 0.9996 * calc::sub_IdoSigo::IdoSigo(B / Rho), 1e-6);
        EXPECT_NEAR(r.m, 0.9996, 1e-15);
    }
}

TEST(Latlonplane, ConvergenceIsPositiveWestOfTheCentralMeridian)
{
    EXPECT_LT(calc::sub_Latlonplane::Latlonplane(9, 36.1, 139.9).gamma, 0);
    EXPECT_GT(calc::sub_Latlonplane::Latlonplane(9, 36.1, 139.7).gamma, 0);
}

TEST(XY_BL, InverseOfTheWorkedExamples)
{
    struct Case {
        int system;
        double X, Y, B, L, gamma, m, tolerance;
    };
    // 11096.941/6002.715 are rounded to the millimetre; 1 mm is about 3e-5 seconds.
    for (const Case& c : {Case{9, 11096.941, 6002.715, 36.1, 139.9, -0.0392798, 0.9999004, 4e-5},
                          Case{9, -218651.658, 246368.378, 34, 142.5, -1.4919318, 1.0006481, 4e-5},
                          Case{9, 0, 0, 36, 139 + 50 / 60.0, 0, 0.9999, 1e-9}}) {
        const auto r = calc::sub_XY_BL::XY_BL(c.system, c.X, c.Y);
        EXPECT_NEAR(r.B, c.B, c.tolerance * ArcSecond);
        EXPECT_NEAR(r.L, c.L, c.tolerance * ArcSecond);
        // The inverse series of the convergence stops before the eta^4 terms: it agrees
        // with the forward one to about 1e-7 degrees at 250 km from the meridian.
        EXPECT_NEAR(r.gamma, c.gamma, 1e-7);
        EXPECT_NEAR(r.m, c.m, 0.5e-7);
    }
    const auto local = calc::sub_XY_BL::XY_BL(0, 100, 200);
    EXPECT_EQ(local.B, 0);
    EXPECT_EQ(local.L, 0);
    EXPECT_EQ(local.gamma, 0);
    EXPECT_EQ(local.m, 1);
}

// Forward then inverse returns the latitude and longitude within a system.
TEST(XY_BL, RoundTrip)
{
    struct Case {
        int system;
        double B, L, tolerance;  // seconds of arc
    };
    for (const Case& c : {Case{9, 36.1, 139.9, 1e-9}, Case{9, 34, 142.5, 1e-7},
                          Case{1, 32.7, 129.9, 1e-7}, Case{12, 43.2, 141.3, 1e-7},
                          Case{53, 35.7, 137.2, 1e-7}, Case{54, -33.9, 141.4, 1e-7}}) {
        const auto plane = calc::sub_Latlonplane::Latlonplane(c.system, c.B, c.L);
        const auto back = calc::sub_XY_BL::XY_BL(c.system, plane.X, plane.Y);
        EXPECT_NEAR(back.B, c.B, c.tolerance * ArcSecond) << c.system;
        EXPECT_NEAR(back.L, c.L, c.tolerance * ArcSecond) << c.system;
        EXPECT_NEAR(back.gamma, plane.gamma, 1e-7) << c.system;
        EXPECT_NEAR(back.m, plane.m, 1e-9) << c.system;
    }
}

TEST(SigoIdo, FootpointLatitude)
{
    // On the central meridian the footpoint is the latitude itself.
    const auto plane = calc::sub_Latlonplane::Latlonplane(9, 37.25, 139 + 50 / 60.0);
    EXPECT_NEAR(calc::sub_SigoIdo::SigoIdo(9, plane.X), 37.25, 1e-9 * ArcSecond);
    EXPECT_NEAR(calc::sub_SigoIdo::SigoIdo(9, 0), 36, 1e-12);
    EXPECT_NEAR(calc::sub_SigoIdo::SigoIdo(54, 0), 0, 1e-12);
}

TEST(SigoIdo, AValueThatCannotSettleRaisesAFault)
{
    EXPECT_THROW(calc::sub_SigoIdo::SigoIdo(9, NAN), zv::text::RuntimeError);
}

TEST(ST_Hosei, LocalSystem)
{
    const auto r = calc::sub_ST_Hosei::ST_Hosei(0, 100, 200, 300, 400);
    EXPECT_EQ(r.correction1, 0);
    EXPECT_EQ(r.correction2, 0);
    EXPECT_EQ(r.s, 1);
}

// The corrections turn plane direction angles into geodesic azimuths: azimuth =
// direction angle - correction - convergence, at either end; the line scale factor is
// the mean of the point scale factors along the line.
TEST(ST_Hosei, AgreesWithTheGeodesicAndThePointScaleFactors)
{
    const int system = 9;
    const double X1 = -12000, Y1 = 35000, X2 = 21000, Y2 = 52000;
    const auto r = calc::sub_ST_Hosei::ST_Hosei(system, X1, Y1, X2, Y2);
    const auto p1 = calc::sub_XY_BL::XY_BL(system, X1, Y1);
    const auto p2 = calc::sub_XY_BL::XY_BL(system, X2, Y2);
    const auto geodesic = calc::sub_Hoikaku::Hoikaku(p1.B, p1.L, p2.B, p2.L);
    const double T12 = calc::sub_Gyaku::Gyaku(X2 - X1, Y2 - Y1).T;
    const double T21 = calc::sub_Gyaku::Gyaku(X1 - X2, Y1 - Y2).T;
    EXPECT_NEAR(T12 - r.correction1 - p1.gamma, geodesic.A12, 0.01 * ArcSecond);
    EXPECT_NEAR(T21 - r.correction2 - p2.gamma, geodesic.A21, 0.01 * ArcSecond);

    const auto mid = calc::sub_XY_BL::XY_BL(system, (X1 + X2) / 2, (Y1 + Y2) / 2);
    EXPECT_NEAR(r.s, (p1.m + 4 * mid.m + p2.m) / 6, 2e-8);
    const double planeDistance = calc::sub_Gyaku::Gyaku(X2 - X1, Y2 - Y1).S;
    EXPECT_NEAR(planeDistance / r.s, geodesic.S, 0.002);
}

TEST(Hoikaku, WorkedExample)
{
    const auto r = calc::sub_Hoikaku::Hoikaku(35, 139, 35.5, 139.7);
    EXPECT_NEAR(r.S, 84472.934, 0.0005);
    EXPECT_NEAR(r.A12, 48.750757, 0.5e-6);
    EXPECT_NEAR(r.A21, 229.154766, 0.5e-6);
}

// Lines beyond the series' range take the exact geodesic: long lines, lines near a pole
// and nearly antipodal points, with their lengths and azimuths on GRS80 from Karney's
// algorithm. Within its range the series stays.
TEST(Hoikaku, LongLinesAreExact)
{
    struct Case {
        double B1, L1, B2, L2, S, A12, A21;
    } cases[] = {
        {0, 0, 0.5, 179.5, 19936288.5788, 25.67187281, 334.32708553},
        {80, 0, 85, 60, 965970.5442, 30.12865124, 269.75030722},
        {70, 10, 79, 12, 1006128.0734, 2.43730461, 184.37053964},
        {35, 135, 44, 145, 1316394.1213, 37.62725105, 224.01740672},
        {24, 123, 45.5, 141.9, 2930628.5506, 30.85246809, 221.88501690},
        {-60, -70, 50, 100, 18725659.6800, 146.38725049, 205.52105065},
    };
    for (const auto& c : cases) {
        const auto r = calc::sub_Hoikaku::Hoikaku(c.B1, c.L1, c.B2, c.L2);
        EXPECT_NEAR(r.S, c.S, 0.0005) << c.B1 << "," << c.L1 << " - " << c.B2 << "," << c.L2;
        EXPECT_NEAR(r.A12, c.A12, 0.005 * ArcSecond) << c.B1 << "," << c.L1 << " - " << c.B2 << "," << c.L2;
        EXPECT_NEAR(r.A21, c.A21, 0.005 * ArcSecond) << c.B1 << "," << c.L1 << " - " << c.B2 << "," << c.L2;
    }
    // Naha to Tokyo, 1557 km: the series holds the millimetre (0.41 mm short of the exact
    // 1 557 351.48630) but not the window's ten-thousandth of a second of the azimuths, so
    // the exact geodesic is given; the printed length is the same.
    const auto japan = calc::sub_Hoikaku::Hoikaku(26.2, 127.7, 35.68, 139.76);
    EXPECT_NEAR(japan.S, 1557351.48630, 0.00002);
    for (double B : {90.5, -91.0, std::nan("")})
        EXPECT_THROW(calc::sub_Hoikaku::Hoikaku(B, 139, 35, 139), zv::text::RuntimeError) << B;
}

// Every printed digit is the exact geodesic's: the length to the millimetre, the azimuths
// to the hundredth (books) and ten-thousandth (window) of a second, on lines out to some
// 2700 km around Japan, where the series once printed a millimetre or a last decimal off.
TEST(Hoikaku, PrintsTheDigitsOfTheExactGeodesic)
{
    const GeographicLib::Geodesic grs80(6378137.0, 1 / 298.257222101);
    auto length = [](double s) { return calc::fun_Dbl_Format::Dbl_Format(s, 20, 3); };
    auto angle = [](double a, int decimals) {
        const auto h = calc::sub_HmsCut::HmsCut(a, decimals);
        return std::to_string(h.D) + " " + std::to_string(h.M) + " " + calc::fun_Dbl_Format::Dbl_Format(h.S, 12, decimals);
    };
    auto circle = [](double a) { return a < 0 ? a + 360 : (a >= 360 ? a - 360 : a); };
    std::mt19937 random(139);
    std::uniform_real_distribution<double> lat(5, 60), lon(105, 175), step(-12, 12);
    int lines = 0;
    while (lines < 3000) {
        const double B1 = lat(random), L1 = lon(random), B2 = B1 + step(random), L2 = L1 + step(random);
        double s12 = 0, azi1 = 0, azi2 = 0;
        grs80.Inverse(B1, L1, B2, L2, s12, azi1, azi2);
        if (s12 > 2700000)
            continue;
        ++lines;
        const auto r = calc::sub_Hoikaku::Hoikaku(B1, L1, B2, L2);
        SCOPED_TRACE(std::to_string(B1) + "," + std::to_string(L1) + " - " + std::to_string(B2) + "," + std::to_string(L2));
        ASSERT_EQ(length(r.S), length(s12));
        for (int decimals : {2, 4}) {
            ASSERT_EQ(angle(r.A12, decimals), angle(circle(azi1), decimals));
            ASSERT_EQ(angle(r.A21, decimals), angle(circle(azi2 + 180), decimals));
        }
    }
}

TEST(Hoikaku, EqualPointsAndAMeridian)
{
    auto r = calc::sub_Hoikaku::Hoikaku(35, 139, 35, 139);
    EXPECT_EQ(r.S, 0);
    EXPECT_EQ(r.A12, 0);
    EXPECT_EQ(r.A21, 180);

    r = calc::sub_Hoikaku::Hoikaku(36, 140, 35, 140);
    EXPECT_NEAR(r.A12, 180, 1e-12);
    EXPECT_NEAR(r.A21, 0, 1e-12);
    EXPECT_NEAR(r.S, calc::sub_IdoSigo::IdoSigo(36 / Rho) - calc::sub_IdoSigo::IdoSigo(35 / Rho),
                0.001);
}

}  // namespace
