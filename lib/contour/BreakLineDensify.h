#pragma once
// The height points the contour methods add along the break lines: every 2 m along each
// segment between two break-line vertices that are spot heights (a point of a selected
// range with a height), heights interpolated linearly between the vertices. They are kept
// in "ContKessenRadialobs.dat": one line "X,Y,H" per point, 3 decimals at most, in the
// order of the lines and of each segment from its start.
//
// Method: linear interpolation of the height between the two vertices of each segment.
//
// Validity: segments whose two vertices are spot heights.
//
// Accuracy: exact for a break line straight in height between its vertices, which is what
// a break line states; kept to 3 decimals.
#include "contour/SpotHeightRanges.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <vector>

namespace zv::parcel {
class ParcelReader;
}

namespace zv::site {
struct TrvRecord;
}

namespace zv::contour {

inline constexpr const char* kDensifiedPointFile = "ContKessenRadialobs.dat";

// At most this many ranges are taken from the range file (one more record is its end).
inline constexpr size_t kDensifyRangeLimit = 49;

struct HeightPoint {
    double X = 0;
    double Y = 0;
    double H = 0;
    bool operator==(const HeightPoint&) const = default;
};

// The points at 2, 4, 6, ... m from P towards Q, the last at least 0.1 m before Q, X, Y
// and H rounded to 3 decimals. None for a segment shorter than 0.0001 m.
std::vector<HeightPoint> densifySegment(const HeightPoint& p, const HeightPoint& q);

// Walks the break lines: a vertex continues the chain when its point has a height of at
// least 0.0001 m and its number lies in one of the ranges; any other vertex, and the start
// of every block, cuts it. `readPoint` reads a point-file record (it raises for a bad
// number). More than kDensifyRangeLimit ranges raise Subscript; a file that ends inside a
// line, before its D99, is refused naming its last line.
std::vector<HeightPoint> densifyBreakLines(parcel::ParcelReader& lines, const std::vector<SpotHeightRange>& ranges,
                                           const std::function<site::TrvRecord(int32_t)>& readPoint);

// The densification of a site: rewrites "ContKessenRadialobs.dat" from the break lines,
// the ranges and the point file (capacity `trvmax`). Without a break-line file the
// points file of an earlier job is deleted, so that no method takes its points for this
// job's. Throws RuntimeError (a missing range file, an unreadable point file, a bad
// point number); the old points file then stays as it was.
void writeDensifiedPoints(const std::filesystem::path& siteFolder, int32_t trvmax);

// The points of the file, appended after `table`'s entries; nothing when the file is
// missing. More points than fit in `capacity` entries in all raise Subscript.
void readDensifiedPoints(const std::filesystem::path& siteFolder, std::vector<HeightPoint>& table, size_t capacity);

}  // namespace zv::contour
