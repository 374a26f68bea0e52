#pragma once
// The printable label of a point code of a route survey, as the longitudinal books and
// result files print it beside a station.
#include <string>
#include <string_view>

namespace zv::section::bas_RD_Kigou {

// The code is trimmed first. "GR", "GP", "GL" and "FU" followed by a height give the
// guard-rail, guard-pipe, guard-rope and fence label with the three characters from the
// third; "WL" followed by a number above 0.001 gives "WL＋" and those three characters;
// otherwise the names of the first and the second two-letter code joined and trimmed (a
// pair outside the table adds nothing, so a pile height such as "0.150" has no label).
std::string CodeLabel(std::string_view code);

}  // namespace zv::section::bas_RD_Kigou
