#pragma once
// What one press of the levelling data editor's write button appends to Level_Data.dat,
// built from the cell texts of the current tab's grid (row by row, columns from 1). The
// number cells already hold their texts with the column's decimals; they are printed as
// they stand. The running line number is advanced by one per line.
#include <string>
#include <string_view>
#include <vector>

namespace zv::heightnet::LevelDataEntry {

// Cell texts of a grid: rows[r][c] is row r + 1, column c + 1; a missing cell is empty.
using Rows = std::vector<std::vector<std::string>>;

// Tab 0: the banner, the work-name line and the known-point header, then one line per
// row up to the first row without a name. The known points are numbered from 2.
std::vector<std::string> knownPointLines(std::string_view workName, const Rows& rows, int& lineNo);

// Tab 1: the junction header, one line per row up to the first row without a name, the
// observation header and the reference-date line (the date as typed, blanks when none).
std::vector<std::string> junctionLines(const Rows& rows, std::string_view referenceDate, int& lineNo);

// The layout of the three route tabs: kind 1 heights only, 2 with rod correction and
// latitude, 3 also with the observation date and the old observation.
struct RouteWrite {
    std::vector<std::string> lines;
    std::string nextRouteName;  // the route name counted on, unchanged when every row was full
};
RouteWrite routeLines(int kind, std::string_view routeName, const Rows& rows, int& lineNo);

// Rows of a route grid; a grid given with fewer rows counts as ending in empty rows.
inline constexpr int kRouteRows = 200;

// Column of the point name in the grid of a route kind (2 for kind 3, else 1).
int nameColumn(int kind);

}  // namespace zv::heightnet::LevelDataEntry
