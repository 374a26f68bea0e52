#include "TraverseRouteFile.h"

#include "calc/fun_Str_Format.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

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
    if (type < 1 || type > 6) throw RuntimeError::of(err::Subscript);
    return std::to_string(type) + ", " + texts[type - 1];
}

std::vector<std::string> routeRows(int& lineNo, int routeNo, int type, const std::vector<std::string>& stations) {
    std::vector<std::string> rows;
    rows.push_back(number5(lineNo++) + "," + number5(routeNo) + ",路線 , " + routeTypeText(type));
    for (const auto& s : stations) rows.push_back(number5(lineNo++) + ", " + calc::fun_Str_Format::Str_Format(s, 10, 0) + ",");
    rows.push_back(number5(lineNo++) + ",           ,");
    return rows;
}

std::string routeFileEndRow(int lineNo) { return number5(lineNo) + ",,,,** DATA END **"; }

std::vector<TraverseRoute> readTraverseRoutes(const std::filesystem::path& file) {
    const auto found = text::findFile(file.parent_path(), file.filename().string());
    if (!found) throw RuntimeError::of(err::FileNotFound);
    auto in = text::ItemReader::fromFile(*found);
    in.lineInput();
    in.lineInput();
    std::vector<TraverseRoute> routes;
    for (;;) {
        in.item();
        TraverseRoute route;
        route.number = in.integer();
        in.item();
        route.type = in.integer();
        in.item();
        if (route.number == 0) break;
        for (;;) {
            in.item();
            const std::string name = in.item();
            in.item();
            if (text::trimmed(name).empty()) break;
            route.stations.push_back(calc::fun_Str_Format::Str_Format(name, 10, 0));
        }
        routes.push_back(std::move(route));
    }
    return routes;
}

}  // namespace zv::polywalk
