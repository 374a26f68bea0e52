#include "forms/FreewalkDataFile.h"

#include <cmath>

#include "calc/fun_Dbl_Format2.h"
#include "calc/fun_Str_Format.h"
#include "forms/EntryData.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::forms::freewalk_data {

namespace {

using entry::lineNumber;
using text::trimmed;
std::string name10(std::string_view name) { return calc::fun_Str_Format::Str_Format(text::trimmed(name), 10, 0); }
std::string value15(std::string_view box, int decimals)
{
    return calc::fun_Dbl_Format2::Dbl_Format2(text::Val(box), 15, decimals);
}

}  // namespace

std::vector<std::string> HeaderLines(std::string_view workName, int areaNo)
{
    return {
        "          ※※  オープントラバース データ作成  ※※           [ FreewalkData.dat ]",
        entry::workNameLine(workName),
        "    0,Area =," + entry::systemText(areaNo),
    };
}

std::optional<int> RouteNumber(std::string_view routeText)
{
    const double v = text::Val(routeText);
    if (!(v >= 0.5 && v < 999.5)) return std::nullopt;
    const int route = text::CInt(v);
    if (route < 1 || route > 999) return std::nullopt;
    return route;
}

Check CheckRoute(const KnownPoints& known, std::string_view firstStation, std::string_view routeText)
{
    const bool backsightMissing = text::trimmed(known.name0).empty() || text::trimmed(known.x0).empty() ||
                                  (!known.directionAngle && text::trimmed(known.y0).empty());
    if (backsightMissing) return {Problem::Backsight, "既知点、後視点データを入力してください。"};
    if (text::trimmed(known.name1).empty() || text::trimmed(known.x1).empty() || text::trimmed(known.y1).empty())
        return {Problem::StartPoint, "既知点、出発点データを入力してください。"};
    const std::string start = text::trimmed(known.name1);
    const std::string first = text::trimmed(firstStation);
    if (start != first) {
        return {Problem::StartName, "既知点、出発点名と観測データの測点名が違います。\n\n"
                                    "            既知点    、出発点名 = " + start + "\n"
                                    "            観測ﾃﾞｰﾀ 、   測点名 = " + first + "\n\n"
                                    "上記の点名は同じにしてください。"};
    }
    if (!RouteNumber(routeText)) return {Problem::RouteNumber, "路線番号は 1 ～ 999 の数字を入力してください。"};
    return {};
}

std::vector<std::string> RouteBlock(int route, const KnownPoints& known, const std::vector<Observation>& rows,
                                    int& number)
{
    std::vector<std::string> lines;
    auto add = [&](std::string body) {
        lines.push_back(lineNumber(number) + body);
        ++number;
    };
    add(",路線 =," + text::padLeft(std::to_string(route), 3));
    if (known.directionAngle)
        add(", " + name10(known.name0) + "," + value15(known.x0, 4) + "," + std::string(15, ' ') + ",");
    else
        add(", " + name10(known.name0) + "," + value15(known.x0, 3) + "," + value15(known.y0, 3) + ",");
    add(", " + name10(known.name1) + "," + value15(known.x1, 3) + "," + value15(known.y1, 3) + ",");
    add(", 測点名    ,          A    ,           S   ,");
    for (const Observation& row : rows) {
        if (text::trimmed(row.name).empty()) break;
        add(", " + name10(row.name) + "," + text::padLeft(row.angle, 15) + "," + text::padLeft(row.distance, 15) +
            ",");
    }
    add(",");
    return lines;
}

std::string EndLine(int number) { return lineNumber(number) + ",,,,,** Data End **"; }

}  // namespace zv::forms::freewalk_data
