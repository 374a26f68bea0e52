#pragma once
// Reading "Latlonplane.dat" back: the direction of its block, the coordinate system and
// the points as the entry window wrote them (CoordEntryFiles.h writes the block).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zv::geodesy {

struct LatlonplaneDataPoint {
    std::string name;   // as written, without the blanks around it
    double first = 0;   // direction 1: latitude (packed degrees); 2: X (metres)
    double second = 0;  // direction 1: longitude (packed degrees); 2: Y (metres)
};

struct LatlonplaneData {
    int direction = 0;      // 1 latitude/longitude to plane, 2 plane to latitude/longitude, 0 neither
    std::int16_t system = 0;
    std::vector<LatlonplaneDataPoint> points;
};

// Reads the whole file. A file whose first item is not the direction 1 or 2 is read no
// further: the direction comes back as 0 and nothing else.
// Otherwise every line after the three head lines is a point row (number, name, first,
// second), each from its own line, a blank value (a cell left empty) read as 0; a blank
// line is passed over. Raises RuntimeError:
// FileNotFound when missing, PathFileAccess for a folder or FIFO in its place; a head cut
// short, a row with fewer than four fields, a system or value that is not a plain finite
// number, a system beyond a 16-bit integer, a name with control bytes and (direction 1)
// a latitude or longitude of 32 768° or more, which the angle conversion cannot hold,
// are refused naming the file and line (TypeMismatch).
LatlonplaneData readLatlonplaneData(const std::filesystem::path& file);

}  // namespace zv::geodesy
