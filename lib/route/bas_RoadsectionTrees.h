#pragma once
// The point lines of one cross-section station on their way into a result file: kept in
// observation order, or ordered by distance, and closed by the station end line of the
// survey kind. The river and the route cross-section calculations share it.
#include <string>
#include <vector>

namespace zv::route::bas_RoadsectionTrees {

// A station holds at most this many point lines.
inline constexpr size_t kMaxLines = 800;

// The station end line of a kind: 1 route, any other river.
std::string StationEndLine(int kind);

// The sort key of a point line: its distance (river: characters 4 to 13, route: 1 to
// 13), held in single precision; a blank distance is 0.
float LineKey(const std::string& line, int kind);

// The lines as they go into the result file: with order 2 ascending by distance, equal
// distances in observation order (so a pile's ground line stays before its head line);
// any other order keeps them as written. The station end line follows. Distances of
// 10000 m or more lie outside the sections this serves and go last, in their order.
// RuntimeError Subscript for more than kMaxLines lines.
std::vector<std::string> CopyStationPoints(const std::vector<std::string>& lines, int kind, int order);

}  // namespace zv::route::bas_RoadsectionTrees
