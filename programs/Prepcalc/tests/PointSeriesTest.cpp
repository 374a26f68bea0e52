// The point series without a window: pitch and division along lines and arcs, and the
// common tangents of two circles.
#include "bas_Z_PrepcalcKeisan_Pitch.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

namespace P = bas_Z_PrepcalcKeisan_Pitch;
using calc::PlanePoint;
using Outcome = P::Series::Outcome;

double distance(const PlanePoint& a, const PlanePoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

TEST(PointSeriesTest, LinePitchOnATenMetreLine)
{
    struct Case {
        double pitch;
        Outcome outcome;
        int count;
        std::vector<double> along;   // the points' distances from the start
    };
    const Case cases[] = {
        {3, Outcome::Points, 3, {3, 6, 9}},
        {2.5, Outcome::Points, 4, {2.5, 5, 7.5, 10}},
        {12, Outcome::NoPoint, 0, {}},
        {0.01, Outcome::TooManyByPitch, 1000, {}},
        {-3, Outcome::Points, -4, {}},      // a negative pitch: no point, but a series
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        const auto s = P::linePitch({0, 0}, {0, 10}, c.pitch, 3);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.count, c.count);
        if (!c.along.empty()) {
            ASSERT_EQ(s.points.size(), c.along.size());
            for (std::size_t i = 0; i < c.along.size(); ++i)
                EXPECT_NEAR(s.points[i].Y, c.along[i], 1e-9);
        }
        if (c.outcome != Outcome::Points) {
            EXPECT_TRUE(s.points.empty());
        }
    }
    EXPECT_EQ(P::linePitch({0, 0}, {0, 10}, 12, 3).lines,
              (std::vector<std::string>{"", "計算点が存在しませんでした。"}));
    EXPECT_EQ(P::linePitch({0, 0}, {0, 10}, 0.01, 3).lines,
              (std::vector<std::string>{"", "計算点 Over Flow Max = 500点", "1000点計算しようとしました。",
                                        "計算ピッチを変えてください。"}));
    EXPECT_EQ(P::linePitch({0, 0}, {0, 10}, 3, 3).lines,
              (std::vector<std::string>{"  3点計算されました。", "", "  1           0.000            3.000",
                                        "  2           0.000            6.000", "  3           0.000            9.000"}));
    // 500 points are accepted, 501 refused.
    EXPECT_EQ(P::linePitch({0, 0}, {0, 500}, 1, 3).points.size(), 500u);
    EXPECT_EQ(P::linePitch({0, 0}, {0, 501}, 1, 3).outcome, Outcome::TooManyByPitch);
    EXPECT_NE(testing_support::errorNumberOf([] { P::linePitch({0, 0}, {0, 10}, 0, 3); }), 0);
}

TEST(PointSeriesTest, LineDivision)
{
    auto s = P::lineDivision({0, 0}, {10, 0}, 5, 3);
    ASSERT_EQ(s.outcome, Outcome::Points);
    ASSERT_EQ(s.points.size(), 4u);
    EXPECT_NEAR(s.points[0].X, 2, 1e-12);
    EXPECT_NEAR(s.points[3].X, 8, 1e-12);
    EXPECT_EQ(s.lines.at(0), "計算ピッチは、[     2.000 ]です。");
    EXPECT_EQ(s.lines.at(2), "  4点計算されました。");
    EXPECT_NEAR(s.dist[1], 10, 1e-12);

    struct Case {
        double divisions;
        Outcome outcome;
        int count;
    };
    for (const Case& c : {Case{1, Outcome::Points, 0}, Case{2.5, Outcome::Points, 1}, Case{3.5, Outcome::Points, 3},
                          Case{501, Outcome::Points, 500}, Case{502, Outcome::TooManyByDivision, 501}}) {
        SCOPED_TRACE(c.divisions);
        s = P::lineDivision({0, 0}, {10, 0}, c.divisions, 3);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(static_cast<int>(s.points.size()), c.outcome == Outcome::Points ? c.count : 0);
    }
    // One point twice: the divisions all lie on it.
    s = P::lineDivision({5, 5}, {5, 5}, 3, 3);
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_EQ(s.points[1].X, 5);
}

