/*
 * Turns routes into the numbered lines of the height data file and reads such a file back. The
 * caller joins the pieces: headings, one block per route, then the end lines, with one line
 * counter passed through the blocks and the end so that the numbers run on. The reader depends on
 * the order and item positions written here, and takes the dash line that opens the next block as
 * the end of the rows before it.
 */
#include "control/files/VerticalDataFile.h"

#include "calc/FittedNumber.h"
#include "control/files/PointNames.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::control {

namespace {

// Uses up one number per call, so the calls must stay in line order.
std::string L(int& lineNo) { return text::padLeft(std::to_string(lineNo++), 5); }
// A height wider than its column would be cut to other digits: refused, naming the point.
std::string height(double h, std::string_view point) {
    return calc::fittedNumber(h, 10, 3, "点「" + text::trimmed(point) + "」", "標高");
}
std::string dash() { return "," + std::string(55, '-') + ","; }
// A cell right-aligned in 10 characters; a longer text keeps its first 10.
std::string cell(const std::string& s) {
    const std::string cut = s.size() > 10 ? s.substr(0, 10) : s;
    return text::padLeft(cut, 10);
}

}  // namespace

std::vector<std::string> verticalHeading(const std::string& workName, const std::string& routeName) {
    return {"          ※※  高低計算 データ作成  ※※           [ VerticalData.dat ]", "作業名 ： " + workName,
            "路線名 ： " + routeName};
}

std::vector<std::string> verticalRouteLines(int& lineNo, const VerticalRoute& route) {
    std::vector<std::string> out;
    out.push_back(L(lineNo) + dash());
    // Split at the commas, the route number is item 2, the start point item 4 and its height item
    // 5, where readVerticalData looks for them.
    out.push_back(L(lineNo) + ",路線番号 =," + text::padLeft(std::to_string(route.number), 3) + ", 出発 =, " +
                  Name10(route.start) + "," + height(route.startHeight, route.start) + ",");
    // The blank name field of an open route is what the reader takes as connecting = false.
    out.push_back(L(lineNo) + ",                到着 =, " + (route.connecting ? Name10(route.end) : std::string(10, ' ')) + "," +
                  (route.connecting ? height(route.endHeight, route.end) : std::string(10, ' ')) + ",");
    out.push_back(L(lineNo) + ",");
    out.push_back(L(lineNo) + ", 測点名    ,     α   ,      D   ,      i   ,      f   ,");
    for (size_t r = 0; r < route.rows.size() && r < static_cast<size_t>(kMaxVerticalRows); ++r) {
        const auto& row = route.rows[r];
        if (text::trimmed(row[0]).empty()) break;
        out.push_back(L(lineNo) + ", " + Name10(row[0]) + "," + cell(row[1]) + "," + cell(row[2]) + "," + cell(row[3]) + "," +
                      cell(row[4]) + ",");
    }
    return out;
}

std::vector<std::string> verticalEndLines(int& lineNo) {
    std::vector<std::string> out;
    out.push_back(L(lineNo) + dash());
    out.push_back(L(lineNo) + ",,,,,,** Data End **");
    return out;
}

std::vector<VerticalRoute> readVerticalData(const std::filesystem::path& siteFolder) {
    const auto file = text::findFile(siteFolder, kVerticalDataFile);
    if (!file) throw text::fileNotFound(kVerticalDataFile);
    auto in = text::RowReader::fromFile(*file);
    if (in.empty()) throw in.emptyFile();
    constexpr std::string_view kData = "「** Data End **」までのデータ";
    for (int k = 0; k < 3; ++k) in.wholeLine(kData);
    std::vector<VerticalRoute> routes;
    in.wholeLine(kData);  // the first dash line
    // Here the reader stands on a route line or the end line, because the dash line before it has
    // been consumed.
    for (;;) {
        if (in.peek().find("** Data End **") != std::string::npos) break;
        const text::LineItems head = in.row(6, kData);
        VerticalRoute route;
        // A blank number counts as 0 and ends the reading like the end line.
        route.number = head.text(2).empty() ? 0 : head.integer(2);
        if (route.number == 0) break;
        route.start = Name10(head.name(4));
        route.startHeight = head.plainNumberOr(5, 0);
        const text::LineItems end = in.row(4, "路線");
        route.end = Name10(end.name(2));
        route.connecting = !end.text(2).empty();
        route.endHeight = end.plainNumberOr(3, 0);
        in.wholeLine("路線");  // comma line
        in.wholeLine("路線");  // column line
        for (;;) {
            const text::LineItems row = in.row(0, "路線");
            // Tested before the item count is required, since a dash line has fewer than 6 items.
            if (row.size() >= 2 && row.raw(1).find("---") != std::string::npos) break;  // the next dash line
            row.require(6);
            // 200 rows pass; row 201 is refused rather than dropped.
            if (static_cast<int>(route.rows.size()) >= kMaxVerticalRows)
                throw text::limitReachedAt(in.fileName(), in.line(), "1 路線の行は " + std::to_string(kMaxVerticalRows) + " 行まで");
            // The cells stay texts (a blank one is no observation), but each must be a number.
            for (size_t c = 2; c <= 5; ++c) row.plainNumberOr(c, 0);
            // The result is not kept: the call checks the angle, and the row stores the text as
            // typed.
            text::packedAngleItem(row.plainNumberOr(2, 0), row.raw(2), row.fileName(), row.lineNumber(), 2);
            route.rows.push_back({Name10(row.name(1)), row.raw(2), row.raw(3), row.raw(4), row.raw(5)});
        }
        routes.push_back(std::move(route));
    }
    return routes;
}

}  // namespace zv::control
