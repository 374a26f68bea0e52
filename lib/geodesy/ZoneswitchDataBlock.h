#pragma once
// "Zoneswitch.dat", the input of the conversion between plane rectangular systems: the
// work name, the source and target systems and the points (name, X, Y) in the source
// system. Every write replaces the file with one block.
#include <string>
#include <string_view>
#include <vector>

namespace zv::geodesy {

// One row of the point grid as the grid shows it ("" for an empty cell).
struct ZoneswitchPointRow {
    std::string name, x, y;
};

inline constexpr int ZoneswitchMaxPoints = 200;

// The lines of the block (without line ends). The points run from the first row up to
// the first row whose name is blank, at most 200.
std::vector<std::string> zoneswitchDataBlock(std::string_view workName, int sourceSystem, int targetSystem,
                                             const std::vector<ZoneswitchPointRow>& rows);

// The origin of a system as the window shows it: latitude and longitude in whole
// degrees, minutes and seconds (" 36° 0′ 0″", "139°50′ 0″" for system 9).
struct OriginTexts {
    std::string B, L;
};
OriginTexts zoneswitchOriginTexts(int system);

}  // namespace zv::geodesy
