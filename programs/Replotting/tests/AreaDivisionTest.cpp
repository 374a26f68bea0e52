// The area divisions against the worked polygon and triangle of a layout, and the input
// they must refuse.
#include "AreaDivision.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace zv::replotting::area_division {
namespace {

constexpr double kTol = 0.0000005;   // the sixth decimal the windows show

const std::vector<PlanePoint> kPolygon{{100, 90}, {110, 5}, {50, -10}, {0, 0}, {-5, 100}};

void expectPoint(const PlanePoint& p, double X, double Y, const char* what)
{
    EXPECT_NEAR(p.X, X, kTol) << what;
    EXPECT_NEAR(p.Y, Y, kTol) << what;
}

TEST(AreaDivisionTest, PolygonAreaAnyOrder)
{
    EXPECT_DOUBLE_EQ(polygonArea(kPolygon), 10600);
    EXPECT_DOUBLE_EQ(polygonArea({kPolygon[4], kPolygon[3], kPolygon[2], kPolygon[1], kPolygon[0]}), 10600);
    EXPECT_DOUBLE_EQ(polygonArea({kPolygon[0], kPolygon[1], kPolygon[3], kPolygon[4]}), 9925);
}

struct PolygonCase {
    PolygonMode mode;
    double area, angle;
    PlanePoint q1, q2;
};

TEST(AreaDivisionTest, EachModeCutsOffTheTypedArea)
{
    const PolygonCase cases[] = {
        {PolygonMode::FixedDirection, 5000, 5, {105.079506, 46.824198}, {-1.873352, 37.467035}},
        {PolygonMode::PerpendicularToSide, 5000, 0, {105.313834, 44.832411}, {-1.973402, 39.468049}},
        {PolygonMode::ParallelToSide, 5000, 10, {104.531148, 51.485246}, {-1.638236, 32.764719}},
        {PolygonMode::ThroughFixedPoint, 10000, 0, {100, 90}, {-4.425837, 88.516746}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto d = dividePolygon(kPolygon, c.mode, c.area, c.angle);
        ASSERT_FALSE(d.refusal.has_value());
        if (c.mode != PolygonMode::ThroughFixedPoint) expectPoint(d.q1, c.q1.X, c.q1.Y, "Q1");
        expectPoint(d.q2, c.q2.X, c.q2.Y, "Q2");
        const PlanePoint start = c.mode == PolygonMode::ThroughFixedPoint ? kPolygon[0] : d.q1;
        EXPECT_NEAR(polygonArea({start, kPolygon[1], kPolygon[2], kPolygon[3], d.q2}), c.area, 1e-6);
    }
}

TEST(AreaDivisionTest, PolygonRefusesWhatItCannotCut)
{
    struct Refused {
        PolygonMode mode;
        double area, angle;
    };
    const Refused cases[] = {
        {PolygonMode::FixedDirection, 11000, 5},    // more than the polygon holds
        {PolygonMode::FixedDirection, 5000, 185},   // the line points the wrong way: ends far off the sides
        {PolygonMode::FixedDirection, 300, 5},      // less than the part beyond the chord: Q1 before P2
        {PolygonMode::ThroughFixedPoint, 11000, 0},
        {PolygonMode::ThroughFixedPoint, 200, 0},   // Q2 before Pn-1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        const auto d = dividePolygon(kPolygon, c.mode, c.area, c.angle);
        ASSERT_TRUE(d.refusal.has_value());
        EXPECT_EQ(*d.refusal, "指定された多角形の範囲内に値が見つかりません。\n\n計算を中止します。");
    }
    // Coincident corners break the construction: the common error box.
    EXPECT_THROW(dividePolygon({{0, 0}, {0, 0}, {50, -10}, {0, 100}}, PolygonMode::FixedDirection, 10, 5),
                 text::RuntimeError);
}

// The division found independently: the parcel clipped by the half-plane on the side of
// P2 of a line of the given direction, its offset found by bisection on the clipped area,
// in long double; Q1 and Q2 where that line meets P1-P2 and Pn-1-Pn.
struct ExactDivision {
    long double q1x, q1y, q2x, q2y;
};
ExactDivision exactDivision(const std::vector<PlanePoint>& corners, double thetaDegrees, long double area)
{
    using LD = long double;
    const LD pi = 3.141592653589793238462643383279502884L;
    const LD nx = -std::sin(thetaDegrees * pi / 180), ny = std::cos(thetaDegrees * pi / 180);
    const PlanePoint& p2 = corners[1];
    auto f = [&](LD x, LD y) { return (x - p2.X) * nx + (y - p2.Y) * ny; };
    const LD sigma = f(corners[0].X, corners[0].Y) > 0 ? 1 : -1;   // P1 lies beyond the line
    auto clippedArea = [&](LD u) {
        std::vector<std::pair<LD, LD>> out;
        const size_t n = corners.size();
        for (size_t i = 0; i < n; ++i) {
            const LD ax = corners[i].X, ay = corners[i].Y;
            const LD bx = corners[(i + 1) % n].X, by = corners[(i + 1) % n].Y;
            const LD fa = sigma * f(ax, ay) - u, fb = sigma * f(bx, by) - u;
            if (fa <= 0)
                out.push_back({ax, ay});
            if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
                const LD t = fa / (fa - fb);
                out.push_back({ax + t * (bx - ax), ay + t * (by - ay)});
            }
        }
        LD sum = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const auto& a = out[i];
            const auto& b = out[(i + 1) % out.size()];
            sum += (a.first - p2.X) * (b.second - p2.Y) - (a.second - p2.Y) * (b.first - p2.X);
        }
        return std::fabs(sum) / 2;
    };
    LD lo = 1e30L, hi = -1e30L;
    for (const auto& c : corners) {
        lo = std::min(lo, sigma * f(c.X, c.Y));
        hi = std::max(hi, sigma * f(c.X, c.Y));
    }
    for (int i = 0; i < 200; ++i) {
        const LD mid = (lo + hi) / 2;
        (clippedArea(mid) < area ? lo : hi) = mid;
    }
    const LD u = (lo + hi) / 2;
    auto meet = [&](const PlanePoint& a, const PlanePoint& b, LD& x, LD& y) {
        const LD fa = sigma * f(a.X, a.Y) - u, fb = sigma * f(b.X, b.Y) - u;
        const LD t = fa / (fa - fb);
        x = a.X + t * (b.X - a.X);
        y = a.Y + t * (b.Y - a.Y);
    };
    ExactDivision d{};
    meet(corners[1], corners[0], d.q1x, d.q1y);
    meet(corners[corners.size() - 2], corners.back(), d.q2x, d.q2y);
    return d;
}

