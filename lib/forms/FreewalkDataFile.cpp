/*
 * Checks and formats open-traverse input as numbered, comma-separated lines and reads such a file
 * back into routes. A file consists of HeaderLines, a RouteBlock for each route and EndLine, with
 * one running line number passed through the blocks. ReadRoutes takes the fields by position, so
 * its item indexes and the writer's field order have to change together. It stops at the first
 * route it cannot finish and reports that in Data::stop along with what was read so far, but
 * throws for a number that is not finite.
 */
#include "forms/FreewalkDataFile.h"

#include <cmath>

#include "calc/fun_Dbl_Format2.h"
#include "calc/fun_Str_Format.h"
#include "site/EntryData.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "site/ItemParsing.h"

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
    // Written as a negated range so that NaN is refused too, and huge values never reach CInt. A
    // half may round to the even side, 0.5 to 0, hence the second test on the result.
    if (!(v >= 0.5 && v < 999.5)) return std::nullopt;
    const int route = text::CInt(v);
    if (route < 1 || route > 999) return std::nullopt;
    return route;
}

Check CheckRoute(const KnownPoints& known, std::string_view firstStation, std::string_view routeText)
{
    // With a direction angle, x0 holds the angle and y0 is not needed.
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
    // The blank third field keeps the columns aligned and is what makes readRoute leave backY
    // unset.
    if (known.directionAngle)
        add(", " + name10(known.name0) + "," + value15(known.x0, 4) + "," + std::string(15, ' ') + ",");
    else
        add(", " + name10(known.name0) + "," + value15(known.x0, 3) + "," + value15(known.y0, 3) + ",");
    add(", " + name10(known.name1) + "," + value15(known.x1, 3) + "," + value15(known.y1, 3) + ",");
    add(", 測点名    ,          A    ,           S   ,");
    for (const Observation& row : rows) {
        // The first row without a name ends the route; rows after such a gap are not written.
        if (text::trimmed(row.name).empty()) break;
        add(", " + name10(row.name) + "," + text::padLeft(row.angle, 15) + "," + text::padLeft(row.distance, 15) +
            ",");
    }
    add(",");
    return lines;
}

// Item 2 is empty here, where a route heading has its number; ReadRoutes takes that for route 0
// and ends.
std::string EndLine(int number) { return lineNumber(number) + ",,,,,** Data End **"; }

namespace {

// A number spelled "NaN" or "1.#QNAN" (or beyond the double range): refused at once, naming
// the file and line, rather than reported as a broken route after the routes before it
// are computed and written.
struct NotFinite {
    // Deliberately no RuntimeError itself, or ReadRoutes would catch it as a broken route.
    RuntimeError error;
};

// The items of one line, the row number first; a line short of items reads empty ones.
class Line {
public:
    // Members are initialised in declaration order, so line() is asked after lineInput() has read
    // the line. Only a reference to the file name is kept; the string must outlive the Line.
    Line(text::ItemReader& in, const std::string& fileName)
        : items_(text::lineItems(in.lineInput())), file_(fileName), line_(in.line())
    {
    }
    std::string item(size_t i) const { return i < items_.size() ? text::trimmed(items_[i]) : std::string(); }
    double number(size_t i) const
    {
        const std::string value = item(i);
        if (const std::string why = text::notFiniteNumber(value); !why.empty())
            throw NotFinite{text::badLine(file_, line_, why)};
        return site::itemToDouble(value);
    }

private:
    std::vector<std::string> items_;
    const std::string& file_;
    std::size_t line_;
};

// Reads one route into `route`; returns the stop, if any, of that route.
Stop readRoute(text::ItemReader& in, const std::string& fileName, Route& route)
{
    const Line back(in, fileName);
    route.backName = back.item(1);
    route.backFirst = back.number(2);
    if (!back.item(3).empty()) route.backY = back.number(3);
    const Line start(in, fileName);
    route.startName = start.item(1);
    route.X1 = start.number(2);
    route.Y1 = start.number(3);
    // Set once both known points are in, so a route that breaks off later can be told from one
    // without its start point.
    route.startRead = true;
    in.lineInput();  // column titles
    for (int n = 1;; ++n) {
        // Tested before reading, so a route of exactly MaxRows rows passes if its last row ends
        // it.
        if (n > MaxRows) return Stop::RowLimit;
        const Line row(in, fileName);
        route.rows.push_back({row.item(1), row.number(2), row.number(3)});
        // The row is stored before this test, so the differing name is there for the caller to
        // show.
        if (n == 1 && row.item(1) != route.startName) return Stop::StartName;
        // A row with an angle below 0.0001 is the last station and stays in the route: angles
        // 182.3, 95.1 and 0 give three rows.
        if (!(route.rows.back().angle >= 0.0001)) break;
    }
    in.lineInput();  // closing line
    route.complete = true;
    return Stop::None;
}

}  // namespace

Data ReadRoutes(const std::filesystem::path& file)
{
    auto in = text::ItemReader::fromFile(file);
    const std::string fileName = file.filename().string();
    Data data;
    in.lineInput();  // banner
    in.lineInput();  // work name
    // Read outside the try, so a fault in the heading reaches the caller instead of becoming
    // Stop::Broken.
    data.areaNo = site::itemToInt(Line(in, fileName).item(2));
    try {
        for (;;) {  // a file without its end line runs past its end
            const Line head(in, fileName);
            const std::int16_t number = site::itemToInt(head.item(2));
            if (number == 0) break;
            // Added before it is read, so a route that fails halfway stays in the result with the
            // fields it got.
            data.routes.push_back({});
            data.routes.back().number = number;
            data.stop = readRoute(in, fileName, data.routes.back());
            if (data.stop != Stop::None) return data;
        }
    } catch (const RuntimeError& e) {
        data.stop = Stop::Broken;
        data.errorNumber = e.number();
    } catch (const NotFinite& e) {
        // Unwrapped here, so callers have only RuntimeError to handle.
        throw e.error;
    }
    return data;
}

}  // namespace zv::forms::freewalk_data
