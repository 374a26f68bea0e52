/*
 * Builds the lines of the open traverse data and reads them back, one numbered block per route.
 * CheckRoute tests the window's texts and RouteBlock turns them into lines, raising a line number
 * held by the caller, so that the next block and EndLine can go on from it. ReadRoutes takes the
 * header and each route head, then hands the block's body to readRoute, which shares the reader
 * and leaves it at the next head. Both directions rely on the same item positions, so a change to
 * the line layout has to be made in both.
 */
#include "control/files/FreewalkDataFile.h"

#include "calc/fun_Dbl_Format2.h"
#include "site/EntryData.h"
#include "site/ItemParsing.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::control::freewalk_data {

namespace {

using site::entry::lineNumber;
using text::trimmed;
std::string name10(std::string_view name) { return text::fun_Str_Format::Str_Format(text::trimmed(name), 10, 0); }
std::string value15(std::string_view box, int decimals)
{
    return calc::fun_Dbl_Format2::Dbl_Format2(text::Val(box), 15, decimals);
}

}  // namespace

std::vector<std::string> HeaderLines(std::string_view workName, int areaNo)
{
    return {
        "          ※※  オープントラバース データ作成  ※※           [ FreewalkData.dat ]",
        site::entry::workNameLine(workName),
        "    0,Area =," + site::entry::systemText(areaNo),
    };
}

std::optional<int> RouteNumber(std::string_view routeText)
{
    const double v = text::Val(routeText);
    // The range is tested before the conversion, so CInt only gets values that round to about 1 to
    // 999. "12.4" gives 12; 0.5 passes here, and the test after rounding drops it if it became 0.
    if (!(v >= 0.5 && v < 999.5)) return std::nullopt;
    const int route = text::CInt(v);
    if (route < 1 || route > 999) return std::nullopt;
    return route;
}

Check CheckRoute(const KnownPoints& known, std::string_view firstStation, std::string_view routeText)
{
    // With a direction angle y0 may stay blank, because RouteBlock writes blanks in its place.
    const bool backsightMissing = text::trimmed(known.name0).empty() || text::trimmed(known.x0).empty() ||
                                  (!known.directionAngle && text::trimmed(known.y0).empty());
    if (backsightMissing) return {Problem::Backsight, "既知点、後視点データを入力してください。"};
    if (text::trimmed(known.name1).empty() || text::trimmed(known.x1).empty() || text::trimmed(known.y1).empty())
        return {Problem::StartPoint, "既知点、出発点データを入力してください。"};
    const std::string start = text::trimmed(known.name1);
    const std::string first = text::trimmed(firstStation);
    // The start name cannot be blank here, so a grid without a first station ends in this branch
    // too. readRoute makes the same comparison on the first row it reads.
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
    // The blank third field is what marks an angle: readRoute finds no text there and leaves backY
    // unset. The angle is written with 4 decimals, coordinates with 3.
    if (known.directionAngle)
        add(", " + name10(known.name0) + "," + value15(known.x0, 4) + "," + std::string(15, ' ') + ",");
    else
        add(", " + name10(known.name0) + "," + value15(known.x0, 3) + "," + value15(known.y0, 3) + ",");
    add(", " + name10(known.name1) + "," + value15(known.x1, 3) + "," + value15(known.y1, 3) + ",");
    add(", 測点名    ,          A    ,           S   ,");
    for (const Observation& row : rows) {
        // Rows after a gap are dropped: of A, B, blank, C only A and B are written.
        if (text::trimmed(row.name).empty()) break;
        // Angle and distance go out as displayed, only padded, so an empty angle stays blank and
        // readRoute takes that row as the route's end.
        add(", " + name10(row.name) + "," + text::padLeft(row.angle, 15) + "," + text::padLeft(row.distance, 15) +
            ",");
    }
    add(",");
    return lines;
}

std::string EndLine(int number) { return lineNumber(number) + ",,,,,** Data End **"; }

namespace {

// Reads one route into `route`, its rows each from one line; returns the stop, if any,
// of that route. A row short of its items, a number that is not one and a file that ends
// inside the route are refused naming the file and line.
Stop readRoute(text::RowReader& in, Route& route)
{
    constexpr std::string_view what = "路線";
    const text::LineItems back = in.row(4, what);
    route.backName = back.name(1);
    route.backFirst = back.plainNumber(2);
    if (!back.text(3).empty())
        route.backY = back.plainNumber(3);
    else  // the backsight given by its direction angle
        text::packedAngleItem(route.backFirst, back.raw(2), in.fileName(), in.line(), 2);
    const text::LineItems start = in.row(4, what);
    route.startName = start.name(1);
    route.X1 = start.plainNumber(2);
    route.Y1 = start.plainNumber(3);
    route.startRead = true;
    in.wholeLine(what);  // column titles
    for (int n = 1;; ++n) {
        // Tested before the next row is read: with 100 rows stored and no end row among them, the
        // route stays incomplete.
        if (n > MaxRows) return Stop::RowLimit;
        const text::LineItems row = in.row(4, what);
        // The route's end row has a blank angle, and its distance leads nowhere.
        const double angle = text::packedAngleItem(row.plainNumberOr(2, 0), row.raw(2), in.fileName(), in.line(), 2);
        const bool end = !(angle >= 0.0001);
        // The end row may leave its distance blank, which gives 0; every earlier row must have
        // one.
        route.rows.push_back({row.name(1), angle, end ? row.plainNumberOr(3, 0) : row.plainNumber(3)});
        // The row is stored before this test, so a stopped route still holds the name that did not
        // match.
        if (n == 1 && route.rows.back().name != route.startName) return Stop::StartName;
        if (end) break;
    }
    in.wholeLine(what);  // closing line
    route.complete = true;
    return Stop::None;
}

}  // namespace

Data ReadRoutes(const std::filesystem::path& file)
{
    auto in = text::RowReader::fromFile(file);
    if (in.empty()) throw in.emptyFile();
    Data data;
    in.wholeLine();  // banner
    in.wholeLine();  // work name
    data.areaNo = in.row(3, "座標系の行").integer(2);
    for (;;) {  // up to the end line, whose route number is empty
        const text::LineItems head = in.row(3, "データ");
        // EndLine puts nothing but commas before its text, so item 2 is empty there, while a route
        // line has its number in that place.
        if (head.text(2).empty()) break;
        const int route = head.integer(2);  // within 16 bits, or refused
        if (route == 0) break;
        // Added before its body is read, so a route that stops early remains in the result as the
        // last one.
        data.routes.push_back({});
        data.routes.back().number = static_cast<std::int16_t>(route);
        data.stop = readRoute(in, data.routes.back());
        // The reader now stands inside a block, where the next line is no route head, so later
        // routes cannot be read.
        if (data.stop != Stop::None) return data;
    }
    return data;
}

}  // namespace zv::control::freewalk_data
