// The route geometry modules: the foot of a perpendicular, the point at a chainage and
// the planned height on a vertical curve, with the shared result texts.
#include "calc/bas_RD_Curve.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "Zorvatrine/route/bas_RD_SuisenKeisan.h"
#include "Zorvatrine/route/bas_RD_TyukanKeisan.h"
#include "Zorvatrine/route/bas_RoadprofilePlan.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::zorvatrine::route {
namespace {

using namespace bas_RD_SuisenKeisan;
using bas_RD_TyukanKeisan::ComputePoint;

TEST(PerpendicularFoot, StraightFootAheadWithGroupedTexts)
{
    const Foot f = ComputeFoot(Element::Straight, 0, 200, 1000, 2000, 30.0000, 1010, 2010);
    ASSERT_TRUE(f.found);
    EXPECT_EQ(LengthText(f.TD, 3), "        213.660   ");
    EXPECT_EQ(LengthText(f.X, 3), "      1 011.830   ");
    EXPECT_EQ(LengthText(f.Y, 3), "      2 006.830   ");
    EXPECT_EQ(AngleText(f.T, 3), "  30° 0′ 0.000″");
    EXPECT_EQ(OffsetText(f.W, 3), "R 3.660   ");
}

TEST(PerpendicularFoot, StraightFootBehindOrOnTheNormalOfTheBase)
{
    // A point left of the line and behind the base point.
    const Foot behind = ComputeFoot(Element::Straight, 0, 200, 0, 0, 0, -20, -5);
    EXPECT_NEAR(behind.TD, 180, 1e-9);
    EXPECT_NEAR(behind.W, -5, 1e-9);
    EXPECT_NEAR(behind.X, -20, 1e-9);
    // On the normal through the base point.
    const Foot normal = ComputeFoot(Element::Straight, 0, 200, 0, 0, 45, -7, 7);
    EXPECT_NEAR(normal.TD, 200, 1e-9);
    EXPECT_NEAR(normal.W, std::hypot(7, 7), 1e-9);
}

TEST(PerpendicularFoot, ArcOutsideARightTurnIsLeft)
{
    const Foot f = ComputeFoot(Element::Arc, 100, 0, 0, 0, 0, 100, 110);
    ASSERT_TRUE(f.found);
    EXPECT_EQ(zv::text::trimmed(LengthText(f.X, 3)), "99.504");
    EXPECT_EQ(zv::text::trimmed(LengthText(f.Y, 3)), "109.950");
    EXPECT_EQ(AngleText(f.T, 3), "  95°42′38.135″");
    EXPECT_EQ(zv::text::trimmed(LengthText(f.TD, 3)), "167.046");
    EXPECT_EQ(OffsetText(f.W, 3), "L 0.499   ");
    // Six decimals reach every text, the seconds in nine columns.
    EXPECT_EQ(AngleText(f.T, 6), "  95°42′38.135295″");
    EXPECT_EQ(OffsetText(f.W, 6).substr(0, 2), "L ");
    EXPECT_EQ(LengthText(f.X, 6).size(), 18u);
}

TEST(PerpendicularFoot, ArcPointsBehindTheBcAndOnALeftTurn)
{
    // Behind the BC: the turning angle is near a full circle, not negative.
    const Foot behind = ComputeFoot(Element::Arc, 100, 10, 0, 0, 0, -10, 0.5);
    EXPECT_GT(behind.TD, 10 + 2 * M_PI * 100 - 11);
    EXPECT_LT(behind.TD, 10 + 2 * M_PI * 100);
    // Left turn: the centre lies left, a point inside the curve is left of it.
    const Foot left = ComputeFoot(Element::Arc, -100, 0, 0, 0, 0, 50, -20);
    EXPECT_LT(left.W, 0);
    EXPECT_NEAR(std::hypot(left.X, left.Y + 100), 100, 1e-9);
    EXPECT_GT(left.TD, 0);
    EXPECT_LT(left.TD, 100);
}

// Points on the normals through the BC and through a point further on (the EC of an arc
// of that length), both turns, both sides: the foot, its chainage and its direction
// against the circle built here in long double, directions in [0, 360).
TEST(PerpendicularFoot, ArcFeetAbeamTheBcAndTheEc)
{
    struct Case {
        double R, TD0, X0, Y0;
        int d, m, s;     // T0
        double L;        // arc length from the BC to the foot
        double offset;   // along the normal, positive away from the centre
    };
    const double toZero = 30 * M_PI / 180 * 100;   // an arc of R 100 turning 30 degrees
    const Case cases[] = {
        {100, 10, 1000, 2000, 30, 0, 0, 0, 50},       {100, 10, 1000, 2000, 30, 0, 0, 0, -50},
        {-250, 10, 1000, 2000, 123, 45, 30, 0, 60},   {-250, 10, 1000, 2000, 123, 45, 30, 0, -60},
        {300, 10, 1000, 2000, 271, 22, 33, 0, -20},   {300, 10, 1000, 2000, 271, 22, 33, 0, 20},
        {-100, 0, 0, 0, 0, 0, 0, 0, 30},              {100, 0, -5000.5, 8000.25, 359, 30, 0, 0, 12},
        {100, 10, 1000, 2000, 30, 0, 0, 80, 50},      {-250, 10, 1000, 2000, 123, 45, 30, 120, -60},
        {300, 10, 1000, 2000, 271, 22, 33, 200, 20},  {-100, 5, 0, 0, 30, 0, 0, toZero, 10},
        {-100, 5, 0, 0, 30, 0, 0, toZero, -10},       {100, 0, 0, 0, 330, 0, 0, toZero, 5},
    };
    for (const auto& c : cases) {
        const double packed = c.d + c.m / 100.0 + c.s / 10000.0;
        SCOPED_TRACE("R " + std::to_string(c.R) + " T0 " + std::to_string(packed) + " L " + std::to_string(c.L) +
                     " offset " + std::to_string(c.offset));
        using LD = long double;
        const LD pi = 3.141592653589793238462643383279502884L;
        const LD turn = c.R > 0 ? 1 : -1;   // right turns raise the direction
        const LD r = std::fabs(static_cast<LD>(c.R));
        const LD t0 = (c.d + c.m / 60.0L + c.s / 3600.0L) * pi / 180;
        const LD cx = c.X0 + r * std::cos(t0 + turn * pi / 2);
        const LD cy = c.Y0 + r * std::sin(t0 + turn * pi / 2);
        const LD t = t0 + turn * static_cast<LD>(c.L) / r;   // the tangent at the foot
        const LD fx = cx + r * std::cos(t - turn * pi / 2);
        const LD fy = cy + r * std::sin(t - turn * pi / 2);
        // Away from the centre.
        const LD px = fx + c.offset * std::cos(t - turn * pi / 2);
        const LD py = fy + c.offset * std::sin(t - turn * pi / 2);
        LD direction = std::fmod(t * 180 / pi, 360.0L);
        if (direction < 0)
            direction += 360;
        if (direction > 360 - 1e-9L)
            direction = 0;

        const Foot f = ComputeFoot(Element::Arc, c.R, c.TD0, c.X0, c.Y0, packed, static_cast<double>(px),
                                   static_cast<double>(py));
        ASSERT_TRUE(f.found);
        EXPECT_NEAR(f.TD, c.TD0 + c.L, 1e-7);
        EXPECT_NEAR(f.X, static_cast<double>(fx), 1e-7);
        EXPECT_NEAR(f.Y, static_cast<double>(fy), 1e-7);
        EXPECT_GE(f.T, 0);
        EXPECT_LT(f.T, 360);
        EXPECT_NEAR(f.T, static_cast<double>(direction), 1e-8);
        EXPECT_NEAR(std::fabs(f.W), std::fabs(c.offset), 1e-7);
    }
}

// Points on the BC's normal 1, 0.1 and 0.01 m from the centre, in 60 directions of the
// tangent, both turns, on coordinates of a plane system: the foot is the BC itself (a
// point on a normal of a circle has its foot where the normal meets it). A point
// 0.2 mm behind the normal near the centre has its foot most of a circle on, one 0.05 mm
// behind is still at the BC.
TEST(PerpendicularFoot, ArcFeetOnTheBcNormalNearTheCentre)
{
    using LD = long double;
    const LD pi = 3.141592653589793238462643383279502884L;
    const double X0 = -36512.347, Y0 = -8123.651, TD0 = 1293.421;
    struct Case {
        double R, fromCentre, behind;   // behind: along the tangent, back from the normal
        bool atBc;
    };
    const Case cases[] = {
        {80, 1, 0, true},        {80, 0.1, 0, true},         {80, 0.01, 0, true},
        {-80, 1, 0, true},       {-80, 0.1, 0, true},        {-80, 0.01, 0, true},
        {250, 0.01, 0.00005, true}, {-250, 0.01, 0.00005, true},
        {250, 0.01, 0.0002, false}, {-250, 1, 0.0002, false},
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 60; ++k) {
            const int d = 6 * k, m = (7 * k) % 60, sec = (13 * k) % 60;
            const double packed = d + m / 100.0 + sec / 10000.0;
            SCOPED_TRACE("R " + std::to_string(c.R) + " from centre " + std::to_string(c.fromCentre) + " behind " +
                         std::to_string(c.behind) + " T0 " + std::to_string(packed));
            const LD turn = c.R > 0 ? 1 : -1;
            const LD r = std::fabs(static_cast<LD>(c.R));
            const LD t0 = (d + m / 60.0L + sec / 3600.0L) * pi / 180;
            const LD toCentre = t0 + turn * pi / 2;
            const LD toward = r - c.fromCentre;   // from the BC toward the centre
            const LD px = X0 + toward * std::cos(toCentre) - c.behind * std::cos(t0);
            const LD py = Y0 + toward * std::sin(toCentre) - c.behind * std::sin(t0);
            const Foot f = ComputeFoot(Element::Arc, c.R, TD0, X0, Y0, packed, static_cast<double>(px),
                                       static_cast<double>(py));
            ASSERT_TRUE(f.found);
            // + right of the centreline: inside a right turn, outside a left one.
            const LD toCentreFromPoint = std::hypot(static_cast<LD>(c.fromCentre), static_cast<LD>(c.behind));
            EXPECT_NEAR(f.W, static_cast<double>(turn * (r - toCentreFromPoint)), 1e-6);
            if (c.atBc) {
                EXPECT_NEAR(f.TD, TD0, 1e-6);
                EXPECT_NEAR(f.X, X0, 1e-6);
                EXPECT_NEAR(f.Y, Y0, 1e-6);
                // Near the centre the coordinates' rounding turns the foot's direction by
                // some 1e-8 degrees, far below the thousandth of a second shown.
                EXPECT_NEAR(f.T, static_cast<double>(t0 * 180 / pi), 1e-7);
            } else {
                // The foot lies the angle atan(behind / fromCentre) short of a full circle.
                const LD alpha = 2 * pi - std::atan2(static_cast<LD>(c.behind), static_cast<LD>(c.fromCentre));
                EXPECT_NEAR(f.TD, static_cast<double>(TD0 + r * alpha), 1e-4 * r / c.fromCentre);
            }
        }
    }
}

