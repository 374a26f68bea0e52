#pragma once
// The common reader of one station of the section result file: the ground points in
// left-to-right order, the heads of the two bank marker piles, the two area-range points
// (code 63) that bound the flow area, the lowest bed between them and the extent of the
// section. Every river program that works on the computed sections reads them so.
#include "river/RivsectionKekkaFile.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zv::river::bas_K_DataRead {

// A station's point lines, its end line included, may number at most this many.
inline constexpr int kMaxStationLines = 1000;

struct StationPoints {
    // dXY[i - 1] = {distance, elevation} of stored point i, i = 1 .. nTen.
    std::vector<std::array<double, 2>> dXY;
    double dLP = 0;           // elevation of the last code-1 line (left pile head)
    double dRP = 0;           // elevation of the last code-18 line (right pile head)
    int16_t nLP = 0;          // stored points before the last code-1 line
    int16_t nRP = 0;          // stored points before the last code-18 line
    double dsaisin = 0;       // lowest bed between the area-range points, 2 decimals; 0 without two
    int16_t nHata1 = 0;       // index of the first code-63 point; 0 when missing
    int16_t nHata2 = 0;       // index of the second; 0 when missing
    int16_t nTen = 0;         // number of stored points
    double dxmin = 10000, dYmin = 10000;
    double dxmax = -10000, dymax = -10000;
};

// Reads the point lines of the station whose header `file` has just read, up to and
// including its end line (code 99). Codes 12, 52 and 53 (water-edge and sight piles) are
// passed over; codes 1 and 18 give the pile heads; every other line is a stored point.
// The lowest bed is the smallest elevation from the first area-range point up to, not
// including, the second. A line that cannot be read, or a station whose end line is not
// among its first kMaxStationLines lines, raises RuntimeError naming the line (the
// station's lines would otherwise be taken for the next station's).
StationPoints K_DataRead(const std::string& Sokuten, SectionResultReader& file);

}  // namespace zv::river::bas_K_DataRead
