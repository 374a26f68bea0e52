#pragma once
// The points of the centreline result file as the suite shows and registers them: which
// records become points, their point codes (20 IP point, 21 centre point, 22 width
// stake) and their names. A width stake's own record names only its side and width
// ("L3.5"), so its name is built from the station, plus stake or main point before it.
// The plot and the registration into the point file both take their points from here,
// so a point carries the same code and name in both.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zv::route {

struct AxialinePoint;

struct CentrelinePoint {
    size_t record = 0;   // index of its record in the file (0 = first)
    int16_t code = 0;    // 20 IP point (IPs, BP, EP), 21 centre point, 22 width stake
    std::string name;    // whole, without surrounding blanks; the caller cuts it to its field
    double X = 0, Y = 0;
    double TD = 0;       // the chainage (0 for IPs and width stakes)
};

// Every record that becomes a point, in file order. A plus stake that lies on the main
// point just before it (chainages within 0.0001) is no point of its own; the record
// after the EP is passed over.
std::vector<CentrelinePoint> centrelinePoints(const std::vector<AxialinePoint>& records);

// Whether a joined station name names a width-stake side: an "R" or "L" in its first
// 18 characters.
bool namesWidthSide(std::string_view name);

}  // namespace zv::route