TEST(PerpendicularFoot, ClothoidFeetOnBothSides)
{
    struct Case {
        double X, Y, W;
    };
    for (const Case c : {Case{49.299, 7.042, 5.0}, Case{50.545, -2.880, -5.0}}) {
        const Foot f = ComputeFoot(Element::Clothoid, 100, 0, 0, 0, 0, c.X, c.Y);
        ASSERT_TRUE(f.found);
        EXPECT_NEAR(f.TD, 50, 5e-4);
        EXPECT_NEAR(f.W, c.W, 5e-4);
        EXPECT_NEAR(f.X, 49.922, 5e-4);
        EXPECT_NEAR(f.Y, 2.081, 5e-4);
        EXPECT_NEAR(f.T, 7.1620, 2e-4);  // the points are given to the millimetre
    }
}

TEST(PerpendicularFoot, LeavingClothoidGivesChainagesBelowTheKa)
{
    // A right-turning curve left through its KA at (0, 0) heading north: entered with -A.
    // The clothoid point 30 m before the KA, and a point 4 m right of it.
    const auto p = ComputePoint(Element::Clothoid, -100, 500, 0, 0, 0, 470);
    const double right = (p.T + 90) / 57.2957795130823;
    const Foot f = ComputeFoot(Element::Clothoid, -100, 500, 0, 0, 0, p.X + 4 * std::cos(right),
                               p.Y + 4 * std::sin(right));
    ASSERT_TRUE(f.found);
    EXPECT_NEAR(f.TD, 470, 1e-6);
    EXPECT_NEAR(f.W, 4, 1e-6);
}

