/*
 * Puts the point lines of one station in order and closes them with the end line of their kind.
 * Route lines go through orderStationPoints; for any other kind an index is sorted by LineKey and
 * the lines are copied through it, so the caller's list stays as it was.
 */
#include "route/bas_RoadsectionTrees.h"

#include "route/RoadsectionResults.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <numeric>

namespace zv::route::bas_RoadsectionTrees {

std::string StationEndLine(int kind) { return kind == 1 ? kRoadsectionStationEnd : "99,          ,"; }

float LineKey(const std::string& line, int kind)
{
    const size_t from = kind == 1 ? 0 : 3;
    const size_t count = kind == 1 ? 13 : 10;
    // A start past the end makes substr throw std::out_of_range, which the catch below does not
    // take, so a short line gets its key 0 here.
    if (line.size() <= from)
        return 0;
    try {
        return static_cast<float>(text::Val(line.substr(from, count)));
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

std::vector<std::string> CopyStationPoints(const std::vector<std::string>& lines, int kind, int order)
{
    if (lines.size() > kMaxLines)
        throw text::RuntimeError::of(text::err::Subscript);
    if (kind == 1) {
        // The route results keep their one order by offset.
        std::vector<std::string> out = orderStationPoints(lines, order);
        out.push_back(StationEndLine(kind));
        return out;
    }
    std::vector<size_t> index(lines.size());
    std::iota(index.begin(), index.end(), size_t{0});
    if (order == 2) {
        std::vector<float> keys;
        keys.reserve(lines.size());
        for (const std::string& l : lines)
            keys.push_back(LineKey(l, kind));
        // Keys at the "used" mark of the selection or beyond go last, in their order.
        auto rank = [&](size_t i) { return keys[i] < 10000.0f ? keys[i] : 10000.0f; };
        // Keys 5, 12000, -2, 10500 give the index 2, 0, 1, 3: both large keys rank as 10000 and
        // the stable sort leaves them in input order.
        std::stable_sort(index.begin(), index.end(), [&](size_t a, size_t b) { return rank(a) < rank(b); });
    }
    std::vector<std::string> out;
    out.reserve(lines.size() + 1);
    for (size_t i : index)
        out.push_back(lines[i]);
    out.push_back(StationEndLine(kind));
    return out;
}

}  // namespace zv::route::bas_RoadsectionTrees
