// The line intersections of the preparation program, on their own.
#include "LineIntersections.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::prepcalc {
namespace {

namespace LI = LineIntersections;
using calc::PlanePoint;

struct Case {
    std::string name;
    std::function<PlanePoint()> construct;
    bool meets;
    PlanePoint expected;
};

TEST(LineIntersectionsTest, ConstructionsMeetWhereTheGeometrySaysOrReportNoIntersection)
{
    const PlanePoint o{0, 0}, e{100, 0}, ne{100, 100};
    const std::vector<Case> cases = {
        {"two directions: X = 100 and Y = 50", [] { return LI::twoPointsTwoDirections({100, 0}, 90, {0, 50}, 0); },
         true, {100, 50}},
        {"two directions 30 and 210 are parallel",
         [] { return LI::twoPointsTwoDirections({10, 10}, 30, {50, 80}, 210); }, false, {}},
        {"two directions 45 and 135 from (0,0) and (0,200)",
         [] { return LI::twoPointsTwoDirections({0, 0}, 45, {0, 200}, 135); }, true, {100, 100}},
        {"one direction: line 1-2 taken at point 2",
         [] { return LI::threePointsOneDirection({0, 0}, {100, 0}, {50, 50}, 90); }, true, {50, 0}},
        {"one direction: coincident points 1 and 2 give a line north through point 2",
         [] { return LI::threePointsOneDirection({20, 30}, {20, 30}, {55, 0}, 90); }, true, {55, 30}},
        {"perpendicular foot", [] { return LI::perpendicularFoot({10, 10}, {110, 110}, {110, 10}); }, true, {60, 60}},
        {"perpendicular foot of a point on the line is the point",
         [] { return LI::perpendicularFoot({10, 10}, {110, 110}, {40, 40}); }, true, {40, 40}},
        {"parallel offsets 5 and 5 at a right-angled corner",
         [&] { return LI::parallelOffsets(o, 5, e, ne, 5); }, true, {95, 5}},
        {"parallel offsets -5 and -5 lie to the left", [&] { return LI::parallelOffsets(o, -5, e, ne, -5); }, true,
         {105, -5}},
        {"parallel offsets 0 give point 2", [&] { return LI::parallelOffsets({3, 4}, 0, {50, 60}, {90, 7}, 0); }, true,
         {50, 60}},
        {"parallel offsets of three points on one line do not meet",
         [] { return LI::parallelOffsets({0, 0}, 5, {100, 100}, {200, 200}, 5); }, false, {}},
        {"four points", [] { return LI::fourPoints({0, 0}, {100, 100}, {0, 100}, {100, 0}); }, true, {50, 50}},
        {"four points with line 3-4 of constant X", [] { return LI::fourPoints({0, 0}, {10, 20}, {30, -7}, {30, 90}); },
         true, {30, 60}},
        {"four points on parallel lines", [] { return LI::fourPoints({0, 0}, {10, 10}, {0, 5}, {10, 15}); }, false, {}},
        {"four points with 3 and 4 the same point make no line",
         [] { return LI::fourPoints({0, 0}, {10, 10}, {30, -7}, {30, -7}); }, false, {}},
        {"a true intersection within 1e-6 of the origin counts as none",
         [] { return LI::fourPoints({-1, -1}, {1, 1}, {-1, 1}, {1, -1}); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanePoint p = c.construct();
        EXPECT_EQ(!LI::noIntersection(p), c.meets);
        if (c.meets) {
            EXPECT_NEAR(p.X, c.expected.X, 1e-9);
            EXPECT_NEAR(p.Y, c.expected.Y, 1e-9);
        }
    }
}

// Nearly parallel lines far from the origin. Line 1 runs from A (-35421.318, 21877.452)
// to B: B (-35310.774, 22004.119), 168 m on, or B (-26246.166, 32390.813), 14 km on (83
// times as far). Point C lies 0.3 of the way along, 5 m or 2 mm to the left (rounded to
// the mm); D = C + (B - A) turned by the tilt, rounded to the micrometre. The directions
// are that of A -> B (t1) and t1 plus the tilt (t2).
//   two directions: the line through A in t1 with the line through C in t2;
//   one direction:  the line through B and A (taken at B) with the line through C in t2;
//   four points:    A-B with C-D.
// The expected points are the exact intersections of these double values, worked once in
// python3: fractions.Fraction for the four points, decimal at 70 digits (sine and cosine
// by their series) for the directions; "none" where a coordinate is beyond 999 999 m.
TEST(LineIntersectionsTest, NearlyParallelLinesMeetExactlyOrOnlyBeyondThePointFile)
{
    const PlanePoint a{-35421.318, 21877.452};
    const PlanePoint shortEnd{-35310.774, 22004.119}, longEnd{-26246.166, 32390.813};
    struct Expected {
        bool meets;
        double X, Y;
    };
    struct Row {
        const char* name;
        bool longLine;
        PlanePoint c, d;
        double t1, t2;
        Expected fourPoints, twoDirections, oneDirection;
    };
    const Row rows[] = {
        {"short, 5 m apart, tilt 0", false, {-35391.922, 21918.740}, {-35281.378000, 22045.407000}, 48.888357738605535, 48.888357738605535, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 5 m apart, tilt 1e-12", false, {-35391.922, 21918.740}, {-35281.378000, 22045.407000}, 48.888357738605535, 48.888357738662833, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 5 m apart, tilt 1e-10", false, {-35391.922, 21918.740}, {-35281.378000, 22045.407000}, 48.888357738605535, 48.88835774433511, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 5 m apart, tilt 1e-8", false, {-35391.922, 21918.740}, {-35281.378001, 22045.407001}, 48.888357738605535, 48.88835831156333, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 5 m apart, tilt 0.01s", false, {-35391.922, 21918.740}, {-35281.378006, 22045.407005}, 48.888357738605535, 48.888360516383315, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 5 m apart, tilt 1e-6", false, {-35391.922, 21918.740}, {-35281.378127, 22045.407111}, 48.888357738605535, 48.888415034385048, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 5 m apart, tilt 1e-4", false, {-35391.922, 21918.740}, {-35281.390667, 22045.418054}, 48.888357738605535, 48.894087316556842, {true, -68266.013662, -15757.689351}, {true, -68265.941334, -15757.606473}, {true, -68265.941334, -15757.606473}},
        {"short, 0.002 m apart, tilt 0", false, {-35388.156, 21915.453}, {-35277.612000, 22042.120000}, 48.888357738605535, 48.888357738605535, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 0.002 m apart, tilt 1e-12", false, {-35388.156, 21915.453}, {-35277.612000, 22042.120000}, 48.888357738605535, 48.888357738662833, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 0.002 m apart, tilt 1e-10", false, {-35388.156, 21915.453}, {-35277.612000, 22042.120000}, 48.888357738605535, 48.88835774433511, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"short, 0.002 m apart, tilt 1e-8", false, {-35388.156, 21915.453}, {-35277.612001, 22042.120001}, 48.888357738605535, 48.88835831156333, {true, -152586.350698, -112376.267756}, {true, -133747.248035, -90789.455111}, {true, -133747.247791, -90789.454832}},
        {"short, 0.002 m apart, tilt 0.01s", false, {-35388.156, 21915.453}, {-35277.612006, 22042.120005}, 48.888357738605535, 48.888360516383315, {true, -56566.059398, -2351.280077}, {true, -55676.174143, -1331.603789}, {true, -55676.174133, -1331.603777}},
        {"short, 0.002 m apart, tilt 1e-6", false, {-35388.156, 21915.453}, {-35277.612127, 22042.120111}, 48.888357738605535, 48.888415034385048, {true, -36368.534300, 20792.082852}, {true, -36371.745804, 20788.402945}, {true, -36371.745804, 20788.402945}},
        {"short, 0.002 m apart, tilt 1e-4", false, {-35388.156, 21915.453}, {-35277.624667, 22042.131054}, 48.888357738605535, 48.894087316556842, {true, -35397.990804, 21904.181501}, {true, -35397.990782, 21904.181526}, {true, -35397.990782, 21904.181526}},
        {"14 km, 5 m apart, tilt 0", true, {-32672.540, 25034.748}, {-23497.388000, 35548.109000}, 48.888357738606494, 48.888357738606494, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 5 m apart, tilt 1e-12", true, {-32672.540, 25034.748}, {-23497.388000, 35548.109000}, 48.888357738606494, 48.888357738663792, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 5 m apart, tilt 1e-10", true, {-32672.540, 25034.748}, {-23497.388001, 35548.109001}, 48.888357738606494, 48.888357744336069, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 5 m apart, tilt 1e-8", true, {-32672.540, 25034.748}, {-23497.388105, 35548.109092}, 48.888357738606494, 48.888358311564289, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 5 m apart, tilt 0.01s", true, {-32672.540, 25034.748}, {-23497.388510, 35548.109445}, 48.888357738606494, 48.888360516384274, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 5 m apart, tilt 1e-6", true, {-32672.540, 25034.748}, {-23497.398513, 35548.118175}, 48.888357738606494, 48.888415034386007, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 5 m apart, tilt 1e-4", true, {-32672.540, 25034.748}, {-23498.439382, 35549.026463}, 48.888357738606494, 48.894087316557801, {true, -65547.669957, -12642.871341}, {true, -65547.676125, -12642.878408}, {true, -65547.676125, -12642.878408}},
        {"14 km, 0.002 m apart, tilt 0", true, {-32668.774, 25031.462}, {-23493.622000, 35544.823000}, 48.888357738606494, 48.888357738606494, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 0.002 m apart, tilt 1e-12", true, {-32668.774, 25031.462}, {-23493.622000, 35544.823000}, 48.888357738606494, 48.888357738663792, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 0.002 m apart, tilt 1e-10", true, {-32668.774, 25031.462}, {-23493.622001, 35544.823001}, 48.888357738606494, 48.888357744336069, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}},
        {"14 km, 0.002 m apart, tilt 1e-8", true, {-32668.774, 25031.462}, {-23493.622105, 35544.823092}, 48.888357738606494, 48.888358311564289, {true, -185362.779466, -149933.185389}, {true, -185431.406286, -150011.821528}, {true, -185431.405982, -150011.821180}},
        {"14 km, 0.002 m apart, tilt 0.01s", true, {-32668.774, 25031.462}, {-23493.622510, 35544.823445}, 48.888357738606494, 48.888360516384274, {true, -64162.489624, -11055.660481}, {true, -64178.327325, -11073.808133}, {true, -64178.327313, -11073.808120}},
        {"14 km, 0.002 m apart, tilt 1e-6", true, {-32668.774, 25031.462}, {-23493.632513, 35544.832175}, 48.888357738606494, 48.888415034386007, {true, -34196.439308, 23280.980995}, {true, -34196.398590, 23281.027653}, {true, -34196.398590, 23281.027653}},
        {"14 km, 0.002 m apart, tilt 1e-4", true, {-32668.774, 25031.462}, {-23494.673382, 35545.740463}, 48.888357738606494, 48.894087316557801, {true, -32684.048510, 25013.956148}, {true, -32684.048513, 25013.956144}, {true, -32684.048513, 25013.956144}},
    };
    auto check = [](const char* kind, const PlanePoint& p, const Expected& e) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(!LI::noIntersection(p), e.meets) << p.X << ", " << p.Y;
        if (!e.meets)
            return;
        // Within half a millimetre: the point prints as the exact one does.
        EXPECT_NEAR(p.X, e.X, 0.0005);
        EXPECT_NEAR(p.Y, e.Y, 0.0005);
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const PlanePoint& b = r.longLine ? longEnd : shortEnd;
        check("four points", LI::fourPoints(a, b, r.c, r.d), r.fourPoints);
        check("two directions", LI::twoPointsTwoDirections(a, r.t1, r.c, r.t2), r.twoDirections);
        check("one direction", LI::threePointsOneDirection(a, b, r.c, r.t2), r.oneDirection);
    }
    // A line parallel to A-B but for 1 um in X of its second point: the box of an
    // overflow once, now no intersection (it lies some 1e9 m away).
    EXPECT_TRUE(LI::noIntersection(LI::fourPoints(a, shortEnd, {-35502.906, 22105.663}, {-35392.361999, 22232.33})));
}

// The offset lines and the perpendicular foot keep their digits as the other kinds do. A
// chain A, B, P3 far from the origin bent by 1e-6 rad at B: offsets alike meet beside B,
// offsets 1 mm or 1 m apart meet 1 km or 780 km on, 2 m apart only beyond the point
// file. The foot of a point off a 14 km line lies on it to the micrometre. Exact values
// worked once in python3 (fractions; decimal at 70 digits for the offsets' square roots).
TEST(LineIntersectionsTest, OffsetsAndFeetFarFromTheOriginStayExact)
{
    const PlanePoint a{-35421.318, 21877.452}, b{-35310.774, 22004.119}, p3{-35200.229873, 22130.785889};
    const struct {
        double w1, w2;
        bool meets;
        double X, Y;
    } offsets[] = {{5, 5, true, -35314.541147, 22007.406644},
                   {5, 5.001, true, -34659.159669, 22758.376445},
                   {5, 6, true, 620066.937049, 772977.207797},
                   {5, 7, false, 0, 0}};
    for (const auto& o : offsets) {
        SCOPED_TRACE(o.w2);
        const PlanePoint p = LI::parallelOffsets(a, o.w1, b, p3, o.w2);
        ASSERT_EQ(!LI::noIntersection(p), o.meets);
        if (!o.meets)
            continue;
        EXPECT_NEAR(p.X, o.X, 0.0005);
        EXPECT_NEAR(p.Y, o.Y, 0.0005);
    }
    const PlanePoint foot = LI::perpendicularFoot(a, {-26246.166, 32390.813}, {-30000, 28000});
    EXPECT_NEAR(foot.X, -30044.327015953, 1e-6);
    EXPECT_NEAR(foot.Y, 28038.684784921, 1e-6);
}

TEST(LineIntersectionsTest, NoIntersectionIsTheSumOfBothMagnitudesBelowOneMicrometre)
{
    EXPECT_TRUE(LI::noIntersection({0.0000004, -0.0000005}));
    EXPECT_TRUE(LI::noIntersection({0, 0}));
    EXPECT_FALSE(LI::noIntersection({0.0000006, -0.0000005}));
    EXPECT_FALSE(LI::noIntersection({-0.000001, 0}));
}

}  // namespace
}  // namespace zv::prepcalc
