// The curve primitives of the centreline: direction and length, clothoid coordinates,
// a clothoid point in the plane and a point on a circular arc.
#include "calc/bas_RD_Attt.h"
#include "calc/bas_RD_Curve.h"
#include "calc/Numeric.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace calc = zv::calc;
using calc::bas_RD_Curve::ArcPoint;
using calc::bas_RD_Curve::ClothoidPoint;
using calc::bas_RD_Curve::ClothoidXY;

namespace {

constexpr double Pi = std::numbers::pi;

TEST(ClothoidXY, WorkedValues)
{
    const auto a = ClothoidXY(100, 50);
    EXPECT_DOUBLE_EQ(a.tau, 0.125);
    EXPECT_NEAR(a.x, 49.92193149, 5e-9);
    EXPECT_NEAR(a.y, 2.08100934, 5e-9);
    EXPECT_NEAR(a.c, 49.96528639, 5e-9);

    const auto b = ClothoidXY(100, 100);
    EXPECT_DOUBLE_EQ(b.tau, 0.5);
    EXPECT_NEAR(b.x, 97.52876882, 5e-9);
    EXPECT_NEAR(b.y, 16.37140474, 5e-9);
}

TEST(ClothoidXY, AgreesWithIntegratedCurvature)
{
    // Independent check: integrate the tangent direction theta(s) = s^2 / (2 A^2) by
    // Simpson's rule. The six-term series is exact far below a millimetre for the
    // tangent angles a road uses (here up to 0.72 rad).
    for (double A : {60.0, 150.0, 400.0}) {
        for (double L : {10.0, 45.0, 0.6 * A, 1.2 * A}) {
            const int n = 2000;
            const double h = L / n;
            double sx = 0, sy = 0;
            for (int k = 0; k <= n; ++k) {
                const double s = k * h;
                const double w = (k == 0 || k == n) ? 1 : (k % 2 ? 4 : 2);
                const double th = s * s / (2 * A * A);
                sx += w * std::cos(th);
                sy += w * std::sin(th);
            }
            const auto c = ClothoidXY(A, L);
            SCOPED_TRACE(testing::Message() << "A " << A << " L " << L);
            EXPECT_NEAR(c.x, sx * h / 3, 1e-7);
            EXPECT_NEAR(c.y, sy * h / 3, 1e-7);
            EXPECT_NEAR(c.tau, L * L / (2 * A * A), 1e-15);
        }
    }
}

TEST(ClothoidXY, ZeroLengthNegativeLengthAndZeroParameter)
{
    for (double L : {0.0, 5e-11, -5e-11}) {
        const auto c = ClothoidXY(80, L);
        EXPECT_EQ(c.x, 0);
        EXPECT_EQ(c.y, 0);
        EXPECT_EQ(c.tau, 0);
        EXPECT_EQ(c.c, 0);
    }
    const auto p = ClothoidXY(100, 50), m = ClothoidXY(100, -50);
    EXPECT_DOUBLE_EQ(m.x, -p.x);
    EXPECT_DOUBLE_EQ(m.y, -p.y);
    EXPECT_DOUBLE_EQ(m.tau, p.tau);
    try {
        ClothoidXY(0, 10);
        FAIL() << "A = 0 must raise";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::DivisionByZero);
    }
}

TEST(ClothoidPoint, PlacesTheLocalPointOnEitherSide)
{
    const auto c = ClothoidXY(100, 50);
    // Start at (1000, 2000) heading east (90 degrees): a right turn bends to the south,
    // which lowers X; a left turn raises it.
    const auto r = ClothoidPoint(Pi / 2, +1, 1000, 2000, c.x, c.y, c.tau);
    EXPECT_NEAR(r.X, 1000 - c.y, 1e-9);
    EXPECT_NEAR(r.Y, 2000 + c.x, 1e-9);
    EXPECT_DOUBLE_EQ(r.T, Pi / 2 + c.tau);
    const auto l = ClothoidPoint(Pi / 2, -3, 1000, 2000, c.x, c.y, c.tau);
    EXPECT_NEAR(l.X, 1000 + c.y, 1e-9);
    EXPECT_NEAR(l.Y, 2000 + c.x, 1e-9);
    EXPECT_DOUBLE_EQ(l.T, Pi / 2 - c.tau);
    // x = 0: the point lies on the start direction at distance |y|.
    const auto z = ClothoidPoint(0, +1, 10, 20, 0, 3, 0.1);
    EXPECT_NEAR(z.X, 13, 1e-12);
    EXPECT_NEAR(z.Y, 20, 1e-12);
}

TEST(ArcPoint, QuarterCircleAndSides)
{
    const auto q = ArcPoint(0, +1, 100, 0, 0, 100 * Pi / 2);
    EXPECT_NEAR(q.X, 100, 1e-9);
    EXPECT_NEAR(q.Y, 100, 1e-9);
    const auto dir = calc::bas_RD_Attt::RD_Attt(q.Tx, q.Ty);
    EXPECT_NEAR(dir.Tdeg, 90, 1e-9);
    EXPECT_NEAR(std::hypot(q.Tx, q.Ty), 100000, 1e-6);

    // Independent check: every arc point keeps the radius from the centre, which lies
    // at R to the right (side +1) or left (side -1) of the start.
    const double T0 = 0.7, R = 250, X0 = 30, Y0 = -40;
    for (int side : {+1, -1}) {
        const double cx = X0 + R * std::cos(T0 + side * Pi / 2), cy = Y0 + R * std::sin(T0 + side * Pi / 2);
        for (double L : {1.0, 80.0, 390.0}) {
            const auto p = ArcPoint(T0, side, R, X0, Y0, L);
            EXPECT_NEAR(std::hypot(p.X - cx, p.Y - cy), R, 1e-9);
            // The tangent is perpendicular to the radius there.
            EXPECT_NEAR((p.X - cx) * p.Tx + (p.Y - cy) * p.Ty, 0, 1e-3);
        }
    }

    // Side 0: the chord 2 R sin(L / 2R) lies on the start tangent.
    const auto s = ArcPoint(Pi / 2, 0, 100, 5, 5, 60);
    EXPECT_NEAR(s.X, 5, 1e-9);
    EXPECT_NEAR(s.Y, 5 + 200 * std::sin(0.3), 1e-9);

    try {
        ArcPoint(0, 1, 0, 0, 0, 10);
        FAIL() << "R = 0 must raise";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::DivisionByZero);
    }
}

TEST(RD_Attt, DirectionInEveryForm)
{
    const auto s = calc::bas_RD_Attt::RD_Attt(0, -5);
    EXPECT_DOUBLE_EQ(s.Tdeg, 270);
    EXPECT_NEAR(s.T, 4.71238898, 5e-9);
    EXPECT_DOUBLE_EQ(s.S, 5);
    EXPECT_EQ(s.D, 270);
    EXPECT_EQ(s.M, 0);
    EXPECT_NEAR(s.Sec, 0, 1e-6);

    // 35 deg 04' 23.18": the seconds keep their fraction.
    const double deg = 35 + 4 / 60.0 + 23.18 / 3600;
    const auto a = calc::bas_RD_Attt::RD_Attt(std::cos(deg / calc::Rho), std::sin(deg / calc::Rho));
    EXPECT_EQ(a.D, 35);
    EXPECT_EQ(a.M, 4);
    EXPECT_NEAR(a.Sec, 23.18, 1e-6);

    const auto z = calc::bas_RD_Attt::RD_Attt(0, 0);
    EXPECT_EQ(z.S, 0);
    EXPECT_EQ(z.T, 0);
}

}  // namespace
