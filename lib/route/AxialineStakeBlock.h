#pragma once
// The stake block of the centreline data file "AxialineData.dat", as the stake entry
// window rewrites it: the centreline part before the block is kept line for line, and
// a new block follows it: the header naming the side of each width column, one row per
// stake (chainage and up to two widths on each side), a filler row whose chainage
// -9999 ends the rows, and the end row. The rows continue the file's row numbering.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zv::route {

struct AxialinePoint;

// Lines of the centreline part the stake window holds at most (200 IPs take 208).
inline constexpr int kAxialineKeptLineLimit = 210;
// Rows of the stake grid.
inline constexpr int kAxialineStakeGridRows = 3000;

struct AxialineCentrelinePart {
    std::vector<std::string> lines;   // every line before the stake header, as read
    int nextNo = 1;                   // the number of the header line
    std::string routeName;            // line 2 from its seventh character on
};

// The centreline part of the site's data file; nothing when no line of it is a stake
// header. A missing file raises FileNotFound, more than 210 lines before the header
// Subscript.
std::optional<AxialineCentrelinePart> readAxialineCentrelinePart(const std::filesystem::path& siteFolder);

// One grid row as the grid shows its cells, left to right: the two widths of the side
// named first, the chainage, the two widths of the other side.
struct AxialineStakeRow {
    std::string first, second, chainage, third, fourth;
};

// The block from the header numbered `nextNo`: a row per grid row up to the first row
// with a blank chainage, then the filler and the end row (when all 3000 rows hold a
// chainage the block ends after them). `rightFirst`: the header names the right side
// first. The two widths before the chainage are written negative, the two after it
// positive, each 3 decimals in 10 columns (blank when zero); the chainage as its cell
// shows it, right-aligned in 12.
std::vector<std::string> axialineStakeBlock(int nextNo, bool rightFirst, const std::vector<AxialineStakeRow>& rows);

// Rewrites the site's data file (whole, atomically): the kept part, then the block.
void writeAxialineStakeBlock(const std::filesystem::path& siteFolder, const AxialineCentrelinePart& part,
                             bool rightFirst, const std::vector<AxialineStakeRow>& rows);

// The chainages of the computed centreline a stake grid may start from: stations, plus
// stakes, main points and the EP, to 4 decimals, in file order (at most 3000).
std::vector<double> axialineStakeChainages(const std::vector<AxialinePoint>& records);

}  // namespace zv::route
