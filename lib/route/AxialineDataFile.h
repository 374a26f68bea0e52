#pragma once
// Reading the centreline data file "AxialineData.dat": its head (route line, start
// chainage, first IP number), the IP grid from the BP row to the EP row, and the block
// of plus stakes and width stakes after it. The centreline data window writes the head
// and the IP rows with an empty stake block; the stake entry window rewrites the block.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {

inline constexpr const char* kAxialineDataFile = "AxialineData.dat";
// Rows 2 to 201 of the grid may hold IPs and the EP; the stake block up to 3000 rows,
// its end row included.
inline constexpr int kAxialineMaxIpRows = 201;
inline constexpr int kAxialineMaxStakeRows = 3000;
// The chainage the stake table ends with: no point of a route reaches it.
inline constexpr double kAxialineStakeEnd = 1e9;

struct AxialineIp {
    double X = 0, Y = 0;
    int curveType = -1;  // 0 BP ... 7 EP; -1 when the type cell holds no number
    double A1 = 0, R = 0, A2 = 0;  // as written, sign included
};

struct AxialineStake {
    double TD = 0;
    // Signed widths (negative: the side the header names first). After reading, the
    // non-zero ones (|w| >= 0.0001) stand first in their file order.
    double offset[4] = {0, 0, 0, 0};
};

struct AxialineDataFile {
    std::string routeLine;   // line 2 whole: "路線名 ： " and the name
    double startTD = 0;      // chainage of the BP
    int firstIpNo = 0;       // number of the first IP (row 2)
    std::vector<AxialineIp> rows;  // BP first; the EP last unless ipOverflow
    bool ipOverflow = false;       // rows 2 to 201 (or the file) hold no EP: nothing after them is read
    std::vector<AxialineStake> stakes;  // the stake rows, without the end row
    bool stakeOverflow = false;    // 3000 stake rows without an end row
    bool swapped = false;          // the header names the right side first
};

// Reads the site's data file. A missing file raises FileNotFound; a file that ends
// early raises InputPastEnd; a number item that is not a number raises TypeMismatch;
// a first IP number beyond 16 bits raises Overflow. The centreline program takes the
// stake header two lines after the EP row; without `withStakes` reading ends at the EP
// row and `stakes` stays empty.
AxialineDataFile readAxialineDataFile(const std::filesystem::path& siteFolder, bool withStakes = true);

// The chainages of the stake rows, found by searching the file from its start for the
// stake header (characters 7 to 16, blanks trimmed, "L2" or "R2"), so that lines added or
// removed by hand before the header do not matter; the rows end at the chainage -9999.
// A file without a header, or without the end row after it, raises InputPastEnd; a
// chainage that is not a number raises TypeMismatch.
std::vector<double> readAxialineStakeChainages(const std::filesystem::path& siteFolder);

// The route name on the route line (line 2, "路線名 ： " and the name): the text from
// its seventh character on.
std::string axialineRouteName(std::string_view routeLine);

// Characters 8 to 19 of a line, blanks trimmed: "L2" or "R2" on the stake header (the
// side named first).
std::string stakeHeaderTitle(std::string_view line);

// The offsets of a stake row with the zero ones moved behind the others.
void compactStakeOffsets(double (&offset)[4]);

}  // namespace zv::route