TEST(PointSeriesTest, ArcPitchFollowsTheTurnOfTheRadius)
{
    // A quarter circle of radius 10 about the origin from (10, 0) to (0, 10), turning right.
    auto s = P::arcSeries(20, {10, 0}, {0, 10}, 10, 5, 3);
    ASSERT_EQ(s.outcome, Outcome::Points);
    EXPECT_EQ(s.lines.at(0), "全体の弧長は[    15.708 ]弧長です。");
    EXPECT_NEAR(s.dist[2], 15.7079633, 1e-7);
    ASSERT_EQ(s.points.size(), 3u);
    for (const auto& p : s.points)
        EXPECT_NEAR(distance(p, {0, 0}), 10, 0.001);
    EXPECT_NEAR(s.points[0].X, 10 * std::cos(0.5), 0.001);   // 5 m along: 0.5 radians
    EXPECT_NEAR(s.points[0].Y, 10 * std::sin(0.5), 0.001);
    EXPECT_NEAR(s.angle[2], 90, 1e-9);    // T - Θ/2
    EXPECT_NEAR(s.angle[3], 180, 1e-9);   // T + Θ/2
    EXPECT_NEAR(s.dist[3], 5, 1e-12);

    // Turning left: the same points mirrored about the chord, about the centre (10, 10).
    const auto left = P::arcSeries(20, {10, 0}, {0, 10}, -10, 5, 3);
    ASSERT_EQ(left.points.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(distance(left.points[i], {10, 10}), 10, 0.001);
        EXPECT_NEAR(left.points[i].X + s.points[i].Y, 10, 0.002);
    }
    EXPECT_NEAR(left.angle[2], 180, 1e-9);
    EXPECT_NEAR(left.angle[3], 90, 1e-9);

    // Chord pitch: successive points a chord apart; division: n - 1 inner points.
    s = P::arcSeries(19, {10, 0}, {0, 10}, 10, 5, 6);
    ASSERT_EQ(s.outcome, Outcome::Points);
    for (std::size_t i = 1; i < s.points.size(); ++i)
        EXPECT_NEAR(distance(s.points[i], s.points[i - 1]), 5, 1e-5);
    EXPECT_EQ(s.lines.at(1), "計算ピッチは、[  5.000000 ]弦長です。");
    s = P::arcSeries(21, {10, 0}, {0, 10}, 10, 3, 3);
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_NEAR(s.points[0].X, 10 * std::cos(M_PI / 6), 0.001);

    EXPECT_EQ(P::arcSeries(20, {10, 0}, {0, 10}, 10, 20, 3).outcome, Outcome::NoPoint);   // pitch beyond the arc
    EXPECT_EQ(P::arcSeries(20, {0, 0}, {30, 0}, 10, 1, 3).outcome, Outcome::NoPoint);     // chord beyond the diameter
    EXPECT_EQ(P::arcSeries(20, {10, 0}, {0, 10}, 10, 0.01, 3).outcome, Outcome::TooManyByPitch);
    EXPECT_EQ(P::arcSeries(21, {10, 0}, {0, 10}, 10, 502, 3).outcome, Outcome::TooManyByDivision);
    // A half circle exactly, and a chord pitch beyond the diameter: run-time faults.
    EXPECT_NE(testing_support::errorNumberOf([] { P::arcSeries(20, {0, 0}, {20, 0}, 10, 1, 3); }), 0);
    EXPECT_NE(testing_support::errorNumberOf([] { P::arcSeries(19, {10, 0}, {0, 10}, 10, 25, 3); }), 0);
    // Start and end on one point: no arc for a pitch, n - 1 points on it for a division.
    EXPECT_EQ(P::arcSeries(20, {1, 1}, {1, 1}, 10, 1, 3).outcome, Outcome::NoPoint);
    s = P::arcSeries(21, {1, 1}, {1, 1}, 10, 3, 3);
    ASSERT_EQ(s.points.size(), 2u);
    EXPECT_NEAR(s.points[1].X, 1, 1e-9);
}

TEST(PointSeriesTest, CommonTangentsOfTwoCircles)
{
    struct Case {
        const char* what;
        PlanePoint c2;
        double r1, r2;
        Outcome outcome;
        std::size_t points;
    };
    const Case cases[] = {
        {"overlapping", {6, 0}, 5, 5, Outcome::Points, 4},
        {"touching from outside", {10, 0}, 5, 5, Outcome::Points, 4},
        {"separate", {10, 0}, 2, -3, Outcome::Points, 8},   // a minus radius counts as plus
        {"concentric", {0, 0}, 2, 3, Outcome::NoPoint, 0},
        {"one inside the other", {1, 0}, 2, 5, Outcome::NoPoint, 0},
        {"touching from inside", {3, 0}, 2, 5, Outcome::NoPoint, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto s = P::commonTangents({0, 0}, c.r1, c.c2, c.r2, 6);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.points.size(), c.points);
    }
    // Each pair of points lies on a line touching both circles: 1-3, 2-4, 5-8, 6-7.
    const auto s = P::commonTangents({0, 0}, 2, {10, 0}, 3, 6);
    ASSERT_EQ(s.points.size(), 8u);
    auto lineDistance = [](const PlanePoint& a, const PlanePoint& b, const PlanePoint& c) {
        return std::fabs((b.X - a.X) * (a.Y - c.Y) - (a.X - c.X) * (b.Y - a.Y)) / distance(a, b);
    };
    for (const auto& [i, j] : {std::pair{0, 2}, std::pair{1, 3}, std::pair{4, 7}, std::pair{5, 6}}) {
        EXPECT_NEAR(lineDistance(s.points[i], s.points[j], {0, 0}), 2, 1e-5) << i;
        EXPECT_NEAR(lineDistance(s.points[i], s.points[j], {10, 0}), 3, 1e-5) << i;
    }
}

}  // namespace
}  // namespace zv::prepcalc
