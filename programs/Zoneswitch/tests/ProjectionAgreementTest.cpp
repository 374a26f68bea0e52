// The projections of the conversions agree with an independent transverse Mercator
// (GeographicLib's series on GRS80) in every plane rectangular system: forward,
// inverse, and the carrying of points from one system to another.
#include "bas_Zoneswitch_keisan.h"
#include "calc/sub_Genten.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_XY_BL.h"

#include <GeographicLib/TransverseMercator.hpp>
#include <gtest/gtest.h>

namespace zv::zoneswitch {
namespace {

const GeographicLib::TransverseMercator& grs80()
{
    static const GeographicLib::TransverseMercator tm(6378137.0, 1 / 298.257222101, 0.9999);
    return tm;
}

// X (north of the system's origin) and Y (east) of a point by the reference.
struct Reference {
    double X, Y, gamma, k;
};
Reference reference(int system, double B, double L)
{
    const auto o = calc::sub_Genten::Genten(system);
    double x0, y0, g, k, x, y;
    grs80().Forward(o.lambda0, o.phi0, o.lambda0, x0, y0, g, k);
    grs80().Forward(o.lambda0, B, L, x, y, g, k);
    // The reference gives the bearing of grid north; the plane systems count the
    // convergence the other way (negative east of the central meridian).
    return {y - y0, x, -g, k};
}

// Measured over these points: X and Y within 0.02 um of the reference, the convergence
// within 2e-10 degrees, the way back within 1e-13 degrees; a point carried into the
// neighbouring system (up to some 3 degrees from its meridian) within 40 um. The bounds
// keep a margin of ten times or more.
TEST(ProjectionAgreement, EveryPlaneSystemToTheMicrometre)
{
    const double offsets[][2] = {{0, 0}, {-0.6, -0.9}, {0.3, 0.4}, {0.7, 1.1}, {-0.2, 0.8}};
    const int neighbour[20] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 12, 13, 16, 15, 2, 6, 19};
    for (int system = 1; system <= 19; ++system) {
        const auto o = calc::sub_Genten::Genten(system);
        for (const auto& d : offsets) {
            SCOPED_TRACE("system " + std::to_string(system) + " offset " + std::to_string(d[0]) + "/" +
                         std::to_string(d[1]));
            const double B = o.phi0 + d[0], L = o.lambda0 + d[1];
            const Reference r = reference(system, B, L);
            const auto p = calc::sub_Latlonplane::Latlonplane(system, B, L);
            EXPECT_NEAR(p.X, r.X, 1e-6);
            EXPECT_NEAR(p.Y, r.Y, 1e-6);
            EXPECT_NEAR(p.gamma, r.gamma, 1e-9);
            EXPECT_NEAR(p.m, r.k, 1e-9);
            const auto back = calc::sub_XY_BL::XY_BL(system, r.X, r.Y);
            // 1e-11 degrees is about a micrometre on the ground.
            EXPECT_NEAR(back.B, B, 1e-11);
            EXPECT_NEAR(back.L, L, 1e-11);
            // Carried into a neighbouring system (or one on the same meridian, for the
            // islands) and compared with the reference there.
            const int next = neighbour[system];
            const Reference there = reference(next, B, L);
            const auto carried = bas_Zoneswitch_keisan::ConvertPoint(system, next, r.X, r.Y);
            EXPECT_NEAR(carried.X, there.X, 4e-4);
            EXPECT_NEAR(carried.Y, there.Y, 4e-4);
        }
    }
}

TEST(ProjectionAgreement, SameSystemReturnsTheInputToThreeDecimals)
{
    for (int system = 1; system <= 19; ++system)
        for (const auto& xy : {std::pair{0.0, 0.0}, {-12345.678, 23456.789}, {98765.432, -87654.321}}) {
            const auto p = bas_Zoneswitch_keisan::ConvertPoint(system, system, xy.first, xy.second);
            EXPECT_NEAR(p.X, xy.first, 0.0005) << system;
            EXPECT_NEAR(p.Y, xy.second, 0.0005) << system;
        }
}

}  // namespace
}  // namespace zv::zoneswitch
