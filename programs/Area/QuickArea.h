#pragma once
// The area of one polygon typed into the quick area grid: rows of point name, X and Y
// are its corners in order, the last joined back to the first. The list ends before the
// first row whose three cells are blank; a row with a name alone is a corner at (0, 0).
//
// Method, validity and accuracy: calc/sub_Z_Area's shoelace formula on the corners as
// typed (a simple polygon; to rounding, near 1e-10 m^2 a corner at site coordinates).
#include <array>
#include <string>
#include <vector>

namespace zv::area {

inline constexpr int QuickAreaRows = 200;

// The rows as the grid holds them: name, X, Y texts. At most QuickAreaRows are read.
double QuickArea(const std::vector<std::array<std::string, 3>>& rows);
// The area as the window shows it: 7 decimals grouped by three, right-aligned in 20
// columns, then " ㎡".
std::string QuickAreaText(double area);

}  // namespace zv::area
