#pragma once
// Reading "Zoneswitch.dat" back: the source and target systems and the points in the
// source system, as the entry window wrote them (ZoneswitchDataBlock.h writes the block).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::geodesy {

struct ZoneswitchDataPoint {
    std::string name;  // as written, without the blanks around it
    double X = 0, Y = 0;
};

struct ZoneswitchData {
    std::int16_t source = 0;
    std::int16_t target = 0;
    std::vector<ZoneswitchDataPoint> points;
};

// Reads the whole file: the banner and work-name lines passed over, the systems from the
// third line, the fourth line passed over, then one point row a line (number, name, X,
// Y); a blank line is passed over. Raises RuntimeError: FileNotFound when missing,
// InputPastEnd for fewer than four head lines or a row with fewer than four fields,
// TypeMismatch for a system or coordinate that is not a number, Overflow for a system
// beyond a 16-bit integer.
ZoneswitchData readZoneswitchData(const std::filesystem::path& file);

}  // namespace zv::geodesy