TEST(PerpendicularFoot, AProjectionThatDoesNotSettleGivesUp)
{
    // Inside a tight clothoid the projection runs round and away.
    const Foot f = ComputeFoot(Element::Clothoid, 5, 0, 0, 0, 0, 10, 10);
    EXPECT_FALSE(f.found);
}

TEST(PerpendicularFoot, SideOfLineKeepsTheSideStraightAheadOrBehind)
{
    EXPECT_EQ(SideOfLine(30, 45, 1), 2);
    EXPECT_EQ(SideOfLine(30, 10, 2), 1);
    EXPECT_EQ(SideOfLine(350, 10, 1), 2);
    EXPECT_EQ(SideOfLine(30, 210, 1), 1);
    EXPECT_EQ(SideOfLine(30, 210, 2), 2);
    EXPECT_EQ(SideOfLine(30, 30, 1), 2);  // straight ahead counts as right
}

TEST(PointAtChainage, StraightAheadAndBehind)
{
    const auto ahead = ComputePoint(Element::Straight, 0, 200, 1000, 2000, 30.0000, 250);
    EXPECT_EQ(zv::text::trimmed(LengthText(ahead.L, 3)), "50.000");
    EXPECT_EQ(zv::text::trimmed(LengthText(ahead.X, 3)), "1 043.301");
    EXPECT_EQ(zv::text::trimmed(LengthText(ahead.Y, 3)), "2 025.000");
    EXPECT_EQ(AngleText(ahead.T, 3), "  30° 0′ 0.000″");
    const auto behind = ComputePoint(Element::Straight, 0, 200, 1000, 2000, 30.0000, 150);
    EXPECT_NEAR(behind.L, -50, 1e-12);
    EXPECT_NEAR(behind.X, 1000 - 43.30127, 1e-5);
    EXPECT_NEAR(behind.Y, 1975, 1e-9);
}

