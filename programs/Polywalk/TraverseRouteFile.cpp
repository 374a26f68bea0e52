#include "TraverseRouteFile.h"

#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

namespace zv::polywalk {

namespace {

std::string number5(int n) { return text::padLeft(std::to_string(n), 5); }

}  // namespace

const char* routeFileName(int mode) { return mode == kHeightRouteMode ? kHeightRouteFile : kTraverseRouteFile; }

std::string routeBanner(int mode) {
    return mode == kHeightRouteMode ? "      ※※  概算標高の計算 データ作成  ※※   [ I_KouteiData.dat ]"
                                    : "      ※※  トラバース計算 データ作成  ※※   [ PolywalkData.dat ]";
}

std::string routeTypeText(int type) {
    static const char* const texts[] = {"結合トラバース",     "結合方向取付（片方）", "結合方向取付（無し）",
                                        "閉合トラバース",     "開放トラバース",       "放射トラバース"};
    if (type < 1 || type > 6) throw text::RuntimeError::of(text::err::Subscript);
    return std::to_string(type) + ", " + texts[type - 1];
}

std::vector<std::string> routeRows(int& lineNo, int routeNo, int type, const std::vector<std::string>& stations) {
    std::vector<std::string> rows;
    rows.push_back(number5(lineNo++) + "," + number5(routeNo) + ",路線 , " + routeTypeText(type));
    for (const auto& s : stations) rows.push_back(number5(lineNo++) + ", " + text::fun_Str_Format::Str_Format(s, 10, 0) + ",");
    rows.push_back(number5(lineNo++) + ",           ,");
    return rows;
}

std::string routeFileEndRow(int lineNo) { return number5(lineNo) + ",,,,** DATA END **"; }

std::vector<TraverseRoute> readTraverseRoutes(const std::filesystem::path& file) {
    const auto found = text::findFile(file.parent_path(), file.filename().string());
    if (!found) throw text::fileNotFound(file.filename().string());
    // Each route: its row (line, route number, its tag, the type and its name), then a
    // row a station (line, name) up to a row without a name; a route row of route number
    // 0 or none (the end line) ends the file, and a file that ends before it is refused.
    auto in = text::RowReader::fromFile(*found);
    if (in.empty()) throw in.emptyFile();
    in.wholeLine("見出し");
    in.wholeLine("見出し");
    std::vector<TraverseRoute> routes;
    for (;;) {
        const text::LineItems head = in.row(4, "路線");
        TraverseRoute route;
        route.number = head.text(1).empty() ? 0 : head.integer(1);
        if (route.number == 0) break;
        route.type = head.integer(3);
        if (route.type < 1 || route.type > 6)
            throw text::limitReachedAt(head.fileName(), head.lineNumber(), "路線の種類は 1 から 6 まで");
        for (;;) {
            const text::LineItems row = in.row(2, "路線");
            const std::string name = row.name(1);
            if (name.empty()) break;
            route.stations.push_back(text::fun_Str_Format::Str_Format(name, 10, 0));
        }
        routes.push_back(std::move(route));
    }
    return routes;
}

}  // namespace zv::polywalk
