/*
 * Reads the A01 points of a SIMA file and converts between points and the "|"-separated lines of
 * the pick list. readSimaPoints does the reading for both scopes. readSimaLists formats its
 * List-scope points through List1Line and List2Line, and ParseListLine takes a clicked line apart
 * again. The builders and the parser share one field order, so a change to the layout has to be
 * made on both sides.
 */
#include "bas_SimAllList.h"

#include "calc/fun_Dbl_Format2.h"
#include "exchange/SimaFile.h"
#include "forms/bas_TrvAllList.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <cmath>

namespace zv::simxform {

std::vector<SimaPoint> readSimaPoints(const std::filesystem::path& file, SimaScope scope)
{
    auto reader = exchange::SimaReader::fromFile(file);
    std::vector<SimaPoint> points;
    exchange::SimaRecord r;
    while (reader.next(r)) {
        // In List scope "A99" falls through to the next test and is skipped like other codes, so
        // later A01 records are still taken.
        if (r.code == "A99" && scope == SimaScope::Batch)
            break;
        if (r.code != "A01")
            continue;
        // Each value from the record's own line: a number that is not a plain one ("1x2"),
        // or a point number beyond 32 bits, is refused naming the file and line; an empty
        // point number or height is 0.
        SimaPoint p;
        p.name = text::trimmed(r.field(2));
        if (scope == SimaScope::List)
            p.number = text::trimmed(r.field(1)).empty() ? 0 : r.row.longInteger(1);
        p.x = r.number(3);
        p.y = r.number(4);
        p.h = r.number(5);
        points.push_back(std::move(p));
    }
    return points;
}

}  // namespace zv::simxform

namespace zv::simxform::bas_SimAllList {

namespace {

std::string coordinates(const SimaPoint& p, int decimals)
{
    using calc::fun_Dbl_Format2::Dbl_Format2;
    return Dbl_Format2(p.x, 15, decimals) + "|" + Dbl_Format2(p.y, 15, decimals) + "|" + Dbl_Format2(p.h, 12, decimals);
}

// Splits at each bar and keeps empty fields, so "1||3" gives "1", "" and "3". A line without a bar
// comes back as one field.
std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t bar = line.find('|', start);
        out.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return out;
        start = bar + 1;
    }
}

}  // namespace

std::string List1Line(const SimaPoint& p, int decimals)
{
    return text::padLeft(std::to_string(p.number), 5) + "|" + text::fun_Str_Format::Str_Format(p.name, 15, 0) + "|" +
           coordinates(p, decimals);
}

std::string List2Line(const SimaPoint& p, int decimals)
{
    return text::fun_Str_Format::Str_Format(p.name, 15, 0) + "|" + text::padLeft(std::to_string(p.number), 5) + "|" +
           coordinates(p, decimals);
}

SimaLists readSimaLists(const std::filesystem::path& file, bool both, int decimals)
{
    SimaLists lists;
    for (const auto& p : readSimaPoints(file, SimaScope::List)) {
        lists.list1.push_back(List1Line(p, decimals));
        if (both)
            lists.list2.push_back(List2Line(p, decimals));
    }
    forms::bas_TrvAllList::sortList2(lists.list2);
    return lists;
}

ListPick ParseListLine(int form, const std::string& line)
{
    // Number, name, X and Y are the least a usable line holds. A shorter one returns the default
    // pick, with number 0 and an empty name.
    const auto f = fields(text::trimmed(line));
    ListPick pick;
    if (f.size() < 4)
        return pick;
    const std::string& number = form == 1 ? f[0] : f[1];
    // The clamp keeps the rounded value inside int32_t before the cast: 3000000000 becomes
    // 2000000000 instead of overflowing.
    pick.number = static_cast<int32_t>(std::llround(std::clamp(text::Val(number), -2e9, 2e9)));
    pick.name = text::fun_Str_Format::Str_Format(form == 1 ? f[1] : f[0], 15, 0);
    pick.X = text::Val(f[2]);
    pick.Y = text::Val(f[3]);
    // A line built by List1Line or List2Line splits into five fields, so its height is not picked
    // up. With a sixth field present, f[4] is the height and f[5] is left unread.
    if (f.size() >= 6) {
        pick.hasH = true;
        pick.H = text::Val(f[4]);
    }
    return pick;
}

}  // namespace zv::simxform::bas_SimAllList
