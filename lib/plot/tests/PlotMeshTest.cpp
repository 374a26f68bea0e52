/*
 * Checks the grid of the plot in two stages. planMesh turns a pitch and an extent (least X, least
 * Y, greatest X, greatest Y) into nodes or a reason for having none; MakeMesh writes the result to
 * the grid file, which readMesh loads again. A pitch of zero and a refused extent both leave the
 * file present but empty.
 */
#include "PlotSiteFixture.h"
#include "site/bas_Mesh_Sakusei.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::plot {
namespace {

using namespace site::bas_Mesh_Sakusei;
using ui::Answer;
using ui::testing::ScopedDialogs;

TEST(MeshPlan, PitchHundredCoversTheExtentRowByRow) {
    // The extent is widened outwards to whole pitches: X 234.5 to 420 becomes 200 to 500 and Y -50
    // to 120 becomes -100 to 200, so 4 × 4 = 16 nodes.
    const MeshPlan plan = planMesh(100, {234.5, -50, 420, 120});
    ASSERT_EQ(plan.kind, MeshPlan::Nodes);
    ASSERT_EQ(plan.nodes.size(), 16u);
    std::vector<MeshNode> expected;
    for (int x : {200, 300, 400, 500})
        for (int y : {-100, 0, 100, 200}) expected.push_back({x, y});
    EXPECT_EQ(plan.nodes, expected);
    EXPECT_EQ(meshLines(plan.nodes).front(), "200,-100");
}

TEST(MeshPlan, ExactlyTwoHundredPitchesAreAllowed) {
    EXPECT_EQ(planMesh(10, {0, 0, 2000, 50}).kind, MeshPlan::Nodes);
    EXPECT_EQ(planMesh(10, {0, 0, 2010, 50}).kind, MeshPlan::Overflow);
    EXPECT_EQ(planMesh(10, {0, 0, 50, 2010}).kind, MeshPlan::Overflow);
    // Pitch 0 is decided before the limit is tested, so an extent that is too long for pitch 10 is
    // still NoGrid.
    EXPECT_EQ(planMesh(0, {0, 0, 2010, 50}).kind, MeshPlan::NoGrid);
}

TEST(MeshPlan, NodesOfLargeCoordinates) {
    const MeshPlan plan = planMesh(1000, {4100100, -35500, 4101900, -34100});
    ASSERT_EQ(plan.kind, MeshPlan::Nodes);
    EXPECT_EQ(plan.nodes.front(), (MeshNode{4100000, -36000}));
    EXPECT_EQ(plan.nodes.back(), (MeshNode{4102000, -34000}));
    EXPECT_EQ(plan.nodes.size(), 9u);
}

using MakeMeshTest = zv::forms::testing::PlotSiteTest;

TEST_F(MakeMeshTest, WritesTheNodesAsWholeNumbers) {
    MakeMesh(100, 234.5, -50, 420, 120);
    const auto lines = text::readLines(folder() / MeshFileName);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "200,-100");
    EXPECT_EQ(lines[15], "500,200");
    EXPECT_EQ(readMesh(folder()).size(), 16u);
}

TEST_F(MakeMeshTest, TooManyPitchesShowTheOverflowBoxAndEmptyTheFile) {
    // A full grid is written first, so that the empty file below shows that the old nodes were
    // removed.
    MakeMesh(100, 234.5, -50, 420, 120);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "メッシュの数 Over Flow  方眼ピッチを変更してください。");
    MakeMesh(10, 0, 0, 2010, 100);
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_TRUE(exists(MeshFileName));
    EXPECT_EQ(std::filesystem::file_size(folder() / MeshFileName), 0u);
    EXPECT_TRUE(readMesh(folder()).empty());
}

// Points beyond what a node's whole number holds are said with their extent in the
// error box, never with the bare overflow, and the grid file is emptied.
TEST_F(MakeMeshTest, PointsBeyondTheNodesAreRefusedNamingTheirExtent) {
    MakeMesh(100, 234.5, -50, 420, 120);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                           ::testing::HasSubstr("オーバーフローしました。\n点の範囲 X 10000000000 ～ 10000000000 m、Y 0 ～ 50 m は方眼の座標の"
                                                "範囲を超えています。点の座標を確かめてください。"));
    // X has no width here and Y needs one pitch, so the limit of 200 pitches cannot catch this
    // case; the size of the coordinate itself must.
    EXPECT_FALSE(MakeMesh(100, 1e10, 0, 1e10, 50));
    dialogs->verifyAllUsed();
    EXPECT_EQ(std::filesystem::file_size(folder() / MeshFileName), 0u);
}

TEST_F(MakeMeshTest, PitchZeroEmptiesTheFile) {
    MakeMesh(100, 234.5, -50, 420, 120);
    MakeMesh(0, 234.5, -50, 420, 120);
    EXPECT_EQ(std::filesystem::file_size(folder() / MeshFileName), 0u);
}

}  // namespace
}  // namespace zv::plot
