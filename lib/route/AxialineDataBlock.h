#pragma once
// The block that the centreline entry window appends to "AxialineData.dat": the route
// name, the start chainage, the first IP number, one line per IP and an empty stake
// section that the centreline program's stake window fills later.
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {

// One row of the IP grid as the grid shows it: numbers with their six decimals, the
// curve type as the text of the chosen list item, "" for an empty cell.
struct AxialineIpRow {
    std::string x, y, curveType, a1, r, a2;
};

inline constexpr int AxialineMaxIps = 200;

// The lines of one block (without line ends). `tdText` and `ipNoText` are the texts of
// the start-chainage and first-IP boxes as typed: their leading numbers are taken (0 when
// there is none). The IPs run from the first row up to the first row whose X is blank,
// at most 200. A first IP number outside the 16-bit range throws RuntimeError Overflow
// before any line is made.
std::vector<std::string> axialineDataBlock(std::string_view routeName, std::string_view tdText,
                                           std::string_view ipNoText, const std::vector<AxialineIpRow>& rows);

// The IP line numbered `k` (103 columns).
std::string axialineIpLine(int k, const AxialineIpRow& row);

}  // namespace zv::route
