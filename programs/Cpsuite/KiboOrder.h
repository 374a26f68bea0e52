#pragma once
// The station order that the user picks for the observation record book: up to 30000
// positions, each a station name or the range marker "  連続ﾃﾞｰﾀ" that stands for the
// names counted up between the name before it and the name after it (T1, marker, T4
// gives T1, T2, T3, T4).
#include <string>
#include <vector>

namespace zv::cpsuite {

inline constexpr int kOrderPositions = 30000;
inline constexpr const char* kRangeMarker = "  連続ﾃﾞｰﾀ";

// True for a position whose trimmed text is "連続ﾃﾞｰﾀ" (a station of that name counts
// as a marker too).
bool isRangeMarker(const std::string& position);

struct OrderExpansion {
    std::vector<std::string> names;  // the stations in book order, ranges filled in
    bool rangeNeverEnds = false;     // a range did not reach its end name (names then incomplete)
};

// The order of `positions` (position 1 first) up to the first blank one, each marker
// replaced by the names counted up from the name before it until the name after it
// (compared trimmed). A range still short of its end name when 30000 lines are reached
// sets rangeNeverEnds. Throws RuntimeError Subscript for a marker in the first position
// and Overflow for a counted number beyond 32 bits.
OrderExpansion expandOrder(const std::vector<std::string>& positions);

}  // namespace zv::cpsuite
