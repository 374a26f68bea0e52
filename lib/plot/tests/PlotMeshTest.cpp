#include "PlotSiteFixture.h"
#include "site/bas_Mesh_Sakusei.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace zv::plot {
namespace {

using namespace site::bas_Mesh_Sakusei;
using ui::Answer;
using ui::testing::ScopedDialogs;

TEST(MeshPlan, PitchHundredCoversTheExtentRowByRow) {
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
    MakeMesh(100, 234.5, -50, 420, 120);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "メッシュの数 Over Flow  方眼ピッチを変更してください。");
    MakeMesh(10, 0, 0, 2010, 100);
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_TRUE(exists(MeshFileName));
    EXPECT_EQ(std::filesystem::file_size(folder() / MeshFileName), 0u);
    EXPECT_TRUE(readMesh(folder()).empty());
}

TEST_F(MakeMeshTest, PitchZeroEmptiesTheFile) {
    MakeMesh(100, 234.5, -50, 420, 120);
    MakeMesh(0, 234.5, -50, 420, 120);
    EXPECT_EQ(std::filesystem::file_size(folder() / MeshFileName), 0u);
}

}  // namespace
}  // namespace zv::plot
