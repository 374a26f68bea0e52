#include "control/files/VerticalDataFile.h"

#include "calc/fun_Dbl_Format2.h"
#include "calc/fun_Str_Format.h"
#include "control/files/PointNames.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/TextChecks.h"
#include "text/RuntimeError.h"

namespace zv::control {

namespace {

std::string L(int& lineNo) { return text::padLeft(std::to_string(lineNo++), 5); }
std::string height(double h) { return calc::fun_Dbl_Format2::Dbl_Format2(h, 10, 3); }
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
    out.push_back(L(lineNo) + ",路線番号 =," + text::padLeft(std::to_string(route.number), 3) + ", 出発 =, " +
                  Name10(route.start) + "," + height(route.startHeight) + ",");
    out.push_back(L(lineNo) + ",                到着 =, " + (route.connecting ? Name10(route.end) : std::string(10, ' ')) + "," +
                  (route.connecting ? height(route.endHeight) : std::string(10, ' ')) + ",");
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
    if (!file) throw RuntimeError::of(err::FileNotFound);
    const std::vector<std::string> lines = text::readLines(*file);
    size_t at = 3;
    auto next = [&]() -> const std::string& {
        if (at >= lines.size()) throw RuntimeError::of(err::InputPastEnd);
        return lines[at++];
    };
    if (lines.size() < 3) throw RuntimeError::of(err::InputPastEnd);
    const std::string fileName = file->filename().string();
    // A number of the line last read (`at` is then its number from 1); one spelled "NaN"
    // or "1.#QNAN" is refused naming the line instead of reaching the book as 0.
    auto number = [&](const std::string& item) { return text::numberItem(item, fileName, at); };
    std::vector<VerticalRoute> routes;
    next();  // the first dash line
    for (;;) {
        const auto head = text::lineItems(next());
        if (head.size() < 6 || number(head[2]) == 0) break;
        VerticalRoute route;
        route.number = text::CInt(number(head[2]));
        route.start = Name10(head[4]);
        route.startHeight = number(head[5]);
        const auto end = text::lineItems(next());
        if (end.size() < 4) throw RuntimeError::of(err::InputPastEnd);
        route.end = Name10(end[2]);
        route.connecting = !text::trimmed(end[2]).empty();
        route.endHeight = number(end[3]);
        next();  // comma line
        next();  // column line
        for (;;) {
            const auto row = text::lineItems(next());
            if (row.size() >= 2 && row[1].find("---") != std::string::npos) break;  // the next dash line
            if (row.size() < 6) throw RuntimeError::of(err::InputPastEnd);
            if (static_cast<int>(route.rows.size()) >= kMaxVerticalRows) throw RuntimeError::of(err::Subscript);
            // The cells stay texts (a blank one is no observation), but each must be a number.
            for (size_t c = 2; c <= 5; ++c) number(row[c]);
            route.rows.push_back({Name10(row[1]), row[2], row[3], row[4], row[5]});
        }
        routes.push_back(std::move(route));
    }
    return routes;
}

}  // namespace zv::control