long double pieceArea(const std::vector<PlanePoint>& corners, const PlanePoint& q1, const PlanePoint& q2)
{
    std::vector<PlanePoint> part{q1};
    part.insert(part.end(), corners.begin() + 1, corners.end() - 1);
    part.push_back(q2);
    long double sum = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        const auto& a = part[i];
        const auto& b = part[(i + 1) % part.size()];
        sum += (static_cast<long double>(a.X) - q1.X) * (static_cast<long double>(b.Y) - q1.Y) -
               (static_cast<long double>(a.Y) - q1.Y) * (static_cast<long double>(b.X) - q1.X);
    }
    return std::fabs(sum) / 2;
}

// A 100 x 60 m block far from the origin whose sides P1-P2 and P4-P5 are parallel, or
// tilted by a few micrometres to a centimetre: every mode divides it to the area asked,
// its points where the independent construction puts them.
TEST(AreaDivisionTest, NearlyParallelSidesDivideToTheAreaAsked)
{
    const double dx = -36512.347, dy = -8123.651;
    struct Mode {
        PolygonMode mode;
        double area, angle;   // angle: the typed direction (modes 120 and 122)
    };
    const Mode modes[] = {
        {PolygonMode::FixedDirection, 2000, 1.5},
        {PolygonMode::FixedDirection, 4100, 358},
        {PolygonMode::PerpendicularToSide, 2000, 0},
        {PolygonMode::PerpendicularToSide, 5500, 0},
        {PolygonMode::ParallelToSide, 2000, 180},
        {PolygonMode::ParallelToSide, 3000, 2},
    };
    for (const double tilt : {0.0, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, -1e-3}) {
        const std::vector<PlanePoint> block{
            {100 + dx, 60 + dy}, {100 + dx, dy}, {50 + dx, -0.5 + dy}, {dx, dy}, {tilt + dx, 60 + dy}};
        for (const auto& m : modes) {
            SCOPED_TRACE("tilt " + std::to_string(tilt) + " mode " + std::to_string(static_cast<int>(m.mode)) +
                         " area " + std::to_string(m.area));
            const auto d = dividePolygon(block, m.mode, m.area, m.angle);
            ASSERT_FALSE(d.refusal.has_value());
            double theta = m.angle;
            if (m.mode == PolygonMode::PerpendicularToSide)
                theta = std::atan2(60.0, tilt) * 180 / M_PI - 90;   // side P4 -> P5, turned back by 90
            const ExactDivision exact = exactDivision(block, theta, m.area);
            EXPECT_NEAR(d.q1.X, static_cast<double>(exact.q1x), 1e-6);
            EXPECT_NEAR(d.q1.Y, static_cast<double>(exact.q1y), 1e-6);
            EXPECT_NEAR(d.q2.X, static_cast<double>(exact.q2x), 1e-6);
            EXPECT_NEAR(d.q2.Y, static_cast<double>(exact.q2y), 1e-6);
            EXPECT_NEAR(static_cast<double>(pieceArea(block, d.q1, d.q2)), m.area, 1e-4);
        }
    }
}