TEST(PointAtChainage, ArcFromTheBcOrTheEc)
{
    struct Case {
        double R, TD0, X, Y;
        const char* T;
    };
    for (const Case c : {Case{100, 0, 47.943, 12.242, "  28°38′52.403″"},
                         Case{100, 100, -47.943, 12.242, " 331°21′ 7.597″"},
                         Case{-100, 0, 47.943, -12.242, " 331°21′ 7.597″"}}) {
        const auto p = ComputePoint(Element::Arc, c.R, c.TD0, 0, 0, 0, 50);
        EXPECT_NEAR(p.L, 50 - c.TD0, 1e-12);
        EXPECT_NEAR(p.X, c.X, 5e-4);
        EXPECT_NEAR(p.Y, c.Y, 5e-4);
        EXPECT_EQ(AngleText(p.T, 3), c.T);
    }
}

TEST(PointAtChainage, ClothoidEnteringAndLeaving)
{
    const auto in = ComputePoint(Element::Clothoid, 100, 0, 0, 0, 0, 50);
    EXPECT_EQ(zv::text::trimmed(LengthText(in.X, 3)), "49.922");
    EXPECT_EQ(zv::text::trimmed(LengthText(in.Y, 3)), "2.081");
    EXPECT_EQ(AngleText(in.T, 3), "   7° 9′43.101″");
    EXPECT_EQ(zv::text::trimmed(LengthText(in.R, 3)), "200.000");
    // The same clothoid taken from the KA where it leaves a right-turning curve.
    const auto out = ComputePoint(Element::Clothoid, -100, 100, 0, 0, 0, 50);
    EXPECT_EQ(zv::text::trimmed(LengthText(out.L, 3)), "-50.000");
    EXPECT_EQ(zv::text::trimmed(LengthText(out.X, 3)), "-49.922");
    EXPECT_EQ(zv::text::trimmed(LengthText(out.Y, 3)), "2.081");
    EXPECT_EQ(AngleText(out.T, 3), " 352°50′16.899″");
    EXPECT_EQ(zv::text::trimmed(LengthText(out.R, 3)), "-200.000");
}

