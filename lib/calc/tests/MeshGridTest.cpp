#include "calc/MeshGrid.h"
#include "calc/sub_XY_BL.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::calc::mesh {
namespace {

double dms(int d, int m, double s)
{
    return d + m / 60.0 + s / 3600.0;
}

const double kB = dms(35, 40, 30);
const double kL = dms(139, 45, 30);

MeshParameterTable tableOf(const std::vector<NodeEntry>& entries)
{
    MeshParameterTable t;
    for (const auto& e : entries)
        t.add(e);
    return t;
}

TEST(MeshGridTest, RevisionCellOfThePointOnARowLine)
{
    EXPECT_EQ(MeshCodeOf(kB, kL), "53394610");
    const Cell c = revisionCellOf(kB, kL);
    ASSERT_TRUE(c.valid);
    EXPECT_EQ(c.codes, (std::array<std::string, 4>{"53394610", "53394620", "53394621", "53394611"}));
    EXPECT_NEAR(c.B0, dms(35, 40, 30), 1e-12);
    EXPECT_NEAR(c.L0, dms(139, 45, 0), 1e-12);
    EXPECT_NEAR(c.t, 0.0, 1e-9);
    EXPECT_NEAR(c.s, 30.0 / 45.0, 1e-9);
}

TEST(MeshGridTest, SemiDynamicCellOfThePoint)
{
    EXPECT_EQ(SemiDynamicCodeOf(kB, kL), "53394600");
    const Cell c = semiDynamicCellOf(kB, kL);
    ASSERT_TRUE(c.valid);
    EXPECT_EQ(c.codes, (std::array<std::string, 4>{"53394600", "53394650", "53394655", "53394605"}));
    EXPECT_NEAR(c.B0, dms(35, 40, 0), 1e-12);
    EXPECT_NEAR(c.L0, dms(139, 45, 0), 1e-12);
    EXPECT_NEAR(c.t, 0.2, 1e-9);
    EXPECT_NEAR(c.s, 2.0 / 15.0, 1e-9);
}

TEST(MeshGridTest, CodesAndCornersOfCellLinesAndTheEdgesOfTheGrid)
{
    // A point a hair below a row line is placed in the cell above it.
    EXPECT_EQ(MeshCodeOf(dms(35, 40, 30) - 1e-15, kL), "53394610");
    EXPECT_EQ(MeshCodeOf(dms(35, 40, 29.9), kL), "53394600");
    // Each digit of the corner: 36°39'30" (second row 7, third row 9), 140°59'15" (7, 9).
    const Corner c = MeshCornerOf("54407799");
    EXPECT_NEAR(c.B0, dms(36, 39, 30), 1e-12);
    EXPECT_NEAR(c.L0, dms(140, 59, 15), 1e-12);
    // West of 110°E the column index has one digit: the code is short and names no node.
    const std::string shortCode = MeshCodeOf(dms(35, 0, 0), dms(105, 0, 0));
    EXPECT_EQ(shortCode.size(), 8u);
    EXPECT_EQ(shortCode.back(), ' ');
    EXPECT_FALSE(isNodeCode(shortCode));
    EXPECT_FALSE(revisionCellOf(dms(35, 0, 0), dms(105, 0, 0)).valid);
    EXPECT_THROW(MeshCornerOf(shortCode), text::RuntimeError);
}

TEST(MeshGridTest, PositionsOnCellLinesOfEveryOrderGoNorthAndEast)
{
    struct Case {
        double B, L;
        const char* code;
    };
    // Degrees as the packed entry gives them (35.22 typed is 35 + 22/60): each lies on a
    // line of some order, where rounding once gave a cell too far south (or a digit -1).
    const Case cases[] = {
        {35 + 22 / 60.0, 139, "53390040"},
        {35 + 40 / 60.0, 139 + 45 / 60.0 + 30 / 3600.0, "53394600"},
        {35 + 30 / 60.0, 139 + 45 / 60.0, "53392600"},
        {36, 140, "54400000"},
        {35 + 40 / 60.0 + 30 / 3600.0, 139 + 39 / 60.0, "53394512"},
        {35 + 40 / 60.0 + 29 / 3600.0, 139 + 38 / 60.0 + 59 / 3600.0, "53394501"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeshCodeOf(c.B, c.L), c.code) << c.B << " " << c.L;
}

TEST(MeshGridTest, PointsBesideCellLinesOfEveryOrderLieInTheirOwnCell)
{
    // Lines of each order: a first-level row (35°20'), a second-level row (35°45'), a
    // third-level row (35°45'30"); a whole-degree meridian (140°), a second-level column
    // (139°52'30"), a third-level column (139°56'15").
    const double rows[] = {dms(35, 20, 0), dms(35, 45, 0), dms(35, 45, 30)};
    const double columns[] = {dms(140, 0, 0), dms(139, 52, 30), dms(139, 56, 15)};
    // Seconds of arc either side; a share of the quotient as guard once took the points
    // up to some 4e-6" short of a degree or first-level line across it.
    const double offsets[] = {-1e-3, -1e-5, -3e-6, -1e-6, 0.0, 1e-6, 1e-3};
    for (const double row : rows)
        for (const double column : columns)
            for (const double dB : offsets)
                for (const double dL : offsets) {
                    const double B = row + dB / 3600.0, L = column + dL / 3600.0;
                    const Cell c = revisionCellOf(B, L);
                    ASSERT_TRUE(c.valid) << B << " " << L << " " << MeshCodeOf(B, L);
                    EXPECT_GE(c.t, -1e-9) << B << " " << L;
                    EXPECT_LT(c.t, 1.0) << B << " " << L;
                    EXPECT_GE(c.s, -1e-9) << B << " " << L;
                    EXPECT_LT(c.s, 1.0) << B << " " << L;
                    const Cell sd = semiDynamicCellOf(B, L);
                    ASSERT_TRUE(sd.valid);
                    EXPECT_GE(sd.t, -1e-9);
                    EXPECT_LT(sd.t, 1.0);
                    EXPECT_GE(sd.s, -1e-9);
                    EXPECT_LT(sd.s, 1.0);
                }
    // The node of a complete cell a hair west of the meridian and south of the row
    // belongs to the cell south-west of it, not to a code with a digit -1.
    EXPECT_EQ(MeshCodeOf(dms(35, 45, 0) - 1e-6 / 3600, dms(140, 0, 0) - 1e-6 / 3600), "53394799");
    EXPECT_EQ(MeshCodeOf(dms(35, 20, 0) - 1e-6 / 3600, dms(140, 0, 0) - 1e-6 / 3600), "52397799");
    // A plane point of system 9 on the node 35°45'N 139°56'15"E, as a surveyor types it:
    // its own cell, the remainders not below zero.
    const auto bl = sub_XY_BL::XY_BL(9, -27731.3942, 9420.6639);
    const Cell onNode = revisionCellOf(bl.B, bl.L);
    ASSERT_TRUE(onNode.valid) << MeshCodeOf(bl.B, bl.L);
    EXPECT_GE(onNode.t, -1e-9);
    EXPECT_GE(onNode.s, -1e-9);
    EXPECT_LT(onNode.t, 1.0);
    EXPECT_LT(onNode.s, 1.0);
}

TEST(MeshGridTest, InterpolationWeightsEachCornerByItsPosition)
{
    // At t = 0.2, s = 2/15 the weights are 0.6933.., 0.1733.., 0.0266.., 0.1066.. .
    const double t = 0.2, s = 2.0 / 15.0;
    EXPECT_NEAR(bilinear(t, s, 1, 0, 0, 0), (1 - s) * (1 - t), 1e-15);
    EXPECT_NEAR(bilinear(t, s, 0, 1, 0, 0), (1 - s) * t, 1e-15);
    EXPECT_NEAR(bilinear(t, s, 0, 0, 1, 0), s * t, 1e-15);
    EXPECT_NEAR(bilinear(t, s, 0, 0, 0, 1), (1 - t) * s, 1e-15);
    EXPECT_DOUBLE_EQ(bilinear(0.3, 0.7, 5, 5, 5, 5), 5);
}

TEST(MeshGridTest, RevisionShiftMovesByTheNodeValuesAndMarksWhatIsMissing)
{
    const auto full = tableOf({{"53394610", 1, 2, 0}, {"53394620", 1, 2, 0}, {"53394621", 1, 2, 0},
                               {"53394611", 1, 2, 0}});
    const auto heights = tableOf({{"53394610", 0, 0, 0.5}, {"53394620", 0, 0, 0.5}, {"53394621", 0, 0, 1.1},
                                  {"53394611", 0, 0, 0.2}});
    const Shift both = revisionShift(kB, kL, full, heights);
    ASSERT_TRUE(both.valid());
    EXPECT_NEAR(both.dB * 3600, 1.0, 1e-12);
    EXPECT_NEAR(both.dL * 3600, 2.0, 1e-12);
    // t = 0, s = 2/3: a third of the south-west node and two thirds of the south-east.
    EXPECT_NEAR(both.dH, 0.5 / 3 + 0.2 * 2 / 3, 1e-12);

    const Shift noHeights = revisionShift(kB, kL, full, MeshParameterTable{});
    EXPECT_TRUE(noHeights.valid());
    EXPECT_TRUE(isMissing(noHeights.dH));

    // The point's own corner is there, the north-east one is not.
    const auto edge = tableOf({{"53394610", 1, 2, 0}, {"53394620", 1, 2, 0}, {"53394611", 1, 2, 0}});
    EXPECT_FALSE(revisionShift(kB, kL, edge, heights).valid());
    // A node listed twice counts once: three distinct corners stay incomplete.
    const auto twice = tableOf({{"53394610", 1, 2, 0}, {"53394610", 1, 2, 0}, {"53394620", 1, 2, 0},
                                {"53394611", 1, 2, 0}});
    EXPECT_FALSE(revisionShift(kB, kL, twice, heights).valid());
    // Of equal codes the later line gives the values.
    const auto later = tableOf({{"53394610", 9, 9, 0}, {"53394610", 1, 2, 0}, {"53394620", 1, 2, 0},
                                {"53394621", 1, 2, 0}, {"53394611", 1, 2, 0}});
    EXPECT_NEAR(revisionShift(kB, kL, later, heights).dB * 3600, 1.0, 1e-12);
}

TEST(MeshGridTest, SemiDynamicShiftInBothDirections)
{
    const auto table = tableOf({{"53394600", 0.1, -0.2, 0.03}, {"53394650", 0.1, -0.2, 0.03},
                                {"53394655", 0.1, -0.2, 0.03}, {"53394605", 0.1, -0.2, 0.03}});
    const Shift forward = semiDynamicShift(kB, kL, table, false);
    ASSERT_TRUE(forward.valid());
    EXPECT_NEAR(forward.dB * 3600, 0.1, 1e-12);
    EXPECT_NEAR(forward.dL * 3600, -0.2, 1e-12);
    EXPECT_NEAR(forward.dH, 0.03, 1e-12);
    const Shift back = semiDynamicShift(kB, kL, table, true);
    EXPECT_NEAR(back.dB, -forward.dB, 1e-15);
    EXPECT_NEAR(back.dL, -forward.dL, 1e-15);
    EXPECT_NEAR(back.dH, -forward.dH, 1e-15);
    EXPECT_FALSE(semiDynamicShift(dms(36, 0, 0), kL, table, false).valid());
}

}  // namespace
}  // namespace zv::calc::mesh