// A block with a notch reaching in from side P2-P3 .. P6-P7: the closed form on the
// four corners puts the line through the notch, which cuts the block into three; a
// line above the notch divides it.
const std::vector<PlanePoint> kNotched{{100, 60}, {100, 0}, {40, 0}, {40, 50}, {30, 50}, {30, 0}, {0, 0}, {-20, 60}};

TEST(AreaDivisionTest, ALineThroughAnotherSideIsRefused)
{
    ASSERT_DOUBLE_EQ(polygonArea(kNotched), 6100);
    for (const auto mode : {PolygonMode::FixedDirection, PolygonMode::PerpendicularToSide, PolygonMode::ParallelToSide}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto through = dividePolygon(kNotched, mode, 2000, 0);
        ASSERT_TRUE(through.refusal.has_value());
        EXPECT_EQ(*through.refusal, OutOfRangeText);
    }
    for (const auto mode : {PolygonMode::FixedDirection, PolygonMode::ParallelToSide}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto above = dividePolygon(kNotched, mode, 6000, 0);
        ASSERT_FALSE(above.refusal.has_value());
        const ExactDivision exact = exactDivision(kNotched, 0, 6000);
        expectPoint(above.q1, static_cast<double>(exact.q1x), static_cast<double>(exact.q1y), "Q1");
        expectPoint(above.q2, static_cast<double>(exact.q2x), static_cast<double>(exact.q2y), "Q2");
        EXPECT_NEAR(static_cast<double>(pieceArea(kNotched, above.q1, above.q2)), 6000, 1e-4);
    }
}

