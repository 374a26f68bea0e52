#pragma once
// The grid-node file "Mesh.sav" of the site folder: one line "X,Y" per grid node, whole
// numbers, row by row (every Y of the lowest X first). An empty file means no grid. The
// plot window writes it for the grid pitch chosen in its list and draws a cross at
// every node; it deletes the file when it is closed with its own close button. The
// drawing programs write it for the grid of a sheet drawn without a frame.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::site::bas_Mesh_Sakusei {

inline constexpr const char* MeshFileName = "Mesh.sav";
// The most pitches a grid may span in X or in Y.
inline constexpr int MaxPitches = 200;

// A coordinate range (metres).
struct MeshExtent {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct MeshNode {
    int32_t X = 0, Y = 0;
    bool operator==(const MeshNode&) const = default;
};

// What a pitch gives over an extent.
struct MeshPlan {
    enum Kind {
        NoGrid,      // pitch 0: an empty file
        Unchanged,   // the first node lies beyond the extent: the file is left alone
        Overflow,    // more than 200 pitches in X or Y: the error box and an empty file
        Nodes,       // the nodes below
    } kind = NoGrid;
    std::vector<MeshNode> nodes;
};

// The nodes that cover the extent: in each direction the first lies at or below the
// minimum and the last one above the maximum. Raises Overflow when a node does not fit
// a 32-bit integer, naming the extent.
MeshPlan planMesh(int16_t pitch, const MeshExtent& extent);

// The file's lines for a plan of kind Nodes.
std::vector<std::string> meshLines(const std::vector<MeshNode>& nodes);

// The nodes of the site's grid file; none when it is missing or empty.
std::vector<MeshNode> readMesh(const std::filesystem::path& siteFolder);

// Rewrites GenbaFolder & "Mesh.sav" for the pitch and extent. Too many pitches: the box
// "メッシュの数 Over Flow  方眼ピッチを変更してください。" titled "エラー" and an empty file.
// A run-time error: the common error box, AbortFlag back to 0 and an empty file; false
// then, so that a drawing that takes its grid from the file can stop after that one box.
bool MakeMesh(int16_t pitch, double xMin, double yMin, double xMax, double yMax);

}  // namespace zv::site::bas_Mesh_Sakusei