TEST(PointAtChainage, ClothoidAtItsKaHasNoRadius)
{
    try {
        ComputePoint(Element::Clothoid, 100, 20, 0, 0, 0, 20);
        FAIL() << "no fault";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::DivisionByZero);
    }
}

TEST(PointAtChainage, FootOfAComputedPointComesBackToItsChainage)
{
    // The two calculators agree on every element kind.
    struct Case {
        Element kind;
        double size;
    };
    for (const Case c : {Case{Element::Straight, 0}, Case{Element::Arc, 80}, Case{Element::Arc, -80},
                         Case{Element::Clothoid, 120}, Case{Element::Clothoid, -120}}) {
        const auto p = ComputePoint(c.kind, c.size, 300, 100, 200, 123.2030, 345.5);
        const Foot f = ComputeFoot(c.kind, c.size, 300, 100, 200, 123.2030, p.X, p.Y);
        ASSERT_TRUE(f.found);
        EXPECT_NEAR(f.TD, 345.5, 1e-6);
        EXPECT_NEAR(f.T, p.T, 1e-7);
        EXPECT_NEAR(f.W, 0, 1e-6);
    }
}

TEST(VerticalCurve, CrestTableAndRadius)
{
    const bas_RoadprofilePlan::Curve crest{2, -3, 100, 50, 60};
    EXPECT_DOUBLE_EQ(bas_RoadprofilePlan::VerticalRadius(2, -3, 60), 1200);
    struct Row {
        double TD;
        bool onCurve;
        const char *G, *y, *FH;
    };
    for (const Row r : {Row{70, true, "  49.400", "   0.000", "  49.400"}, Row{90, true, "  49.800", "   0.167", "  49.633"},
                        Row{100, true, "  50.000", "   0.375", "  49.625"}, Row{110, true, "  49.700", "   0.167", "  49.533"},
                        Row{130, true, "  49.100", "   0.000", "  49.100"}, Row{140, false, "  48.800", "   0.000", "  48.800"}}) {
        const auto h = bas_RoadprofilePlan::ComputePlanHeight(crest, r.TD);
        EXPECT_EQ(h.onCurve, r.onCurve) << r.TD;
        EXPECT_EQ(bas_RoadprofilePlan::HeightText(h.G), r.G) << r.TD;
        EXPECT_EQ(bas_RoadprofilePlan::HeightText(std::abs(h.y)), r.y) << r.TD;
        EXPECT_EQ(bas_RoadprofilePlan::HeightText(h.FH), r.FH) << r.TD;
    }
}

TEST(VerticalCurve, SagRaisesAndZeroLengthKeepsToTheGrade)
{
    const auto sag = bas_RoadprofilePlan::ComputePlanHeight({-2, 3, 100, 50, 60}, 100);
    EXPECT_EQ(bas_RoadprofilePlan::HeightText(sag.G), "  50.000");
    EXPECT_NEAR(sag.y, -0.375, 1e-12);
    EXPECT_EQ(bas_RoadprofilePlan::HeightText(sag.FH), "  50.375");
    const auto ip = bas_RoadprofilePlan::ComputePlanHeight({2, -3, 100, 50, 0}, 100);
    EXPECT_TRUE(ip.onCurve);
    EXPECT_EQ(ip.FH, 50);
    const auto off = bas_RoadprofilePlan::ComputePlanHeight({2, -3, 100, 50, 0}, 99);
    EXPECT_FALSE(off.onCurve);
    EXPECT_DOUBLE_EQ(off.FH, 49.98);
}

TEST(VerticalCurve, RadiusOfEqualGradesIsAFault)
{
    EXPECT_NEAR(bas_RoadprofilePlan::VerticalRadius(2.5, -1.3, 80), 8000 / 3.8, 1e-9);
    EXPECT_THROW(bas_RoadprofilePlan::VerticalRadius(1.5, 1.5, 80), zv::text::RuntimeError);
    // Equal grades still give heights: no correction.
    EXPECT_EQ(bas_RoadprofilePlan::ComputePlanHeight({1.5, 1.5, 100, 50, 60}, 110).y, 0);
}

}  // namespace
}  // namespace zv::zorvatrine::route