// A block with a spike cut in from its side X = 0 (P4, P5, P6), far from the origin: the
// line from P1 to Q2 on P6-P7 crosses the spike for Q2 below (0, 66.667) and passes above
// it beyond. The signed area of P1 .. P6, Q2 is 6300 + 50 y (worked with fractions), so
// 6800 and 7300 sum to the area asked only as signed parts (6800: 233.333 + 2466.667 +
// 6600 to either side of the spike); 7800 and 8300 leave the spike on the side of P2.
TEST(AreaDivisionTest, TheLineThroughTheFixedPointMustNotCrossAnotherSide)
{
    const double dx = -36512.347, dy = -8123.651;
    const std::vector<PlanePoint> block{{100 + dx, 100 + dy}, {100 + dx, dy}, {dx, dy},          {dx, 20 + dy},
                                        {70 + dx, 90 + dy},   {dx, 40 + dy},  {dx, 100 + dy}};
    ASSERT_NEAR(polygonArea(block), 9300, 1e-6);
    const struct {
        double area;
        bool divides;
        double q2y;   // Q2 = (0, q2y) before the shift
    } cases[] = {{6800, false, 50}, {7300, false, 60}, {7800, true, 70}, {8300, true, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        const auto d = dividePolygon(block, PolygonMode::ThroughFixedPoint, c.area, 0);
        if (!c.divides) {
            ASSERT_TRUE(d.refusal.has_value());
            EXPECT_EQ(*d.refusal, OutOfRangeText);
            continue;
        }
        ASSERT_FALSE(d.refusal.has_value());
        expectPoint(d.q2, dx, c.q2y + dy, "Q2");
        EXPECT_NEAR(static_cast<double>(pieceArea(block, block[0], d.q2)), c.area, 1e-4);
    }
}

TEST(AreaDivisionTest, ANegativeOrZeroAreaIsRefused)
{
    // The notched block holds less than its four corners: there the closed form takes a
    // small negative area for a piece of the quadrilateral and offers points.
    for (const double area : {-650.13, -100.0, 0.0, -1e-9}) {
        for (const auto mode : {PolygonMode::FixedDirection, PolygonMode::PerpendicularToSide,
                                PolygonMode::ParallelToSide, PolygonMode::ThroughFixedPoint}) {
            SCOPED_TRACE(std::to_string(area) + " mode " + std::to_string(static_cast<int>(mode)));
            const auto d = dividePolygon(area == -100.0 ? kNotched : kPolygon, mode, area, 0);
            ASSERT_TRUE(d.refusal.has_value());
            EXPECT_EQ(*d.refusal, OutOfRangeText);
        }
    }
}

TEST(AreaDivisionTest, TrianglePartsIntoThreeAreas)
{
    struct Case {
        double s1, s2;
        int rounds;
        std::array<PlanePoint, 4> points;
    };
    const Case cases[] = {
        {2000, 2000, 5, {{{49.657796, 24.828898}, {0, 58.345679}, {51.045255, 84.268322}, {32.899405, 58.345679}}}},
        {1000, 3000, 6, {{{38.540655, 19.270327}, {0, 37.811818}, {58.256132, 79.220708}, {29.269909, 37.811818}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s1);
        const auto d = divideTriangle({100, 50}, {0, 0}, {0, 120}, c.s1, c.s2);
        ASSERT_FALSE(d.refusal.has_value());
        EXPECT_EQ(d.rounds, c.rounds);
        for (int i = 0; i < 4; ++i) expectPoint(d.points[i], c.points[i].X, c.points[i].Y, "point");
        const auto& q = d.points;
        EXPECT_NEAR(polygonArea({{0, 0}, q[1], q[3], q[0]}), c.s1, 0.0001);
        EXPECT_NEAR(polygonArea({q[1], {0, 120}, q[2], q[3]}), c.s2, 0.0001);
    }
    const auto d = divideTriangle({100, 50}, {0, 0}, {0, 120}, 2000, 2000);
    ASSERT_EQ(d.lines.size(), 5u);
    EXPECT_EQ(d.lines[0], "三角形の３分割座標");
    EXPECT_EQ(d.lines[1], "   1      49.657796      24.828898");
    EXPECT_EQ(d.lines[2], "   2       0.000000      58.345679");
}

TEST(AreaDivisionTest, TriangleRefusesAreasItCannotPart)
{
    // Small areas put the inner point outside the triangle.
    const auto small = divideTriangle({100, 50}, {0, 0}, {0, 120}, 500, 500);
    ASSERT_TRUE(small.refusal.has_value());
    EXPECT_EQ(*small.refusal, OutOfRangeText);
    EXPECT_TRUE(small.lines.empty());
    // Areas filling the triangle, or the triangle picked clockwise: no real solution.
    EXPECT_THROW(divideTriangle({100, 50}, {0, 0}, {0, 120}, 3000, 3000), text::RuntimeError);
    EXPECT_THROW(divideTriangle({100, 50}, {0, 120}, {0, 0}, 2000, 2000), text::RuntimeError);
    // An obtuse angle at P3 over a narrow angle at P2: the rounds swing without settling.
    const auto endless = divideTriangle({40, 130}, {0, 0}, {0, 120}, 240, 240);
    ASSERT_TRUE(endless.refusal.has_value());
    EXPECT_EQ(*endless.refusal, NoConvergenceText);
    EXPECT_GT(endless.rounds, TriangleRoundLimit);
    // A right angle at P2.
    EXPECT_THROW(divideTriangle({100, 0}, {0, 0}, {0, 120}, 1000, 1000), text::RuntimeError);
}


// The line from P1 to a point Q of side Pn-1-Pn worked out independently, in long double:
// the part P1, P2 .. Pn-1, Q is affine in Q's place t (0 at Pn-1, 1 at Pn), so two
// shoelace sums give t; the line then lies inside the block when it meets no other side
// inside both (each meeting solved by Cramer's rule) and its midpoint has a winding
// number of one. `clear` is false where the case lies within a hair of a boundary of
// these tests (Q at a corner, the line through a corner), where either answer is sound.
struct FixedPointReference {
    bool divides = false;
    bool clear = true;
    long double qx = 0, qy = 0;
};
FixedPointReference fixedPointReference(const std::vector<PlanePoint>& corners, long double area)
{
    using LD = long double;
    const size_t n = corners.size();
    const LD ox = corners[0].X, oy = corners[0].Y;
    auto shoelace = [&](const std::vector<std::pair<LD, LD>>& ring) {
        LD sum = 0;
        for (size_t i = 0; i < ring.size(); ++i) {
            const auto& a = ring[i];
            const auto& b = ring[(i + 1) % ring.size()];
            sum += (a.first - ox) * (b.second - oy) - (b.first - ox) * (a.second - oy);
        }
        return sum / 2;
    };
    std::vector<std::pair<LD, LD>> block;
    for (const auto& c : corners) block.push_back({c.X, c.Y});
    const LD sense = shoelace(block) < 0 ? -1 : 1;
    // Q in Pn-1 leaves the part P1 .. Pn-1; Q in Pn the whole block.
    const LD at0 = sense * shoelace({block.begin(), block.end() - 1});
    const LD at1 = sense * shoelace(block);
    FixedPointReference r;
    const LD t = (area - at0) / (at1 - at0);
    const LD hair = 1e-7L;
    if (std::fabs(t) < hair || std::fabs(t - 1) < hair) r.clear = false;
    if (t < 0 || t > 1) return r;
    const auto& pm = block[n - 2];
    const auto& pn = block[n - 1];
    r.qx = pm.first + t * (pn.first - pm.first);
    r.qy = pm.second + t * (pn.second - pm.second);
    const LD dx = r.qx - ox, dy = r.qy - oy;
    bool meets = false;
    // Sides P1-P2 and Pn-P1 end in P1 and Pn-1-Pn holds Q: a line meets each only there.
    for (size_t i = 1; i + 2 < n; ++i) {
        const auto& a = block[i];
        const auto& b = block[i + 1];
        // P1 + s (Q - P1) = a + u (b - a)
        const LD ex = b.first - a.first, ey = b.second - a.second;
        const LD det = dx * -ey + ex * dy;
        if (det == 0) continue;
        const LD rx = a.first - ox, ry = a.second - oy;
        const LD s = (rx * -ey + ex * ry) / det;
        const LD u = (dx * ry - dy * rx) / det;
        if (s > -hair && s < 1 + hair && u > -hair && u < 1 + hair &&
            (std::fabs(u) < hair || std::fabs(u - 1) < hair || std::fabs(s - 1) < hair || std::fabs(s) < hair))
            r.clear = false;
        if (s > 0 && s < 1 && u > 0 && u < 1) meets = true;
    }
    const LD mx = ox + dx / 2, my = oy + dy / 2;
    LD turn = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto& a = block[i];
        const auto& b = block[(i + 1) % n];
        turn += std::atan2((a.first - mx) * (b.second - my) - (a.second - my) * (b.first - mx),
                           (a.first - mx) * (b.first - mx) + (a.second - my) * (b.second - my));
    }
    r.divides = !meets && std::fabs(std::fabs(turn) - 2 * 3.14159265358979323846L) < 1e-3L;
    return r;
}

// Concave blocks of five to nine corners around a point of a survey grid, picked round
// it as the windows ask (a block whose corners leave that point outside may run the other
// way), cut from P1 by areas that either are the part up to a random point of Pn-1-Pn or
// any area below the block's: a fixed-point division is offered exactly where a line from
// P1 inside the block cuts the area, at the reference's Q2. Many of these blocks have a
// corner quadrilateral P1-P2-Pn-1-Pn that crosses itself.
TEST(AreaDivisionTest, FixedPointDivisionOfferedExactlyWhereALineInsideCutsTheArea)
{
    std::mt19937_64 random(159);
    std::uniform_real_distribution<double> unit(0, 1);
    int offered = 0, refused = 0, crossedQuadOffered = 0, unclear = 0;
    for (int round = 0; round < 3000; ++round) {
        const int n = 5 + static_cast<int>(unit(random) * 5);
        std::vector<double> angles;
        for (int i = 0; i < n; ++i) angles.push_back(unit(random) * 2 * M_PI);
        std::sort(angles.begin(), angles.end(), std::greater<>());   // clockwise in X-Y: the surveyor's counter-clockwise
        std::vector<PlanePoint> block;
        for (const double a : angles) {
            const double radius = 20 + 130 * unit(random);
            block.push_back({41080.0 + radius * std::cos(a), -110800.0 + radius * std::sin(a)});
        }
        const double whole = polygonArea(block);
        double area = unit(random) * whole;
        if (round % 2 == 0) {   // the part up to a random Q on Pn-1-Pn
            const double t = unit(random);
            const PlanePoint& pm = block[n - 2];
            const PlanePoint& pn = block[n - 1];
            std::vector<PlanePoint> part(block.begin(), block.end() - 1);
            part.push_back({pm.X + t * (pn.X - pm.X), pm.Y + t * (pn.Y - pm.Y)});
            area = polygonArea(part);
        }
        if (area <= 1 || area >= whole - 1) continue;
        const FixedPointReference ref = fixedPointReference(block, area);
        if (!ref.clear) {
            ++unclear;
            continue;
        }
        SCOPED_TRACE("round " + std::to_string(round) + " area " + std::to_string(area));
        const auto d = dividePolygon(block, PolygonMode::ThroughFixedPoint, area, 0);
        ASSERT_EQ(!d.refusal.has_value(), ref.divides);
        if (!ref.divides) {
            ++refused;
            continue;
        }
        ++offered;
        EXPECT_NEAR(d.q2.X, static_cast<double>(ref.qx), 1e-6);
        EXPECT_NEAR(d.q2.Y, static_cast<double>(ref.qy), 1e-6);
        const PlanePoint &p1 = block[0], &p2 = block[1], &pm = block[n - 2], &pn = block[n - 1];
        auto side = [](const PlanePoint& a, const PlanePoint& b, const PlanePoint& c) {
            return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X) > 0;
        };
        if (side(p1, p2, pm) != side(p1, p2, pn) || side(pm, pn, p1) != side(pm, pn, p2)) ++crossedQuadOffered;
    }
    EXPECT_GT(offered, 300);
    EXPECT_GT(refused, 300);
    EXPECT_GT(crossedQuadOffered, 100);
    EXPECT_LT(unclear, 60);
}

// A block whose corner quadrilateral crosses itself: the line from P1 to Q2 on P5-P6
// lies inside and cuts off the area asked.
TEST(AreaDivisionTest, FixedPointDivisionWhereTheCornerQuadrilateralCrossesItself)
{
    const std::vector<PlanePoint> block{{41050.668, -110801.022}, {40988.109, -110877.200},
                                        {41034.443, -110732.396}, {41042.483, -110708.863},
                                        {41183.724, -110825.517}, {41067.939, -110877.611}};
    EXPECT_NEAR(polygonArea(block), 14146.064, 0.0005);
    const auto d = dividePolygon(block, PolygonMode::ThroughFixedPoint, 11566.040, 0);
    ASSERT_FALSE(d.refusal.has_value());
    expectPoint(d.q2, 41129.106300, -110850.090602, "Q2");
    EXPECT_NEAR(static_cast<double>(pieceArea(block, block[0], d.q2)), 11566.040, 1e-4);
}

}  // namespace
}  // namespace zv::replotting::area_division
