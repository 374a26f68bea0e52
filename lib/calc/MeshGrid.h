#pragma once
// The mesh grid of the published correction parameters: regional mesh codes (JIS X 0410)
// of the third-level cells, the south-west corner of a coded cell, the parameter table of
// a grid and the bilinear interpolation between the four nodes around a point.
//
// Two grids use it: the revision-of-results grid (third-level cells, 30" by 45") and the
// coarser semi-dynamic grid (150" by 225", nodes on the third-level lines whose row and
// column digits are 0 or 5). Nothing here reads a file or shows a message.
//
// Method: the cell indices are counted in seconds of arc, each order from what the
// coarser one leaves: latitude in 2400" (first level, p), 300" (q) and 30" (r), longitude
// from 100°E in 3600" (u), 450" (v) and 45" (w); a point on a cell line belongs to the cell
// north or east of it. A value at a point is the bilinear blend of the four nodes of its
// cell, weighted by the point's place t (north) and s (east) in the cell.
//
// Validity: north of 0° and east of 100°E, where the six indices give the 8-digit codes the
// published grids use; a point south of 6°40'N or west of 110°E gets a shorter code and no
// parameters. A point has values only where all four nodes of its cell are in the table;
// otherwise the result is the missing mark.
//
// Accuracy: that of the published parameters between their nodes (the blend is exact at a
// node and linear along a cell side); the arithmetic adds no more than about 1e-15 of a
// value, far below the decimals the parameter files give.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zv::calc::mesh {

// The value that marks a point without parameters; a result v is the mark when
// |v + 9999| < 0.0001.
inline constexpr double MissingMark = -9999.0;
bool isMissing(double value);

// The six indices of the third-level cell that holds (B, L), degrees.
struct MeshIndices {
    int p = 0, u = 0, q = 0, v = 0, r = 0, w = 0;
};
MeshIndices meshIndicesOf(double B, double L);

// MeshCodeOf and MeshCornerOf serve bas_Patch_Keisan and bas_Crustdrift_Keisan alike.
// The code of the third-level cell that holds (B, L) as the 8-character field it is
// compared in: a shorter code is filled with blanks, a longer one cut after 8.
std::string MeshCodeOf(double B, double L);
// The node code of the semi-dynamic cell that holds (B, L): the row and column digits
// of the third-level code brought down to 0 or 5.
std::string SemiDynamicCodeOf(double B, double L);

// True when the code is 8 decimal digits: only such a code names a node of the grids
// (a point south of 6°40'N or west of 110°E gets a shorter code).
bool isNodeCode(std::string_view code);

// South-west corner of the cell named by an 8-digit code, degrees. A code that is not
// 8 digits raises the type-mismatch fault.
struct Corner {
    double B0 = 0, L0 = 0;
};
Corner MeshCornerOf(std::string_view code);

// One node of a parameter file: dB and dL in seconds of arc, dH in metres (a file that
// has no column of a value leaves it 0).
struct NodeEntry {
    std::string code;
    double dB = 0, dL = 0, dH = 0;
};

// The nodes of one parameter file in file order. A node listed twice counts once, with
// the values of its last line.
class MeshParameterTable {
public:
    void add(NodeEntry entry);
    std::size_t count() const { return entries_.size(); }
    const std::vector<NodeEntry>& entries() const { return entries_; }
    // The node of that code (its last line in the file), or nullptr.
    const NodeEntry* find(std::string_view code) const;

private:
    std::vector<NodeEntry> entries_;
    std::unordered_map<std::string, std::size_t> last_;
};

// The cell of a grid that holds a point: the four node codes (south-west, north-west,
// north-east, south-east), the corner of the first and the position t (north) and s
// (east) in the cell, 0 at the south-west corner.
struct Cell {
    std::array<std::string, 4> codes;
    bool valid = false;  // all four codes are node codes
    double B0 = 0, L0 = 0;
    double t = 0, s = 0;
};
Cell revisionCellOf(double B, double L);
Cell semiDynamicCellOf(double B, double L);

// (1 - s)(1 - t) N1 + (1 - t) s N4 + (1 - s) t N2 + s t N3, summed in this order.
double bilinear(double t, double s, double n1, double n2, double n3, double n4);

// The four nodes of a cell found in a table, or all nullptr when any is missing (or the
// cell is not on the grid).
std::array<const NodeEntry*, 4> cellNodes(const Cell& cell, const MeshParameterTable& table);

// The shifts at a point: dB and dL in degrees, dH in metres; dB is the mark when the
// coordinate nodes are incomplete (dL and dH are then 0), dH is the mark when the height
// nodes are.
struct Shift {
    double dB = MissingMark, dL = 0, dH = MissingMark;
    bool valid() const { return !isMissing(dB); }
};

// Revision of results: coordinates from `coordinates`, the height from `heights`.
Shift revisionShift(double B, double L, const MeshParameterTable& coordinates, const MeshParameterTable& heights);
// Semi-dynamic correction from one table of all three values; `towardsReference`
// reverses the sign (the correction interpolated at the given position, applied once).
Shift semiDynamicShift(double B, double L, const MeshParameterTable& table, bool towardsReference);

}  // namespace zv::calc::mesh
