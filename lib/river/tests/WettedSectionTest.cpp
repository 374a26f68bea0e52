// The wetted section at a water level and the water edges of a river cross-section.
#include "river/bas_K_SuiiSen.h"
#include "river/sub_K_Area.h"
#include "text/RuntimeError.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using Points = std::vector<std::array<double, 2>>;

struct WetCase {
    std::string name;
    Points points;
    int f1, f2;
    double H, Z;
    double A, B, S, D, HD;
    std::vector<std::array<double, 2>> edges;  // {left, right} per stretch
};

const std::vector<WetCase> kCases = {
    // V section, range points on both banks above the level.
    {"vee", {{0, 10}, {5, 8}, {10, 10}}, 1, 3, 9.5, 8,
     5.625, 7.5, 8.0777, 0.75, 8.75, {{1.25, 8.75}}},
    {"level at the lowest bed", {{0, 10}, {5, 8}, {10, 10}}, 1, 3, 8, 8,
     0, 0, 0, 0, 0, {}},
    {"level below the lowest bed", {{0, 10}, {5, 8}, {10, 10}}, 1, 3, 7, 8,
     0, 0, 0, 0, 0, {}},
    // Z passed lower than the ground: still nothing below H.
    {"no ground below the level", {{0, 10}, {5, 9}, {10, 10}}, 1, 3, 8.5, 8,
     0, 0, 0, 0, 0, {}},
    // Two V's separated by a ridge at 10: both stretches summed, no surface over the ridge.
    {"ridge above the level", {{0, 10}, {5, 8}, {10, 10}, {15, 8}, {20, 10}}, 1, 5, 9.5, 8,
     11.25, 15, 16.1555, 0.75, 8.75, {{1.25, 8.75}, {11.25, 18.75}}},
    // A point exactly at the level between two lower points splits the water there.
    {"point at the level", {{0, 10}, {5, 8}, {10, 9.5}, {15, 8}, {20, 10}}, 1, 5, 9.5, 8,
     13.125, 17.5, 18.5181, 0.75, 8.75, {{1.25, 10}, {10, 18.75}}},
    // Left range point below the level: the wall there is wetted, the edge is at it.
    // Wet: trapezoid from x 0 (depth 1) to the bed at 5 (depth 1.5) to the edge at 8.75.
    {"range point below the level", {{0, 9}, {5, 8}, {10, 10}}, 1, 3, 10 - 0.5, 8,
     0.5 * (0.5 + 1.5) * 5 + 0.5 * 3.75 * 1.5, 8.75, 0.5 + 5.0990 + 4.0389,
     (0.5 * (0.5 + 1.5) * 5 + 0.5 * 3.75 * 1.5) / 8.75,
     9.5 - (0.5 * (0.5 + 1.5) * 5 + 0.5 * 3.75 * 1.5) / 8.75, {{0, 8.75}}},
    // Ground outside the range points is never wetted, however low.
    {"low ground outside the range", {{-5, 0}, {0, 10}, {5, 8}, {10, 10}, {15, 0}}, 2, 4,
     9.5, 8, 5.625, 7.5, 8.0777, 0.75, 8.75, {{1.25, 8.75}}},
};

class WettedSection : public testing::TestWithParam<WetCase> {};

TEST_P(WettedSection, AreaWidthPerimeterAndEdges)
{
    const WetCase& c = GetParam();
    const auto w = sub_K_Area::K_Area(c.points, c.f1, c.f2, c.H, c.Z);
    EXPECT_NEAR(w.A, c.A, 1e-4);
    EXPECT_NEAR(w.B, c.B, 1e-4);
    EXPECT_NEAR(w.S, c.S, 1e-4);
    EXPECT_NEAR(w.D, c.D, 1e-4);
    EXPECT_NEAR(w.HD, c.HD, 1e-4);
    EXPECT_NEAR(w.R, c.S == 0 ? 0 : c.A / c.S, 1e-4);

    const auto edges = bas_K_SuiiSen::K_SuiiSen(c.points, c.f1, c.f2, c.H, c.Z);
    ASSERT_EQ(edges.size(), c.edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        EXPECT_NEAR(edges[i].left, c.edges[i][0], 1e-9) << "stretch " << i + 1;
        EXPECT_NEAR(edges[i].right, c.edges[i][1], 1e-9) << "stretch " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WettedSection, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WetCase>& info) {
                             std::string n;
                             for (char ch : info.param.name)
                                 n += (ch == ' ') ? '_' : ch;
                             return n;
                         });

TEST(WettedSectionDone, VeeRoundsToTheFiguresOfTheTables)
{
    const auto w = sub_K_Area::K_Area({{0, 10}, {5, 8}, {10, 10}}, 1, 3, 9.5, 8);
    char text[80];
    std::snprintf(text, sizeof text, "%.3f %.3f %.3f %.3f %.3f", w.A, w.B, w.S, w.D, w.HD);
    EXPECT_STREQ(text, "5.625 7.500 8.078 0.750 8.750");
}

TEST(WettedSectionDone, RangeNumbersOutsideTheSectionAreRefused)
{
    const Points p = {{0, 10}, {5, 8}, {10, 10}};
    for (auto [f1, f2] : {std::array{0, 3}, std::array{1, 4}, std::array{3, 1}}) {
        EXPECT_THROW(sub_K_Area::K_Area(p, f1, f2, 9.5, 8), text::RuntimeError);
        EXPECT_THROW(bas_K_SuiiSen::K_SuiiSen(p, f1, f2, 9.5, 8), text::RuntimeError);
    }
}

}  // namespace
}  // namespace zv::river
